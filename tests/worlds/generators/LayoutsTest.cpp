// Every drawing of the surface structures against its table: size, the cells of each bound
// symbol, the positions the structure fixes, and no symbol drawn that its legend leaves unbound.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "support/LayoutChecker.h"
#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/DestroyedHouseGenerator.h"
#include "worlds/generators/FlyingIslandsGenerator.h"
#include "worlds/generators/FriendlyHousesGenerator.h"
#include "worlds/generators/LightHouseGenerator.h"

namespace tessaly {
namespace {

using test::LayoutExpectation;
using Fixed = LayoutExpectation::Fixed;

// Checks a pass's drawings without stamping them: a test constructs the pass on a world that
// already has a pass queue, lists what each drawing must hold, and hands the list to expectAll. No
// test here calls generate(), so the drawings and bindings are checked as the constructor leaves
// them.
class LayoutsTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        // The queue goes in before a test body runs, because the passes are constructed on this
        // world and the lighthouse test sets leftPerform through world.generator.
        test::PassQueue::install(world);
    }
    // Uses ADD_FAILURE rather than a fatal assertion, so one run reports all that checkLayout
    // returns for the whole table instead of stopping at the first failure.
    static void expectAll(const std::vector<LayoutExpectation>& layouts) {
        for (const LayoutExpectation& e : layouts)
            for (const std::string& fault : test::checkLayout(e)) ADD_FAILURE() << fault;
    }
    // One symbol down a column, rows from .. to.
    static void column(std::vector<Fixed>& fixed, int from, int to, int c, char s) {
        // Both ends count: rows 4 to 18 add fifteen cells. A fixed cell is written row first, then
        // column, whereas symbolAt takes the column first.
        for (int r = from; r <= to; ++r) fixed.push_back({r, c, s});
    }
};

TEST_F(LayoutsTest, Catacombs) {
    CatacombsGenerator pass(world);
    // Together with the column and the diagonal added below, this list pins every cell of each
    // counted symbol except '#', which is held by its count alone. Moving one of the others in the
    // drawing therefore needs a change here even when the counts stay the same.
    std::vector<Fixed> blocks = {{0, 1, '_'},  {0, 5, '_'},   {1, 2, '-'},   {1, 3, '-'},   {1, 4, '-'},
                                 {17, 7, '0'}, {17, 10, '0'}, {17, 13, '0'}, {18, 20, '-'}, {22, 10, '-'},
                                 {23, 6, '-'}, {26, 7, 'U'},  {27, 18, 'C'}};
    column(blocks, 4, 18, 3, 'H');
    // One column to the left for each row down: (22,19), (23,18), (24,17), (25,16), (26,15). With
    // the two cells in row 0 these are all seven '_' of the count.
    for (int i = 0; i < 5; ++i) blocks.push_back({22 + i, 19 - i, '_'});
    // An entry gives the name, the drawing, its rows and columns, the count of each bound symbol,
    // the symbols drawn without a binding, the fixed cells, and the tile sizes of symbols that
    // stand for larger objects. A last, optional flag is set for the cleaner drawings alone.
    expectAll({
        {"catacombs walls", &pass.wallsTemplate, 29, 22, {{'@', 321}}},
        {"catacombs blocks", &pass.blocksTemplate, 29, 22,
         {{'#', 139}, {'_', 7}, {'-', 6}, {'H', 15}, {'0', 3}, {'C', 1}, {'U', 1}}, "", blocks, {{'C', {2, 1}}}},
        {"catacombs top", &pass.topBlocksTemplate, 29, 22, {{'+', 3}}, "", {{2, 3, '+'}, {25, 5, '+'}, {25, 20, '+'}}},
    });
}

