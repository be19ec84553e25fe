/*
 * Describes a stone-brick house as four aligned text drawings and binds their symbols to items and
 * callbacks in the constructor. The base class takes the drawings as its first storey, and the
 * legends are then added to that storey's wall, block and top block templates. A row and column
 * mean the same tile in every drawing, so moving a part often means editing several of them. The
 * generator owns its special chairs, bookcase and trap, since the legends are given plain pointers
 * to them.
 */
#include "worlds/generators/UndergroundHouse1Generator.h"

#include <string>
#include <vector>

#include "worlds/Item.h"
#include "worlds/generators/CataloguePicture.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/items/blocks/FurnitureItems.h"

namespace tessaly {

namespace {
// The tower in rows 0-1 with the banner hanging through the ceiling's opening and bricks set
// into the rock beside it, the upper hall in rows 3-5 with the door and vestibule at its right end
// and the hatch in its floor, the lower hall with the arrow trap in its left wall, a raised left
// part and half steps of plate and brick down into the furnished deep part.
const std::vector<std::string> HOUSE1_CHECKER = {
    "* * * * * * * * # # # # # # # * * * * * * * * * *",
    "* * * * * * * * # # @ @ @ # # * * * * * * * * * *",
    "* # # # # # # # # # @ @ @ # # # # # # # * * * * *",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # # # # #",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # #",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # *",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * *",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # * *",
    "# # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # * * *",
    "* # # # # # # # @ @ @ @ @ @ @ @ @ @ @ @ # * * * *",
    "* * * * * * * # @ @ @ @ @ @ @ @ @ @ @ @ # * * * *",
    "* * * * * * * # # # # # # @ # # # # # # # * * * *",
    "* * * * * * * * * * * # # # # * * * * * * * * * *",
};
// Unlike the checker, this marks the shell as well as the rooms. Block items are placed without a
// test, so a cell that the blocks drawing fills needs an "@" here, or the new block meets whatever
// stood in the rock.
const std::vector<std::string> HOUSE1_CLEANER = {
    "* * * * * * * * * @ @ @ @ @ * * * * * * * * * * *",
    "* @ * * * * * * * @ @ @ @ @ * * * @ * @ * * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * * * * * * * @ @ @ @ * * * * * * * * * *",
};
// A letter marks the one cell an object is placed from; the rest of its area stays "*", so keep
// those cells free. The trap ">" is in row 9, the row where someone dropping through the hatch at
// columns 3 and 4 of row 6 lands, because the floor there is row 10.
const std::vector<std::string> HOUSE1_BLOCKS = {
    "* * * * * * * * * # # # # # * * * * * * * * * * *",
    "* # * * * * * * * # * h * # * * * # * # * * * * *",
    "* # # # # # # # # - * * * - # # # # # # # # * * *",
    "* # # * * * * # * * * * * * * * - * * * # # # # #",
    "* # # * * * * W * [ * * ] * * W * * * * m * * * *",
    "* # # b * * * * * * t * * * * * * * * * * * * * d",
    "* # # - - # # # # # # # # # # # # # # # # # # * *",
    "* # # * * * * * * * - # * # # # # # # # # # # * *",
    "* - - * * * * * * * * * * * - # # # - - # # # * *",
    "> * * * * * * * * * * * p * * * * * f * # * * * *",
    "* # # # # # # _ * * * * * * * a * * * * # # * * *",
    "* * * * * * * # # _ * * * * * * * * * * # * * * *",
    "* * * * * * * # # # # # # # # # # # # # # * * * *",
    "* * * * * * * * * * * # # # # * * * * * * * * * *",
};
// Repeats the blocks drawing for alignment, but the constructor binds only "+" and "c" on this
// layer, so the other symbols place nothing a second time. Those three cells (row 3 column 19, row
// 7 column 12, row 11 column 10) are "*" in the blocks drawing, so the layers do not compete.
const std::vector<std::string> HOUSE1_TOP = {
    "* * * * * * * * * # # # # # * * * * * * * * * * *",
    "* # * * * * * * * # * h * # * * * # * # * * * * *",
    "* # # # # # # # # - * * * - # # # # # # # # * * *",
    "* # # * * * * # * * * * * * * * - * * + # # # # #",
    "* # # * * * * W * [ * * ] * * W * * * * m * * * *",
    "* # # b * * * * * * t * * * * * * * * * * * * * d",
    "* # # - - # # # # # # # # # # # # # # # # # # * *",
    "* # # * * * * * * * - # + # # # # # # # # # # * *",
    "* - - * * * * * * * * * * * - # # # - - # # # * *",
    "> * * * * * * * * * * * p * * * * * f * # * * * *",
    "* # # # # # # _ * * * * * * * a * * * * # # * * *",
    "* * * * * * * # # _ c * * * * * * * * * # * * * *",
    "* * * * * * * # # # # # # # # # # # # # # * * * *",
    "* * * * * * * * * * * # # # # * * * * * * * * * *",
};
}  // namespace

// The cleaner drawing is passed twice, so the walls cover the same cells that are cleared. The
// special items are built before the constructor body runs, which makes their get() calls there
// valid.
UndergroundHouse1Generator::UndergroundHouse1Generator(World& w, int smallTotal, int mediumTotal, int bigTotal)
    : StoneStoreysHouseGenerator(w, smallTotal, mediumTotal, bigTotal, SECOND_OFFSET, THIRD_OFFSET,
                                 Storey(HOUSE1_CHECKER, HOUSE1_CLEANER, HOUSE1_CLEANER, HOUSE1_BLOCKS, HOUSE1_TOP)),
      _leftChair(std::make_unique<LeftChairItem>(Block::CHAIR)),
      _rightChair(std::make_unique<RightChairItem>(Block::CHAIR)),
      _rightBookcase(std::make_unique<RightBookcaseItem>(Block::BOOKCASE)),
      _rightArrowTrap(std::make_unique<RightArrowTrapItem>()) {
    // Items are tried in order with a fresh draw each, so the last chance of 1 catches what the
    // first leaves: about 30% mossy and 70% plain walls, chosen cell by cell.
    first.wallsTemplate.items(std::string(1, TilesTemplate::SOLID), {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK},
                              {0.3, 1});
    first.blocksTemplate.items("#", {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.4, 1})
        .item("-_", Item::STONE_BRICK_PLATE)
        .func("d", [this](int x, int y, bool) {
            // The ignored argument is the mirrored flag, which can be left out because drawsMirror
            // returns false for this house. The two walls are the kinds used in the rooms, mossy
            // first.
            addChannel(x, y, 1, false, *Wall::MOSS_STONE_BRICK, *Wall::STONE_BRICK);
        })
        .item("m", Item::WOOD_DOOR)
        .item("h", Item::BANNER_WHITE)
        .item("b", Item::BED)
        .item("t", Item::TABLE)
        .item("[", _rightChair.get())
        .item("]", _leftChair.get())
        .item(">", _rightArrowTrap.get())
        .item("f", _rightBookcase.get())
        .item("a", Item::ALCHEMICAL_TABLE)
        .func("p", cataloguePicture(Item::MEDIUM_PICTURES, 1, 0.2))
        .func("W", [this](int x, int y, bool) { addCivilianWarriorMob(x, y); });
    // Each torch has its own 0.8 draw, so both appear in about 64% of houses and neither in about
    // 4%.
    first.topBlocksTemplate.item("+", Item::TORCH, 0.8).func("c", [this](int x, int y, bool) { addChest(x, y, true); });
}

// Defined here because unique_ptr needs the complete item type where it destroys it, and this file
// includes the item headers.
UndergroundHouse1Generator::~UndergroundHouse1Generator() = default;

}  // namespace tessaly
