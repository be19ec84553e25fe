/*
 * Sets two ruined houses on the ground of the side ranges. Each is a stack of text layouts, one
 * sign per tile, whose signs the constructor binds to items. Generation collects the ground points
 * once, then draws points for each house until one is far enough from the builds noted so far and
 * has no liquid in its box; the space above is cleared and the layers are stamped. The first house
 * has to go before the second, because it notes its position in the shared list the second is
 * checked against.
 */
#include "worlds/generators/DestroyedHouseGenerator.h"

#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
// House 1's row 7 lies in the candidate's row, its base remnant two rows below; house 2's row 6
// does, with its crystal standing in the gap of its base.
const std::vector<std::string> HOUSE1_CLEANER = {
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
};

// Differs from the block cleaner in row 8 alone, counting from 0: column 7 is marked here, columns
// 4 to 10 there.
const std::vector<std::string> HOUSE1_CLEANER_WALLS = {
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ * * *",
    "* * * * * * * @ * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
};

const std::vector<std::string> HOUSE1_WALLS = {
    "* * * * * * * * * @ @ @ @ @",
    "* * * * * * * * @ @ @ @ @ @",
    "* * * * * * * @ @ @ @ @ * *",
    "* * * * * * @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ * * *",
    "* * @ @ @ @ @ @ @ @ * * * *",
    "* * @ @ @ @ @ @ @ * * * * *",
    "* * * @ @ @ @ @ @ @ * * * *",
    "* * * * @ G G G G G * * * *",
    "* * * @ @ @ * * * G G * * *",
    "* * * * * G G G G * * * * *",
    "* * * * * * G G G * * * * *",
    "* * * * * * G G G * * * * *",
    "* * * * * * * G * * * * * *",
};

// Column 6 falls on the drawn x, so the base remnant in row 9, columns 5 to 8, spans x - 1 to x +
// 2.
const std::vector<std::string> HOUSE1_BLOCKS = {
    "* * * * * * * * * * * # # _",
    "# # # # - * * * * * * # # #",
    "- # - * * * * * * * * - # -",
    "* * * * * * * * * * * - # *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* # * * * * * * * * * * * *",
    "* # * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * # # # # * * * * *",
    "* * * * * G G G G * * * * *",
    "* * * * * * G G G * * * * *",
    "* * * * * * G G * * * * * *",
    "* * * * * * * G * * * * * *",
};

// The torch in row 1, column 10 has brick wall behind it and a brick block on its right, both from
// the other layouts.
const std::vector<std::string> HOUSE1_TOP = {
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * + * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * *",
};

// Serves as the cleaner for blocks and for walls, so a change here opens both.
const std::vector<std::string> HOUSE2_CLEANER = {
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ * *",
    "* * @ @ @ @ @ * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
};

const std::vector<std::string> HOUSE2_WALLS = {
    "* * * * * * * * *",
    "* @ @ @ @ @ @ * *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ *",
    "* G * * * * * G *",
    "* G G * * * G G *",
    "* * G G G G G * *",
    "* * * G G G * * *",
};

// Column 4 and row 6 fall on the drawn point, so the crystal's sign in row 7, column 4 lands at x,
// one row below y.
const std::vector<std::string> HOUSE2_BLOCKS = {
    "* * * # # # * * *",
    "* # # # # # # # *",
    "- # * * * * * # *",
    "* # * * * * * # *",
    "* # * * * * * # *",
    "* # * * * * * * *",
    "* # * * * * * * *",
    "* * _ * c * _ * *",
    "* * # # * # # * *",
    "* * * # # # * * *",
    "* * * G * G * * *",
    "* * * * G * * * *",
};

const std::vector<std::string> HOUSE2_TOP = {
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * + * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
    "* * * * * * * * *",
};

// Binds the signs both houses share; '_' and '-' stand for the same plate. G is left to the
// constructor, because the houses give it different items in the same layer.
void bindRuin(LayoutLayer& walls, LayoutLayer& blocks, LayoutLayer& top) {
    walls.items("@", {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.6, 1});
    blocks.items("#", {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.6, 1}).item("_-", Item::STONE_BRICK_PLATE);
    top.item("+", Item::TORCH);
}
}  // namespace

DestroyedHouseGenerator::DestroyedHouseGenerator(World& w)
    : Generator(w),
      house1CleanerTemplate(HOUSE1_CLEANER),
      house1CleanerWallsTemplate(HOUSE1_CLEANER_WALLS),
      house1WallsTemplate(HOUSE1_WALLS),
      house1BlocksTemplate(HOUSE1_BLOCKS),
      house1TopBlocksTemplate(HOUSE1_TOP),
      house2CleanerWallsTemplate(HOUSE2_CLEANER),
      house2WallsTemplate(HOUSE2_WALLS),
      house2BlocksTemplate(HOUSE2_BLOCKS),
      house2TopBlocksTemplate(HOUSE2_TOP) {
    bindRuin(house1WallsTemplate, house1BlocksTemplate, house1TopBlocksTemplate);
    house1WallsTemplate.item("G", Item::WALL_DIRT);
    house1BlocksTemplate.item("G", Item::DIRT);
    bindRuin(house2WallsTemplate, house2BlocksTemplate, house2TopBlocksTemplate);
    // The small tower's funnel is of dirt blocks, with dirt walls behind three of them.
    house2WallsTemplate.item("G", Item::DIRT);
    house2BlocksTemplate.item("G", Item::WALL_DIRT).item("c", Item::CRYSTAL_LIFE);
}