TEST_F(LayoutsTest, LighthouseAndPier) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "lighthouse at the left edge" : "lighthouse at the right edge");
        // Has to be set before the next line, since the constructor already decides by it whether
        // 'F' or 'E' is bound in the tower walls.
        world.generator->leftPerform = left;
        LightHouseGenerator pass(world);
        std::vector<Fixed> blocks = {{0, 7, '_'},  {0, 9, '_'},   {1, 6, '_'},  {1, 10, '_'},  {2, 4, '_'},
                                     {2, 12, '_'}, {4, 4, '-'},   {4, 12, '-'}, {6, 7, 'X'},   {9, 2, '\''},
                                     {9, 14, '\''}, {10, 4, '\''}, {10, 12, '\''}, {16, 4, '0'},  {17, 4, '0'},
                                     {20, 12, '0'}, {26, 3, '0'},  {27, 3, '0'}, {25, 4, '^'},  {27, 13, '\''},
                                     {14, 9, 'C'}, {33, 5, 's'},   {35, 0, '1'}, {35, 16, '1'}};
        column(blocks, 9, 12, 6, 'L');
        // These two columns of three cells and the five '0' listed above make the eleven in the
        // count.
        column(blocks, 4, 6, 5, '0');
        column(blocks, 4, 6, 11, '0');
        for (int c = 5; c <= 11; ++c) blocks.push_back({15, c, 'T'});
        // Nine more 'T' after the seven of row 15 make the sixteen in the count. Only the first
        // pair has to name its type, as the list's element type is deduced from it.
        for (auto [r, c] : {std::pair{19, 6}, {21, 10}, {23, 6}, {25, 10}, {25, 11}, {25, 12}, {28, 10}, {30, 6}, {32, 10}})
            blocks.push_back({r, c, 'T'});
        // Eleven of the twenty-two '+'; the others are held by the count alone.
        for (int c = 3; c <= 13; ++c) blocks.push_back({3, c, '+'});
        // Both outer cells of row 35 are drawn whichever edge is chosen, and only the binding
        // changes. On the left 'F' is counted and 'E' is listed as unbound; on the right the two
        // swap places, so just one side of the tower gets a wall there.
        std::vector<Fixed> walls = {{35, 0, 'F'}, {35, 16, 'E'}};
        // Four columns of five rows are the twenty 'g', and the three columns between them the
        // fifteen 'm', so the counts leave no room for either symbol elsewhere.
        for (int c : {5, 6, 10, 11}) column(walls, 4, 8, c, 'g');
        for (int c : {7, 8, 9}) column(walls, 4, 8, c, 'm');
        // The pier, left drawing; the right one mirrors its columns.
        std::vector<Fixed> pier = {{1, 11, 'T'}, {1, 21, 'C'}, {1, 22, 'C'}};
        for (int c = 12; c <= 20; ++c) pier.push_back({1, c, '@'});
        std::vector<Fixed> posts, fence;
        // Posts of uneven depth: rows 2 to 7, 2 to 6 and 2 to 4 give 6 + 5 + 3 = 14 cells, the
        // whole count of '#'.
        for (auto [c, last] : {std::pair{13, 7}, {16, 6}, {19, 4}}) column(posts, 2, last, c, '#');
        for (int c = 11; c <= 22; ++c) fence.push_back({0, c, 'F'});
        std::vector<Fixed> pierWalls = posts;
        pierWalls.insert(pierWalls.end(), fence.begin(), fence.end());
        // Works on a copy, so the left lists stay unchanged for the left entries. The drawing has
        // columns 0 to 22: column 12 goes to 10, 21 goes to 1, and the middle column 11 stays
        // where it is.
        const auto mirrored = [](std::vector<Fixed> cells) {
            for (Fixed& f : cells) f.column = 22 - f.column;
            return cells;
        };
        const std::map<char, LayoutExpectation::Object> objects = {{'X', {3, 3}}, {'s', {4, 2}}, {'C', {2, 1}}};
        // The right pier is not an exact mirror: it draws 50 'C' against 49 and 178 'W' against
        // 177, so the counts are written out for each side while the fixed cells are mirrored. 'S'
        // and 'C' are unbound in the pier's walls and bound in its blocks; for '#' and 'F' it is
        // the other way round.
        expectAll({
            {"tower walls", &pass.wallsTemplate, 38, 17,
             {{'g', 20}, {'m', 15}, {'r', 170}, {'w', 98}, {left ? 'F' : 'E', 1}}, left ? "E" : "F", walls},
            {"tower blocks", &pass.blocksTemplate, 38, 17,
             {{'+', 22}, {'_', 6}, {'-', 2}, {'0', 11}, {'#', 70}, {'1', 2}, {'\'', 5}, {'@', 17}, {'^', 1}, {'T', 16},
              {'L', 4}, {'X', 1}, {'s', 1}, {'C', 1}},
             "", blocks, objects},
            {"tower top", &pass.topBlocksTemplate, 38, 17, {{'8', 2}}, "", {{20, 8, '8'}, {29, 8, '8'}}},
            {"pier walls", &pass.cellarWallsTemplate, 21, 23, {{'F', 12}, {'#', 14}, {'D', 26}}, "SC", pierWalls},
            {"pier blocks", &pass.cellarBlocksTemplate, 21, 23, {{'@', 9}, {'T', 1}, {'S', 39}, {'C', 49}, {'D', 3}}, "#F",
             pier},
            {"pier water", &pass.cellarTopBlocksTemplate, 21, 23, {{'W', 177}}},
            {"right pier walls", &pass.cellarRightWallsTemplate, 21, 23, {{'F', 12}, {'#', 14}, {'D', 26}}, "SC",
             mirrored(pierWalls)},
            {"right pier blocks", &pass.cellarRightBlocksTemplate, 21, 23,
             {{'@', 9}, {'T', 1}, {'S', 39}, {'C', 50}, {'D', 3}}, "#F", mirrored(pier)},
            {"right pier water", &pass.cellarRightTopBlocksTemplate, 21, 23, {{'W', 178}}},
        });
    }
}

