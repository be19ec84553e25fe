/*
 * Builds a village of three houses on the surface of one half of the world. The constructor ties
 * each sign of the text pictures above it to an item or a callback, and the callbacks run while a
 * picture is stamped. The generate pass collects surface spots, picks three positions in that list
 * and stamps a house at each. Every house first has its surroundings cleared and a wedge of dirt
 * laid, then its own layers go on top, so that order must stay. DeltaHouse carries the list
 * position between steps and has to be reset before a new attempt.
 */
#include "worlds/generators/FriendlyHousesGenerator.h"

#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/blocks/FurnitureItems.h"

namespace tessaly {

namespace {
// House 1: the roof in rows 0-3, the upper storey in 4-7 over its wooden floor, the lower one in
// 9-13 over the base of row 14, which lies in the ground row. House 2: the roof in rows 0-4,
// the ground storey in 5-10 over the stone base of row 11, which lies in the ground row, and the
// cellar in 16-20 under a shaft with two hatches.
const std::vector<std::string> FUNDAMENT_CLEANER = {
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
};

// The top row lies in the ground row, starting three columns left of the house. Dirt reaches down
// to row 13 and rows 14 to 19 hold only stars: with the ground at row 200, the lowest dirt is at
// 213.
const std::vector<std::string> FUNDAMENT = {
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ * * * * *",
    "* @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * @ @ @ @ @ @ @ @ * * * * * * * *",
    "* * @ @ @ @ @ @ @ * * * * * * * * *",
    "* * @ @ @ @ @ * * * * * * * * * * *",
    "* * @ @ @ * * * * * * * * * * * * *",
    "* * @ @ * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * *",
};

// The two top rows are lopsided, so this picture must be stamped with the same mirror flag as the
// walls. Row 0 clears columns 6 to 10; mirrored, it clears 1 to 5, where the second block picture
// has its chimney and the roof beside it.
const std::vector<std::string> HOUSE1_CLEANER = {
    "* * * * * * @ @ @ @ @ *",
    "* * * * @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
};

// The stone brick in columns 9 and 10 runs behind the chimney from top to base. Mirroring a
// picture of 12 columns turns column c into 11 - c, so these become 2 and 1, the chimney columns
// of the second block picture.
const std::vector<std::string> HOUSE1_WALLS = {
    "* * * * * _ @ @ @ 0 0 *",
    "* * * _ @ @ @ @ @ 0 0 _",
    "_ @ @ @ @ @ @ @ @ 0 0 _",
    "@ @ @ @ @ @ @ @ @ 0 0 @",
    "- @ @ @ @ @ @ @ @ 0 0 -",
    "* @ @ @ @ G G @ @ 0 0 *",
    "* @ @ @ @ G G @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* @ @ @ @ @ @ @ @ 0 0 *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
};

// A sign marks only the cell an item is placed from, so larger things need stars around it. The
// picture at row 10, column 4 also takes column 5 and row 11.
const std::vector<std::string> HOUSE1_BLOCKS = {
    "* * * * * _ # # # M M *",
    "* * * _ # # # # # M M _",
    "_ # # # # # # # # # # _",
    "# # # # # # # # # # # #",
    "- 0 c * * * * * * * 0 -",
    "* 0 T T * * * * f * w *",
    "* 0 * * * * m * * * * *",
    "* 0 L * * * * * * * 0 *",
    "* 0 L 0 0 0 0 0 0 0 0 *",
    "* 0 L * * * * * * * 0 *",
    "* 0 L * 3 * * 1 * * 0 *",
    "* w * * * * * * * * 0 *",
    "* * * W ] p * * * W d *",
    "* 0 t * * * * * * * * *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
};

// Positions here depend on the block picture: the candelabrum in row 12, column 2 stands over the
// table in row 13, and the lamp hangs outside, past the door in column 10. Move a table or door
// and its light must move too.
const std::vector<std::string> HOUSE1_TOP = {
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * +",
    "* * * x * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
};

// This is not a plain flip of the first block picture. The roof, chimney, door, window door and
// table change sides (the door goes from column 10 to 1, the table from 2 to 8), while the ladder
// stays in column 2, the chest in column 2 and the bookcase in column 8.
const std::vector<std::string> HOUSE1_SECOND_BLOCKS = {
    "* M M # # # _ * * * * *",
    "_ M M # # # # # _ * * *",
    "_ # # # # # # # # # # _",
    "# # # # # # # # # # # #",
    "- 0 c * * * * * * * 0 -",
    "* 0 T T * * * * f * w *",
    "* 0 * * * m * * * * * *",
    "* 0 L * * * * * * * 0 *",
    "* 0 L 0 0 0 0 0 0 0 0 *",
    "* 0 L * * * * * * * 0 *",
    "* 0 L * 1 * 3 * * * 0 *",
    "* 0 * * * * * * * * w *",
    "* d * W p * * [ * W * *",
    "* * * * * * * * t * 0 *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
};

const std::vector<std::string> HOUSE1_SECOND_TOP = {
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "+ * * * * * * * * * * *",
    "* * * * * * * * x * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
};

// Rows 12 to 14 clear just the three columns of the shaft. The dirt wedge is laid before this
// house, so without these rows its dirt would stay in column 6, which the block picture leaves as
// stars in rows 12 and 13.
const std::vector<std::string> HOUSE2_CLEANER = {
    "* * * @ * @ @ @ @ * * *",
    "* * @ @ @ @ @ @ @ @ * *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * * @ @ @ * * * *",
    "* * * * * @ @ @ * * * *",
    "* * * * * @ @ @ * * * *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ *",
};

const std::vector<std::string> HOUSE2_WALLS = {
    "* * * * * @ @ @ * * * *",
    "* * * @ @ @ @ @ @ * * *",
    "* * @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @",
    "F @ @ @ @ @ @ @ @ @ @ F",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ G G @ @ @ @ *",
    "* @ @ @ @ G G @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
    "0 0 0 0 0 0 0 0 0 0 0 0",
    "* * * * * 0 0 0 * * * *",
    "* * * * * 0 0 0 * * * *",
    "* * * * * 0 0 0 * * * *",
    "* 0 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
    "* * 0 0 0 0 0 0 0 0 0 *",
};

// Column 6 is the way down: plates close it in rows 11 and 14, and the cellar ceiling in row 15 is
// open there. The plain gnome's spawner is in row 9 of the ground storey, the alchemist's in row
// 19 of the cellar.
const std::vector<std::string> HOUSE2_BLOCKS = {
    "* * * _ # # # # _ * * *",
    "* * _ # # # # # # _ * *",
    "* _ # # # # # # # # _ *",
    "# # # # # # # # # # # #",
    "# # # # # # # # # # # #",
    "- 0 * * * * * * * * 0 -",
    "* 0 * * * * * * * * 0 *",
    "* 0 * * * * * * * * 0 *",
    "* 0 f * * * * * 1 * w *",
    "* d * * U * * * * * * *",
    "* * * * * * * b * * M *",
    "M M M M M M T M M M M M",
    "* * * * * M * M * * * *",
    "* * * * * M * M * * * *",
    "* * * * * M T M * * * *",
    "* * M M M M * M M M M *",
    "* * M T j T * T j T M *",
    "* * M * * * 2 * * * M *",
    "* * M * * * * * * * M *",
    "* * M a * * A * * * M *",
    "* * M * * * * * c * M *",
    "* * M M M M M M M M M *",
};

const std::vector<std::string> HOUSE2_TOP = {
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * + * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * + * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
    "* * * * * * * * * * * *",
};
// An entry of a picture list, or none while the catalogue is not built (a bare test world).
Item* entry(const std::vector<Item*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }
}  // namespace

// The legends are filled in the body because they take raw pointers to the three furniture items,
// which are members declared after the layers and so are created last. The callbacks capture this,
// which holds because a generator can't be copied. The small pictures are looked up here once,
// while the medium ones are drawn anew at each stamping.
FriendlyHousesGenerator::FriendlyHousesGenerator(World& w)
    : StructureGenerator(w),
      mobHouse12CleanerForFundament(FUNDAMENT_CLEANER),
      mobHouse12Fundament(FUNDAMENT),
      mobHouse1CleanerTemplate(HOUSE1_CLEANER),
      mobHouse1WallsTemplate(HOUSE1_WALLS),
      mobHouse1BlocksTemplate(HOUSE1_BLOCKS),
      mobHouse1TopBlocksTemplate(HOUSE1_TOP),
      mobHouse1LeftPerfomanceBlocksTemplate(HOUSE1_SECOND_BLOCKS),
      mobHouse1LeftPerfomanceTopBlocksTemplate(HOUSE1_SECOND_TOP),
      mobHouse2CleanerTemplate(HOUSE2_CLEANER),
      mobHouse2WallsTemplate(HOUSE2_WALLS),
      mobHouse2BlocksTemplate(HOUSE2_BLOCKS),
      mobHouse2TopBlocksTemplate(HOUSE2_TOP),
      _rightBookcase(std::make_unique<RightBookcaseItem>(Block::BOOKCASE)),
      _leftChair(std::make_unique<LeftChairItem>(Block::CHAIR)),
      _rightChair(std::make_unique<RightChairItem>(Block::CHAIR)) {
    // Both bindings of the sign count, so each marked cell gets a dirt block and a dirt wall
    // behind it.
    mobHouse12Fundament.item("@", Item::DIRT).item("@", Item::WALL_DIRT);
    mobHouse1WallsTemplate.item("@", Item::WALL_WOOD).item("0", Item::WALL_STONE_BRICK).item("G", Item::WALL_GLASS);
    bindHouse1(mobHouse1BlocksTemplate, mobHouse1TopBlocksTemplate);
    // The chair is bound outside the shared legend since it differs between the two pictures: this
    // one uses the left chair, the second one the right chair.
    mobHouse1BlocksTemplate.item("]", _leftChair.get());
    bindHouse1(mobHouse1LeftPerfomanceBlocksTemplate, mobHouse1LeftPerfomanceTopBlocksTemplate);
    mobHouse1LeftPerfomanceBlocksTemplate.item("[", _rightChair.get());

    mobHouse2WallsTemplate.item("@", Item::WALL_WOOD)
        .items("0", {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.6, 1})
        .item("G", Item::WALL_GLASS);
    mobHouse2BlocksTemplate.item("#", Item::TILEROOF)
        .item("0", Item::WOOD)
        .items("M", {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.6, 1})
        .item("_-", Item::TILE_PLATE)
        .item("2T", Item::STONE_BRICK_PLATE)
        .item("f", Item::BOOKCASE)
        .item("b", Item::BED)
        .func("c", [this](int x, int y, bool) { addChest(Item::CHEST, x, y, Direction::LEFT); })
        .item("1", entry(Item::SMALL_PICTURES, 0))
        .item("d", Item::WOOD_DOOR)
        .item("a", Item::ALCHEMICAL_TABLE)
        .item("j", Item::BANNER_WHITE)
        .item("w", Item::WINDOW_DOOR)
        .func("U", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_TYPE); })
        .func("A", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_ALCHEMIST_TYPE); })
        .func("W", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_WARRIOR_TYPE); })
        .func("m", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_MINER_TYPE); });
    mobHouse2TopBlocksTemplate.item("+", Item::TORCH);
}

