// The buried structures stamped by their passes on small fixtures of stone and magma with a
// seeded random source, and their drawings against their tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/LayoutChecker.h"
#include "support/StructureChecks.h"
#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "support/PlanetMap.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"
#include "worlds/Liquids.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/AshipGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/FireMinesGenerator.h"
#include "worlds/generators/MysticalRuinGenerator.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using test::LayoutExpectation;
using Fixed = LayoutExpectation::Fixed;

// The world is prepared by the base fixture, then a pass queue is installed on it. The tests run
// the passes directly on terrain they lay out themselves, so the coordinates they expect follow
// from the fixture's own rows and columns.
class BuriedStructuresTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        queue = &test::PassQueue::install(world);
    }
    // A null block leaves the tiles' blocks alone and a liquid of 0 leaves their liquid alone, so
    // one call can lay magma over stone already there without clearing it.
    void fill(int x, int y, int w, int h, const Block* block, int liquid = 0) {
        for (int tx = x; tx < x + w; ++tx)
            for (int ty = y; ty < y + h; ++ty) {
                if (block) put(tx, ty, block);
                if (liquid) world.setLiquid(tx, ty, liquid);
            }
    }
    // The pointers are borrowed from the world, which owns the entities, so they may be used only
    // while those entities stay in it.
    std::vector<TileEntity*> entities(int type) const {
        std::vector<TileEntity*> found;
        for (const auto& e : world.tilesEntities)
            if (e->type == type) found.push_back(e.get());
        return found;
    }
    int count(int x, int y, int w, int h, const Block* block) const { return test::countBlocks(world, x, y, w, h, block); }

    test::ScriptedRandom seeded;
    test::PassQueue* queue = nullptr;
};

// Sizes are given as rows, then columns, and a fixed place is row, column, symbol. The coordinate
// checks in the tests below rest on these places, so a changed drawing has to be followed there
// too.
TEST_F(BuriedStructuresTest, Layouts) {
    FireMinesGenerator mines(world);
    // The spawner symbol in row 4, column 10 is what lets the mine test work back from a spawn
    // point to the mine's top-left corner.
    std::vector<Fixed> mineBlocks = {{3, 2, '-'}, {3, 5, '-'}, {3, 19, '-'}, {3, 22, '-'}, {4, 10, 's'}};
    for (int c : {3, 4, 20, 21}) mineBlocks.push_back({3, c, '*'});
    std::vector<Fixed> mineTop = {{4, 0, 's'}, {4, 24, 's'}};
    // The columns mirror each other about column 12, the middle of 25: 3 pairs with 21, 4 with 20
    // and 11 with 13.
    for (int c : {3, 4, 11, 13, 20, 21}) mineTop.push_back({5, c, '#'});
    for (int r = 4; r <= 7; ++r) mineTop.push_back({r, 12, '*'});
    AshipGenerator ship(world);
    const std::vector<Fixed> shipBlocks = {{9, 10, 'p'},  {10, 5, 'b'},  {12, 11, 'f'}, {12, 17, 's'}, {13, 21, 'k'},
                                           {14, 19, 'm'}, {14, 20, 't'}, {11, 22, 'c'}, {11, 24, 'c'}, {4, 20, 'x'},
                                           {9, 12, 'x'},  {0, 18, '#'},  {0, 19, '#'}, {16, 8, '#'},  {16, 21, '#'}};
    // Here the pair is width, then height: the chest symbol at row 11, column 22 covers columns 22
    // and 23, so the next one can start at column 24.
    const std::map<char, LayoutExpectation::Object> furniture = {
        {'b', {3, 1}}, {'f', {1, 3}}, {'s', {2, 3}}, {'m', {1, 2}}, {'t', {2, 1}}, {'c', {2, 1}}};
    MysticalRuinGenerator ruin(world);
    const std::vector<Fixed> ruinBlocks = {{0, 3, '#'}, {0, 5, '#'}, {1, 4, '*'}, {2, 0, '-'}, {7, 1, '#'}, {7, 2, '_'},
                                           {7, 4, 'c'}, {7, 6, '_'}, {7, 7, '#'}, {7, 3, '*'}, {7, 5, '*'}, {8, 4, '*'}};
    test::expectLayouts({
        {"fire mine walls", &mines.wallsTemplate, 11, 25, {{'@', 175}}},
        {"fire mine blocks", &mines.blocksTemplate, 11, 25, {{'@', 74}, {'-', 4}, {'s', 1}}, "", mineBlocks},
        {"fire mine top", &mines.topBlocksTemplate, 11, 25, {{'@', 86}, {'#', 6}, {'s', 2}}, "", mineTop},
        {"ship cleaner", &ship.shipCleanerTemplate, 17, 30, {{'@', 390}}, "", {}, {}, true},
        {"ship walls", &ship.shipWallsTemplate, 17, 30, {{'@', 248}}, "", {{0, 18, '@'}, {16, 8, '@'}}},
        {"ship blocks", &ship.shipBlocksTemplate, 17, 30,
         {{'#', 119}, {'-', 13}, {'@', 98}, {'c', 2}, {'p', 1}, {'b', 1}, {'f', 1}, {'s', 1}, {'m', 1}, {'t', 1}, {'k', 1}},
         "x", shipBlocks, furniture},
        {"ship top", &ship.shipTopBlocksTemplate, 17, 30, {{'x', 2}}, "#-@cpbfsmtk", {{4, 20, 'x'}, {9, 12, 'x'}}},
        {"ruin walls", &ruin.house2WallsTemplate, 10, 9, {{'@', 64}}},
        {"ruin blocks", &ruin.house2BlocksTemplate, 10, 9, {{'#', 25}, {'_', 2}, {'-', 1}, {'c', 1}}, "", ruinBlocks,
         {{'c', {1, 2}}}},
        {"ruin top", &ruin.house2TopBlocksTemplate, 10, 9, {{'+', 1}}, "#_-c", {{4, 6, '+'}}},
    });
}

