/*
 * Builds a lighthouse with a pier at the left or right edge of the world. generate probes one
 * column for the ground row and passes it to addTower, which levels the site, digs a basin and
 * stamps the text drawings. The tower has one set of layers for both sides, the pier a set for
 * each; a symbol left unbound in a layer is there for reference. In addTower the dirt has to be
 * filled before the basin is dug from it, and both have to come before the drawings, which they
 * would otherwise overwrite.
 */
#include "worlds/generators/LightHouseGenerator.h"

#include <string>
#include <vector>

#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
// The tower: the roof in rows 0-3, the lamp room in 4-8 over the gallery of row 9, the shaft
// with its deck, steps and windows down to the shop, and the base in rows 35-37 whose row 36
// lies in the ground row. The pier: its deck in row 1 level with the base, the posts under it
// standing in the water, the slope of sand and clay up to the ground and the sea bed below.
const std::vector<std::string> TOWER_WALLS = {
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * g g m m m g g * * * * *",
    "* * * * * g g m m m g g * * * * *",
    "* * * * * g g m m m g g * * * * *",
    "* * * * * g g m m m g g * * * * *",
    "* * * * * g g m m m g g * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * r r r r r r r r r * * * *",
    "* * * * * r r r r r r r * * * * *",
    "* * * * * r r r r r r r * * * * *",
    "* * * * * r r r r r r r * * * * *",
    "* * * * * r r r r r r r * * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * r r r r r r r r r * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * r r r r r r r r r * * * *",
    "* * * * r r r r r r r r r * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * w w w w w w w w w * * * *",
    "* * * * r r r r r r r r r * * * *",
    "* * * r r r r r r r r r r r * * *",
    "* * * r r r r r r r r r r r * * *",
    "* * * r r r r r r r r r r r * * *",
    "* * * w w w w w w w w w w w * * *",
    "* * * w w w w w w w w w w w * * *",
    "* * * r r r r r r r r r r r * * *",
    "* * * w w w w w w w w w w w * * *",
    "* * * w w w w w w w w w w w * * *",
    "* * * r r r r r r r r r r r * * *",
    "* * * r r r r r r r r r r r * * *",
    "F r r r r r r r r r r r r r r r E",
    "* r r r r r r r r r r r r r r r r",
    "* * * * * * * * * * * * * * * * *",
};

// The way up: plates at column 10 in row 32, 6 in 30, 10 in 28, 10 to 12 in 25, 6 in 23, 10 in 21
// and 6 in 19, then the deck in row 15. The ladder in column 6 takes over from row 12 and pierces
// the gallery in row 9. Columns 3 and 13 are blank in rows 33 and 34, which leaves a doorway on
// each side of the shop.
const std::vector<std::string> TOWER_BLOCKS = {
    "* * * * * * * _ + _ * * * * * * *",
    "* * * * * * _ + + + _ * * * * * *",
    "* * * * _ + + + + + + + _ * * * *",
    "* * * + + + + + + + + + + + * * *",
    "* * * * - 0 * * * * * 0 - * * * *",
    "* * * * * 0 * * * * * 0 * * * * *",
    "* * * * * 0 * X * * * 0 * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * ' # # # L # # # # # # # ' * *",
    "* * * * ' * L * * * * * ' * * * *",
    "* * * * * * L * * * * * * * * * *",
    "* * * * * # L * * * * # * * * * *",
    "* * * * * # * * * * * # * * * * *",
    "* * * * * # * * * C * # * * * * *",
    "* * * * @ T T T T T T T @ * * * *",
    "* * * * 0 * * * * * * * # * * * *",
    "* * * * 0 * * * * * * * # * * * *",
    "* * * * @ * * * * * * * @ * * * *",
    "* * * * @ * T * * * * * @ * * * *",
    "* * * * # * * * * * * * 0 * * * *",
    "* * * * # * * * * * T * # * * * *",
    "* * * * @ * * * * * * * @ * * * *",
    "* * * * @ * T * * * * * @ * * * *",
    "* * * * # * * * * * * * # * * * *",
    "* * * # ^ * * * * * T T T # * * *",
    "* * * 0 * * * * * * * * * # * * *",
    "* * * 0 * * * * * * * * * ' * * *",
    "* * * @ * * * * * * T * * @ * * *",
    "* * * @ * * * * * * * * * @ * * *",
    "* * * # * * T * * * * * * # * * *",
    "* * * @ * * * * * * * * * @ * * *",
    "* * * @ * * * * * * T * * # * * *",
    "* * * * * s * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "1 # # # # # # # # # # # # # # # 1",
    "# # # # # # # # # # # # # # # # #",
    "* * * * # # # # # # # # # * * * *",
};

