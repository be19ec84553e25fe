/*
 * Stamps one small brick ruin into the open underground for each call of addRuin that finds room.
 * The constructor binds the symbols of three drawings of equal size to items. addRuin looks for
 * the ground under the point it is given, refuses the site unless it passes every test, and lays
 * the drawings over it with TemplateLayers. The walls drawing serves twice, first to clear the
 * shape and then to fill it with background walls.
 */
#include "worlds/generators/MysticalRuinGenerator.h"

#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/generators/UndergroundRuins.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
// A dome of brick over rows 0-2 broken at the top and on one side, a few bricks on the sides,
// the floor in row 7 on the ground with the crystal of life in its middle, its foundation in the
// gap of the base below.
const std::vector<std::string> RUIN_WALLS = {
    "* * * @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ * *",
    "* * * @ @ @ * * *",
};
// Row 8 has no brick in its middle column, though the walls drawing clears that cell, so a
// one-tile hollow stays under the crystal.
const std::vector<std::string> RUIN_BLOCKS = {
    "* * * # # # * * *",
    "# # # # * # # # #",
    "- # # * * * * * *",
    "* # * * * * * # *",
    "* # * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* # _ * c * _ # *",
    "* * # # * # # * *",
    "* * * # # # * * *",
};
// The same drawing as the blocks with one more symbol, the torch in row 4. No brick touches that
// cell, and what lies behind it is the wall laid by the first layer.
const std::vector<std::string> RUIN_TOP = {
    "* * * # # # * * *",
    "# # # # * # # # #",
    "- # # * * * * * *",
    "* # * * * * * # *",
    "* # * * * * + * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* # _ * c * _ # *",
    "* * # # * # # * *",
    "* * * # # # * * *",
};
const std::string SOLID(1, TilesTemplate::SOLID);
}  // namespace

// Chances are tried in order, so {0.6, 1} gives mossy brick in about 60% of the cells and plain
// brick in the rest. Both plate symbols name one item; TilesTemplate::apply tells upper plates by
// the symbol.
MysticalRuinGenerator::MysticalRuinGenerator(World& w)
    : UndergroundRuinGenerator(w, 20, "level dry ground for a ruin"), house2WallsTemplate(RUIN_WALLS), house2BlocksTemplate(RUIN_BLOCKS),
      house2TopBlocksTemplate(RUIN_TOP) {
    house2WallsTemplate.items(SOLID, {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.6, 1});
    house2BlocksTemplate.items("#", {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.6, 1})
        .item("_-", Item::STONE_BRICK_PLATE)
        .item("c", Item::CRYSTAL_LIFE);
    house2TopBlocksTemplate.item("+", Item::TORCH);
}

// Returns false before anything is written, so a refused point leaves the world as it was.
bool MysticalRuinGenerator::addRuin(int x, int y) {
    const int g = UndergroundRuins::groundBelow(world, x, y);
    if (g < 0) return false;
    const int top = g - FLOOR_ROW;
    // With ground at row 200 the layout starts at row 193: rows 193 to 199 must be open and dry
    // over all nine columns, and row 200 hard in each of them. The foundation goes into rows 201
    // and 202.
    for (int tx = x; tx < x + WIDTH; ++tx)
        for (int ty = top; ty < g; ++ty)
            if (!world.inside(tx, ty) || world.hasHardBlock(tx, ty) || world.tileAt(tx, ty).liquidId() != 0) return false;
    for (int tx = x; tx < x + WIDTH; ++tx)
        if (!world.inside(tx, g) || !world.hasHardBlock(tx, g)) return false;
    if (generator->hasConstructionTiles(x, top, WIDTH, 11)) return false;
    // g - 57 is top - 50, so the searched square starts fifty columns left of the layout's corner
    // and fifty rows above it.
    if (UndergroundRuins::hasRuinInRegion(world, x - 50, g - 57, 100, 100)) return false;
    const bool mirrored = Random::nextBool();
    TemplateLayers{.cleaner = &house2WallsTemplate.tiles,
                   .walls = &house2WallsTemplate.tiles,
                   .blocks = &house2BlocksTemplate.tiles,
                   .top = &house2TopBlocksTemplate.tiles}
        .stamp(x, top, world, mirrored);
    return true;
}

}  // namespace tessaly
