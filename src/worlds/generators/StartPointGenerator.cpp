/*
 * Fixes the player's spawn row and lands the ship beside it. The topmost hard tile of the spawn
 * column gives the ground row, from which the spawn row, the furrow and the ship are all measured.
 */
#include "worlds/generators/StartPointGenerator.h"

#include <string>
#include <vector>

#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/generators/SurfaceSites.h"

namespace tessaly {

namespace {
// One symbol is enough, since the ship's item writes its other tiles itself.
const std::vector<std::string> SHIP = {"@"};

// A band from the top-left corner down to the bottom-right one, where the ship lies.
const std::vector<std::string> FURROW = {
    "@ @ @ @ @ @ @ * * * * * * *",
    "@ @ @ @ @ @ @ * * * * * * *",
    "@ @ @ @ @ @ @ @ * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @",
    "* * * * @ @ @ @ @ @ @ @ @ @",
    "* * * * * @ @ @ @ @ @ @ @ @",
    "* * * * * * @ @ @ @ @ @ @ @",
    "* * * * * * * * @ @ @ @ @ @",
    "* * * * * * * * * @ @ @ @ @",
    "* * * * * * * * * @ @ @ @ @",
};
}  // namespace

StartPointGenerator::StartPointGenerator(World& w)
    : Generator(w), house1WallsTemplate(SHIP), clearHouse1WallsTemplate(FURROW) {
    house1WallsTemplate.registerItem(std::string(1, TilesTemplate::SOLID), Item::SPACE_SHIP);
}

void StartPointGenerator::generate() {
    std::vector<SurfaceSites::Spot> points;
    SurfaceSites::fillPoints(world, SPAWN_X, SPAWN_X + 1, SurfaceSites::BEG_Y, SurfaceSites::END_Y, points,
                             SurfaceSites::TakeRule::FIRST_OF_ONE_COLUMN);
    // The list holds one point at most, because the rule ends the scan at the first hard cell.
    if (points.empty()) throw GenerationError("start point: the spawn column has no ground in the surface band");
    const int y = points.front().y;
    world.spawnPlayerY = y - 2;
    addHouse1(SPAWN_X, y);
}

// With x = 300 and y = 50 the furrow covers columns 287 to 300 and rows 36 to 49, so the ground
// row itself stays, and the ship's corner is at (296, 45). The furrow must be cut first: that
// corner lies inside it, and cutting later would remove the ship.
void StartPointGenerator::addHouse1(int x, int y) {
    const int left = x - 5;
    const int top = y - 5;
    clearHouse1WallsTemplate.remove(left - 8, top - 9, world);
    house1WallsTemplate.generate(left + 1, top, world);
}

}  // namespace tessaly
