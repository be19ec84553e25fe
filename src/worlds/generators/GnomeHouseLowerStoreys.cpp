// The lower storeys of the stone gnome houses.
#include "worlds/generators/GnomeHouseGenerator.h"

#include <string>
#include <utility>
#include <vector>

#include "worlds/Item.h"

namespace tessaly {

namespace {
// Under the hatch at column 8 a two-block step to climb back by; the ladder at the right end goes
// down through the floor, beside a hatch of plates over the big spider's hall.
const std::vector<std::string> SECOND_CHECKER = {
    "* * * * * * * * @ * * * * * * * * * * * * * * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# # # # # # # # # # # # # # # # # # # # # # # #",
};
const std::vector<std::string> SECOND_CLEANER = {
    "* * * * * * * * @ * * * * * * * * * * * * * * *",
    "* * * * * * * * @ * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
const std::vector<std::string> SECOND_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * - * * * * * * * * * * * * * * *",
    "@ * * * - * * * * * * * - * * * * - * * * * * @",
    "@ * * * * * * * * * * * * * * * * * * * * * # @",
    "@ * * * * * * * @ * * * * * * * * * * * * * # @",
    "@ * * * * * * * @ * * * * * * * * * * * * * # @",
    "@ @ @ @ @ @ @ @ @ @ @ _ _ @ @ @ @ @ @ @ @ @ # @",
};
const std::vector<std::string> SECOND_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * *",
    "* * @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ + @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ + @ * *",
    "* * @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * * * * * * * * * * * * * * * * * * * * * *",
};
// Its ladder at the left end climbs through the second storey's floor; a gallery of plates under
// the hatch above, the big spider in the left half, the chest on a dais in the right.
const std::vector<std::string> THIRD_CHECKER = {
    "* * * * * * * * * * * * * * * * * * * * * * * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "# # # # # # # # # # # # # # # # # # # # # # # #",
};
const std::vector<std::string> THIRD_CLEANER = {
    "* @ * * * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
const std::vector<std::string> THIRD_BLOCKS = {
    "* # * * * * * * * * * * * * * * * * * * * * * *",
    "@ # * * * * * * * * * * * * * * * * * * * * * @",
    "@ # * * * * u * * - - - - - * * * * * * * * * @",
    "@ # * * * * * * * * * * * * * * * * * * * * * @",
    "@ * * * * * * * * * * * * * _ @ @ @ @ @ _ * * @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
const std::vector<std::string> THIRD_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ + @ @ * @ @ @ @ @ @ @ @ @ @ @ @ @ + @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ * c * @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * * * * * * * * * * * * * * * * * * * * * *",
};
const std::string SOLID(1, TilesTemplate::SOLID);

// Worn stone: a brick, a plate or a rung may be missing.
void bindWornStone(GnomeHouseGenerator::Storey& s, TilesTemplate::Callback decoration) {
    s.wallsTemplate.items(SOLID, {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.6, 1});
    s.blocksTemplate.items(SOLID, {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.7, 0.7})
        .item("-_", Item::STONE_BRICK_PLATE, 0.3)
        .item("#", Item::LADDER, 0.3);
    // The torches at "+" as in the first storeys: the solid symbol marks where the decoration goes.
    s.topBlocksTemplate.item("+", Item::SMALL_TORCH, 0.2).func(SOLID, std::move(decoration));
}
}  // namespace

GnomeHouseGenerator::Storey GnomeHouseGenerator::stoneSecondStorey() {
    Storey s(SECOND_CHECKER, SECOND_CLEANER, SECOND_CLEANER, SECOND_BLOCKS, SECOND_TOP);
    bindChecker(s);
    bindWornStone(s, [this](int x, int y, bool) { addWebOrPeresvet(x, y); });
    return s;
}

GnomeHouseGenerator::Storey GnomeHouseGenerator::stoneThirdStorey() {
    Storey s(THIRD_CHECKER, THIRD_CLEANER, THIRD_CLEANER, THIRD_BLOCKS, THIRD_TOP);
    bindChecker(s);
    bindWornStone(s, [this](int x, int y, bool) { addWebOrPeresvet(x, y); });
    s.blocksTemplate.func("u", [this](int x, int y, bool) { addUniqueMob(x, y); });
    // The chest's left tile is its symbol's tile in both orientations.
    s.topBlocksTemplate.func("c", [this](int x, int y, bool) { addChest(x, y, true); });
    return s;
}

}  // namespace tessaly