// Defaulted here and not in the header, where BlockItem is only declared: destroying a unique_ptr
// needs the complete type.
FriendlyHousesGenerator::~FriendlyHousesGenerator() = default;

// Holds the legend common to both drawings of house 1, so a change here reaches both. A key with
// several signs, such as "_-", binds each of them to the same item.
void FriendlyHousesGenerator::bindHouse1(LayoutLayer& blocks, LayoutLayer& top) {
    blocks.item("#", Item::TILEROOF)
        .item("0", Item::WOOD)
        .item("M", Item::STONE_BRICK)
        .item("_-", Item::TILE_PLATE)
        .item("2T", Item::WOOD_PLATE)
        .item("L", Item::LADDER)
        .item("f", _rightBookcase.get())
        .func("c", [this](int x, int y, bool) { addChest(Item::CHEST, x, y, Direction::LEFT); })
        .func("3", [this](int x, int y, bool mirrored) { addPicture(x, y, mirrored); })
        .item("1", entry(Item::SMALL_PICTURES, 1))
        .item("d", Item::WOOD_DOOR)
        .item("t", Item::TABLE)
        .item("p", Item::FURNACE)
        .item("w", Item::WINDOW_DOOR)
        .item("G", Item::GLASS)
        .func("W", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_WARRIOR_TYPE); })
        .func("m", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_MINER_TYPE); })
        .func("U", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_TYPE); })
        .func("A", [this](int x, int y, bool) { addSingleSpawn(x, y, TileEntity::GNOME_ALCHEMIST_TYPE); });
    top.item("+", Item::LAMP).item("x", Item::CANDELABRUM);
}

