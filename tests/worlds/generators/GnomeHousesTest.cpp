// The gnome houses dug into a fixture of stone with a seeded random source: their storeys,
// ways out, chests and spawn points, and their drawings against their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/LayoutChecker.h"
#include "support/StructureChecks.h"
#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "support/PlanetMap.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/ALabGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/LabGenerator.h"
#include "worlds/generators/UndergroundHouse1Generator.h"
#include "worlds/generators/UndergroundHouse2Generator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using test::LayoutExpectation;
using Fixed = LayoutExpectation::Fixed;

// GoogleTest builds a new fixture object for each test and runs SetUp() before it, so a test finds
// the same slab of stone whatever the tests before it dug.
class GnomeHousesTest : public test::LivingWorldFixture {
protected:
    // The base set-up comes first because the steps after it work on its world.
    void SetUp() override {
        LivingWorldFixture::SetUp();
        test::PassQueue::install(world);
        // Stone fills rows 100 to 449, and the rows above are left as they were. The sites used
        // below, from row 150 down to row 320, lie well inside it, which addHouse() needs, and row
        // 99 is the open row that the laboratories' shafts are expected to reach.
        for (int x = 0; x < 600; ++x)
            for (int y = 100; y < 450; ++y) world.tileAt(x, y).setBlockId(Block::STONE->id);
    }
    int count(int x, int y, int w, int h, const Block* block) const { return test::countBlocks(world, x, y, w, h, block); }
    // No test names this member; it is here to stay alive for the whole of a test. Where fixed
    // draws are needed, a second ScriptedRandom is put in a narrower scope.
    test::ScriptedRandom seeded;
};

// Nothing is dug here: the generator is constructed for its storey drawings alone. A deliberate
// change to a drawing has to be carried over to the counts and fixed tiles in this table.
TEST_F(GnomeHousesTest, LaboratoryLayouts) {
    LabGenerator lab(world, 2, 2, 4);
    // Sizes are width before height, so 'w' is three tiles wide and two high. Fixed tiles go the
    // other way, row before column, which is easy to mix up when adding an entry.
    const std::map<char, LayoutExpectation::Object> objects = {
        {'c', {2, 1}}, {'p', {1, 2}}, {'w', {3, 2}}, {'d', {1, 2}}, {'t', {2, 2}}, {'h', {2, 2}}};
    // A row gives the layer, its height and width, the number of times a symbol occurs, and then
    // the fixed tiles. For example {3, 5, 'c'} is row 3, column 5; with the house at (300, 200)
    // that is the chest which the shaft test looks up at (305, 203). In the top layers, the string
    // names symbols of the blocks layer that the counts leave out.
    test::expectLayouts({
        {"lab first checker", &lab.first.checkerTemplate, 8, 23, {{'@', 120}, {'#', 56}}, "", {}, {}, true},
        {"lab first cleaner", &lab.first.cleanerTemplate, 8, 23, {{'@', 135}}, "", {}, {}, true},
        {"lab first walls", &lab.first.wallsTemplate, 8, 23, {{'@', 135}}},
        {"lab first blocks", &lab.first.blocksTemplate, 8, 23,
         {{'@', 67}, {'-', 6}, {'=', 5}, {'p', 1}, {'w', 1}, {'d', 1}, {'c', 1}}, "",
         {{3, 5, 'c'}, {4, 12, 'p'}, {5, 8, 'w'}, {5, 14, 'd'}, {4, 1, '*'}, {3, 12, '-'}, {3, 16, '-'}}, objects},
        {"lab first top", &lab.first.topBlocksTemplate, 8, 23, {{'+', 2}, {'d', 1}}, "@-=pwc",
         {{4, 1, 'd'}, {5, 1, '+'}, {5, 19, '+'}}, {{'c', {2, 1}}, {'p', {1, 2}}, {'w', {3, 2}}}},
        {"lab second walls", &lab.second.wallsTemplate, 6, 23, {{'@', 107}}},
        {"lab second blocks", &lab.second.blocksTemplate, 6, 23, {{'@', 36}, {'-', 1}, {'=', 2}, {'t', 1}, {'v', 1}}, "",
         {{5, 16, 'v'}, {2, 6, 't'}, {1, 19, '-'}, {0, 20, '@'}}, objects},
        {"lab second top", &lab.second.topBlocksTemplate, 6, 23, {{'+', 2}}, "@-=tv", {{3, 4, '+'}, {3, 21, '+'}}, objects},
        {"lab third walls", &lab.third.wallsTemplate, 7, 23, {{'@', 59}}},
        {"lab third blocks", &lab.third.blocksTemplate, 7, 23, {{'@', 24}, {'-', 2}, {'p', 1}, {'c', 1}}, "",
         {{0, 5, '-'}, {0, 6, '-'}, {1, 11, 'p'}, {3, 8, 'c'}}, objects},
        {"lab book walls", &lab.thirdBook.wallsTemplate, 7, 23, {{'@', 117}}},
        {"lab book blocks", &lab.thirdBook.blocksTemplate, 7, 23, {{'@', 48}, {'-', 5}, {'_', 1}, {'=', 2}, {'h', 1}}, "",
         {{3, 17, 'h'}, {5, 15, '_'}}, objects},
        {"lab book top", &lab.thirdBook.topBlocksTemplate, 7, 23, {{'H', 12}, {'+', 2}}, "@-_=h", {{4, 4, '+'}, {3, 20, '+'}},
         objects},
    });
}

