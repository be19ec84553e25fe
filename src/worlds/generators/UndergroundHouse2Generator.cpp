/*
 * Builds the metal variant of a storeyed house from text drawings: one for the site test, one for
 * clearing, one for blocks and one for late additions such as lamps and the chest. The constructor
 * hands them to the base class as the first storey, then attaches the legends that turn symbols
 * into metal blocks, iron furniture, traps and warriors. Symbols are case sensitive, and one
 * without a legend entry on its layer places nothing. The drawings must stay the same size and
 * aligned, since they are stamped at one origin.
 */
#include "worlds/generators/UndergroundHouse2Generator.h"

#include <string>
#include <vector>

#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/blocks/FurnitureItems.h"

namespace tessaly {

namespace {
// The tower in rows 0-1 over an opening in the ceiling, the upper hall in rows 3-5 with the
// door and vestibule at its right end, the hatch in its floor over the spikes of the lower
// hall, whose raised left part holds the chest and whose deep part the workbench.
const std::vector<std::string> HOUSE2_CHECKER = {
    "* * * * * * * * * * # # # # # * * * * * * * * * *",
    "* * # * * * * * * * # @ @ @ # * * * * * # * * * *",
    "* * # # # # # # # # # @ @ @ # # # # # # # # # * *",
    "* * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # #",
    "* * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # #",
    "# # # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "# # # # # # # # # # @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * * * * * * * # @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * * * * * * * # # # # # # @ # # # # # # * * *",
    "* * * * * * * * * * * * * # # # # # * * * * * * *",
};
// Each row keeps the 25 symbols of the first, because TilesTemplate refuses rows of unequal
// length. The marked area includes the floor, ceiling and outer walls, so the shell replaces rock
// instead of being set into it.
const std::vector<std::string> HOUSE2_CLEANER = {
    "* * * * * * * * * * @ @ @ @ @ * * * * * * * * * *",
    "* * @ * * * * * * * @ @ @ @ @ * * * * * @ * * * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * * * * * * * * * * * @ @ @ @ * * * * * * *",
};
// The hatch plates in row 6 and the spikes "v" in row 10 share columns 4 to 6, so a fall through
// the hatch ends on the spikes; move them together. "W" is a warrior, while the small "w" is the
// workbench.
const std::vector<std::string> HOUSE2_BLOCKS = {
    "* * * * * * * * * * # # # # # * * * * * * * * * *",
    "* * # * * * * * * * # 0 0 0 # * * * * * # * * * *",
    "* * # # # # # # # # - * * * - # # # # # # # # * *",
    "* * # # * * * * * - * * * * * - * * * * * # # # #",
    "* * # # * * * * W * * * [ * * ] * W * * * m * * *",
    "* * # # * * * * * * * * * t * * * * * * * * * * d",
    "* * # # - - - # # # # # # # # # # # # # # # # # *",
    "# # # # * * * * * * * * * - # # # # # # # # # # *",
    "# * * * * * * * * * * * * * * * - - - # # # # * *",
    "# * * * * * * * * * * * * * * * * * * * * # * * *",
    "# # # # v v v # # _ * * * * * w * * * * * # * * *",
    "* * * * * * * # # * * _ * * * * * * * * * # * * *",
    "* * * * * * * * * # # # # # # # # # # # # # * * *",
    "* * * * * * * * * * * * * * # # # # * * * * * * *",
};
// Only "+" and "c" have entries on this layer; the rest is copied from the blocks drawing to keep
// positions readable. A new lamp or chest belongs on a cell that is "*" there, as it is stamped
// over the finished blocks.
const std::vector<std::string> HOUSE2_TOP = {
    "* * * * * * * * * * # # # # # * * * * * * * * * *",
    "* * # * * * * * * * # 0 0 0 # * * * * * # * * * *",
    "* * # # # # # # # # - * * * - # # # # # # # # * *",
    "* * # # * * * * * - * * * * * - * * * * * # # # #",
    "* * # # * * * * W + * * [ * * ] * W + * * m * * *",
    "* * # # * * * * * * * * * t * * * * * * * * * * d",
    "* * # # - - - # # # # # # # # # # # # # # # # # *",
    "# # # # + * * * * * * * * - # # # # # # # # # # *",
    "# * * * * * * * * * * * * * * * - - - # # # # * *",
    "# c * * * * * * * * * * * * * * * * * * + # * * *",
    "# # # # v v v # # _ * * * * * w * * * * * # * * *",
    "* * * * * * * # # * * _ * * * * * * * * * # * * *",
    "* * * * * * * * * # # # # # # # # # # # # # * * *",
    "* * * * * * * * * * * * * * # # # # * * * * * * *",
};
// The parentheses matter: this is one copy of the character, whereas braces would pick the
// initializer list and give a string of two characters.
const std::string SOLID(1, TilesTemplate::SOLID);
}  // namespace

// The chairs are members because the legend receives plain pointers, so they must live as long as
// the generator stamps houses.
UndergroundHouse2Generator::UndergroundHouse2Generator(World& w, int smallTotal, int mediumTotal, int bigTotal)
    : StoneStoreysHouseGenerator(w, smallTotal, mediumTotal, bigTotal, SECOND_OFFSET, THIRD_OFFSET,
                                 Storey(HOUSE2_CHECKER, HOUSE2_CLEANER, HOUSE2_CLEANER, HOUSE2_BLOCKS, HOUSE2_TOP)),
      _leftChair(std::make_unique<LeftChairItem>(Block::IRON_CHAIR)),
      _rightChair(std::make_unique<RightChairItem>(Block::IRON_CHAIR)) {
    // The second chance of 1 is the fallback: a draw of 0.2 gives the mossy wall, while one of 0.5
    // fails the 0.3 and leaves the plain metal wall.
    first.wallsTemplate.items(SOLID, {Item::WALL_MOSS_METAL_BRICK, Item::WALL_METAL}, {0.3, 1});
    // "-" and "_" place the same plate, but "-" is listed in UPPER_PLATE_SYMBOLS and so sits in
    // the upper half of its tile. The workbench has no fallback item, so half of the houses leave
    // its place empty. The callbacks capture this, which ties the legend to this very object.
    first.blocksTemplate.items("#", {Item::MOSS_METAL_BLOCK, Item::METAL}, {0.4, 1})
        .item("-_", Item::METAL_PLATE)
        .func("d", [this](int x, int y, bool) { addChannel(x, y, 1, false, *Wall::METAL_MOSS, *Wall::METAL); })
        .item("m", Item::IRON_DOOR)
        .item("0", Item::LOUVER)
        .item("t", Item::IRON_TABLE)
        .item("[", _rightChair.get())
        .item("]", _leftChair.get())
        .item("v", Item::SPIKES_TRAP)
        .item("w", Item::TECHNO_WORKBENCH, 0.5)
        .func("W", [this](int x, int y, bool) { addCivilianWarriorMob(x, y); });
    // Four lamps are drawn, each with its own 0.8 chance, so a house shows about three on average
    // and all four in roughly 41% of cases.
    first.topBlocksTemplate.item("+", Item::IRON_LAMP, 0.8).func("c", [this](int x, int y, bool) { addChest(x, y, true); });
}

// Kept out of the header so that the chairs are destroyed where their full type is known.
UndergroundHouse2Generator::~UndergroundHouse2Generator() = default;

}  // namespace tessaly