// Hangs a random picture of two by two tiles with its upper row at y. In a mirrored stamp the sign
// lands on the right-hand column, so the picture starts one column earlier: x = 50 gives columns
// 49 and 50, against 50 and 51 otherwise.
void FriendlyHousesGenerator::addPicture(int x, int y, bool mirrored) {
    Item* const* drawn = Random::getValue(Item::MEDIUM_PICTURES);
    // Nothing to draw leaves the wall bare and the pass goes on.
    if (!drawn) return;
    auto* picture = static_cast<BlockItem*>(*drawn);
    const int left = mirrored ? x - 1 : x;
    // These calls are made for their bounds test alone. Two opposite corners cover the whole
    // square, and a corner outside the grid throws before anything is placed.
    cell(left, y);
    cell(left + 1, y + 1);
    picture->setItem(left, y);
}

void FriendlyHousesGenerator::generate() {
    // The flag names the side the village does not take: when it is set, the spots come from the
    // right half.
    const bool left = generator->leftPerform;
    const int half = world.tilesX / 2;
    std::vector<SurfaceSites::Spot> points;
    SurfaceSites::fillPoints(world, left ? half : 0, left ? world.tilesX : half, SurfaceSites::BEG_Y,
                             SurfaceSites::END_Y, points, SurfaceSites::TakeRule::FIRST_OF_EACH_COLUMN);
    // From the edge towards the middle of the world.
    if (left) DeltaHouse = half - (HouseWidth + DeltaHouse);
    // Positions index the list of spots, not the world's columns. With half = 500 and the flag
    // set, the first is 500 - (12 + 14) = 474 and the next ones count down from there.
    int positions[3];
    for (int i = 0; i < 3; ++i) {
        // The step is a house width plus a gap of at least 7 entries. Without the flag, draws of 7
        // and 10 give positions 14, 33 and 55. The last value stays in the member, so a second run
        // without a reset would start from it.
        if (i) DeltaHouse += (left ? -1 : 1) * (Random::nextInt(7, 14) + HouseWidth);
        positions[i] = DeltaHouse;
    }
    // A list too short for the drawn positions ends the pass with a GenerationError, which makes
    // the queue restart, instead of reading past the vector.
    const auto at = [&](int position) {
        if (position < 0 || position >= static_cast<int>(points.size()))
            throw GenerationError("village: house position " + std::to_string(position) + " beyond its " +
                                  std::to_string(points.size()) + " candidates");
        return points[static_cast<size_t>(position)];
    };
    // All three spots are looked up before the first house is stamped, so a position out of range
    // stops the pass with no house built.
    const auto first = at(positions[0]), second = at(positions[1]), third = at(positions[2]);
    addMobHouse1(first.x, first.y, !left);
    addMobHouse2(second.x, second.y);
    addMobHouse1(third.x, third.y, left);
}