// The three constructor numbers are the totals of small, medium and big houses. One generate()
// call builds one house, so 2 + 2 + 4 totals are used up by eight calls.
TEST_F(GnomeHousesTest, EightLaboratoriesStoreyByStoreyTheBookStoreyLast) {
    LabGenerator lab(world, 2, 2, 4);
    ChestFillGenerator chests(world);
    lab.chestFill = &chests;
    // Running counts of small, medium and big houses after each call. A kind is used up before the
    // next begins: the third call, for instance, leaves two small houses and starts the medium
    // ones.
    const int kinds[8][3] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 2, 4}};
    for (const auto& k : kinds) {
        lab.generate();
        EXPECT_EQ(lab.smallHouseCount(), k[0]);
        EXPECT_EQ(lab.mediumHouseCount(), k[1]);
        EXPECT_EQ(lab.bigHouseCount(), k[2]);
    }
    // With the totals reached there is no kind left to build, and the generator throws instead of
    // returning quietly.
    EXPECT_THROW(lab.generate(), GenerationError) << "a ninth call";
    test::savePlanetMap(world, "laboratories.png", 0, 90, 600, 310, 2);
    // Eight houses give eight first-storey chests. Of the four big houses, one has the book storey
    // instead of the plain third one, which leaves three more chests: 8 + 3 = 11.
    EXPECT_EQ(chests.chests().size(), 11u) << "every first storey and the three plain third storeys";
    EXPECT_EQ(count(0, 0, 600, 500, Block::BOOK_SHADOWS), 4) << "one book of four tiles";
    // Every shaft climbs to the open rows above the stone.
    int shafts = 0;
    // The comparison adds 0 or 1 per column. Asking for an empty row 99 as well as a ladder at row
    // 100 pins the shaft's top to the surface exactly, and a total of eight also means that no two
    // houses share a shaft column.
    for (int x = 0; x < 600; ++x) shafts += idAt(x, 99) == 0 && idAt(x, 100) == Block::IRON_LADDER->id;
    EXPECT_EQ(shafts, 8);
    // Checked on a generator whose totals are used up, so the zero comes from reset() and not from
    // a fresh object.
    lab.reset();
    EXPECT_EQ(lab.smallHouseCount() + lab.mediumHouseCount() + lab.bigHouseCount(), 0);
}

// An unmirrored laboratory has its shaft in column 1, here 301. The old chest and the water are
// put into that column above the house, so the digging has to run into both.
TEST_F(GnomeHousesTest, TheShaftTakesAChestInItsColumnOutOfTheLootAndSealsAWaterPocket) {
    LabGenerator lab(world, 1, 0, 0);
    ChestFillGenerator chests(world);
    lab.chestFill = &chests;
    const int x = 300, y = 200, shaft = x + 1;
    // Placing the chest through its item also creates the tile entity, which the next line looks
    // up and registers as loot.
    static_cast<BlockItem*>(Item::CHEST)->setItem(shaft, y - 10);
    chests.addChest(shaft, y - 10, world.getTileEntity<ChestTileEntity>(shaft, y - 10));
    ASSERT_EQ(chests.chests().size(), 1u);
    // The pocket covers columns 299 to 303 of row 195, two tiles to either side of the shaft. That
    // width separates the neighbours 300 and 302, which must turn to stone, from column 299, which
    // must keep its water.
    for (int c = shaft - 2; c <= shaft + 2; ++c) {
        world.tileAt(c, y - 5).setBlockId(0);
        world.setLiquid(c, y - 5, Liquids::WATER_ID);
    }
    ASSERT_TRUE(lab.addHouse(x, y, false));
    // The chest, losing its support under the shaft, went whole through the world's removal; the
    // shaft ends in the open tile it left.
    for (int r = y + 3; r > y - 10; --r) EXPECT_EQ(idAt(shaft, r), Block::IRON_LADDER->id) << r;
    EXPECT_EQ(idAt(shaft, y - 10), 0);
    EXPECT_EQ(world.tileAt(shaft, y - 5).liquidId(), 0);
    EXPECT_EQ(idAt(shaft - 1, y - 5), Block::STONE->id);
    EXPECT_EQ(idAt(shaft + 1, y - 5), Block::STONE->id);
    EXPECT_EQ(world.tileAt(shaft - 2, y - 5).liquidId(), Liquids::WATER_ID) << "only the shaft's neighbours are sealed";
    // One chest before and one after would also fit a shaft that changed nothing, so the two lines
    // after this tell them apart: no tile entity is left at the old place, and the registered
    // pointer is the one in the new house.
    ASSERT_EQ(chests.chests().size(), 1u) << "the old chest left the loot, the house's own came";
    EXPECT_EQ(world.getTileEntity<ChestTileEntity>(shaft, y - 10), nullptr);
    EXPECT_EQ(world.getTileEntity<ChestTileEntity>(x + 5, y + 3), chests.chests()[0]);
}