TEST_F(BuriedStructuresTest, FourFireMinesInTheMagmaRowsTheFirstWithTheDemonicSword) {
    fill(0, 300, 600, 100, Block::STONE);
    // The magma starts at row 395 and the stone ends at row 399, so rows 395 to 399 hold both.
    // Below them lies magma alone, down to row 494.
    fill(0, 395, 600, 100, nullptr, Liquids::MAGMA_ID);
    FireMinesGenerator pass(world);
    ChestFillGenerator chests(world);
    // The pass hands its chests to this registry, and that is how the test can tell treasure
    // chests from plain ones without searching the world.
    pass.chestFill = &chests;
    // One pass object makes all four mines, since what it places depends on the calls before: one
    // treasure chest in all, then three plain chests.
    for (int i = 0; i < 4; ++i) pass.generate();
    test::savePlanetMap(world, "fire_mines.png", 0, 380, 600, 120, 2);
    ASSERT_EQ(chests.treasureChests().size(), 1u);
    EXPECT_EQ(chests.chests().size(), 3u);
    const auto& sword = chests.treasureChests()[0]->items.front();
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->item, Item::DEMONIC_SWORD);
    EXPECT_EQ(sword->durability(), Item::DEMONIC_SWORD->durability);
    const auto zombies = entities(TileEntity::ZOMBIE_TYPE);
    ASSERT_EQ(zombies.size(), 1u) << "one spawner for the zombie boss";
    // The cast is unchecked and relies on the entities having been picked by their type number
    // just before.
    const auto& points = static_cast<UMobTileEntity*>(zombies[0])->_pointsForSpawn;
    // The single spawner gathers a point from each of the four mines, so its list also tells the
    // test where the mines were put.
    ASSERT_EQ(points.size(), 4u);
    for (const auto& p : points) {
        // The point lies in row 4 of its mine, whose top row is in 400 .. 480.
        EXPECT_GE(p.y - 4, FireMinesGenerator::BEG_Y);
        EXPECT_LE(p.y - 4, FireMinesGenerator::END_Y);
        // This undoes the spawner's place in the drawing, column 10 and row 4. A point at (210,
        // 424) gives a mine whose corner is (200, 420).
        const int x0 = p.x - 10, y0 = p.y - 4;
        // Plain and mossy metal may be mixed in any proportion, but together they must fill all 25
        // columns, so a single gap fails.
        EXPECT_EQ(count(x0, y0 + 2, 25, 1, Block::METAL) + count(x0, y0 + 2, 25, 1, Block::MOSS_METAL_BLOCK), 25) << "the ceiling";
        // A chest stands in the floor row itself, so its tiles count towards the 25 as well.
        EXPECT_EQ(count(x0, y0 + 8, 25, 1, Block::METAL) + count(x0, y0 + 8, 25, 1, Block::MOSS_METAL_BLOCK) +
                      count(x0, y0 + 8, 25, 1, Block::CHEST) + count(x0, y0 + 8, 25, 1, Block::TREASURE_CHEST), 25)
            << "the floor";
        // The tunnels carry the hall's rows out through the magma: no magma is left in them.
        for (int tx : {x0 - 1, x0 - 30, x0 + 25, x0 + 54})
            if (world.inside(tx, y0)) {
                // Rows 4 to 7 are the open height between ceiling and floor. The columns tried are
                // the 1st and the 30th beyond either end of the 25-column hall, and those outside
                // the world are skipped.
                for (int ty = y0 + 4; ty <= y0 + 7; ++ty) EXPECT_EQ(world.tileAt(tx, ty).liquidId(), 0) << tx << "," << ty;
                EXPECT_TRUE(world.hasHardBlock(tx, y0 + 8)) << "the tunnel's floor is bricked at " << tx;
            }
        for (int tx = x0; tx < x0 + 25; ++tx) EXPECT_NE(world.tileAt(tx, y0 + 5).wallId(), 0);
    }
}

// Plain stone offers no magma row to build in, and the pass reports this by throwing instead of
// returning with nothing built.
TEST_F(BuriedStructuresTest, FireMinesGiveUpWhereNoMagmaLies) {
    fill(0, 300, 600, 200, Block::STONE);
    FireMinesGenerator pass(world);
    EXPECT_THROW(pass.generate(), GenerationError);
}