TEST_F(LayoutsTest, DestroyedHouses) {
    DestroyedHouseGenerator pass(world);
    // All six '-' and the single '_' are pinned. For '#' and 'G' only some cells are fixed, and
    // the counts of 18 and 10 hold the rest.
    const std::vector<Fixed> house1 = {{0, 13, '_'}, {2, 11, '-'}, {2, 13, '-'}, {3, 11, '-'}, {1, 4, '-'},
                                       {2, 0, '-'},  {2, 2, '-'},  {2, 1, '#'},  {6, 1, '#'},  {7, 1, '#'},
                                       {9, 5, '#'},  {9, 8, '#'},  {10, 5, 'G'}, {10, 8, 'G'}, {13, 7, 'G'}};
    // Here '-', '_' and 'c' are pinned completely, six of the 25 '#' are fixed, and the three 'G'
    // are only counted.
    const std::vector<Fixed> house2 = {{2, 0, '-'}, {7, 2, '_'}, {7, 6, '_'}, {7, 4, 'c'}, {8, 2, '#'},
                                       {8, 3, '#'}, {8, 5, '#'}, {8, 6, '#'}, {9, 3, '#'}, {9, 5, '#'}};
    expectAll({
        {"house 1 cleaner", &pass.house1CleanerTemplate, 14, 14, {{'@', 114}}, "", {}, {}, true},
        {"house 1 wall cleaner", &pass.house1CleanerWallsTemplate, 14, 14, {{'@', 108}}, "", {}, {}, true},
        {"house 1 walls", &pass.house1WallsTemplate, 14, 14, {{'@', 57}, {'G', 18}}},
        {"house 1 blocks", &pass.house1BlocksTemplate, 14, 14, {{'#', 18}, {'-', 6}, {'_', 1}, {'G', 10}}, "", house1},
        {"house 1 top", &pass.house1TopBlocksTemplate, 14, 14, {{'+', 1}}, "", {{1, 10, '+'}}},
        {"house 2 cleaner", &pass.house2CleanerWallsTemplate, 12, 9, {{'@', 64}}, "", {}, {}, true},
        {"house 2 walls", &pass.house2WallsTemplate, 12, 9, {{'@', 48}, {'G', 14}}},
        {"house 2 blocks", &pass.house2BlocksTemplate, 12, 9, {{'#', 25}, {'-', 1}, {'_', 2}, {'c', 1}, {'G', 3}}, "",
         house2, {{'c', {1, 2}}}},
        {"house 2 top", &pass.house2TopBlocksTemplate, 12, 9, {{'+', 1}}, "", {{4, 6, '+'}}},
    });
}