// Each obstacle is taken away before the next is tried, so a refusal has a single cause. The total
// is one small house, and the last call still succeeds, which shows that a refused site doesn't
// use up the total.
TEST_F(GnomeHousesTest, ASiteNotAllStoneOrTouchingABuildingIsRefused) {
    LabGenerator lab(world, 1, 0, 0);
    world.tileAt(310, 203).setBlockId(0);
    EXPECT_FALSE(lab.addHouse(300, 200, false)) << "an open tile in the body";
    world.tileAt(310, 203).setBlockId(Block::STONE->id);
    // The block here stays stone; the wall behind it is enough for a refusal.
    world.tileAt(300, 203).setWallId(Wall::STONE_BRICK->id);
    EXPECT_FALSE(lab.addHouse(300, 200, false)) << "a stone-brick wall on the border";
    world.tileAt(300, 203).setWallId(0);
    EXPECT_TRUE(lab.addHouse(300, 200, true));
    // The storey is 23 wide, so column 1 mirrors to 22 - 1 = 21. Row 199 is the first row above
    // the house, where the shaft has already left the drawing.
    EXPECT_EQ(idAt(300 + 21, 199), Block::IRON_LADDER->id) << "the mirrored shaft at column 21";
}

TEST_F(GnomeHousesTest, UndergroundHouse2Layouts) {
    UndergroundHouse2Generator house(world, 2, 0, 0);
    const std::map<char, LayoutExpectation::Object> objects = {
        {'c', {2, 1}}, {'t', {2, 1}}, {'[', {1, 2}}, {']', {1, 2}}, {'m', {1, 2}}, {'w', {3, 2}}};
    // A sample and not the full list: with the plates added below, seven of the eleven '-' tiles
    // are fixed, and the count in the table covers the rest.
    std::vector<Fixed> blocks = {{4, 21, 'm'}, {5, 24, 'd'}, {5, 13, 't'}, {4, 12, '['}, {4, 15, ']'}, {4, 8, 'W'},
                                 {4, 17, 'W'}, {10, 15, 'w'}, {3, 9, '-'},  {3, 15, '-'}, {2, 10, '-'}, {2, 14, '-'}};
    // Three plates in row 6 stand over three 'v' tiles in row 10 of the same columns. The next
    // test finds them in the world as the hatch and the spikes under it.
    for (int c : {4, 5, 6}) {
        blocks.push_back({6, c, '-'});
        blocks.push_back({10, c, 'v'});
    }
    for (int c : {11, 12, 13}) blocks.push_back({1, c, '0'});
    test::expectLayouts({
        {"house 2 checker", &house.first.checkerTemplate, 14, 25, {{'@', 169}, {'#', 78}}, "", {}, {}, true},
        {"house 2 walls", &house.first.wallsTemplate, 14, 25, {{'@', 247}}},
        {"house 2 blocks", &house.first.blocksTemplate, 14, 25,
         {{'#', 102}, {'-', 11}, {'_', 2}, {'d', 1}, {'m', 1}, {'0', 3}, {'t', 1}, {'[', 1}, {']', 1}, {'v', 3}, {'w', 1}, {'W', 2}},
         "", blocks, objects},
        {"house 2 top", &house.first.topBlocksTemplate, 14, 25, {{'+', 4}, {'c', 1}}, "#-_dm0t[]vwW",
         {{9, 1, 'c'}, {4, 9, '+'}, {4, 18, '+'}, {7, 4, '+'}, {9, 20, '+'}}, objects},
    });
}