TEST_F(BuriedStructuresTest, TheShipLiesOnTheGroundFloodedWithTwoChestsOfGold) {
    // A hollow in stone: open rows 150 .. 199 over a floor at row 200 across the middle.
    fill(0, 100, 600, 200, Block::STONE);
    for (int x = 200; x < 400; ++x)
        for (int y = 150; y < 200; ++y) world.tileAt(x, y).setBlockId(0);
    AshipGenerator pass(world);
    ChestFillGenerator chests(world);
    pass.chestFill = &chests;
    ASSERT_TRUE(pass.addRuin(300, 160));
    test::savePlanetMap(world, "ancient_ship.png", 270, 170, 60, 40, 8);
    // The drawing is 30 columns by 17 rows, centred on the column asked for and resting on row
    // 200. This gives 300 - 15 = 285 for the left edge and 183 for the top, with the last row at
    // 199.
    const int left = 285, top = 200 - 17;
    ASSERT_EQ(chests.chests().size(), 2u);
    for (auto* chest : chests.chests()) {
        ASSERT_TRUE(chest->items.front());
        EXPECT_EQ(chest->items.front()->item, Item::GOLD_BAR);
        EXPECT_EQ(chest->items.front()->count, AshipGenerator::GOLD_BARS);
    }
    // Chests are registered in the order they are stamped, so the first is the left one, drawn at
    // row 11, column 22, which is (307, 194) in the world.
    EXPECT_EQ(world.getTileEntity<ChestTileEntity>(left + 22, top + 11), chests.chests()[0]);
    EXPECT_EQ(idAt(left + 18, top), Block::WOOD->id) << "the mast's top";
    EXPECT_EQ(idAt(left + 20, top + 4), Block::LAMP->id);
    EXPECT_EQ(idAt(left + 8, top + 16), Block::WOOD->id) << "the keel just above the ground";
    int water = 0;
    for (int x = left; x < left + 30; ++x)
        for (int y = top; y < top + 17; ++y) water += world.tileAt(x, y).liquidId() == Liquids::WATER_ID;
    // This equals the number of '@' cells in the ship's block drawing, so a change to that drawing
    // changes this count.
    EXPECT_EQ(water, 98);
    // No second ship where water lies, nor where its rectangle would cut an earlier chest.
    world.setLiquid(250, 199, Liquids::WATER_ID);
    // A ship centred on 240 would cover columns 225 to 254, clear of the first one, which begins
    // at 285. The water at column 250 is therefore what refuses it.
    EXPECT_FALSE(pass.addRuin(240, 160));
    // The water has to go first, or the next refusal would not prove that the chest alone is
    // enough.
    world.tileAt(250, 199).setLiquidId(0);
    static_cast<BlockItem*>(Item::CHEST)->setItem(250, 199);
    EXPECT_FALSE(pass.addRuin(240, 160)) << "a chest under the far end of the hull";
}

TEST_F(BuriedStructuresTest, ARuinStandsOnLevelGroundWithItsCrystalOfLife) {
    fill(0, 100, 600, 200, Block::STONE);
    for (int x = 100; x < 500; ++x)
        for (int y = 180; y < 200; ++y) world.tileAt(x, y).setBlockId(0);
    MysticalRuinGenerator pass(world);
    ASSERT_TRUE(pass.addRuin(200, 185));
    test::savePlanetMap(world, "mystical_ruin.png", 190, 185, 30, 20, 10);
    // The ruin has 9 columns from x = 200, and its crystal is drawn in row 7, column 4. Row 7 lies
    // on the ground row 200, so the top row is 193. Column 4 is the middle one and stays put when
    // the ruin is mirrored.
    EXPECT_EQ(idAt(204, 200), Block::CRYSTAL_LIFE->id) << "the crystal in the floor row, on the ground row";
    EXPECT_EQ(idAt(204, 201), Block::CRYSTAL_LIFE_FOUNDATION->id);
    // The torch is drawn in row 4, column 6, which mirrors to column 8 - 6 = 2. Either side is
    // accepted, because the random source picks the direction.
    const bool mirrored = idAt(202, 197) == Block::TORCH->id;
    EXPECT_EQ(idAt(mirrored ? 202 : 206, 197), Block::TORCH->id);
    // The crystals would stand in columns 244 and 204, only 40 apart. At 320 the distance is 120,
    // and the ruin is built.
    EXPECT_FALSE(pass.addRuin(240, 185)) << "another crystal lies within 50 columns";
    EXPECT_TRUE(pass.addRuin(320, 185));
    // Uneven ground: a step under the ruin's right end.
    world.tileAt(430, 200).setBlockId(0);
    // The ruin would cover columns 422 to 430, so the missing ground tile lies under its very last
    // column. The nearest crystal, in column 324, is too far away to be the reason.
    EXPECT_FALSE(pass.addRuin(422, 185));
    // Something hard in the rows above.
    put(450, 195, Block::STONE);
    // Columns 445 to 453 stand on level ground, away from the step at 430, so the block at row 195
    // is the one obstacle.
    EXPECT_FALSE(pass.addRuin(445, 185));
}

}  // namespace
}  // namespace tessaly