// Holds only lamps, in column 8, the middle of 17 and clear of the steps at columns 6 and 10. It
// keeps the full 38 rows because all layers are stamped from the same corner.
const std::vector<std::string> TOWER_TOP = {
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * 8 * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * 8 * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * *",
};

// Only F, # and D are bound in this layer, so the posts are walls that leave their tiles free for
// water, while S and C merely show where the bank of PIER_BLOCKS lies.
const std::vector<std::string> PIER_WALLS = {
    "* * * * * * * * * * * F F F F F F F F F F F F",
    "* * * * * * * * * * * * * * * * * * * * * D D",
    "* * * * * * * * * * * * * # * * # * * # * D D",
    "* * * * * * * * * * * * * # * * # * * # D D D",
    "* * * * * * * * * * * * * # * * # * * # D D D",
    "* * * * * * * * * * * * * # * * # * * D D D D",
    "* * * * * * * * * * * * * # * * # * * D D D D",
    "* * * * * * * * * * * * * # * * * * D D D D D",
    "* * * * * * * * * * * * * D D D * * * * * * *",
    "* * * * * * * * * * * * S S C * * * * * * * *",
    "* * * * * * * * * * * S S C * * * * * * * * *",
    "* * * * * * * * * * S S C * * * * * * * * * *",
    "* * * * * * * * * * S S C * * * * * * * * * *",
    "* * * * * * * * * S S C C * * * * * * * * * *",
    "* * * * * * * * S S C C C * * * * * * * * * *",
    "* * * * * * * * S S C C C * * * * * * * * * *",
    "S S S S S S S S S * * * * * * * * * * * * * *",
    "S S S S C C C C C * * * * * * * * * * * * * *",
    "C C C C C C C C * * * * * * * * * * * * * * *",
    "C C C C C C C * * * * * * * * * * * * * * * *",
    "C C C C C C * * * * * * * * * * * * * * * * *",
};

// F and # are bound only in the wall layer and mark the fence and the posts here. The deck in row
// 1 ends toward the sea in a plate at column 11. From row 8 to row 15 the edge of the sand moves
// from column 13 to column 8, and row 16 is the bed under the deepest water.
const std::vector<std::string> PIER_BLOCKS = {
    "* * * * * * * * * * * F F F F F F F F F F F F",
    "* * * * * * * * * * * T @ @ @ @ @ @ @ @ @ C C",
    "* * * * * * * * * * * * * # * * # * * # * D D",
    "* * * * * * * * * * * * * # * * # * * # S S D",
    "* * * * * * * * * * * * * # * * # * * # S S C",
    "* * * * * * * * * * * * * # * * # * * S S C C",
    "* * * * * * * * * * * * * # * * # * * S S C C",
    "* * * * * * * * * * * * * # * * * * S S C C C",
    "* * * * * * * * * * * * * S S C * * * * * * *",
    "* * * * * * * * * * * * S S C * * * * * * * *",
    "* * * * * * * * * * * S S C * * * * * * * * *",
    "* * * * * * * * * * S S C * * * * * * * * * *",
    "* * * * * * * * * * S S C * * * * * * * * * *",
    "* * * * * * * * * S S C C * * * * * * * * * *",
    "* * * * * * * * S S C C C * * * * * * * * * *",
    "* * * * * * * * S S C C C * * * * * * * * * *",
    "S S S S S S S S S * * * * * * * * * * * * * *",
    "S S S S C C C C C * * * * * * * * * * * * * *",
    "C C C C C C C C * * * * * * * * * * * * * * *",
    "C C C C C C C * * * * * * * * * * * * * * * *",
    "C C C C C C * * * * * * * * * * * * * * * * *",
};

