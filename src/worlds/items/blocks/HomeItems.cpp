/*
 * Sets and removes creature homes, the statue, the web and the small objects that stand, hang or
 * span between blocks. Setting writes a tile's part or state into its data, and removal reads that
 * data to find the rest of the object, so the two layouts must change together. Where a tile
 * entity belongs to an object, it is added after the tiles and taken away after them, looked up by
 * position and kind. Losing a support runs through checkPlaced into removeItem, which first asks
 * whether the tile still holds the object.
 */
#include "worlds/items/blocks/HomeItems.h"

#include <memory>

#include "EffectHelper.h"
#include "effects/Effect.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "utils/Random.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/WorldNotices.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

constexpr int T = Tile::SIZE;

using Parts = PartOffsets::Standard;

// The offset stored in a tile is the way back to the origin, which removeGrid and the statue's
// panel lookup depend on.
void writeParts(const Block& block, int x, int y, int w, int h) {
    for (int dx = 0; dx < w; ++dx)
        for (int dy = 0; dy < h; ++dy) theWorld().setBlock(x + dx, y + dy, block, Parts::data(dx, dy));
}

// Takes a square object that drops nothing, whichever of its tiles is named, and the tile entity
// of the kind at its origin.
void removeGrid(const Block& block, int x, int y, int data, int size, int type) {
    World& world = theWorld();
    // A tile at (12, 7) holding offsets 2 and 1 gives the origin (10, 6). From there a tile goes
    // only if it lies in the world and still shows this block, so a partly destroyed object can be
    // removed without touching what replaced it.
    const int ox = x - Parts::x(data);
    const int oy = y - Parts::y(data);
    for (int dx = 0; dx < size; ++dx)
        for (int dy = 0; dy < size; ++dy)
            if (world.inside(ox + dx, oy + dy) && world.blockAt(ox + dx, oy + dy) == &block)
                world.removeBlock(ox + dx, oy + dy, &block);
    world.removeTileEntity(ox, oy, type);
}

// False also when no notices object exists; slug eggs then let nothing out.
bool gameRunning() { return GameComponent::notices && GameComponent::notices->running(); }
}  // namespace

// --- pet homes ---

SurinotHomeItem::SurinotHomeItem(int n, Block* itemBlock) : PetHomeItem(n, itemBlock, TileEntity::PET_SURINOT_TYPE) {}
BluetailHomeItem::BluetailHomeItem(int n, Block* itemBlock)
    : PetHomeItem(n, itemBlock, TileEntity::PET_BLUETAIL_TYPE) {}
PurpleHomeItem::PurpleHomeItem(int n, Block* itemBlock) : PetHomeItem(n, itemBlock, TileEntity::PET_PURPLE_TYPE) {}

// --- chicken house ---

ChickenHouseItem::ChickenHouseItem(int n, Block* itemBlock) : OnHardsBlockItem(n, itemBlock) {
    maxStackSize = 1;
    hasDirection = true;
    acceptedDirections = {Direction::LEFT, Direction::RIGHT};
    setSize(2, 2);
    setMask({2, 1, 1, 1});
}

// Folds the facing out of the column: a right-facing house stores 2 and 3, which come back as 0
// and 1, so the origin is the same for both facings.
int ChickenHouseItem::getX(int data) const {
    const int column = Parts::x(data);
    return column >= 2 ? column - 2 : column;
}

void ChickenHouseItem::setItem(int x, int y) { setItemDir(x, y, Direction::LEFT); }

void ChickenHouseItem::setItemDir(int x, int y, int direction) {
    const int facing = direction == Direction::LEFT ? 0 : 1;
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) theWorld().setBlock(x + dx, y + dy, *block, Parts::data(dx + 2 * facing, dy));
    // The kind chosen here is not recorded in the tiles, so removeItem tries the first kind and
    // turns to the white one only when the first was not found.
    const int home = Random::nextInt(0, 1) == 0 ? TileEntity::NPC_CHICKEN_TYPE : TileEntity::NPC_CHICKEN_WHITE_TYPE;
    theWorld().addTileEntity(x - 1, y - 1, TileEntity::createTileEntity(home));
}

void ChickenHouseItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    const int ox = originX(x, data);
    const int oy = originY(y, data);
    OnHardsBlockItem::removeItem(x, y, data, drop);
    // Its own home, by its kind: what else stands at that tile stays.
    if (!theWorld().removeTileEntity(ox - 1, oy - 1, TileEntity::NPC_CHICKEN_TYPE))
        theWorld().removeTileEntity(ox - 1, oy - 1, TileEntity::NPC_CHICKEN_WHITE_TYPE);
}

// --- guard post ---

// --- gargoyle statue ---

GargoyleItem::GargoyleItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    interactive = true;
    setSize(3, 3);
}

bool GargoyleItem::isGargoylePedestal(int data) { return Parts::x(data) == 1 && Parts::y(data) == 2; }

// The panel is reachable from any tile of the statue: part (2, 1) used at (12, 6) leads to the
// panel at (10, 5).
InteractData GargoyleItem::getInteractData(int x, int y, int data, CreatureEntity*) {
    InteractData out;
    out.tileEntity = theWorld().getTileEntity<RobotPanelTileEntity>(x - Parts::x(data), y - Parts::y(data));
    return out;
}

// Deliberately empty as an override: the base class's own ending does not run for the statue.
void GargoyleItem::endInteract(int, int, int, CreatureEntity*) {}

void GargoyleItem::setItem(int x, int y) {
    writeParts(*block, x, y, width, height);
    theWorld().addTileEntity(x, y, std::make_unique<RobotPanelTileEntity>());
}

// The panel drops what it holds at its tile; the statue itself drops nothing.
void GargoyleItem::removeItem(int x, int y, int data, bool) {
    // One size serves both axes in removeGrid, so the statue must stay square for width to cover
    // it.
    if (holdsObject(x, y)) removeGrid(*block, x, y, data, width, RobotPanelTileEntity::TYPE);
}

// --- big web ---

BigWebItem::BigWebItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {}

void BigWebItem::setItem(int x, int y) {
    writeParts(*block, x, y, SIZE, SIZE);
    theWorld().addTileEntity(x, y, std::make_unique<SpiderNestTileEntity>());
}

void BigWebItem::removeItem(int x, int y, int data, bool) {
    if (holdsObject(x, y)) removeGrid(*block, x, y, data, SIZE, SpiderNestTileEntity::TYPE);
}

// --- totems ---

TotemItem::TotemItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) { maxStackSize = 10; }

// A totem below counts even if its block is not solid. In the bottom row of the world there is
// nothing to stand on, so the answer is no.
bool TotemItem::supported(int x, int y) const {
    const World& w = theWorld();
    if (!w.inside(x, y + 1)) return false;
    const Block* below = w.blockAt(x, y + 1);
    return below && (below->solid || dynamic_cast<const TotemBlock*>(below));
}

bool TotemItem::canPlace(int x, int y) {
    const World& w = theWorld();
    return w.inside(x, y) && !w.blockAt(x, y) && supported(x, y);
}

void TotemItem::checkPlaced(int x, int y, int data) {
    if (!supported(x, y)) removeItem(x, y, data, true);
}

void TotemItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    // This tile must be cleared before the one above is checked, or that totem would still find
    // its support. With totems in rows 10, 9 and 8, removing row 10 makes row 9 fail its check and
    // remove itself, which then does the same to row 8. Totems brought down this way are removed
    // with drop set to true, whatever was asked for the first.
    BlockItem::removeItem(x, y, data, drop);
    World& w = theWorld();
    if (!w.inside(x, y - 1)) return;
    const Block* above = w.blockAt(x, y - 1);
    if (above && above->item && dynamic_cast<const TotemBlock*>(above))
        above->item->checkPlaced(x, y - 1, w.tileAt(x, y - 1).blockData());
}

// --- slug eggs ---

SlugEggsItem::SlugEggsItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {}