// The house covers columns 300 to 324, and the open rows begin at column 340, so the channel has
// fifteen columns of stone to cross.
TEST_F(GnomeHousesTest, UndergroundHouse2WithItsWarriorsItsChannelAndTheHatchOverTheSpikes) {
    // Open rows right of the site, where the channel comes out.
    for (int x = 340; x < 360; ++x)
        for (int y = 200; y < 210; ++y) world.tileAt(x, y).setBlockId(0);
    UndergroundHouse2Generator house(world, 2, 0, 0);
    ChestFillGenerator chests(world);
    house.chestFill = &chests;
    const int x = 300, y = 200;
    ASSERT_TRUE(house.addHouse(x, y, false));
    test::savePlanetMap(world, "underground_house_2.png", x - 5, y - 5, 60, 25, 8);
    // Counted over the whole world, which is exact because this is the first house in it. The
    // drawing has two 'W' symbols.
    int warriors = 0;
    for (const auto& e : world.tilesEntities) warriors += e->type == TileEntity::GNOME_WARRIOR_TYPE;
    EXPECT_EQ(warriors, 2);
    // The trap needs its parts in line: plates at row 206, nothing hard from 207 to 209, and
    // spikes at row 210, in columns 304 to 306.
    for (int c = 4; c <= 6; ++c) {
        EXPECT_EQ(idAt(x + c, y + 6), Block::METAL_PLATE->id) << "the hatch";
        EXPECT_EQ(idAt(x + c, y + 10), Block::SPIKES_TRAP->id) << "the spikes under it";
        for (int r = 7; r <= 9; ++r) EXPECT_FALSE(world.hasHardBlock(x + c, y + r)) << "a clear drop";
    }
    EXPECT_NE(idAt(x + 21, y + 4), 0) << "the iron door";
    // The channel runs right from the vestibule, two tiles high, to the open rows.
    for (int tx = x + 25; tx < 340; ++tx)
        for (int r : {4, 5}) EXPECT_FALSE(world.hasHardBlock(tx, y + r)) << tx << "," << y + r;
    // Column 330 is past the house's right edge, so the wall found here belongs to the channel and
    // not to a room.
    EXPECT_NE(world.tileAt(x + 30, y + 5).wallId(), 0);
    // One of the two small houses already stands. The first call takes the last place and the
    // second goes past it, so both are needed within the one statement.
    EXPECT_THROW({ house.addHouse(x, y + 60, false); house.addHouse(x, y + 120, false); }, GenerationError)
        << "a third house goes past the totals";
}