// Each water row ends at the tile before the first sand of PIER_BLOCKS: row 3 fills columns 0 to
// 19 with sand from 20, row 15 fills 0 to 7 with sand from 8. Whoever moves the bank has to move
// this edge too, or water and sand overlap or leave a gap.
const std::vector<std::string> PIER_WATER = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "W W W W W W W W W W W W W W W W W W W W * * *",
    "W W W W W W W W W W W W W W W W W W W W * * *",
    "W W W W W W W W W W W W W W W W W W W * * * *",
    "W W W W W W W W W W W W W W W W W W W * * * *",
    "W W W W W W W W W W W W W W W W W W * * * * *",
    "W W W W W W W W W W W W W * * * * * * * * * *",
    "W W W W W W W W W W W W * * * * * * * * * * *",
    "W W W W W W W W W W W * * * * * * * * * * * *",
    "W W W W W W W W W W * * * * * * * * * * * * *",
    "W W W W W W W W W W * * * * * * * * * * * * *",
    "W W W W W W W W W * * * * * * * * * * * * * *",
    "W W W W W W W W * * * * * * * * * * * * * * *",
    "W W W W W W W W * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};

// Drawn on its own, not mirrored in code. The bank is the left one's mirror image except in row
// 10, which has one more clay, and in row 14, where the band sits one column nearer the tower. A
// change to one side has to be carried over by hand.
const std::vector<std::string> PIER_RIGHT_WALLS = {
    "F F F F F F F F F F F F * * * * * * * * * * *",
    "D D * * * * * * * * * * * * * * * * * * * * *",
    "D D * # * * # * * # * * * * * * * * * * * * *",
    "D D D # * * # * * # * * * * * * * * * * * * *",
    "D D D # * * # * * # * * * * * * * * * * * * *",
    "D D D D * * # * * # * * * * * * * * * * * * *",
    "D D D D * * # * * # * * * * * * * * * * * * *",
    "D D D D D * * * * # * * * * * * * * * * * * *",
    "* * * * * * * D D D * * * * * * * * * * * * *",
    "* * * * * * * * C S S * * * * * * * * * * * *",
    "* * * * * * * * C C S S * * * * * * * * * * *",
    "* * * * * * * * * * C S S * * * * * * * * * *",
    "* * * * * * * * * * C S S * * * * * * * * * *",
    "* * * * * * * * * * C C S S * * * * * * * * *",
    "* * * * * * * * * C C C S S * * * * * * * * *",
    "* * * * * * * * * * C C C S S * * * * * * * *",
    "* * * * * * * * * * * * * * S S S S S S S S S",
    "* * * * * * * * * * * * * * C C C C C S S S S",
    "* * * * * * * * * * * * * * * C C C C C C C C",
    "* * * * * * * * * * * * * * * * C C C C C C C",
    "* * * * * * * * * * * * * * * * * C C C C C C",
};

// The tower adjoins column 0 here, so the posts stand at columns 3, 6 and 9 and the deck ends in
// its plate at column 11.
const std::vector<std::string> PIER_RIGHT_BLOCKS = {
    "F F F F F F F F F F F F * * * * * * * * * * *",
    "C C @ @ @ @ @ @ @ @ @ T * * * * * * * * * * *",
    "D D * # * * # * * # * * * * * * * * * * * * *",
    "D S S # * * # * * # * * * * * * * * * * * * *",
    "C S S # * * # * * # * * * * * * * * * * * * *",
    "C C S S * * # * * # * * * * * * * * * * * * *",
    "C C S S * * # * * # * * * * * * * * * * * * *",
    "C C C S S * * * * # * * * * * * * * * * * * *",
    "* * * * * * * C S S * * * * * * * * * * * * *",
    "* * * * * * * * C S S * * * * * * * * * * * *",
    "* * * * * * * * C C S S * * * * * * * * * * *",
    "* * * * * * * * * * C S S * * * * * * * * * *",
    "* * * * * * * * * * C S S * * * * * * * * * *",
    "* * * * * * * * * * C C S S * * * * * * * * *",
    "* * * * * * * * * C C C S S * * * * * * * * *",
    "* * * * * * * * * * C C C S S * * * * * * * *",
    "* * * * * * * * * * * * * * S S S S S S S S S",
    "* * * * * * * * * * * * * * C C C C C S S S S",
    "* * * * * * * * * * * * * * * C C C C C C C C",
    "* * * * * * * * * * * * * * * * C C C C C C C",
    "* * * * * * * * * * * * * * * * * C C C C C C",
};