// Must run before the house itself is stamped: its cleared area covers the house as well, and its
// dirt starts in the ground row, where the house has its base.
void FriendlyHousesGenerator::addFundament(int x, int y, int cleanerTop) {
    // The same picture serves as cleaner for blocks and for walls, so old walls vanish together
    // with the blocks. It starts six columns left of the house.
    TemplateLayers{.cleaner = &mobHouse12CleanerForFundament.tiles, .cleanerWalls = &mobHouse12CleanerForFundament.tiles}
        .stamp(x - 6, cleanerTop, world);
    mobHouse12Fundament.generate(x - 3, y, world);
}

// The ground row y takes the last of 15 rows. With y = 200 the house starts at 186 and the
// surroundings are cleared from 182 to 200, since that picture has 19 rows.
void FriendlyHousesGenerator::addMobHouse1(int x, int y, bool mirrored) {
    const int top = y - 14;
    addFundament(x, y, top - 4);
    TemplateLayers{.cleaner = &mobHouse1CleanerTemplate.tiles, .walls = &mobHouse1WallsTemplate.tiles}.stamp(
        x, top, world, mirrored);
    // The house opening the other way keeps its furniture the right way round: drawn for it.
    const LayoutLayer& blocks = mirrored ? mobHouse1LeftPerfomanceBlocksTemplate : mobHouse1BlocksTemplate;
    const LayoutLayer& decor = mirrored ? mobHouse1LeftPerfomanceTopBlocksTemplate : mobHouse1TopBlocksTemplate;
    // No mirror flag is passed, because the second set is already drawn for the other side and
    // would be flipped back.
    TemplateLayers{.blocks = &blocks.tiles, .top = &decor.tiles}.stamp(x, top, world);
}

// Row 11 is the one that meets the ground, and the cellar hangs below it. With y = 200 the house
// spans 189 to 210, inside the depth of the dirt, and the surroundings are cleared from 181 to
// 199, just above the ground row.
void FriendlyHousesGenerator::addMobHouse2(int x, int y) {
    const int top = y - 11;
    addFundament(x, y, top - 8);
    TemplateLayers{.cleaner = &mobHouse2CleanerTemplate.tiles,
                   .walls = &mobHouse2WallsTemplate.tiles,
                   .blocks = &mobHouse2BlocksTemplate.tiles,
                   .top = &mobHouse2TopBlocksTemplate.tiles}
        .stamp(x, top, world);
}

}  // namespace tessaly