TEST_F(LayoutsTest, Village) {
    FriendlyHousesGenerator pass(world);
    // One size table, width then height, serves both kinds of house, although neither draws every
    // symbol in it: 'b', 'a' and 'j' appear in house 2 alone, and 'p', 't', '3' and the brackets
    // in house 1 alone.
    const std::map<char, LayoutExpectation::Object> objects = {
        {'f', {2, 3}}, {'c', {2, 1}}, {'3', {2, 2}}, {'d', {1, 2}}, {'w', {1, 2}}, {'t', {2, 1}}, {']', {1, 2}},
        {'[', {1, 2}}, {'p', {3, 2}}, {'b', {3, 1}}, {'a', {2, 2}}, {'j', {1, 3}}};
    // The cells of house 1 that are the same on both sides; each side's own cells are added to a
    // copy of this list.
    std::vector<Fixed> house1 = {{4, 0, '-'},  {4, 11, '-'}, {4, 2, 'c'},  {5, 2, 'T'},  {5, 3, 'T'},
                                 {5, 8, 'f'},  {5, 10, 'w'}, {12, 3, 'W'}, {12, 9, 'W'}};
    column(house1, 7, 10, 2, 'L');
    std::vector<Fixed> first = house1, second = house1;
    // Apart from the furnace, an object keeps its row between the two lists and moves from column
    // c to 12 - width - c, because its symbol marks its left column. So 't', two wide, goes from 2
    // to 8, 'p', three wide, from 5 to 4, and 'd', one wide, from 10 to 1.
    for (Fixed f : {Fixed{0, 9, 'M'}, {0, 10, 'M'}, {1, 9, 'M'}, {1, 10, 'M'}, {6, 6, 'm'}, {10, 4, '3'}, {10, 7, '1'},
                    {11, 1, 'w'}, {12, 4, ']'}, {13, 2, 't'}, {12, 10, 'd'}, {12, 5, 'p'}})
        first.push_back(f);
    // The furnace moves aside for this side's chair and table, which would stand in it.
    for (Fixed f : {Fixed{0, 1, 'M'}, {0, 2, 'M'}, {1, 1, 'M'}, {1, 2, 'M'}, {6, 5, 'm'}, {10, 4, '1'}, {10, 6, '3'},
                    {11, 10, 'w'}, {12, 7, '['}, {13, 8, 't'}, {12, 1, 'd'}, {12, 4, 'p'}})
        second.push_back(f);
    // Counts that hold for both sides. The two 'w' are the one in the common list at row 5 and the
    // one each side adds at row 11.
    const std::map<char, int> house1Blocks = {{'#', 30}, {'0', 31}, {'M', 4}, {'_', 5}, {'-', 2}, {'T', 2},
                                              {'L', 4},  {'f', 1},  {'c', 1}, {'3', 1}, {'1', 1}, {'d', 1},
                                              {'t', 1},  {'p', 1},  {'w', 2}, {'W', 2}, {'m', 1}};
    std::map<char, int> firstBlocks = house1Blocks, secondBlocks = house1Blocks;
    // The bracket is the one symbol whose count differs between the sides: ']' belongs to the
    // first drawing, '[' to the other.
    firstBlocks[']'] = 1;
    secondBlocks['['] = 1;
    std::vector<Fixed> house1Walls = {{5, 5, 'G'}, {5, 6, 'G'}, {6, 5, 'G'}, {6, 6, 'G'}};
    // Runs over the full height of the drawing, rows 0 to 14. The table has a single walls drawing
    // for house 1, so these cells are not mirrored.
    column(house1Walls, 0, 14, 9, '0');
    std::vector<Fixed> house2 = {{5, 0, '-'},  {5, 11, '-'}, {8, 2, 'f'},  {8, 8, '1'},  {8, 10, 'w'}, {9, 1, 'd'},
                                 {9, 4, 'U'},  {10, 7, 'b'}, {11, 6, 'T'}, {14, 6, 'T'}, {16, 3, 'T'}, {16, 5, 'T'},
                                 {16, 7, 'T'}, {16, 9, 'T'}, {16, 4, 'j'}, {16, 8, 'j'}, {17, 6, '2'}, {19, 3, 'a'},
                                 {19, 6, 'A'}, {20, 8, 'c'}, {15, 6, '*'}};
    // Only six of the 45 'M' are fixed: the two sides of column 6 over rows 12 to 14.
    column(house2, 12, 14, 5, 'M');
    column(house2, 12, 14, 7, 'M');
    // House 1's top drawings mirror single cells by 11 - column: '+' goes from 11 to 0 and 'x'
    // from 3 to 8. In the walls of house 2, the fixed cells in rows 9 and 10 of column 3 mark
    // where '@' gives way to '0'.
    expectAll({
        {"fundament cleaner", &pass.mobHouse12CleanerForFundament, 19, 24, {{'@', 408}}, "", {}, {}, true},
        {"fundament", &pass.mobHouse12Fundament, 20, 18, {{'@', 153}}},
        {"house 1 cleaner", &pass.mobHouse1CleanerTemplate, 15, 12, {{'@', 144}}, "", {}, {}, true},
        {"house 1 walls", &pass.mobHouse1WallsTemplate, 15, 12, {{'@', 94}, {'0', 46}, {'G', 4}}, "_-", house1Walls},
        {"house 1 blocks", &pass.mobHouse1BlocksTemplate, 15, 12, firstBlocks, "", first, objects},
        {"house 1 top", &pass.mobHouse1TopBlocksTemplate, 15, 12, {{'+', 1}, {'x', 1}}, "", {{11, 11, '+'}, {12, 3, 'x'}}},
        {"house 1 other side, blocks", &pass.mobHouse1LeftPerfomanceBlocksTemplate, 15, 12, secondBlocks, "", second,
         objects},
        {"house 1 other side, top", &pass.mobHouse1LeftPerfomanceTopBlocksTemplate, 15, 12, {{'+', 1}, {'x', 1}}, "",
         {{11, 0, '+'}, {12, 8, 'x'}}},
        {"house 2 cleaner", &pass.mobHouse2CleanerTemplate, 22, 12, {{'@', 192}}, "", {}, {}, true},
        {"house 2 walls", &pass.mobHouse2WallsTemplate, 22, 12, {{'@', 87}, {'0', 95}, {'G', 4}}, "F",
         {{7, 5, 'G'}, {8, 6, 'G'}, {9, 3, '@'}, {10, 3, '0'}}},
        {"house 2 blocks", &pass.mobHouse2BlocksTemplate, 22, 12,
         {{'#', 42}, {'0', 7}, {'M', 45}, {'_', 6}, {'-', 2}, {'T', 6}, {'2', 1}, {'f', 1}, {'b', 1}, {'c', 1},
          {'1', 1}, {'d', 1}, {'a', 1}, {'j', 2}, {'w', 1}, {'U', 1}, {'A', 1}},
         "", house2, objects},
        {"house 2 top", &pass.mobHouse2TopBlocksTemplate, 22, 12, {{'+', 2}}, "", {{6, 9, '+'}, {17, 9, '+'}}},
    });
}