// Row 14 starts at column 14, where a mirror image would start at 15, to follow the shifted sand
// of PIER_RIGHT_BLOCKS.
const std::vector<std::string> PIER_RIGHT_WATER = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * W W W W W W W W W W W W W W W W W W W W",
    "* * * W W W W W W W W W W W W W W W W W W W W",
    "* * * * W W W W W W W W W W W W W W W W W W W",
    "* * * * W W W W W W W W W W W W W W W W W W W",
    "* * * * * W W W W W W W W W W W W W W W W W W",
    "* * * * * * * * * * W W W W W W W W W W W W W",
    "* * * * * * * * * * * W W W W W W W W W W W W",
    "* * * * * * * * * * * * W W W W W W W W W W W",
    "* * * * * * * * * * * * * W W W W W W W W W W",
    "* * * * * * * * * * * * * W W W W W W W W W W",
    "* * * * * * * * * * * * * * W W W W W W W W W",
    "* * * * * * * * * * * * * * W W W W W W W W W",
    "* * * * * * * * * * * * * * * W W W W W W W W",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};

// Gives both piers one legend, so a symbol means the same on either side. The three parameters
// share one type, so layers passed in the wrong order would still compile.
void bindPier(LayoutLayer& walls, LayoutLayer& blocks, LayoutLayer& top) {
    walls.item("F", Item::WALL_FENCE).item("#", Item::WALL_STONE_BRICK).item("D", Item::WALL_DIRT);
    blocks.item("@", Item::WOOD)
        .item("2T", Item::WOOD_PLATE)
        .item("S", Item::SAND)
        .item("C", Item::CLAY)
        .item("D", Item::DIRT);
    top.item("W", Item::BUCKET_WITH_WATER);
}
}  // namespace

// The side is settled once, here; a later change of generator->leftPerform has no effect. Without
// a generator the side is the right one, but addTower dereferences generator, so it must be set
// before generate runs.
LightHouseGenerator::LightHouseGenerator(World& w)
    : StructureGenerator(w),
      wallsTemplate(TOWER_WALLS),
      blocksTemplate(TOWER_BLOCKS),
      topBlocksTemplate(TOWER_TOP),
      cellarWallsTemplate(PIER_WALLS),
      cellarBlocksTemplate(PIER_BLOCKS),
      cellarTopBlocksTemplate(PIER_WATER),
      cellarRightWallsTemplate(PIER_RIGHT_WALLS),
      cellarRightBlocksTemplate(PIER_RIGHT_BLOCKS),
      cellarRightTopBlocksTemplate(PIER_RIGHT_WATER),
      _left(generator && generator->leftPerform) {
    // F is the tower's column 0 and E its column 16, both in row 35. Only the one facing the pier
    // is bound, so the pier's fence, stamped on the same world row, runs on into the tower's edge.
    wallsTemplate.item("g", Item::WALL_GLASS)
        .item("m", Item::WALL_METAL)
        .item("r", Item::WALL_BRICK)
        .item("w", Item::WALL_WHITE_BRICK)
        .item(_left ? "F" : "E", Item::WALL_FENCE);
    // The callback for C keeps this, so the generator must stay at its address once bound.
    blocksTemplate.item("+", Item::TILEROOF)
        .item("_-", Item::TILE_PLATE)
        .item("0", Item::GLASS)
        .item("#", Item::BRICK)
        .item("1'", Item::BRICK_PLATE)
        .item("@", Item::WHITE_BRICK)
        .item("3^", Item::WHITE_BRICK_PLATE)
        .item("2T", Item::WOOD_PLATE)
        .item("L", Item::LADDER)
        .item("X", Item::LIGHTHOUSE_LAMP)
        .item("s", Item::SHOP)
        .func("C", [this](int x, int y, bool) { addChest(Item::CHEST, x, y, Direction::RIGHT); });
    topBlocksTemplate.item("8", Item::IRON_LAMP);
    bindPier(cellarWallsTemplate, cellarBlocksTemplate, cellarTopBlocksTemplate);
    bindPier(cellarRightWallsTemplate, cellarRightBlocksTemplate, cellarRightTopBlocksTemplate);
}