// Sets the one bit and keeps standing and picture, so marking twice changes nothing. The tile is
// taken without a bounds check: the caller must name one inside the world.
void SlugEggsItem::addSlugInEggs(int x, int y) {
    Tile& tile = theWorld().tileAt(x, y);
    tile.setBlockData(tile.blockData() | SLUG_INSIDE);
}

bool SlugEggsItem::canPlace(int x, int y) {
    const World& w = theWorld();
    return w.inside(x, y) && !w.blockAt(x, y) && (w.hasLowerSupportBlock(x, y + 1) || w.hasUpperSupportBlock(x, y - 1));
}

void SlugEggsItem::checkPlaced(int x, int y, int data) {
    const World& w = theWorld();
    // Only the support the eggs were set on counts. Standing eggs that lose their floor break even
    // with a ceiling right above them; they do not change over to hanging.
    const bool held = (data & STANDING) ? w.hasLowerSupportBlock(x, y + 1) : w.hasUpperSupportBlock(x, y - 1);
    if (!held) removeItem(x, y, data, true);
}

void SlugEggsItem::setItem(int x, int y) {
    World& w = theWorld();
    int facing;
    // The floor wins when both supports are present.
    if (w.hasLowerSupportBlock(x, y + 1)) {
        facing = STANDING;
    } else if (w.hasUpperSupportBlock(x, y - 1)) {
        facing = 0;
    } else {
        return;
    }
    // The picture number is 0 or 1 when hanging and 2 or 3 when standing, so the data becomes 0 or
    // 2, or else 5 or 7. Bit 3 stays clear: fresh eggs are empty until marked.
    w.setBlock(x, y, *block, facing | (Random::nextInt(0, 1) + 2 * facing) << 1);
}

void SlugEggsItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    // The mark is read from the data passed in, not from the tile. When the game is not running,
    // marked eggs go like plain ones and the caller's drop stands.
    if ((data & SLUG_INSIDE) && gameRunning()) {
        drop = false;
        theWorld().addCreature(std::make_unique<FireBlobEntity>(x * T, y * T));
        EffectHelper::worldEffect(Effect::SLUG_EGGS_EXPLOSION, x * T + T / 2.0, y * T + T / 2.0);
    }
    BlockItem::removeItem(x, y, data, drop);
}

// --- slug column ---

SlugColumnItem::SlugColumnItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {}

int SlugColumnItem::heightFrom(int x, int y) const {
    const World& w = theWorld();
    // The last row tried is y + 7, so a column of the full 7 tiles still finds its floor. From y
    // 20 with a hard block in row 23 the result is 3; a hard block at y itself gives 0.
    for (int row = y; row <= y + MAX_HEIGHT && row < w.tilesY; ++row)
        if (w.hasHardBlock(x, row)) return row - y;
    return -1;
}

bool SlugColumnItem::canPlace(int x, int y) { return theWorld().hasHardBlock(x, y - 1) && heightFrom(x, y) >= 0; }

void SlugColumnItem::setItem(int x, int y) {
    const int height = heightFrom(x, y);
    // Covers both no floor within reach and no room at all.
    if (height <= 0) return;
    const int variant = Random::nextInt(0, 1);
    // Height 3, row 1 and variant 1 give 3 + 8 + 64 = 75. Height and row have three bits apiece,
    // so a MAX_HEIGHT above 7 would spill into the row field.
    for (int row = 0; row < height; ++row) theWorld().setBlock(x, y + row, *block, height | row << 3 | variant << 6);
}

void SlugColumnItem::removeItem(int x, int y, int data, bool) {
    if (!holdsObject(x, y)) return;
    World& w = theWorld();
    // Data 75 at y 21 means row 1 of 3, so the column covers rows 20 to 22. The extent comes from
    // the data because the hard blocks at its ends may have changed since.
    const int top = y - rowOf(data);
    for (int ty = top; ty < top + heightOf(data); ++ty) {
        if (!w.inside(x, ty) || w.blockAt(x, ty) != block) continue;
        w.removeBlock(x, ty, block);
        EffectHelper::worldEffect(Effect::SLUG_COLUMN_DESTROY, x * T + T / 2.0, ty * T + T / 2.0);
    }
}

}  // namespace tessaly
