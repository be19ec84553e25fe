// The surface structures stamped by their passes on small fixtures with a seeded random source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "support/ScriptedRandom.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/DestroyedHouseGenerator.h"
#include "worlds/generators/FlyingIslandsGenerator.h"
#include "worlds/generators/FriendlyHousesGenerator.h"
#include "worlds/generators/LightHouseGenerator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

// Runs whole passes on bare stone and looks for known tiles at fixed offsets from where the
// structure must stand. Those offsets are the rows and columns of the drawings, so moving a symbol
// in a drawing means changing the numbers here too.
class SurfaceStructuresTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        queue = &test::PassQueue::install(world);
    }
    // Takes a width and a height, not end positions: stone(180, 48, 20, 30) fills columns 180 to
    // 199 and rows 48 to 77.
    void stone(int x, int y, int w, int h) {
        for (int tx = x; tx < x + w; ++tx)
            for (int ty = y; ty < y + h; ++ty) put(tx, ty, Block::STONE);
    }
    // The tile entities of one kind, in list order.
    std::vector<TileEntity*> entities(int type) const {
        // The pointers are borrowed from the world's list, so they must not be used after the
        // world is reset.
        std::vector<TileEntity*> found;
        for (const auto& e : world.tilesEntities)
            if (e->type == type) found.push_back(e.get());
        return found;
    }

    test::ScriptedRandom seeded;
    // The tests go on using the queue after world.reset(), and its lists of taken columns are not
    // emptied by that reset; a test that repeats a pass has to clear them itself.
    test::PassQueue* queue = nullptr;
};

TEST_F(SurfaceStructuresTest, TheCatacombsStandCentredOnTheirMeasuredRunWithFreeAirAbove) {
    struct Case {
        const char* what;
        bool hill;
        int slabRow;
    };
    for (const Case& c : {Case{"a flat platform: the run in the candidate's own row", false, 48},
                          Case{"a hill on it: the run found three rows down sinks the tower", true, 51}}) {
        SCOPED_TRACE(c.what);
        world.reset();
        // An entry left from the first case would break the check for exactly one entry below and
        // could also rule out the only site.
        queue->bannedYBuildsCoord.clear();
        stone(180, c.hill ? 51 : 48, 20, 30);
        // The hill covers columns 190 to 195 and rows 48 to 50, which are exactly the cells
        // checked for stone beside the kiosk afterwards.
        if (c.hill) stone(190, 48, 6, 3);
        CatacombsGenerator pass(world);
        ChestFillGenerator fill(world);
        // Connected before generate(), so that the chest the pass places ends up in fill.chests().
        pass.chestFill = &fill;
        pass.generate();
        ASSERT_EQ(queue->bannedYBuildsCoord, std::vector<int>{184}) << "180 + 20 / 2 - 6";
        // The slab is row 5 of the drawing, so the drawing's top row lies five above it: 43 on the
        // flat platform, 46 with the hill.
        const int left = 184, top = c.slabRow - 5;
        EXPECT_FALSE(world.hasBlocks(left + 6, c.slabRow - 3, 6, 3, Block::STONE->id)) << "no hill beside the kiosk";
        EXPECT_TRUE(world.hasHardBlock(left, c.slabRow)) << "the slab lies in the run's row";
        // The drawing's 'H' cells, rows 4 to 18 of column 3.
        for (int r = 4; r <= 18; ++r) EXPECT_EQ(idAt(left + 3, top + r), Block::IRON_LADDER->id) << r;
        const auto gargoyles = entities(TileEntity::GARGOYLE_TYPE);
        ASSERT_EQ(gargoyles.size(), 1u);
        // Column 7, row 26 is the drawing's 'U' cell; the chest below is its 'C' at column 18, row
        // 27.
        EXPECT_EQ(gargoyles[0]->x, left + 7);
        EXPECT_EQ(gargoyles[0]->y, top + 26);
        ASSERT_EQ(fill.chests().size(), 1u);
        EXPECT_EQ(idAt(left + 18, top + 27), Block::CHEST->id);
        EXPECT_EQ(world.getTileEntity<ChestTileEntity>(left + 18, top + 27), fill.chests()[0]);
        const auto traps = entities(TileEntity::ARROW_TRAP_TYPE);
        ASSERT_EQ(traps.size(), 3u);
        for (TileEntity* t : traps) {
            // Row 17 holds the drawing's three '0' cells. The direction is kept twice, in the tile
            // entity and in the low two bits of the tile's data, and the two must agree.
            EXPECT_EQ(t->y, top + 17);
            EXPECT_EQ(static_cast<TrapTileEntity*>(t)->direction(), Direction::DOWN);
            EXPECT_EQ(dataAt(t->x, t->y) & 3, Direction::DOWN);
        }
    }
}

