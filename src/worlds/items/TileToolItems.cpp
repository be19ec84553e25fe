/*
 * Applies seeds and hand tools to a tile and answers the stack the hand should hold next. Each
 * useItem tests whether the tile suits the tool and otherwise gives the same stack back. On
 * success it changes the world, then either alters the count, durability or water of that stack or
 * answers a new stack for a container that was filled or emptied. Flower seeds also enter
 * themselves in a table by flower type when they are built, which getFlowerSeed reads. theWorld
 * dereferences the global pointer, so a world must exist before a tool is used.
 */
#include "worlds/items/TileToolItems.h"

#include <map>
#include <memory>

#include "Collision.h"
#include "Input.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/GrassBlocks.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItem.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/mobs/PassiveAnimals.h"

namespace tessaly {

namespace {
// The flower blocks are built before the items; -1 when the block is no flower.
int flowerTypeOf(int flowerBlock) {
    const auto* flower = dynamic_cast<const FlowerBlock*>(Block::byId(flowerBlock));
    return flower ? flower->flowerType : -1;
}

// The table is built on first use, so it is ready however early the first seed is constructed. It
// only borrows its pointers; each seed takes its own entry out when it is destroyed.
std::map<int, FlowerSeedItem*>& seeds() {
    static std::map<int, FlowerSeedItem*> table;
    return table;
}
}  // namespace

FlowerSeedItem::FlowerSeedItem(int itemId, int flowerBlock)
    : SeedItem(itemId), flowerBlockId(flowerBlock), flowerType(flowerTypeOf(flowerBlock)) {
    // A seed whose block is no flower lands under -1, a key getFlowerSeed refuses to answer for.
    seeds()[flowerType] = this;
}

FlowerSeedItem::~FlowerSeedItem() {
    auto it = seeds().find(flowerType);
    // A later seed may have taken over this type, and destroying the older one must not remove the
    // newer one's entry.
    if (it != seeds().end() && it->second == this) seeds().erase(it);
}

FlowerSeedItem* FlowerSeedItem::getFlowerSeed(int type) {
    auto it = seeds().find(type);
    return it == seeds().end() || type < 0 ? nullptr : it->second;
}

}  // namespace tessaly

// --- using the tools on a tile ---

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

// Positional, at the centre of the clicked tile.
void playAt(const Sound& sound, int x, int y) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, x * Tile::SIZE + 16, y * Tile::SIZE + 16);
}
void playAt(const SoundVector& sounds, int x, int y) {
    if (GameComponent::sounds) GameComponent::sounds->playRandomEffect(sounds, x * Tile::SIZE + 16, y * Tile::SIZE + 16);
}

// Takes the block out through its own item, with its normal drops.
void removeWithDrops(int x, int y) {
    World& w = theWorld();
    const Block* block = w.blockAt(x, y);
    // The block's item does the removing, so a block without an item stays where it is.
    if (block && block->item) block->item->removeItem(x, y, w.tileAt(x, y).blockData(), true);
}

void wear(ItemStack& stack) { stack.setDurability(stack.durability() - 1); }

bool isWetPlowedDirt(int x, int y) {
    const World& w = theWorld();
    return w.hasBlock(x, y, *Block::PLOWED_DIRT) && PlowedDirtBlock::isWet(w.tileAt(x, y).blockData());
}

// The seeds' common test and planting: on wet plowed dirt with nothing in the tile above.
bool plantAbove(int x, int y, const Block& seedling, int data, ItemStack& seeds) {
    World& w = theWorld();
    // The test for row 0 has to come before the look at row y - 1, which the top row does not
    // have. For a use at (8, 30) the soil is in row 30 and the seedling goes into row 29.
    if (!w.blockAt(x, y) || y == 0 || w.blockAt(x, y - 1) || !isWetPlowedDirt(x, y)) return false;
    w.setBlock(x, y - 1, seedling, data);
    playAt(Sounds::PLANT, x, y);
    --seeds.count;
    return true;
}
}  // namespace