void DestroyedHouseGenerator::generate() {
    std::vector<SurfaceSites::Spot> points;
    SurfaceSites::fillSidePoints(world, points, SurfaceSites::TakeRule::ONE_PER_COLUMN_NEW_ROW);
    // The draw below needs at least one point: its index runs from 0 to the size less one.
    if (points.empty()) throw GenerationError("destroyed houses: no ground in the side ranges");
    const auto draw = [&] { return points[static_cast<size_t>(Random::nextInt(0, static_cast<int>(points.size()) - 1))]; };
    // A reference, so the entry that addHouse1 pushes is seen when the second house is tested.
    const std::vector<int>& banned = generator->bannedYBuildsCoord;
    const int width = generator->buildsWidth;
    // The distance is tested first, and the house method runs only for a point that passes. If it
    // meets liquid it returns false and another point is drawn. Points stay in the list and may
    // come up again.
    const auto place = [&](size_t entries, const char* what, bool (DestroyedHouseGenerator::*add)(int, int)) {
        drawUntil(MAX_DRAWS, what, [&] {
            const auto p = draw();
            return !SurfaceSites::tooClose(p.x, banned, width, entries) && (this->*add)(p.x, p.y);
        });
    };
    // The entry count given to tooClose goes from 1 to 2 because addHouse1 adds its own entry in
    // between.
    place(1, "a dry site for the first house", &DestroyedHouseGenerator::addHouse1);
    place(2, "a dry site for the second house", &DestroyedHouseGenerator::addHouse2);
}

namespace {

// Where a ruin stands against its drawn ground point, the dry box it needs, and the cleared box
// above it.
struct RuinPlot {
    // Columns and rows from the template's top left corner to the drawn point.
    int left, up;
    int width, height;
    // How far above the template's top row each cleared box starts. The boxes are as tall as the
    // dry box, so a value smaller than the height makes one reach into the template.
    int blocksUp, wallsUp;
};

// The ruin at the point unless liquid lies in its box; true when it stands.
bool raiseRuin(World& world, auto& generator, int x, int y, const RuinPlot& plot, const TemplateLayers& layers) {
    const int X = x - plot.left, Y = y - plot.up;
    // Tested before anything is changed, so a refused point leaves the world as it was.
    if (world.hasLiquids(X, Y, plot.width, plot.height)) return false;
    // Clearing has to precede the stamp: the second house's block box ends on the template's top
    // row, and clearing afterwards would take the three bricks there away.
    generator.removeBlocks(X, Y - plot.blocksUp, plot.width, plot.height);
    generator.removeWalls(X, Y - plot.wallsUp, plot.width, plot.height);
    layers.stamp(X, Y, world);
    return true;
}

}  // namespace

bool DestroyedHouseGenerator::addHouse1(int x, int y) {
    // For a point at (100, 60) the corner is (94, 53). Columns 94 to 107 and rows 53 to 62 are
    // tested for liquid, and rows 43 to 52 are cleared. The layout has 14 rows; its last four, the
    // dirt funnel in rows 63 to 66, lie below the tested box.
    constexpr RuinPlot plot{.left = 6, .up = 7, .width = 14, .height = 10, .blocksUp = 10, .wallsUp = 10};
    if (!raiseRuin(world, *generator, x, y, plot,
                   {.cleaner = &house1CleanerTemplate.tiles,
                    .cleanerWalls = &house1CleanerWallsTemplate.tiles,
                    .walls = &house1WallsTemplate.tiles,
                    .blocks = &house1BlocksTemplate.tiles,
                    .top = &house1TopBlocksTemplate.tiles}))
        return false;
    // Noted only once the ruin stands, and as its left edge, not the drawn x: 94 for a point at
    // 100.
    generator->bannedYBuildsCoord.push_back(x - plot.left);
    return true;
}

bool DestroyedHouseGenerator::addHouse2(int x, int y) {
    // For a point at (200, 60) the corner is (196, 54). Blocks are cleared in rows 45 to 54 and
    // walls in rows 44 to 53, so the wall box sits one row higher.
    constexpr RuinPlot plot{.left = 4, .up = 6, .width = 9, .height = 10, .blocksUp = 9, .wallsUp = 10};
    return raiseRuin(world, *generator, x, y, plot,
                     {.cleaner = &house2CleanerWallsTemplate.tiles,
                      .cleanerWalls = &house2CleanerWallsTemplate.tiles,
                      .walls = &house2WallsTemplate.tiles,
                      .blocks = &house2BlocksTemplate.tiles,
                      .top = &house2TopBlocksTemplate.tiles});
}

}  // namespace tessaly