void LightHouseGenerator::generate() {
    // With the drawn widths of 23 and 17, the left site covers columns 0 to 39 and the probe is
    // 40, the first column past it. On the right the probe is tilesX - 40, the tower's own first
    // column. Either way the height is taken at the inland edge.
    const int probe = _left ? widthPier + widthTower : world.tilesX - widthPier - widthTower;
    std::vector<SurfaceSites::Spot> points;
    SurfaceSites::fillPoints(world, probe, probe + 1, SurfaceSites::BEG_Y, SurfaceSites::END_Y, points,
                             SurfaceSites::TakeRule::EVERY_CELL);
    // Without a spot there is no row to build on, and front() on an empty vector is undefined.
    if (points.empty()) throw GenerationError("lighthouse: column " + std::to_string(probe) + " has no ground");
    addTower(_left ? widthPier : world.tilesX - widthPier - widthTower, points.front().y);
}

// y is the ground row. With y = 200 the tower covers rows 164 to 201, the deck lies in 200, the
// water starts in 202 and the sand of the sea bed in 215. The roof needs y to be at least 36.
void LightHouseGenerator::addTower(int x, int y) {
    WorldGenerator& g = *generator;
    const int site = _left ? 0 : x;                     // the site's left column
    const int pier = _left ? 0 : x + widthTower;        // the pier's left column
    // The basin is 13 + 7 = 20 columns wide from the world's edge, so of the pier's 23 columns the
    // 3 next to the tower keep their dirt.
    const int sea = _left ? 0 : world.tilesX - 13;      // the deep part of the basin
    const int shallow = _left ? 13 : world.tilesX - 20;  // the part under the pier's posts
    // Rows y - 11 to y - 2 are rows 25 to 34 of the tower, its wide lower part. Clearing the full
    // width also frees the space outside both doorways.
    g.clearRegion(x, y - 11, widthTower, 10);
    // A level base for both, then the air over the pier and the rough basin.
    g.fillRegion_Block(site, y, widthPier + widthTower, 10, *Block::DIRT);
    g.fillRegion_Wall(site, y, widthPier + widthTower, 10, *Wall::DIRT);
    g.clearRegion(pier, y - 21, widthPier, 21);
    // Reaches down to y + 14, row 15 of the pier drawing and the last with water; the sand of row
    // 16 goes into the ground below.
    g.clearRegion(sea, y, 13, 15);
    // Stops at y + 6, row 7 of the drawing, because from row 8 on the bank passes under the posts.
    g.clearRegion(shallow, y, 7, 7);

    // The wall drawing serves as the cleaner too, so an edit to TOWER_WALLS also changes what is
    // cleaned. Starting at y - 36 puts row 36 of the base on y.
    TemplateLayers{.cleaner = &wallsTemplate.tiles,
                   .walls = &wallsTemplate.tiles,
                   .blocks = &blocksTemplate.tiles,
                   .top = &topBlocksTemplate.tiles}
        .stamp(x, y - 36, world);

    const LayoutLayer& walls = _left ? cellarWallsTemplate : cellarRightWallsTemplate;
    const LayoutLayer& blocks = _left ? cellarBlocksTemplate : cellarRightBlocksTemplate;
    const LayoutLayer& water = _left ? cellarTopBlocksTemplate : cellarRightTopBlocksTemplate;
    // Starting at y - 1 puts the fence of row 0 beside the tower's row 35 and the deck of row 1 in
    // the ground row.
    TemplateLayers{.cleaner = &walls.tiles, .walls = &walls.tiles, .blocks = &blocks.tiles, .top = &water.tiles}
        .stamp(pier, y - 1, world);
}

}  // namespace tessaly
