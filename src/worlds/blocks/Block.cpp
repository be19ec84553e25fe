/*
 * Gives every kind of block its default behaviour and its place in the shared table. Construction
 * registers a block under its id and destruction removes it, while the virtual defaults serve
 * kinds that override nothing. Step sounds are assigned in a separate pass, which needs the table
 * already filled.
 */
#include "worlds/blocks/Block.h"

#include <stdexcept>

#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/blocks/OreStorageBlock.h"
#include "worlds/blocks/TilesTexture.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
constexpr int OWN_STATE_BITS = 63;
constexpr int VARIANT_SHIFT = 6;
}  // namespace

Block::Block(int blockId, int blockMaterial) : id(blockId), material(blockMaterial) {
    if (blockId < 0 || blockId >= SLOTS) throw std::out_of_range("Block id outside the catalogue.");
    BLOCKS[static_cast<size_t>(blockId)] = this;
    texture = tilesTexture("block_" + std::to_string(blockId));
    lightTexture = tilesTexture("block_light_" + std::to_string(blockId));
}

Block::~Block() {
    auto& slot = BLOCKS[static_cast<size_t>(id)];
    // A later block with the same id may have taken the slot; its entry must survive the older
    // one's end.
    if (slot == this) slot = nullptr;
}

int Block::initBlockData(int data) const {
    // Data 70 with variant 2 drawn: 70 & 63 is 6, and 6 | 128 gives 134.
    return (data & OWN_STATE_BITS) | (Random::nextInt(0, 3) << VARIANT_SHIFT);
}

void Block::setTexturePosition(int, TextureCell&) const {}
void Block::update(int, int, Tile&) {}
void Block::updateAnimation(int, int, Tile&) {}

Item* Block::getDroppedItem(int, int) const { return item; }
int Block::getDroppedItemCount(int) const { return 1; }
void Block::setItem(BlockItem* value) { item = value; }
bool Block::isUnbreakable() const { return strength == UNBREAKABLE; }

TextureCell Block::textureCell(int data) const {
    TextureCell cell;
    if (usedSpecialTexture) {
        setTexturePosition(data, cell);
    } else {
        // The row stays 0: data 134 draws cell (2, 0).
        cell.x = (data >> VARIANT_SHIFT) & 3;
    }
    return cell;
}

Block& Block::setStrength(double value) {
    strength = value;
    return *this;
}
Block& Block::setBlockUnbreakable() { return setStrength(UNBREAKABLE); }
Block& Block::setLightEffect(std::shared_ptr<const LightEffect> light) {
    lightEffect = std::move(light);
    return *this;
}

// Destroys the blocks, whose destructors empty their slots; any pointer kept from the old build
// dangles afterwards.
void Block::clearRows() { _rows.clear(); }

void Block::staticInitStepSounds() {
    for (Block* block : BLOCKS) {
        if (!block) continue;
        const int m = block->material;
        // Material alone is not enough: a plain iron block that is not a storage block falls
        // through to the stone sound.
        const bool metalStorage = dynamic_cast<const OreStorageBlock*>(block) &&
                                  (m == Material::BRONZE || m == Material::IRON || m == Material::GOLD ||
                                   m == Material::FIRE_IRON);
        if (m == Material::EARTH) {
            block->stepSounds = &Sounds::STEP_EARTH;
        } else if (m == Material::SAND) {
            block->stepSounds = &Sounds::STEP_SAND;
        } else if (m == Material::GRASS) {
            block->stepSounds = &Sounds::STEP_GRASS;
        } else if (m == Material::GLASS || m == Material::DIAMOND) {
            block->stepSounds = &Sounds::STEP_GLASS;
        } else if (m == Material::WOOD) {
            block->stepSounds = &Sounds::STEP_WOOD;
        } else if (metalStorage) {
            block->stepSounds = &Sounds::STEP_METAL;
        } else {
            block->stepSounds = &Sounds::STEP_STONE;
        }
    }
}

}  // namespace tessaly