// The drawings come first, then a check that no room leaks, and last a house dug into the stone to
// see that the symbols turn into the expected tiles.
TEST_F(GnomeHousesTest, UndergroundHouse1LayoutsAndItsArrowTrapFacingIn) {
    UndergroundHouse1Generator house(world, 2, 0, 0);
    const std::map<char, LayoutExpectation::Object> objects = {{'c', {2, 1}}, {'t', {2, 1}}, {'[', {1, 2}}, {']', {1, 2}},
                                                               {'m', {1, 2}}, {'b', {3, 1}}, {'h', {1, 3}}, {'p', {2, 2}},
                                                               {'a', {2, 2}}, {'f', {2, 3}}};
    const std::vector<Fixed> blocks = {{1, 11, 'h'}, {2, 9, '-'},  {2, 13, '-'}, {5, 3, 'b'},  {5, 10, 't'}, {4, 9, '['},
                                       {4, 12, ']'}, {4, 7, 'W'},  {4, 15, 'W'}, {4, 20, 'm'}, {5, 24, 'd'}, {6, 3, '-'},
                                       {6, 4, '-'},  {9, 0, '>'},  {9, 12, 'p'}, {10, 15, 'a'}, {9, 18, 'f'}, {10, 7, '_'},
                                       {11, 9, '_'}};
    test::expectLayouts({
        {"house 1 checker", &house.first.checkerTemplate, 14, 25, {{'@', 168}, {'#', 78}}, "", {}, {}, true},
        {"house 1 walls", &house.first.wallsTemplate, 14, 25, {{'@', 246}}},
        {"house 1 blocks", &house.first.blocksTemplate, 14, 25,
         {{'#', 107}, {'-', 11}, {'_', 2}, {'d', 1}, {'m', 1}, {'h', 1}, {'b', 1}, {'t', 1}, {'[', 1}, {']', 1}, {'>', 1},
          {'f', 1}, {'a', 1}, {'p', 1}, {'W', 2}},
         "", blocks, objects},
        {"house 1 top", &house.first.topBlocksTemplate, 14, 25, {{'+', 2}, {'c', 1}}, "#-_dmhbt[]>fapW",
         {{11, 10, 'c'}, {3, 19, '+'}, {7, 12, '+'}}, objects},
    });
    // The trap stands in the checker's border column.
    EXPECT_EQ(house.first.checkerTemplate.symbolAt(0, 9), '#');
    // No room of the house opens on rock the checker never saw (a cave or a lake could be
    // there); only the side channel leaves it, through the vestibule's right end.
    const LayoutLayer& checker = house.first.checkerTemplate;
    const LayoutLayer& cleaner = house.first.cleanerTemplate;
    const LayoutLayer& built = house.first.blocksTemplate;
    // Tells whether a tile is one that neither the checker nor the cleaner drawing covers. The
    // channel's mouth has to be let through first, because the bounds test after it would call it
    // unseen: with a width of 25, (25, 4) and (25, 5) pass, while (25, 6) counts as unseen.
    auto unseen = [&](int c, int r) {
        if (c == checker.width() && (r == 4 || r == 5)) return false;
        if (c < 0 || r < 0 || c >= checker.width() || r >= checker.height()) return true;
        return checker.symbolAt(c, r) == '*' && cleaner.symbolAt(c, r) == '*';
    };
    // A tile is open when the cleaner clears it and the blocks layer puts nothing solid back,
    // which is '*' or 'W'. Its four side neighbours must then be covered; diagonals don't matter,
    // as tiles joined by a corner don't open onto each other.
    for (int r = 0; r < checker.height(); ++r)
        for (int c = 0; c < checker.width(); ++c)
            if (cleaner.symbolAt(c, r) != '*' && (built.symbolAt(c, r) == '*' || built.symbolAt(c, r) == 'W'))
                for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    EXPECT_FALSE(unseen(c + dc, r + dr)) << "the open tile (" << c << ", " << r << ")";
    ChestFillGenerator chests(world);
    house.chestFill = &chests;
    ASSERT_TRUE(house.addHouse(300, 200, false));
    test::savePlanetMap(world, "underground_house_1.png", 295, 195, 60, 25, 8);
    // Row 9, column 0 of the drawing, where '>' stands in the left border and points into the
    // house.
    EXPECT_EQ(idAt(300, 209), Block::ARROW_TRAP->id);
    EXPECT_NE(idAt(311, 201), 0) << "the banner under the tower";
    // A chest is two tiles wide, and both tiles need brick beneath them. The loop takes whatever
    // was registered, since this house's chest depends on a draw.
    for (const auto* chest : chests.chests()) {
        EXPECT_EQ(idAt(chest->x, chest->y + 1), Block::STONE_BRICK->id) << "the chest's support";
        EXPECT_EQ(idAt(chest->x + 1, chest->y + 1), Block::STONE_BRICK->id);
    }
}