TEST_F(LayoutsTest, SkyIslands) {
    FlyingIslandsGenerator pass(world);
    std::vector<Fixed> island1 = {{5, 20, 'G'}, {2, 10, 'u'}};
    column(island1, 4, 5, 15, 'M');
    column(island1, 3, 5, 23, 'M');
    std::vector<Fixed> island2 = {{10, 12, 'G'}, {7, 8, 'u'}};
    column(island2, 6, 10, 14, 'M');
    column(island2, 9, 12, 5, 'M');
    // Row 11 changes from 'M' to 'Z' between columns 16 and 17. Its six 'Z' and the six in row 14
    // are all twelve of the count.
    for (int c = 7; c <= 16; ++c) island2.push_back({11, c, 'M'});
    for (int c = 17; c <= 22; ++c) island2.push_back({11, c, 'Z'});
    for (int c = 0; c <= 5; ++c) island2.push_back({14, c, 'Z'});
    // The six '-' and the single '_' are all listed, and the two columns below supply all eight
    // 'L'.
    std::vector<Fixed> island3 = {{14, 14, 'G'}, {0, 14, 'u'},  {2, 9, 'B'},   {2, 12, 'K'},  {3, 19, '_'},
                                  {5, 8, '-'},   {5, 19, '-'},  {9, 15, '-'},  {9, 16, '-'},  {12, 16, '-'},
                                  {12, 17, '-'}, {9, 9, 'M'},   {9, 22, 'M'}};
    column(island3, 3, 6, 15, 'L');
    column(island3, 3, 6, 16, 'L');
    // 'G' is drawn once on each island, 'B' and 'K' on the third only.
    const std::map<char, LayoutExpectation::Object> objects = {{'G', {2, 1}}, {'B', {3, 2}}, {'K', {1, 2}}};
    expectAll({
        {"island 1 walls", &pass.island1WallsTemplate, 14, 27, {{'0', 26}, {'@', 132}}},
        {"island 1 blocks", &pass.island1BlocksTemplate, 14, 27,
         {{'M', 18}, {'@', 54}, {'S', 48}, {'Z', 17}, {'G', 1}, {'u', 1}}, "", island1, objects},
        {"island 1 top", &pass.island1TopBlocksTemplate, 14, 27, {{'T', 1}, {'r', 6}, {'z', 6}, {'+', 1}}, "",
         {{2, 16, '+'}, {5, 1, 'T'}}},
        {"island 2 walls", &pass.island2WallsTemplate, 19, 23, {{'0', 81}, {'@', 90}}},
        {"island 2 blocks", &pass.island2BlocksTemplate, 19, 23,
         {{'M', 25}, {'@', 57}, {'S', 21}, {'Z', 12}, {'G', 1}, {'u', 1}}, "", island2, objects},
        {"island 2 top", &pass.island2TopBlocksTemplate, 19, 23, {{'T', 1}, {'r', 4}, {'z', 3}, {'+', 1}}, "",
         {{9, 4, '+'}, {10, 21, 'T'}}},
        {"island 3 walls", &pass.island3WallsTemplate, 20, 32, {{'0', 171}, {'@', 168}}},
        {"island 3 blocks", &pass.island3BlocksTemplate, 20, 32,
         {{'M', 57}, {'@', 70}, {'S', 48}, {'Z', 18}, {'_', 1}, {'-', 6}, {'B', 1}, {'K', 1}, {'L', 8}, {'G', 1},
          {'u', 1}},
         "", island3, objects},
        {"island 3 top", &pass.island3TopBlocksTemplate, 20, 32, {{'T', 1}, {'r', 5}, {'z', 4}}, "", {{10, 29, 'T'}}},
    });
    // Island 2's ground wall is a dirt block, and each of its cells is covered by a block again.
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 23; ++c)
            if (pass.island2WallsTemplate.symbolAt(c, r) == '@')
                EXPECT_TRUE(std::string("M@SZ").find(pass.island2BlocksTemplate.symbolAt(c, r)) != std::string::npos)
                    << r << "," << c;
}

}  // namespace
}  // namespace tessaly
