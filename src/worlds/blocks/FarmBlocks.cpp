/*
 * Runs the farm plots: tilled soil dries out or is packed back to dirt, and seedlings ripen by
 * chance on their update ticks. Vegetable and flower seedlings ask wetSoilBelow for their odds,
 * keep their level in the tile's data, and on ripening replace themselves and turn the soil to
 * grass. Gilliweed ignores soil and needs water in its own tile; its two parts keep their levels
 * in step through each other's tiles.
 */
#include "worlds/blocks/FarmBlocks.h"

#include "EffectHelper.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/GrassBlocks.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

bool wetSoilBelow(int x, int y) {
    const World& w = *GameComponent::world;
    return w.inside(x, y + 1) && (w.tileAt(x, y + 1).blockData() & 1) != 0;
}

namespace {
// Ripening leaves the soil grass: the next crop needs tilling and watering again.
void soilToGrass(int x, int y) {
    World& w = *GameComponent::world;
    if (w.inside(x, y + 1)) w.setBlock(x, y + 1, *Block::GRASS);
}
}  // namespace

PlowedDirtBlock::PlowedDirtBlock(int id, int material) : Block(id, material) {
    needUpdate = true;
    usedSpecialTexture = true;
}

void PlowedDirtBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 6) & 3;
    cell.y = data & 1;
}

void PlowedDirtBlock::update(int x, int y, Tile& tile) {
    World& w = *world;
    if (y > 0) {
        const Block* above = w.blockAt(x, y - 1);
        // A hard block or a plate on top packs the soil back to dirt. The return matters: the tile
        // is no longer tilled soil, so the drying step below must not touch its data.
        if (above && (above->hard || dynamic_cast<const PlateBlock*>(above))) {
            w.setBlock(x, y, *Block::DIRT);
            return;
        }
    }
    if (isWet(tile.blockData()) && Random::probability() < CHANCE_DRY_OUT) {
        // Only bit 0 is cleared, so the look in bits 6-7 survives: data 129 becomes 128.
        tile.setBlockData(setWet(false, tile.blockData()));
        EffectHelper::worldEffect(Effect::EVAPORATION, x * Tile::SIZE + Tile::HALF_SIZE, y * Tile::SIZE, true, false);
    }
}

Item* PlowedDirtBlock::getDroppedItem(int, int) const { return Item::DIRT; }

void VegetableSeedlingBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = data & 3; }

void VegetableSeedlingBlock::update(int x, int y, Tile& tile) {
    const double chance = wetSoilBelow(x, y) ? CHANCE_GROW_ON_WET_DIRT : CHANCE_GROW_ON_DRY_DIRT;
    if (Random::probability() >= chance) return;
    const int level = (tile.blockData() & 3) + 1;
    // Level 0 goes to 1 and is stored; from level 1 the next good tick gives 2, which is never
    // stored but swaps in the vegetable.
    if (level < 2) {
        tile.setBlockData((tile.blockData() & 252) | level);
        return;
    }
    if (Block* vegetable = getVegetableBlock()) world->setBlock(x, y, *vegetable, 0);
    soilToGrass(x, y);
}

int VegetableBlock::getDroppedItemCount(int) const { return 2; }
Item* VegetableBlock::getDroppedItem(int, int index) const {
    // Drops are numbered from 1 to match the count of 2; index 0, the default argument, gives
    // nothing.
    return index == 1 ? getVegetableItem() : index == 2 ? getVegetableSeedItem() : nullptr;
}

void FlowerSeedlingBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = level(data); }

void FlowerSeedlingBlock::update(int x, int y, Tile& tile) {
    const double chance = wetSoilBelow(x, y) ? CHANCE_GROW_ON_WET_DIRT : CHANCE_GROW_ON_DRY_DIRT;
    if (Random::probability() >= chance) return;
    const int data = tile.blockData();
    const int next = level(data) + 1;
    if (next < RIPE_LEVEL) {
        // The flower type must survive each step, as it picks the flower at the end: data 67 (type
        // 3, level 2) becomes 99 (type 3, level 3).
        tile.setBlockData(setLevel(data, next));
        return;
    }
    // A type that names no flower comes only from a damaged file: it stays a grown seedling,
    // neither lost nor turned into a flower it never was.
    FlowerBlock* flower = FlowerBlock::getFlower(flowerType(data));
    if (!flower) return;
    world->setBlock(x, y, *flower);
    soilToGrass(x, y);
    if (notices) notices->addGrownFlower();
}

// The type bits stay the same at every level, so a seedling gives back the same seed however far
// it has grown.
Item* FlowerSeedlingBlock::getDroppedItem(int data, int) const { return FlowerSeedItem::getFlowerSeed(flowerType(data)); }

void GilliweedSeedlingBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = level(data);
    cell.y = data & 1;
}

void GilliweedSeedlingBlock::update(int x, int y, Tile& tile) {
    if (tile.liquidId() != Liquids::WATER_ID || Random::probability() >= CHANCE_GROW) return;
    World& w = *world;
    const int data = tile.blockData();
    const int current = level(data);
    if (isBottom(data)) {
        if (current > 3) return;
        tile.setBlockData(setLevel(data, current + 1));
        // The top part is raised only on the step from 3 to 4, into an empty tile of water, and
        // starts at level 4 like the bottom.
        if (current + 1 == 4 && w.hasEmptyBlock(x, y - 1) && w.tileAt(x, y - 1).liquidId() == Liquids::WATER_ID)
            w.setBlock(x, y - 1, *this, setBlockData(false, 4));
        return;
    }
    // From here on the tile is a top part. The bottom stops by itself at 4, so the top's ticks
    // drive both up to 7.
    if (current >= 7) return;
    tile.setBlockData(setLevel(data, current + 1));
    if (w.hasBlock(x, y + 1, *this)) {
        Tile& bottom = w.tileAt(x, y + 1);
        // The bottom takes the top's new level and keeps its own bit 0: with the top going from 4
        // to 5, bottom data 9 becomes 11.
        bottom.setBlockData(setLevel(bottom.blockData(), current + 1));
    }
}

}  // namespace tessaly