// The first storey is 27 wide, and its door is in column 0, so the channel leaves to the left, or
// to the right when mirrored. Columns mirror as 26 - c.
TEST_F(GnomeHousesTest, SpiderBossHouseLayoutsAndItsChannelEitherWay) {
    ALabGenerator house(world, 4, 0, 0);
    const std::map<char, LayoutExpectation::Object> objects = {{'s', {2, 3}}, {'f', {3, 2}}, {'w', {2, 1}}, {'t', {2, 1}},
                                                               {'[', {1, 2}}, {']', {1, 2}}, {'p', {2, 2}}};
    const std::vector<Fixed> blocks = {{3, 0, 'd'}, {8, 5, 's'},   {9, 18, 'f'}, {10, 24, 'w'}, {10, 12, 't'},
                                       {9, 10, '['}, {9, 14, ']'}, {7, 7, 'p'},  {7, 16, 'o'},  {1, 11, '@'}};
    test::expectLayouts({
        {"spider house checker", &house.first.checkerTemplate, 12, 27, {{'@', 205}, {'#', 74}}, "", {}, {}, true},
        {"spider house walls", &house.first.wallsTemplate, 12, 27, {{'@', 276}}},
        {"spider house blocks", &house.first.blocksTemplate, 12, 27,
         {{'@', 95}, {'d', 1}, {'H', 5}, {'s', 1}, {'f', 1}, {'w', 1}, {'t', 1}, {'[', 1}, {']', 1}, {'p', 1}, {'o', 1}}, "",
         blocks, objects},
        {"spider house top", &house.first.topBlocksTemplate, 12, 27, {{'+', 5}, {'H', 5}, {'i', 1}, {'u', 1}, {'@', 197}}, "",
         {{8, 10, 'u'}, {9, 12, 'i'}, {1, 10, '+'}, {1, 12, '+'}}},
    });
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "unmirrored");
        // The second round digs at the same place as the first, so it needs the world emptied and
        // the stone laid again. The generator is made anew as well and starts with its full
        // totals.
        world.reset();
        for (int x = 0; x < 600; ++x)
            for (int y = 100; y < 450; ++y) world.tileAt(x, y).setBlockId(Block::STONE->id);
        // Open rows on both sides where the channel comes out.
        for (int y = 195; y < 210; ++y)
            for (int x : {250, 251, 252, 360, 361, 362}) world.tileAt(x, y).setBlockId(0);
        ALabGenerator pass(world, 4, 0, 0);
        ASSERT_TRUE(pass.addHouse(300, 200, mirrored));
        if (!mirrored) test::savePlanetMap(world, "spider_boss_house.png", 245, 195, 120, 20, 6);
        const auto* spiders = world.getUniqueMobSpawn(TileEntity::BIG_SPIDER_TYPE);
        ASSERT_NE(spiders, nullptr);
        EXPECT_EQ(spiders->_pointsForSpawn.size(), 1u);
        // The spawn point comes from 'u' at row 8, column 10 of the top layer; mirrored, 26 - 10 =
        // 16.
        EXPECT_EQ(spiders->_pointsForSpawn[0].x, mirrored ? 300 + 16 : 300 + 10);
        // The channel, two high on the corridor's rows 2 and 3, runs out of the open end.
        const int from = mirrored ? 327 : 299, to = mirrored ? 360 : 253, step = mirrored ? 1 : -1;
        for (int x = from; x != to; x += step)
            for (int r : {2, 3}) EXPECT_FALSE(world.hasHardBlock(x, 200 + r)) << x << "," << 200 + r;
        // The ladder of five 'H' tiles stands in column 22, which mirrors to 26 - 22 = 4.
        for (int r = 3; r <= 7; ++r) EXPECT_EQ(idAt(mirrored ? 304 : 322, 200 + r), Block::LADDER->id) << r;
        int chests = 0;
        for (const auto& e : world.tilesEntities) chests += e->type == TileEntity::CHEST_TYPE;
        EXPECT_EQ(chests, 0);
    }
}

// The spider-boss house's lower storeys are checked against the tables, and the other two houses
// are then compared with them tile by tile, so one set of tables does for all three.
TEST_F(GnomeHousesTest, TheStoneMembersShareTheirLowerStoreys) {
    ALabGenerator spider(world, 4, 0, 0);
    UndergroundHouse1Generator house1(world, 2, 0, 0);
    UndergroundHouse2Generator house2(world, 2, 0, 0);
    std::vector<Fixed> second = {{1, 8, '-'}, {4, 8, '@'}, {5, 8, '@'}, {6, 11, '_'}, {6, 12, '_'}};
    std::vector<Fixed> third = {{2, 6, 'u'}, {4, 14, '_'}, {4, 20, '_'}};
    // The ladder between the storeys is '#' in the blocks layers: rows 3 to 6 of column 22 going
    // down, and rows 0 to 3 of column 1 coming out below. In the checker layers the same symbol
    // has another use, so read it by layer.
    for (int r = 3; r <= 6; ++r) second.push_back({r, 22, '#'});
    for (int r = 0; r <= 3; ++r) third.push_back({r, 1, '#'});
    for (int c = 9; c <= 13; ++c) third.push_back({2, c, '-'});
    test::expectLayouts({
        {"second checker", &spider.second.checkerTemplate, 7, 24, {{'@', 111}, {'#', 34}}, "", {{0, 8, '@'}}, {}, true},
        {"second cleaner", &spider.second.cleanerTemplate, 7, 24, {{'@', 122}}, "", {{0, 8, '@'}, {1, 8, '@'}}, {}, true},
        {"second walls", &spider.second.wallsTemplate, 7, 24, {{'@', 122}}},
        {"second blocks", &spider.second.blocksTemplate, 7, 24, {{'@', 31}, {'-', 4}, {'_', 2}, {'#', 4}}, "", second},
        {"second top", &spider.second.topBlocksTemplate, 7, 24, {{'+', 2}, {'@', 74}}, "", {{5, 1, '*'}, {4, 8, '*'}}},
        {"third checker", &spider.third.checkerTemplate, 6, 24, {{'@', 88}, {'#', 32}}, "", {}, {}, true},
        {"third cleaner", &spider.third.cleanerTemplate, 6, 24, {{'@', 121}}, "", {{0, 1, '@'}}, {}, true},
        {"third walls", &spider.third.wallsTemplate, 6, 24, {{'@', 121}}},
        {"third blocks", &spider.third.blocksTemplate, 6, 24, {{'@', 37}, {'-', 5}, {'_', 2}, {'#', 4}, {'u', 1}}, "", third},
        {"third top", &spider.third.topBlocksTemplate, 6, 24, {{'+', 2}, {'@', 74}, {'c', 1}}, "", {{3, 16, 'c'}, {2, 6, '*'}},
         {{'c', {2, 1}}}},
    });
    using Storey = GnomeHouseGenerator::Storey;
    // Both underground houses are paired with the spider-boss house; being equal to it makes them
    // equal to each other.
    const std::vector<std::pair<const Storey*, const Storey*>> alike = {{&spider.second, &house1.second},
                                                                        {&spider.third, &house1.third},
                                                                        {&spider.second, &house2.second},
                                                                        {&spider.third, &house2.third}};
    for (auto [mine, theirs] : alike)
        for (auto layer : {&Storey::checkerTemplate, &Storey::cleanerTemplate, &Storey::wallsTemplate,
                           &Storey::blocksTemplate, &Storey::topBlocksTemplate}) {
            const LayoutLayer& l = mine->*layer;
            const LayoutLayer& m = theirs->*layer;
            // An assertion that stops the test, because the loops below index both layers by the
            // height of the first.
            ASSERT_EQ(l.height(), m.height());
            // Equal drawings would still build different tiles if their symbols were bound
            // differently.
            EXPECT_EQ(l.bound, m.bound) << "the same legend";
            for (int r = 0; r < l.height(); ++r)
                for (int c = 0; c < l.width(); ++c) EXPECT_EQ(l.symbolAt(c, r), m.symbolAt(c, r)) << r << "," << c;
        }
}