ItemStackPtr ShearsItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    World& w = theWorld();
    const Block* block = w.blockAt(x, y);
    if (!block) return stack;
    if (block == Block::GRASS) {
        // The cut grass falls into the tile above, so grass in the top row has nowhere to go.
        if (y == 0) return stack;
        // The tile above must be empty or hold an unstable block. An unstable one is cleared
        // first, with its own drops, to make room for the cut grass.
        const Block* above = w.blockAt(x, y - 1);
        if (above && !above->unstable) return stack;
        if (above) removeWithDrops(x, y - 1);
        w.setBlock(x, y, *Block::DIRT, 0);
        if (Block::GRASS->item) w.dropTileItem(x, y - 1, Block::GRASS->item);
    } else if (block == Block::LEAVES) {
        // The block's normal removal runs first and the leaves item is dropped on top of whatever
        // that gave.
        removeWithDrops(x, y);
        w.dropTileItem(x, y, Item::LEAVES);
    } else if (block == Block::WEB) {
        removeWithDrops(x, y);
        w.dropTileItem(x, y, Item::WEB);
    } else {
        return stack;
    }
    // Reached only after a cut, since unsuitable tiles have already returned, so a wasted use
    // costs no durability.
    wear(*stack);
    return stack;
}

ItemStackPtr BailerItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    World& w = theWorld();
    // Water is tested first, so using a partly full bailer on it refills it to VOLUME. The tile
    // keeps its water.
    if (w.tileAt(x, y).liquidId() == Liquids::WATER_ID) {
        stack->setGeneral(VOLUME);
        playAt(Sounds::DERIVING, x, y);
        return stack;
    }
    if (!w.blockAt(x, y) || stack->general() <= 0) return stack;
    // Only dry soil uses up water: a bailer holding 10 is left with 9 after one dry tile, and
    // still has 10 after a wet one.
    if (w.hasBlock(x, y, *Block::PLOWED_DIRT) && !isWetPlowedDirt(x, y)) {
        Tile& tile = w.tileAt(x, y);
        tile.setBlockData(PlowedDirtBlock::setWet(true, tile.blockData()));
        stack->setGeneral(stack->general() - 1);
        playAt(Sounds::POURING, x, y);
    }
    return stack;
}

ItemStackPtr PickerItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    World& w = theWorld();
    const Block* block = w.blockAt(x, y);
    if (!block || y == 0) return stack;
    const Block* above = w.blockAt(x, y - 1);
    if (above && !above->unstable) return stack;
    if (block != Block::GRASS && block != Block::DIRT) return stack;
    w.setBlock(x, y, *Block::PLOWED_DIRT, 0);
    wear(*stack);
    // removeWithDrops reads the tile afresh, so it does nothing if the tile above is already empty
    // by now.
    if (above) removeWithDrops(x, y - 1);
    playAt(Sounds::PLOWING, x, y);
    return stack;
}

ItemStackPtr BucketItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    World& w = theWorld();
    // A non-zero id means a full bucket, which can only pour. If the liquid may not go there the
    // bucket stays full.
    if (liquidId != 0) {
        if (!w.liquids || !w.liquids->canPlace(x, y)) return stack;
        w.setLiquid(x, y, liquidId);
        playAt(Sounds::POURING, x, y);
        return std::make_shared<ItemStack>(Item::EMPTY_BUCKET);
    }
    const Tile& tile = w.tileAt(x, y);
    if (tile.liquidState() != Liquids::SOURCE_STATE) return stack;
    playAt(Sounds::DERIVING, x, y);
    // The tile is a reference into the world, so the id is copied before removeLiquid changes it;
    // the choice of full bucket still needs it.
    const int scooped = tile.liquidId();
    if (scooped != Liquids::WATER_ID && scooped != Liquids::MAGMA_ID) return stack;
    w.removeLiquid(x, y);
    return std::make_shared<ItemStack>(scooped == Liquids::WATER_ID ? Item::BUCKET_WITH_WATER : Item::BUCKET_WITH_MAGMA);
}

