/*
 * Exercises the base classes that decide what an object may stand on or hang from, using small
 * items made for each base. A table of cases places an item, re-tests it, takes its support away
 * and expects one drop at its origin. Other tests cover the grid's lower edge, removal from any
 * part, repeated removal, and objects that fall because the one beneath them went. Mining notifies
 * the neighbours, whereas replacing a block in place does not, and several tests depend on that
 * difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "worlds/items/blocks/SupportTestSupport.h"

namespace tessaly {
namespace {

class SupportBasesTest : public test::SupportFixture {
protected:
    void SetUp() override {
        SupportFixture::SetUp();
        // Both blocks are unstable, yet the water cases differ: the mushroom on hard ground is
        // refused, while the web on a wall is accepted.
        mushroom.unstable = true;
        web.unstable = true;
    }
    Block mushroom{248};
    Block candle{249};
    Block flower{250};
    Block web{251};
    Block bed{252};
    Block bouquet{253};
    Block picture{254};
    OnHardBlockItem onHard{1011, &mushroom};
    OnHardOrTableItem onHardOrTable{1012, &candle};
    // 240 is the one id this item accepts below it. An upper plate holds a mushroom but has
    // another id, so it does not hold the flower.
    test::OnStoneItem onStone{1013, &flower, 240};
    OnWallBlockItem onWall{1014, &web};
    // SizedObject sets the size and writes the part data, so the multi-tile bases can be tested
    // without a real game object. The sizes differ to cover a 3 by 2, a 2 by 1 and a 2 by 2
    // footprint.
    test::SizedObject<OnHardsBlockItem> onHards{1015, &bed, 3, 2};
    test::SizedObject<OnHardsOrTableItem> onHardsOrTable{1016, &bouquet, 2, 1};
    test::SizedObject<OnWallsBlockItem> onWalls{1017, &picture, 2, 2};
};

// Each base at (5, 5): what it is placed on, and when placeable, what is taken away for it to fall.
TEST_F(SupportBasesTest, EachBaseStandsOnItsSupportAndFallsWhenItGoes) {
    struct Case {
        std::string what;
        BlockItem* item;
        std::function<void()> arrange;
        bool placeable;
        // Left empty where placement is refused, since there is nothing to fall.
        std::function<void()> takeSupport = {};
    } cases[] = {
        {"on hard: stone", &onHard, [&] { world.setBlock(5, 6, stone); }, true, [&] { mine(5, 6); }},
        {"on hard: upper plate", &onHard, [&] { upperPlate(5, 6); }, true, [&] { mine(5, 6); }},
        {"on hard: lower plate", &onHard, [&] { lowerPlate(5, 6); }, false},
        {"on hard: table", &onHard, [&] { tableItem.setItem(5, 6); }, false},
        {"on hard: soft block", &onHard, [&] { world.setBlock(5, 6, dirt); }, false},
        {"on hard: unstable over water", &onHard, [&] { world.setBlock(5, 6, stone); world.setLiquid(5, 5, 1); }, false},
        {"on hard or table: stone", &onHardOrTable, [&] { world.setBlock(5, 6, stone); }, true, [&] { mine(5, 6); }},
        {"on hard or table: left half", &onHardOrTable, [&] { tableItem.setItem(5, 6); }, true, [&] { mine(6, 6); }},
        {"on hard or table: right half", &onHardOrTable, [&] { tableItem.setItem(4, 6); }, true, [&] { mine(4, 6); }},
        {"on hard or table: air", &onHardOrTable, [] {}, false},
        {"on allowed: stone", &onStone, [&] { world.setBlock(5, 6, stone); }, true, [&] { mine(5, 6); }},
        {"on allowed: upper plate", &onStone, [&] { upperPlate(5, 6); }, false},
        {"on wall: wall", &onWall, [&] { walls(5, 5, 1, 1); }, true, [&] { world.removeWall(5, 5); }},
        {"on wall: wall under water", &onWall, [&] { walls(5, 5, 1, 1); world.setLiquid(5, 5, 1); }, true,
         [&] { world.removeWall(5, 5); }},
        {"on wall: stone below only", &onWall, [&] { world.setBlock(5, 6, stone); }, false},
        {"on hards: full row", &onHards, [&] { stoneRow(5, 7, 3); }, true, [&] { mine(7, 7); }},
        {"on hards: row with a gap", &onHards, [&] { stoneRow(5, 7, 2); }, false},
        {"on hards: tables", &onHards, [&] { tableItem.setItem(5, 7); world.setBlock(7, 7, stone); }, false},
        {"on hards or table: stone row", &onHardsOrTable, [&] { stoneRow(5, 6, 2); }, true, [&] { mine(5, 6); }},
        {"on hards or table: two halves of two tables", &onHardsOrTable,
         [&] { tableItem.setItem(4, 6); tableItem.setItem(6, 6); }, true, [&] { mine(7, 6); }},
        {"on hards or table: table and stone mixed", &onHardsOrTable,
         [&] { tableItem.setItem(4, 6); world.setBlock(6, 6, stone); }, false},
        {"on walls: every tile", &onWalls, [&] { walls(5, 5, 2, 2); }, true, [&] { world.removeWall(6, 6); }},
        {"on walls: one wall missing", &onWalls, [&] { walls(5, 5, 2, 2); world.removeWall(5, 6); }, false},
        {"on walls: under water", &onWalls, [&] { walls(5, 5, 2, 2); world.setLiquid(5, 5, 1); }, true,
         [&] { world.removeWall(5, 5); }},
    };
    for (const auto& c : cases) {
        world.reset();
        c.arrange();
        ASSERT_EQ(c.item->canPlace(5, 5), c.placeable) << c.what;
        // Calling an empty std::function throws, so refused cases must stop before takeSupport is
        // reached.
        if (!c.placeable) continue;
        world.entitiesOnGround.clear();
        c.item->setItem(5, 5);
        // Re-tests the object while its support is still there. A base that dropped it regardless
        // would otherwise pass the rest of the case.
        c.item->checkPlaced(5, 5, world.tileAt(5, 5).blockData());
        EXPECT_TRUE(world.hasItem(5, 5, c.item)) << c.what << ": a supported object stays when re-tested";
        c.takeSupport();
        for (int dx = 0; dx < c.item->width; ++dx)
            for (int dy = 0; dy < c.item->height; ++dy)
                EXPECT_FALSE(world.hasItem(5 + dx, 5 + dy, c.item)) << c.what << ": tile " << dx << "," << dy;
        const auto lying = drops();
        // The mined support may lie among the drops too, so the object's own drop is counted
        // instead of comparing the whole list.
        EXPECT_EQ(std::count(lying.begin(), lying.end(), at(*c.item, 5, 5)), 1) << c.what << ": one drop at the origin";
    }
}

TEST_F(SupportBasesTest, AnObjectWhoseRowBelowLeavesTheGridIsRefused) {
    // Two tiles high, the bed would fill the last two rows and need ground at row tilesY, which is
    // outside the grid. The one-tile-high objects reach that row from tilesY - 1.
    EXPECT_FALSE(onHards.canPlace(5, world.tilesY - 2));
    EXPECT_FALSE(onHardsOrTable.canPlace(5, world.tilesY - 1));
    EXPECT_FALSE(onHard.canPlace(5, world.tilesY - 1));
    EXPECT_FALSE(onStone.canPlace(5, world.tilesY - 1));
}

TEST_F(SupportBasesTest, AMultiTileObjectGoesWholeFromAnyOfItsTilesWithOneDrop) {
    for (int dx = 0; dx < 3; ++dx)
        for (int dy = 0; dy < 2; ++dy) {
            world.reset();
            stoneRow(5, 7, 3);
            onHards.setItem(5, 5);
            // Data 0 makes this the origin tile of another bed, right beside the last column of
            // the first one at x = 7.
            world.setBlock(8, 5, bed, 0);  // a neighbour of the same block is not part of it
            mine(5 + dx, 5 + dy);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j) EXPECT_TRUE(world.hasEmptyBlock(5 + i, 5 + j));
            EXPECT_TRUE(world.hasBlock(8, 5, bed));
            // The drop is at (5, 5) whichever tile was mined, so the origin has to be worked out
            // from that tile's data. The stone row stays and adds no drops.
            EXPECT_EQ(drops(), std::vector<std::string>{at(onHards, 5, 5)}) << "mined at " << dx << "," << dy;
        }
}

TEST_F(SupportBasesTest, RemovingAnObjectAlreadyRemovedDropsNothingMore) {
    struct Case {
        std::string what;
        BlockItem* item;
        std::function<void()> place;
        int x, y;
    } cases[] = {
        {"one tile", &onHard, [&] { onHard.setItem(5, 5); }, 5, 5},
        {"multi-tile", &onHards, [&] { onHards.setItem(5, 5); }, 6, 6},
        {"table", &tableItem, [&] { tableItem.setItem(5, 5); }, 6, 5},
    };
    for (const auto& c : cases) {
        world.reset();
        c.place();
        // Saved before the first removal, because the emptied tile no longer holds the object's
        // data and the later calls must repeat the same arguments.
        const int data = world.tileAt(c.x, c.y).blockData();
        c.item->removeItem(c.x, c.y, data, true);
        c.item->removeItem(c.x, c.y, data, true);
        world.setBlock(c.x, c.y, stone);  // something else now holds the tile
        // The tile now belongs to stone, so the item has to see that its own block is gone and
        // neither clear the tile nor drop again.
        c.item->removeItem(c.x, c.y, data, true);
        EXPECT_EQ(drops().size(), 1u) << c.what;
        EXPECT_TRUE(world.hasBlock(c.x, c.y, stone)) << c.what;
    }
}

TEST_F(SupportBasesTest, ATableTakesWhatStandsOnItWhenMinedFromEitherTile) {
    for (int mined : {5, 6}) {
        world.reset();
        stoneRow(5, 6, 2);
        tableItem.setItem(5, 5);
        // The low bit tells the halves apart, 0 for the left and 1 for the right, so mining x = 6
        // leads back to the origin at x = 5.
        EXPECT_EQ(world.tileAt(5, 5).blockData() & 1, 0);
        EXPECT_EQ(world.tileAt(6, 5).blockData() & 1, 1);
        onHardsOrTable.setItem(5, 4);
        mine(mined, 5);
        EXPECT_TRUE(world.hasEmptyBlock(5, 5) && world.hasEmptyBlock(6, 5));
        EXPECT_TRUE(world.hasEmptyBlock(5, 4) && world.hasEmptyBlock(6, 4)) << "what stood on it falls";
        const auto lying = drops();
        EXPECT_EQ(lying, (std::vector<std::string>{at(tableItem, 5, 5), at(onHardsOrTable, 5, 4)})) << mined;
    }
}

// A hard object that stands on what is below it: a tower of them collapses from the bottom.
TEST_F(SupportBasesTest, ACollapseOfATallTowerCompletes) {
    Block brick{255};
    // Being hard lets each brick support the next one, and OnHardBlockItem makes each depend on
    // the one below.
    brick.hard = brick.solid = true;
    OnHardBlockItem brickItem(1018, &brick);
    constexpr int HEIGHT = 200;
    const int ground = 400;
    world.setBlock(10, ground, stone);
    // Built upwards from row 399 to row 200. Mining row 400 then starts a chain of 200 falls, each
    // taking away the support of the brick above.
    for (int i = 1; i <= HEIGHT; ++i) brickItem.setItem(10, ground - i);
    mine(10, ground);
    for (int i = 1; i <= HEIGHT; ++i) ASSERT_TRUE(world.hasEmptyBlock(10, ground - i)) << i;
    // 200 bricks and the mined ground stone make 201 drops.
    EXPECT_EQ(drops().size(), size_t(HEIGHT) + 1);
}

TEST_F(SupportBasesTest, AGroundChangedInPlaceNotifiesNobody) {
    world.setBlock(5, 6, stone);
    onStone.setItem(5, 5);
    world.setBlock(5, 6, dirt);  // replaced, not removed
    EXPECT_TRUE(world.hasItem(5, 5, &onStone));
    // Stone is put back without disturbing the flower, so that mining it drops stoneItem and this
    // time notifies the flower above.
    world.setBlock(5, 6, stone);
    mine(5, 6);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(onStone, 5, 5), at(stoneItem, 5, 6)}));
}

}  // namespace
}  // namespace tessaly