TEST_F(SurfaceStructuresTest, TheCatacombsGiveUpQuietlyWhereNoRunIsWideEnough) {
    // Thirteen columns are too few, while the twenty of the test above are enough. Unlike the
    // lighthouse and the village, this pass does not throw; it leaves no entry and no gargoyle.
    stone(180, 48, 13, 30);
    CatacombsGenerator pass(world);
    EXPECT_NO_THROW(pass.generate());
    EXPECT_TRUE(queue->bannedYBuildsCoord.empty());
    EXPECT_TRUE(entities(TileEntity::GARGOYLE_TYPE).empty());
}

TEST_F(SurfaceStructuresTest, TheLighthouseStandsAtTheEdgeTheCoinChoseWithItsPierOverTheWater) {
    struct Case {
        bool left;
        int tower, pierDeck, fence;  // the tower's left column, the pier's first deck column, the fence wall's
    };
    // The pier drawing is 23 columns wide and the tower 17. On the left the pier fills columns 0
    // to 22 and the tower starts at 23; on the right the tower covers 560 to 576 and the pier
    // starts at 577. The deck begins at pier column 12 on the left and, mirrored, at column 2 on
    // the right, hence 579. The fence is the tower's column next to the pier, 23 or 560 + 16 =
    // 576.
    for (const Case& c : {Case{true, 23, 12, 23}, Case{false, 560, 579, 576}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        world.reset();
        stone(0, 45, 600, 20);
        // Set before the pass is constructed, because the constructor already chooses its bindings
        // by it.
        queue->leftPerform = c.left;
        LightHouseGenerator pass(world);
        ChestFillGenerator fill(world);
        pass.chestFill = &fill;
        pass.generate();
        // Ground at row 45: the base rows 44 to 46, the tower's top row 9.
        const int y = 45;
        // With the top row at 9, a drawing row r lies at y - 36 + r. So the lamp in drawing row 6
        // is at y - 30, the chest in row 14 at y - 22, and the shop in row 33 at y - 3.
        EXPECT_EQ(idAt(c.tower + 8, y - 36), Block::TILEROOF->id) << "the roof's peak";
        EXPECT_EQ(idAt(c.tower + 7, y - 30), Block::LIGHTHOUSE_LAMP->id) << "the lamp in its room";
        EXPECT_EQ(idAt(c.tower + 5, y - 3), Block::SHOP->id) << "the shop at its foot";
        EXPECT_EQ(world.tileAt(c.fence, y - 1).wallId(), Wall::FENCE->id) << "the fence wall on the pier's side";
        // The tower's far side must have no fence, which would show up if both outer cells were
        // bound.
        EXPECT_NE(world.tileAt(c.left ? c.tower + 16 : c.tower, y - 1).wallId(), Wall::FENCE->id);
        ASSERT_EQ(fill.chests().size(), 1u);
        EXPECT_EQ(world.getTileEntity<ChestTileEntity>(c.tower + 9, y - 22), fill.chests()[0]);
        EXPECT_EQ(idAt(c.pierDeck, y), Block::WOOD->id) << "the deck level with the base";
        // The basin holds water sources at the edge, under the deck.
        const int edge = c.left ? 0 : 599;
        EXPECT_EQ(world.tileAt(edge, y + 5).liquidId(), Liquids::WATER_ID);
        EXPECT_EQ(world.tileAt(edge, y + 5).blockId(), 0);
        int water = 0;
        for (int x = c.left ? 0 : 577; x < (c.left ? 23 : 600); ++x)
            for (int ty = y; ty < y + 20; ++ty) water += world.tileAt(x, ty).liquidId() == Liquids::WATER_ID;
        // These are the counts of 'W' in the two water drawings, so every water cell was stamped
        // and none was added.
        EXPECT_EQ(water, c.left ? 177 : 178);
        EXPECT_FALSE(world.hasLiquids(c.left ? 600 - 40 : 0, 0, 40, 100)) << "nothing at the other edge";
    }
}

TEST_F(SurfaceStructuresTest, TheLighthouseFailsWhereItsColumnHasNoGround) {
    // The ground is there but begins at row 60, too deep for the pass, which fails with an error
    // instead of building lower down.
    stone(0, 60, 600, 20);
    queue->leftPerform = true;
    LightHouseGenerator pass(world);
    EXPECT_THROW(pass.generate(), GenerationError);
}

TEST_F(SurfaceStructuresTest, TheDestroyedHousesKeepAwayFromTheCatacombsAndEachOtherAndFromWater) {
    stone(0, 45, 600, 30);
    for (int x = 100; x < 250; ++x) world.setLiquid(x, 44, Liquids::WATER_ID);  // the left side lies under water
    queue->bannedYBuildsCoord = {400};                                            // the catacombs' tower
    DestroyedHouseGenerator pass(world);
    pass.generate();
    // Only house 1 adds an entry; house 2 has to be found by its crystal below.
    ASSERT_EQ(queue->bannedYBuildsCoord.size(), 2u);
    const int house1 = queue->bannedYBuildsCoord[1];
    // An entry is the candidate column less 6, so the candidates 350 to 499 give entries from 344
    // to 493.
    EXPECT_TRUE(house1 >= 350 - 6 && house1 <= 499 - 6) << house1;
    // Adding 6 recovers the candidate, and 430 is the tower's entry 400 plus 30. The candidate
    // must therefore lie below 370 or above 490.
    EXPECT_GT(std::abs(house1 + 6 - 430), 60) << "house 1's candidate outside the tower's window";
    int crystals = 0, crystalX = 0;
    // The crystal is two tiles high, so a tile counts only if the one above it is not crystal as
    // well; otherwise one crystal would be counted twice.
    for (int x = 0; x < 600; ++x)
        for (int y = 30; y < 60; ++y)
            if (idAt(x, y) == Block::CRYSTAL_LIFE->id && (y == 0 || idAt(x, y - 1) != Block::CRYSTAL_LIFE->id)) {
                ++crystals;
                crystalX = x;
            }
    ASSERT_EQ(crystals, 1) << "house 2 holds the crystal of life";
    // House 2 keeps the same distance from both earlier entries, the tower's and house 1's.
    for (int entry : {400, house1}) EXPECT_GT(std::abs(crystalX - (entry + 30)), 60) << entry;
    EXPECT_TRUE(crystalX >= 350 && crystalX <= 499) << "the water's side takes no house";
}

TEST_F(SurfaceStructuresTest, TheDestroyedHousesGiveUpWhenEverySiteIsWet) {
    stone(0, 45, 600, 30);
    // Water stands in the row directly above the ground in all columns, so both sides are ruled
    // out and the search ends in an error.
    for (int x = 0; x < 600; ++x) world.setLiquid(x, 44, Liquids::WATER_ID);
    DestroyedHouseGenerator pass(world);
    EXPECT_THROW(pass.generate(), GenerationError);
}

TEST_F(SurfaceStructuresTest, TheVillageBuildsBothHouseKindsFromTheEdgeOfItsHalf) {
    struct Case {
        bool left;
        int outer;                      // the outer house 1's left column
        int middleFrom, middleTo;       // where house 2 may start
        int innerFrom, innerTo;         // and the inner house 1
        int outerDoor, innerDoor;       // the door columns: the outer house opens towards the edge
    };
    // The second case mirrors the first in a world of 600 columns. Both kinds of house are 12
    // wide, so a left column c becomes 588 - c: 14 gives 574, 33 to 40 gives 548 to 555, and 52 to
    // 66 gives 522 to 536. Door columns mirror inside the house as 11 - c, so 1 and 10 change
    // places.
    for (const Case& c : {Case{false, 14, 33, 40, 52, 66, 1, 10}, Case{true, 574, 548, 555, 522, 536, 10, 1}}) {
        SCOPED_TRACE(c.left ? "village on the right" : "village on the left");
        world.reset();
        stone(0, 50, 600, 40);
        queue->leftPerform = c.left;
        FriendlyHousesGenerator pass(world);
        ChestFillGenerator fill(world);
        pass.chestFill = &fill;
        pass.generate();
        const int y = 50;
        // Each house 1 has its door in the lower storey; house 2 its cellar chest ten rows down.
        const auto doorAt = [&](int x) { return world.hasItem(x, y - 2, static_cast<BlockItem*>(Item::WOOD_DOOR)); };
        EXPECT_TRUE(doorAt(c.outer + c.outerDoor)) << "outer door";
        // The pass picks these two columns at random within their ranges, so both are searched
        // for, and -1 means not found.
        int middle = -1, inner = -1;
        // House 2's chest is at row 20, column 8 of its drawing, whose top row lies at y - 11.
        for (int x = c.middleFrom; x <= c.middleTo; ++x)
            if (idAt(x + 8, y + 9) == Block::CHEST->id) middle = x;
        // Chest and door must fit the same left column; the door also tells which way the house
        // faces.
        for (int x = c.innerFrom; x <= c.innerTo; ++x)
            if (idAt(x + 2, y - 10) == Block::CHEST->id && doorAt(x + c.innerDoor)) inner = x;
        EXPECT_NE(middle, -1) << "house 2 with its cellar chest";
        EXPECT_NE(inner, -1) << "the inner house 1, opening towards the middle";
        // One chest from each of the three houses.
        EXPECT_EQ(fill.chests().size(), 3u);
        EXPECT_EQ(entities(TileEntity::GNOME_WARRIOR_TYPE).size(), 4u);
        EXPECT_EQ(entities(TileEntity::GNOME_MINER_TYPE).size(), 2u);
        EXPECT_EQ(entities(TileEntity::GNOME_ALCHEMIST_TYPE).size(), 1u);
        EXPECT_EQ(entities(TileEntity::GNOME_TYPE).size(), 1u);
        // The picture is chosen at random, so the tiles of every medium picture are added up: two
        // houses with 2 x 2 tiles each make 8.
        int pictureTiles = 0;
        for (Item* p : Item::MEDIUM_PICTURES)
            for (int x = 0; x < 600; ++x)
                for (int ty = y - 14; ty < y; ++ty) pictureTiles += world.hasItem(x, ty, static_cast<BlockItem*>(p));
        EXPECT_EQ(pictureTiles, 8) << "a random picture of two by two in each house 1";
        pass.reset();
        // 14 is also the number of columns left free between the world's edge and the outer house:
        // columns 0 to 13 on the left, 586 to 599 on the right.
        EXPECT_EQ(pass.DeltaHouse, 14);
    }
}

TEST_F(SurfaceStructuresTest, TheVillageFailsWhereItsHalfHasTooFewCandidates) {
    // Forty columns hold the outer house at 14 to 25 but end well before the inner house's
    // earliest column, 52.
    stone(0, 50, 40, 40);  // ground only in the first forty columns of the left half
    queue->leftPerform = false;
    FriendlyHousesGenerator pass(world);
    EXPECT_THROW(pass.generate(), GenerationError);
}

TEST_F(SurfaceStructuresTest, TheSkyIslandsKeepApartWithGoldChestsAndTheGolemsThreePoints) {
    // The positions are random, so the rules are tried on twenty layouts.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        world.reset();
        // The reset does not empty this list. Old entries would make the size check fail and would
        // take up room the new islands need.
        queue->bannedYIslandsCoord.clear();
        FlyingIslandsGenerator pass(world);
        ChestFillGenerator fill(world);
        pass.chestFill = &fill;
        pass.generate();
        const auto& islands = queue->bannedYIslandsCoord;
        ASSERT_EQ(islands.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(islands[i] >= 50 && islands[i] <= 500) << islands[i];
            // Each island is compared with those placed before it, whose entries are shifted by
            // 30. After one at 200 the next must lie below 170 or above 290, which keeps even the
            // widest drawing, 32 columns, from overlapping.
            for (size_t j = 0; j < i; ++j) EXPECT_GT(std::abs(islands[i] - (islands[j] + 30)), 60) << i << " near " << j;
        }
        const auto golems = entities(TileEntity::STONE_GOLEM_TYPE);
        ASSERT_EQ(golems.size(), 1u) << "one spawner";
        // A single golem spawner is shared by the three islands, and each adds one point to it.
        EXPECT_EQ(static_cast<UMobTileEntity*>(golems[0])->_pointsForSpawn.size(), 3u) << "a point on each island";
        const auto chests = fill.chests();
        ASSERT_EQ(chests.size(), 3u);
        // In the order of the chests, so the first must hold the hood, the second the jacket and
        // the third the trousers.
        const Item* garments[] = {Item::HOOD, Item::TRADER_JACKET, Item::TRADER_PANTS};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(world.blockAt(chests[i]->x, chests[i]->y), Block::CHEST_GOLD);
            // Fatal, because the next lines dereference both slots.
            ASSERT_TRUE(chests[i]->items[0] && chests[i]->items[1]);
            EXPECT_EQ(chests[i]->items[0]->item, Item::GOLD_BAR);
            EXPECT_EQ(chests[i]->items[0]->count, 5);
            EXPECT_EQ(chests[i]->items[1]->item, garments[i]);
        }
        // Tests the rows just outside the islands' band, 0 to 4 above and 35 and 36 below, over
        // the whole width. The assertion is fatal so that one misplaced island does not report
        // hundreds of tiles.
        for (int x = 0; x < 600; ++x)
            for (int y : {0, 1, 2, 3, 4, 35, 36}) ASSERT_EQ(idAt(x, y), 0) << "the islands lie in rows 5 to 34";
    }
}

}  // namespace
}  // namespace tessaly