// Each stone member with other totals than the pass table's: a medium house, then a big one
// with every chance won (rungs, plates, decoration), then a big one whose chest wins its flip.
TEST_F(GnomeHousesTest, MediumAndBigStoneHousesJoinTheirStoreys) {
    // One kind of house and what differs about it. The two offsets are rows from the house's top
    // to row 0 of that storey, and firstSpiders is the number of spawn points in the first storey,
    // which also tells the 27-wide house from the 25-wide ones.
    struct Member {
        const char* name;
        // A factory and not a finished generator, so that the object is made after the world has
        // been reset for its round.
        std::function<std::unique_ptr<GnomeHouseGenerator>()> make;
        int second, third;
        bool mirrored;
        int hallColumn, hallRow;  // a tile of the first storey's lowest hall, unmirrored
        int firstSpiders;
    };
    // The totals 0, 1, 2 leave out small houses: the first addHouse() call gives a medium house,
    // the next two give big ones, and a fourth is too many.
    const std::vector<Member> members = {
        {"spider-boss house", [&] { return std::make_unique<ALabGenerator>(world, 0, 1, 2); }, ALabGenerator::SECOND_OFFSET,
         ALabGenerator::THIRD_OFFSET, false, 12, 7, 1},
        {"spider-boss house mirrored", [&] { return std::make_unique<ALabGenerator>(world, 0, 1, 2); },
         ALabGenerator::SECOND_OFFSET, ALabGenerator::THIRD_OFFSET, true, 12, 7, 1},
        {"underground house 1", [&] { return std::make_unique<UndergroundHouse1Generator>(world, 0, 1, 2); },
         UndergroundHouse1Generator::SECOND_OFFSET, UndergroundHouse1Generator::THIRD_OFFSET, false, 14, 10, 0},
        {"underground house 2", [&] { return std::make_unique<UndergroundHouse2Generator>(world, 0, 1, 2); },
         UndergroundHouse2Generator::SECOND_OFFSET, UndergroundHouse2Generator::THIRD_OFFSET, false, 13, 10, 0},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        world.reset();
        for (int x = 0; x < 600; ++x)
            for (int y = 100; y < 450; ++y) world.tileAt(x, y).setBlockId(Block::STONE->id);
        auto pass = m.make();
        ChestFillGenerator chests(world);
        pass->chestFill = &chests;
        // Columns of the 24-wide lower storeys, and of the first storey (27 wide for the spider house).
        const auto at = [&](int x, int c) { return m.mirrored ? x + 23 - c : x + c; };
        const int firstWidth = m.firstSpiders ? 27 : 25;
        const auto hall = [&](int x) { return m.mirrored ? x + firstWidth - 1 - m.hallColumn : x + m.hallColumn; };

        const int mx = 100, my = 150;
        {
            // The block limits the scripted draws to this one house. A draw of 0 wins the chances
            // for decoration but loses the chest's flip.
            test::ScriptedRandom won;
            won.repeat(0, 200000);
            ASSERT_TRUE(pass->addHouse(mx, my, m.mirrored));
        }
        EXPECT_EQ(pass->mediumHouseCount(), 1);
        EXPECT_FALSE(world.hasHardBlock(at(mx, 8), my + m.second + 1)) << "the hatch in the first storey's floor";
        EXPECT_EQ(idAt(at(mx, 8), my + m.second + 4), Block::MOSS_STONE_BRICK->id) << "the step under it";
        EXPECT_EQ(idAt(at(mx, 11), my + m.second + 6), Block::STONE_BRICK_PLATE->id) << "the second storey's floor";
        // The second storey is seven rows high, so row 7 is the first below it and must still be
        // untouched stone.
        EXPECT_EQ(idAt(at(mx, 11), my + m.second + 7), Block::STONE->id) << "no third storey";

        const int bx = 300, by = 200;
        {
            test::ScriptedRandom won;
            won.repeat(0, 200000);
            ASSERT_TRUE(pass->addHouse(bx, by, m.mirrored));
        }
        EXPECT_EQ(pass->bigHouseCount(), 1);
        for (int r = 3; r <= 6; ++r) EXPECT_EQ(idAt(at(bx, 22), by + m.second + r), Block::LADDER->id) << "down, " << r;
        for (int r = 0; r <= 3; ++r) EXPECT_EQ(idAt(at(bx, 1), by + m.third + r), Block::LADDER->id) << "up, " << r;
        const auto* spiders = world.getUniqueMobSpawn(TileEntity::BIG_SPIDER_TYPE);
        ASSERT_NE(spiders, nullptr);
        // The medium house is still in this world and counts too: two first storeys and one third
        // storey make 1 * 2 + 1 = 3 points for the spider-boss house, and 0 * 2 + 1 = 1 for the
        // others.
        ASSERT_EQ(spiders->_pointsForSpawn.size(), size_t(m.firstSpiders * 2 + 1)) << "one point in the third storey";
        // The last point is the third storey's, from 'u' at row 2, column 6 of its blocks layer.
        const auto boss = spiders->_pointsForSpawn.back();
        EXPECT_EQ(boss.x, at(bx, 6));
        EXPECT_EQ(boss.y, by + m.third + 2);
        EXPECT_TRUE(chests.chests().empty()) << "lost its flip";
        // From the first storey's hall down to the boss without passing a hard block.
        std::set<std::pair<int, int>> seen = {{hall(bx), by + m.hallRow}};
        std::deque<std::pair<int, int>> open(seen.begin(), seen.end());
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop_front();
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                // The limits are the first storey's width and the third storey's last row, row 5.
                // They keep the fill from leaving through the side channel and finding a way round
                // outside the house.
                if (nx < bx || nx >= bx + firstWidth || ny < by || ny > by + m.third + 5) continue;
                // Hard tiles are turned away before the insertion, so the set holds tiles that can
                // be reached and the lookup of the boss's tile below means a real path.
                if (world.hasHardBlock(nx, ny) || !seen.insert({nx, ny}).second) continue;
                open.push_back({nx, ny});
            }
        }
        EXPECT_TRUE(seen.count({boss.x, boss.y})) << "the storeys are joined";
        EXPECT_TRUE(world.entitiesOnGround.empty()) << "nothing of the first storey lost its footing";

        const int cx = 450, cy = 300;
        {
            test::ScriptedRandom chest;
            // A draw of 0.55 wins the chest's flip that 0 lost.
            chest.repeat(0.55, 200000);
            ASSERT_TRUE(pass->addHouse(cx, cy, m.mirrored));
        }
        // Kept in a named variable so that the iterator found and end() belong to the same list.
        const auto registered = chests.chests();
        // Searched by row because the first storey may have registered a chest of its own.
        const auto lower = std::ranges::find_if(registered, [&](const auto* c) { return c->y == cy + m.third + 3; });
        ASSERT_NE(lower, registered.end()) << "the third storey's chest, registered";
        // The symbol is at column 16, mirrored 23 - 16 = 7. The chest isn't shifted to make up for
        // its width: it covers columns 7 and 8, and both need support.
        EXPECT_EQ((*lower)->x, m.mirrored ? cx + 7 : cx + 16) << "its left tile on the symbol's tile";
        for (int c : {0, 1}) EXPECT_EQ(idAt((*lower)->x + c, cy + m.third + 4), Block::STONE_BRICK->id) << "its support";
        EXPECT_THROW(pass->addHouse(cx, cy - 60, m.mirrored), GenerationError) << "past the totals";
    }
}

}  // namespace
}  // namespace tessaly