ItemStackPtr BottleItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    if (theWorld().tileAt(x, y).liquidId() != Liquids::WATER_ID) return stack;
    playAt(Sounds::DERIVING, x, y);
    // Source or flowing water will do and none is taken from the tile. A stack of 7 empty bottles
    // comes back as 7 full ones.
    return std::make_shared<ItemStack>(Item::BOTTLE_WITH_WATER, 0, stack->count);
}

ItemStackPtr CageItem::useItem(int, int, const ItemStackPtr& stack) const {
    World& w = theWorld();
    // The tile arguments are ignored: creatures are tested against a point in world pixels, which
    // is the mouse position plus the screen's offset.
    const double px = (input ? input->mouseX : 0) + (screen ? screen->x : 0);
    const double py = (input ? input->mouseY : 0) + (screen ? screen->y : 0);
    if (animal == EMPTY) {
        for (const auto& c : w.creatures) {
            CreatureEntity* creature = c.get();
            // One caught already is gone, though the world takes it out only at its next step.
            if (creature->leaving || !creature->active) continue;
            if (!dynamic_cast<MobEntity*>(creature) || !Collision::entityWithPointCollision(*creature, px, py)) continue;
            // Only the first mob under the cursor counts.
            const bool chicken = dynamic_cast<ChickenEntity*>(creature) != nullptr;
            // Any other mob ends the search here, so an animal that comes after it in the list is
            // not caught through it.
            if (!chicken && !dynamic_cast<FenicEntity*>(creature)) return stack;
            creature->active = false;
            // The release below pairs HARE with ChickenEntity in the same way, so the two places
            // have to change together.
            return std::make_shared<ItemStack>(chicken ? Item::CAGE_WITH_HARE : Item::CAGE_WITH_SURINOT);
        }
        return stack;
    }
    const int tx = int(px) / Tile::SIZE;
    const int ty = int(py) / Tile::SIZE;
    // The bounds test comes first, so hasHardBlock is asked only about tiles in the world. On a
    // refusal the animal stays in the cage.
    if (!w.inside(tx, ty) || w.hasHardBlock(tx, ty)) return stack;
    std::unique_ptr<MobEntity> released;
    if (animal == HARE) released = std::make_unique<ChickenEntity>();
    else released = std::make_unique<FenicEntity>();
    // The animal sets off the way the player's hand points.
    released->state = MobEntity::MOVE_STATE;
    released->direction = w.player && w.player->handDirection < 0 ? CreatureEntity::LEFT_DIRECTION
                                                                  : CreatureEntity::RIGHT_DIRECTION;
    // The animal starts at the tile's corner, not at the exact point of the cursor.
    released->setPosition(tx * Tile::SIZE, ty * Tile::SIZE);
    w.addCreature(std::move(released));
    return std::make_shared<ItemStack>(Item::EMPTY_CAGE);
}

ItemStackPtr GilliweedSeedItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    if (y == 0) return stack;
    auto* seedling = dynamic_cast<BlockItem*>(Item::GILLIWEED_SEEDLING);
    // The seedling's own canPlace decides, which wants an empty tile of water over suitable soil.
    // When it refuses, or there is no seedling item, no seed is spent.
    if (!seedling || !seedling->canPlace(x, y - 1)) return stack;
    seedling->setItem(x, y - 1);
    --stack->count;
    playAt(Sounds::PLANT, x, y);
    return stack;
}

ItemStackPtr FlowerSeedItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    // The flower type travels in the seedling's block data, cut to its low five bits: 5 stays 5,
    // while 33 would become 1.
    if (Block::FLOWER_SEEDLING) plantAbove(x, y, *Block::FLOWER_SEEDLING, flowerType & 31, *stack);
    return stack;
}

ItemStackPtr VegetableSeedItem::useItem(int x, int y, const ItemStackPtr& stack) const {
    if (const Block* seedling = Block::byId(seedlingBlockId)) plantAbove(x, y, *seedling, 0, *stack);
    return stack;
}

}  // namespace tessaly
