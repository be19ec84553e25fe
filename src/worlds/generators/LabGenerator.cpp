/*
 * Draws the four storeys of the laboratories as text layers and binds their symbols to items and
 * callbacks. The constructor makes the bindings, and storeysOfNextHouse picks the storeys that the
 * base class gets for the next house. The drawings are 23 columns wide and share one column grid,
 * with row 0 of a lower storey lying on the floor row of the storey above. An upper storey
 * therefore has to be laid before the lower one, or its floor would close the opening that the
 * lower one cuts.
 */
#include "worlds/generators/LabGenerator.h"

#include <string>
#include <vector>

#include "worlds/Item.h"

namespace tessaly {

namespace {
// First storey: the shell with the shaft's stub at the top left and a niche under it, the
// partition and the techno door's place in the middle, the chest on its shelf of plates.
// Second: an opening in the first storey's floor over the saw trap. Third: a hatch of plates
// in the second storey's floor, the room on its pillars with a chest. Book: a larger room, the
// book of shadows on a ledge, reached down a two-wide ladder through the hatch.
const std::vector<std::string> FIRST_CHECKER = {
    "# # # # # # # # # # # # # # # # # # # # # # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "# # # # # # # # # # # # # # # # # # # # # # *",
};
// Also the wall drawing, as the constructor passes it twice. Rows 0 and 1 mark only the shaft's
// stub at the left, so the ground above the roof of row 2 is left as found.
const std::vector<std::string> FIRST_CLEANER = {
    "@ @ @ * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
// Row 7 is the floor, which SECOND_OFFSET, also 7, lines up with row 0 of the second storey. The
// partition hangs in rows 3 and 4 at column 14 with d below it, so without the door the two halves
// stay joined through rows 5 and 6.
const std::vector<std::string> FIRST_BLOCKS = {
    "@ @ @ * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ * c * * * * * * - @ @ @ - * * * @ * *",
    "@ * @ - - - - * = = = * p * @ * * = = * @ * *",
    "@ * * * * * * * w * * * * * d * * * * * @ * *",
    "@ * * * * * * * * * * * * * * * * * * * @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
// Repeats the blocks for reference; the constructor binds only + and d in this layer. Its d at
// column 1 calls addDoorAndChannel, while the d of FIRST_BLOCKS is the techno door at column 14.
const std::vector<std::string> FIRST_TOP = {
    "@ @ @ * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ * c * * * * * * - @ @ @ - * * * @ * *",
    "@ d @ - - - - * = = = * p * @ * * = = * @ * *",
    "@ + * * * * * * w * * * * * * * * * * + @ * *",
    "@ * * * * * * * * * * * * * * * * * * * @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
const std::vector<std::string> SECOND_CHECKER = {
    "# # * * * * * * * * * * * * * * * * * * * # #",
    "* * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # # # # # # # # # # # # # # # # # # # #",
};
// Row 0 cuts columns 17 to 20 out of the first storey's floor; SECOND_BLOCKS puts column 20 back,
// which leaves an opening three wide.
const std::vector<std::string> SECOND_CLEANER = {
    "* * * * * * * * * * * * * * * * * @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
// Differs from the cleaner in one tile: column 17 of row 0 is cleaned but gets no wall from here.
const std::vector<std::string> SECOND_WALLS = {
    "* * * * * * * * * * * * * * * * * * @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
// v sits in the floor row at column 16, and columns 17 and 18 beside it get no floor block, so the
// gap lies under the opening of columns 17 to 19. This floor, row 5, falls on house row 7 + 5 =
// 12, which is THIRD_OFFSET.
const std::vector<std::string> SECOND_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * @ * *",
    "@ @ @ @ @ * * * * @ @ @ * * * * * * * - @ @ @",
    "* * @ @ * * t * * * * * * * * * * = = * * * @",
    "* * * @ * * * * * * * * * * * * * * * * * * @",
    "* * * @ * * * * * * * * * * * * * * * * * * @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ v * * @ @ @ @",
};
const std::vector<std::string> SECOND_TOP = {
    "* * * * * * * * * * * * * * * * * * * * @ * *",
    "@ @ @ @ @ * * * * @ @ @ * * * * * * * - @ @ @",
    "* * @ @ * * t * * * * * * * * * * = = * * * @",
    "* * * @ + * * * * * * * * * * * * * * * * + @",
    "* * * @ * * * * * * * * * * * * * * * * * * @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ v * * @ @ @ @",
};
// Marks columns 3 to 22 although THIRD_BLOCKS ends at column 15, because the wider book storey
// uses the same checker.
const std::vector<std::string> THIRD_CHECKER = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # # # # # # # # # # # # # # # # # # # #",
};
// In row 5 only the pillar columns 3, 6, 9, 12 and 15 are marked, so the ground between them
// stays.
const std::vector<std::string> THIRD_CLEANER = {
    "* * * * * @ @ * * * * * * * * * * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ * * @ * * @ * * @ * * @ * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};
const std::vector<std::string> THIRD_BLOCKS = {
    "* * * * * - - * * * * * * * * * * * * * * * *",
    "* * * @ * * * * * * * p * * * @ * * * * * * *",
    "* * * @ * * * * * * * * * * * @ * * * * * * *",
    "* * * @ * * * * c * * * * * * @ * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ * * @ * * @ * * @ * * @ * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};
const std::vector<std::string> THIRD_TOP = {
    "* * * * * - - * * * * * * * * * * * * * * * *",
    "* * * @ * * * * * * * p * * * @ * * * * * * *",
    "* * * @ + * * * * * * * * * + @ * * * * * * *",
    "* * * @ * * * * c * * * * * * @ * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * @ * * @ * * @ * * @ * * @ * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};
const std::vector<std::string> BOOK_CLEANER = {
    "* * * * * @ @ * * * * * * * * * * * * * * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
// Row 0 has no plates, unlike THIRD_BLOCKS: the hatch at columns 5 and 6 is filled by the ladder
// of BOOK_TOP, which runs through rows 0 to 5 down to the floor in row 6.
const std::vector<std::string> BOOK_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * @ * * * * @ @ @ @ @ @ @ @ - - - - @ @ @",
    "* * * @ * * * * * @ @ @ @ * * * * = = * - @ *",
    "* * * @ * * * * * * * * * * * * * h * * * @ *",
    "* * * @ * * * * * * * * * * * * * * * * * @ *",
    "* * * @ * * * * * * * * * * * _ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
const std::vector<std::string> BOOK_TOP = {
    "* * * * * H H * * * * * * * * * * * * * * * *",
    "* * * @ * H H * @ @ @ @ @ @ @ @ - - - - @ @ @",
    "* * * @ * H H * * @ @ @ @ * * * * = = * - @ *",
    "* * * @ * H H * * * * * * * * * * h * * + @ *",
    "* * * @ + H H * * * * * * * * * * * * * * @ *",
    "* * * @ * H H * * * * * * * * _ @ @ @ @ @ @ *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
const std::string SOLID(1, TilesTemplate::SOLID);

void bindShell(GnomeHouseGenerator::Storey& s) {
    // The last chance of 1 leaves no gap in the shell, where the worn stone of the gnome houses
    // may lack a brick.
    s.wallsTemplate.items(SOLID, {Item::WALL_MOSS_METAL_BRICK, Item::WALL_METAL}, {0.3, 1});
    s.blocksTemplate.items(SOLID, {Item::MOSS_METAL_BLOCK, Item::METAL}, {0.3, 1}).item("-_", Item::METAL_PLATE);
    s.topBlocksTemplate.item("+", Item::IRON_LAMP);
}
}  // namespace

// The callbacks bound below capture this, so the object must keep its address for as long as its
// storeys are used.
LabGenerator::LabGenerator(World& w, int smallTotal, int mediumTotal, int bigTotal)
    : GnomeHouseGenerator(w, smallTotal, mediumTotal, bigTotal, SECOND_OFFSET, THIRD_OFFSET),
      first(FIRST_CHECKER, FIRST_CLEANER, FIRST_CLEANER, FIRST_BLOCKS, FIRST_TOP),
      second(SECOND_CHECKER, SECOND_CLEANER, SECOND_WALLS, SECOND_BLOCKS, SECOND_TOP),
      third(THIRD_CHECKER, THIRD_CLEANER, THIRD_CLEANER, THIRD_BLOCKS, THIRD_TOP),
      thirdBook(THIRD_CHECKER, BOOK_CLEANER, BOOK_CLEANER, BOOK_BLOCKS, BOOK_TOP) {
    for (Storey* s : {&first, &second, &third, &thirdBook}) {
        bindChecker(*s);
        bindShell(*s);
    }
    // The chest's left tile is its symbol's tile in both orientations.
    const auto chest = [this](int x, int y, bool) { addChest(x, y, false); };
    // c lies at column 5 over the plates of columns 3 to 6. Mirrored, it lands on 22 - 5 = 17 over
    // plates 16 to 19, so a chest reaching one tile to the right rests on the shelf either way.
    first.blocksTemplate.item("=", Item::LOUVER)
        .item("p", Item::POSTER_HAMSTER, 0.3)
        .item("w", Item::TECHNO_WORKBENCH, 0.1)
        .item("d", Item::TECHNO_DOOR, 0.5)
        .func("c", chest);
    first.topBlocksTemplate.func("d", [this](int x, int y, bool) { addDoorAndChannel(x, y); });
    second.blocksTemplate.item("=", Item::LOUVER).item("t", Item::TVFORWALL).item("v", Item::SAW_TRAP);
    third.blocksTemplate.item("p", Item::POSTER_ROCKET, 0.2).func("c", chest);
    thirdBook.blocksTemplate.item("=", Item::LOUVER).item("h", Item::BOOK_SHADOWS);
    thirdBook.topBlocksTemplate.item("H", Item::IRON_LADDER);
}

std::vector<const GnomeHouseGenerator::Storey*> LabGenerator::storeysOfNextHouse() const {
    // With a total of 3 big houses, counts 0 and 1 give third and count 2 gives thirdBook, so the
    // count must not yet include the house being asked for.
    return storeysByKind(first, second, _bigHouseCount == _bigHouseTotal - 1 ? thirdBook : third);
}

}  // namespace tessaly
