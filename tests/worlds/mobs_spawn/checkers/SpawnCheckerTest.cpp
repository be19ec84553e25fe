/*
 * Puts the same small rectangle before four shared checkers and compares their answers with a
 * table. Each case starts from an empty grid, makes one change and asks all four, so a row also
 * shows which checkers the change must leave unmoved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "worlds/Liquids.h"
#include "worlds/mobs_spawn/checkers/SpawnChecker.h"
#include "worlds/mobs_spawn/SmallGridWorld.h"

namespace tessaly {
namespace {

class SpawnCheckerTest : public test::SmallGridWorld {};

// Every checker's answer on a 2 by 2 rectangle at (10, 10) of an otherwise empty grid, after
// one change to the grid; the row under the rectangle is row 12.
TEST_F(SpawnCheckerTest, EachCheckersAnswer) {
    // The position is the rectangle's top-left tile; the four flags are the expected answers in
    // the order in which the loop asks the checkers.
    struct Case {
        std::string what;
        std::function<void(World&)> change;
        int x, y;
        bool water, earth, noWalls, village;
    };
    // The water checker accepts magma too, but just inside the rectangle. The earth checker
    // refuses when a hard block other than grass or dirt lies in the row below, even under one
    // column; open tiles and soft plants pass. In the last case columns -1 and 0 are covered: the
    // water in column 0 is still found, while the part beyond the grid fails the earth and wall
    // checks.
    const Case cases[] = {
        {"nothing", [](World&) {}, 10, 10, false, true, true, false},
        {"water inside", [](World& w) { w.setLiquid(11, 11, Liquids::WATER_ID); }, 10, 10, true, true, true, false},
        {"magma inside", [](World& w) { w.setLiquid(10, 10, Liquids::MAGMA_ID); }, 10, 10, true, true, true, false},
        {"water only underneath", [](World& w) { w.setLiquid(10, 12, Liquids::WATER_ID); }, 10, 10, false, true, true, false},
        {"grass and dirt underneath",
         [](World& w) { w.setBlock(10, 12, *Block::GRASS), w.setBlock(11, 12, *Block::DIRT); }, 10, 10, false, true, true, false},
        {"grass beside an open tile", [](World& w) { w.setBlock(10, 12, *Block::GRASS); }, 10, 10, false, true, true, false},
        {"stone under one column", [](World& w) { w.setBlock(11, 12, *Block::STONE); }, 10, 10, false, false, true, false},
        {"sand underneath", [](World& w) { w.setBlock(10, 12, *Block::SAND); }, 10, 10, false, false, true, false},
        {"a plant that is not hard", [](World& w) { w.setBlock(10, 12, *Block::TALL_GRASS); }, 10, 10, false, true, true, false},
        {"a wall in one tile", [](World& w) { w.setWall(11, 10, *Wall::DIRT); }, 10, 10, false, true, false, false},
        {"a wall only underneath", [](World& w) { w.setWall(10, 12, *Wall::DIRT); }, 10, 10, false, true, true, false},
        // The rectangle's last row is the grid's, so the row under it lies beyond the grid.
        {"standing on the grid's bottom", [](World&) {}, 10, 48, false, false, true, false},
        {"reaching past the left edge, water inside",
         [](World& w) { w.setLiquid(0, 10, Liquids::WATER_ID); }, -1, 10, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Without the reset, the changes of earlier cases would pile up.
        grid(60, 50);
        c.change(world);
        EXPECT_EQ(SpawnChecker::WITH_WATER.check(world, c.x, c.y, 2, 2), c.water) << c.what;
        EXPECT_EQ(SpawnChecker::ON_EARTH.check(world, c.x, c.y, 2, 2), c.earth) << c.what;
        EXPECT_EQ(SpawnChecker::WITHOUT_WALLS.check(world, c.x, c.y, 2, 2), c.noWalls) << c.what;
        EXPECT_EQ(SpawnChecker::ON_VILLAGE.check(world, c.x, c.y, 2, 2), c.village) << c.what;
    }
}

}  // namespace
}  // namespace tessaly
