/*
 * Builds at most one metal tower with a buried hall, on the first surface spot that has room for
 * it. The constructor ties the letters of the layouts to blocks, to the trap the generator owns
 * and to callbacks that set the chest and the spawner. generate gathers the candidate spots, sorts
 * them and offers them in turn to addTower, which either refuses or clears the ground, stamps the
 * layouts and so ends the search. If no spot fits, the world simply gets no tower and no error is
 * raised.
 */
#include "worlds/generators/CatacombsGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
// Rows 0-4 the kiosk over the slab of row 5; the shaft down column 3; rows 16-17 the ceiling
// with its traps, 18-20 the upper level over the deck of row 21, 22-27 the lower level.
const std::vector<std::string> TOWER_WALLS = {
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * * * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};

// The ladder H runs down column 3 from row 4 to row 18, through the slab and both ceiling rows.
// The deck of row 21 is open at columns 16-19, and the plates under it descend leftward from row
// 22, column 19 to row 26, column 15. They link the two levels, so the gap and the steps have to
// be moved together. The traps sit in row 17, the lower ceiling row, with free space beneath them.
const std::vector<std::string> TOWER_BLOCKS = {
    "* _ # # # _ * * * * * * * * * * * * * * * *",
    "* # - - - # * * * * * * * * * * * * * * * *",
    "* # * * * # * * * * * * * * * * * * * * * *",
    "* # * * * # * * * * * * * * * * * * * * * *",
    "* # * H * # * * * * * * * * * * * * * * * *",
    "# # # H # # # * * * * * * * * * * * * * * *",
    "* # # H # # * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "* * # H # * * * * * * * * * * * * * * * * *",
    "# # # H # # # # # # # # # # # # # # # # # *",
    "# # # H # # # 0 # # 0 # # 0 # # # # # # # #",
    "# * * H * * * * * * * * * * * * * * * * - #",
    "# * * * * * * * * * * * * * * * * * * * * #",
    "# * * * * * * * * * * * * * * * * * * * * #",
    "# # # # # # # # # # # # # # # # * * * * # #",
    "# # # * * * * * * * - * * * * * * * * _ * #",
    "* # # # * * - * * * * * * * * * * * _ * * #",
    "* * # # # * * * * * * * * * * * * _ * * * #",
    "* * * * # * * * * * * * * * * * _ * * * * #",
    "* * * * # * * U * * * * * * * _ * * * * * #",
    "* * * * # * * * * * * * * * * * * * C * * #",
    "* * # # # # # # # # # # # # # # # # # # # #",
};

// Holds nothing but lamps: one in the kiosk above the ladder, and two in the lower level at
// columns 5 and 20, right beside the side walls at 4 and 21.
const std::vector<std::string> TOWER_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * + * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * + * * * * * * * * * * * * * * + *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * *",
};
}  // namespace

// The trap is made in the initialiser list, before the body hands its raw pointer to the blocks
// layer. The generator remains the owner, so that layer must not be stamped once the generator is
// gone; the callbacks that keep this ask for the same.
CatacombsGenerator::CatacombsGenerator(World& w)
    : StructureGenerator(w),
      wallsTemplate(TOWER_WALLS),
      blocksTemplate(TOWER_BLOCKS),
      topBlocksTemplate(TOWER_TOP),
      _downTrap(std::make_unique<DownArrowTrapItem>()) {
    wallsTemplate.items("@", {Item::WALL_MOSS_METAL_BRICK, Item::WALL_METAL}, {0.6, 1});
    // An entry may name several letters at once: both _ and - become the metal plate.
    blocksTemplate.items("#", {Item::MOSS_METAL_BLOCK, Item::METAL}, {0.6, 1})
        .item("_-", Item::METAL_PLATE)
        .item("H", Item::IRON_LADDER)
        .item("0", _downTrap.get())
        .func("C", [this](int x, int y, bool) { addChest(Item::CHEST, x, y, Direction::RIGHT); })
        .func("U", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GARGOYLE_TYPE); });
    topBlocksTemplate.item("+", Item::IRON_LAMP);
}

// Defined here because the header only forward-declares BlockItem, and destroying the unique_ptr
// needs the complete type.
CatacombsGenerator::~CatacombsGenerator() = default;

// Refused spots are passed over until one is accepted. The sort is stable, so spots that compare
// equal keep the order in which they were gathered, and the choice doesn't depend on how the
// library sorts.
void CatacombsGenerator::generate() {
    std::vector<SurfaceSites::Spot> points;
    SurfaceSites::fillSidePoints(world, points, SurfaceSites::TakeRule::EVERY_NEW_ROW);
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return SurfaceSites::comparePoints(a, b) < 0;
    });
    for (const auto& p : points)
        if (addTower(p.x, p.y)) return;
}

// Looks for a wide run of ground in the candidate's row and the three rows under it, then centres
// the kiosk on it. Take y = 60 and a run found two rows down, in row 62: n is 3, rows 59-61 are
// cleared and top is 57, so the slab lands in row 62.
bool CatacombsGenerator::addTower(int x, int y) {
    int n = 0;
    int left = 0;
    // The nearest row that is wide enough wins, as the loop ends once n leaves 0. n is one more
    // than the row's offset, which lets 0 stand for no run found.
    for (int i = 0; i < 4 && n == 0; ++i) {
        const Range run = SurfaceSites::findBlocksRange(world, x, y + i);
        if (run.length < MIN_RUN) continue;
        n = i + 1;
        // A run of 15 tiles from column 100 gives 100 + 7.5 - 6 = 101.5, cut to 101. With the
        // shortest run allowed, 14 tiles from 100, the kiosk's width takes columns 101-112 and
        // leaves one tile of ground on either side.
        left = static_cast<int>(run.beg + run.length * 0.5 - KIOSK_WIDTH / 2);
    }
    // Row y - 1, just over the candidate, must be free of hard blocks across the kiosk's width.
    // This is the last refusal and has to stay ahead of clearRegion, or a refused spot would
    // already have been dug up.
    if (n == 0 || world.hasHardBlocks(left, y - 1, KIOSK_WIDTH, 1)) return false;
    // One column wider than the kiosk on each side: for left = 101, columns 100-113. The n rows
    // start at y - 1 and end just above the run, whose own row is left for the slab.
    generator->clearRegion(left - 1, y - 1, KIOSK_WIDTH + 2, n);
    // Template row 5, the slab, lies in the row of the run that was found.
    const int top = y + n - 6;
    // With the walls layer as cleaner, ground is cleared only where a wall will stand. The slab's
    // outer cells, columns 0, 1, 5 and 6, lie outside it.
    TemplateLayers{.cleaner = &wallsTemplate.tiles,
                   .walls = &wallsTemplate.tiles,
                   .blocks = &blocksTemplate.tiles,
                   .top = &topBlocksTemplate.tiles}
        .stamp(left, top, world);
    // What is recorded is a column, the layout's left one, and only for a tower that was built.
    generator->bannedYBuildsCoord.push_back(left);
    return true;
}

}  // namespace tessaly
