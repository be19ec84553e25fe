/*
 * Checks objects that bring something along when placed: homes and a guard with their keepers, a
 * statue with its panel, a web with its nest, and eggs with a slug inside. Each test places an
 * object through its item, compares the tile data and tile entities, then mines a tile or takes
 * away a support and checks what is gone and what dropped. Drops pile up in the world during a
 * test, so expected lists include earlier ones unless the test clears them. Random choices that
 * the expectations depend on are scripted, so the data can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/entities/mobs/FireBlobEntity.h"
#include "support/ScriptedRandom.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class HomeItemsTest : public test::HomeObjectsFixture {
protected:
    // The tile entities as "type@x,y", in list order.
    std::vector<std::string> tileEntities() const {
        std::vector<std::string> out;
        for (const auto& e : world.tilesEntities)
            out.push_back(std::to_string(e->type) + "@" + std::to_string(e->x) + "," + std::to_string(e->y));
        return out;
    }
    // Builds an expectation in the same form as tileEntities(), so whole lists compare as text and
    // a failure prints the kind and place of an extra or missing entity.
    static std::string entity(int type, int x, int y) {
        return std::to_string(type) + "@" + std::to_string(x) + "," + std::to_string(y);
    }
};

// Every object that keeps a creature makes its keeper where the keeper measures from, and takes
// exactly that keeper away with it, whichever of its tiles is mined.
TEST_F(HomeItemsTest, EachKeeperObjectMakesItsTileEntityAndTakesItAwayFromAnyTile) {
    // The guard's tile entity belongs to its bottom-left tile, hence dy 1; the three homes use
    // their top-left tile.
    struct Case {
        Item* item;
        int w, h;
        int type;  // the kind the object makes
        int dx, dy;  // where, from the object's top-left tile
    } cases[] = {
        {Item::SURINOT_HOME, 2, 1, TileEntity::PET_SURINOT_TYPE, 0, 0},
        {Item::BLUETAIL_HOME, 2, 1, TileEntity::PET_BLUETAIL_TYPE, 0, 0},
        {Item::PURPLE_HOME, 2, 1, TileEntity::PET_PURPLE_TYPE, 0, 0},
        {Item::MECHANICAL_GUARD, 2, 2, TileEntity::MECHANICAL_GUARD_TYPE, 0, 1},
    };
    int ox = 30;
    for (const Case& c : cases) {
        ox += 10;
        auto& item = blockItem(c.item);
        const std::string what = "item " + std::to_string(c.item->id);
        EXPECT_EQ(item.maxStackSize, 1) << what;
        // Packs both sizes into one number, so a 2 by 1 home compares as 21 and the 2 by 2 guard
        // as 22.
        EXPECT_EQ(item.width * 10 + item.height, c.w * 10 + c.h) << what;
        EXPECT_EQ(item.mask, std::vector<int>(size_t(c.w * c.h), 1)) << what;
        for (int mx = 0; mx < c.w; ++mx) {
            for (int my = 0; my < c.h; ++my) {
                // The same spot is used again for each mined tile, so the last pass's drop must go
                // or the single-drop check below would fail.
                world.entitiesOnGround.clear();
                ground(ox, 40 + c.h, c.w);
                ASSERT_TRUE(item.canPlace(ox, 40)) << what;
                item.setItem(ox, 40);
                // Comparing the whole list also proves that nothing was left behind by the
                // previous pass.
                EXPECT_EQ(tileEntities(), std::vector<std::string>{entity(c.type, ox + c.dx, 40 + c.dy)}) << what;
                EXPECT_NE(world.getTileEntity(ox + c.dx, 40 + c.dy, c.type), nullptr) << what;
                // The last tile holds its column in the low bits and its row from bit 2 up: 1 for
                // a 2 by 1 home, 1 | 1 << 2 = 5 for the guard.
                EXPECT_EQ(dataOf(ox, 40, c.w, c.h).back(), (c.w - 1) | (c.h - 1) << 2) << what;
                mine(ox + mx, 40 + my);
                EXPECT_TRUE(tileEntities().empty()) << what << " mined at part " << mx << "," << my;
                // An emptied tile reads as -1, which keeps it apart from part 0 of an object.
                EXPECT_EQ(dataOf(ox, 40, c.w, c.h), std::vector<int>(size_t(c.w * c.h), -1)) << what;
                EXPECT_EQ(drops(), std::vector<std::string>{at(*c.item, ox, 40)}) << what;
            }
        }
    }
}

TEST_F(HomeItemsTest, AHomeFallsWithItsSupportAndItsKeeperGoesWithIt) {
    auto& home = blockItem(Item::BLUETAIL_HOME);
    ground(10, 21, 2);
    home.setItem(10, 20);
    // One of the two ground tiles goes and the other stays: a home needs support under its whole
    // width.
    world.removeBlock(11, 21, Block::STONE);
    BlockItem::notifyNearestBlocks(11, 21);
    EXPECT_EQ(world.blockAt(10, 20), nullptr);
    EXPECT_TRUE(world.tilesEntities.empty());
    EXPECT_EQ(drops(), std::vector<std::string>{at(*Item::BLUETAIL_HOME, 10, 20)});
}

TEST_F(HomeItemsTest, TheChickenHouseFacesEitherWayAndKeepsOneOfTwoChickenHomesOutsideItself) {
    auto& house = blockItem(Item::CHICKEN_HOUSE);
    EXPECT_TRUE(house.hasDirection);
    EXPECT_EQ(house.acceptedDirections, (std::vector<int>{Direction::LEFT, Direction::RIGHT}));
    EXPECT_EQ(house.mask, (std::vector<int>{2, 1, 1, 1}));
    ground(30, 32, 2);
    {
        // The scripted draw picks the chicken kind, 0 for the first and 1 for the white one; it
        // lives in its own block so that it covers this placement alone.
        test::ScriptedRandom draws{0};
        house.setItem(30, 30);  // left, and the first of the two kinds
    }
    // Column in bit 0, facing right in bit 1, row in bit 2. The bottom-right tile is 1 | 4 = 5
    // facing left and 1 | 2 | 4 = 7 facing right.
    EXPECT_EQ(dataOf(30, 30, 2, 2), (std::vector<int>{0, 1, 4, 5}));
    // The chicken home stands one tile up and left of the house's origin at 30,30.
    EXPECT_NE(world.getTileEntity<NpcChickenTileEntity>(29, 29), nullptr);
    mine(31, 31);
    EXPECT_TRUE(world.tilesEntities.empty());

    {
        test::ScriptedRandom draws{1};
        house.setItemDir(30, 30, Direction::RIGHT);
    }
    EXPECT_EQ(dataOf(30, 30, 2, 2), (std::vector<int>{2, 3, 6, 7}));
    EXPECT_NE(world.getTileEntity<NpcChickenWhiteTileEntity>(29, 29), nullptr);
    // A marker hung where the chicken home stands keeps its own tile entity through the house's removal.
    world.addTileEntity(29, 29, std::make_unique<MarkerTileEntity>());
    mine(31, 30);  // the right tile finds the same origin
    EXPECT_EQ(tileEntities(), std::vector<std::string>{entity(TileEntity::MARKER_TYPE, 29, 29)});
    EXPECT_EQ(dataOf(30, 30, 2, 2), std::vector<int>(4, -1));
    // Two houses are listed because the drop from the first removal is still lying there.
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::CHICKEN_HOUSE, 30, 30), at(*Item::CHICKEN_HOUSE, 30, 30)}));

    // It falls with its support, taking its home.
    house.setItemDir(30, 30, Direction::RIGHT);
    world.removeBlock(30, 32, Block::STONE);
    BlockItem::notifyNearestBlocks(30, 32);
    EXPECT_EQ(world.blockAt(30, 30), nullptr);
    EXPECT_EQ(tileEntities(), std::vector<std::string>{entity(TileEntity::MARKER_TYPE, 29, 29)});
}

TEST_F(HomeItemsTest, TheStatueHasAPanelOfItsOwnAndDropsNothing) {
    auto& statue = blockItem<GargoyleItem>(Item::GARGOYLE);
    EXPECT_TRUE(statue.interactive);
    statue.setItem(10, 10);
    statue.setItem(20, 10);
    auto* first = world.getTileEntity<RobotPanelTileEntity>(10, 10);
    auto* second = world.getTileEntity<RobotPanelTileEntity>(20, 10);
    ASSERT_TRUE(first && second);
    // The bottom-right tile must lead back to the origin at 10,10, and the other statue's centre
    // tile to its own panel at 20,10.
    EXPECT_EQ(statue.getInteractData(12, 12, data(12, 12), &player).tileEntity, first);
    EXPECT_EQ(statue.getInteractData(21, 11, data(21, 11), &player).tileEntity, second);
    std::vector<bool> pedestal;
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) pedestal.push_back(GargoyleItem::isGargoylePedestal(data(10 + dx, 10 + dy)));
    // Read row by row, the one true entry is index 7, the middle of the bottom row.
    EXPECT_EQ(pedestal, (std::vector<bool>{false, false, false, false, false, false, false, true, false}));

    // A stack in the panel shows that its contents spill at the statue's origin, although another
    // tile is mined.
    first->items[0] = stack(Item::GOLD_BAR, 3);
    mine(12, 11);
    EXPECT_EQ(dataOf(10, 10, 3, 3), std::vector<int>(9, -1));
    EXPECT_EQ(world.getTileEntity<RobotPanelTileEntity>(10, 10), nullptr);
    EXPECT_EQ(drops(), std::vector<std::string>{at(*Item::GOLD_BAR, 10, 10, 3)});  // the panel's stack alone
    EXPECT_NE(world.getTileEntity<RobotPanelTileEntity>(20, 10), nullptr);

    // A statue whose record of its panel is missing gives no panel, without failing.
    world.removeTileEntity(20, 10, RobotPanelTileEntity::TYPE);
    EXPECT_EQ(statue.getInteractData(20, 10, data(20, 10), &player).tileEntity, nullptr);
}

TEST_F(HomeItemsTest, TheBigWebWritesFourByFourWithItsNestAndDropsNothing) {
    auto& web = blockItem(Item::BIG_WEB);
    web.setItem(50, 50);
    // Data is row * 4 + column, so the tile mined below at column 3, row 2 holds 11 and must still
    // find the nest at the origin.
    EXPECT_EQ(dataOf(50, 50, 4, 4), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_NE(world.getTileEntity<SpiderNestTileEntity>(50, 50), nullptr);
    mine(53, 52);
    EXPECT_EQ(dataOf(50, 50, 4, 4), std::vector<int>(16, -1));
    EXPECT_TRUE(world.tilesEntities.empty());
    EXPECT_TRUE(drops().empty());
}

TEST_F(HomeItemsTest, TotemsStackOnSolidBlocksAndFallFromTheBottomUp) {
    auto& totem = blockItem(Item::TOTEMS[0]);
    EXPECT_EQ(totem.maxStackSize, 10);
    ground(5, 20, 1);
    EXPECT_FALSE(totem.canPlace(5, world.tilesY - 1)) << "the last row";
    EXPECT_FALSE(totem.canPlace(6, 19)) << "nothing under it";
    world.setBlock(7, 20, *Block::TORCH);
    EXPECT_FALSE(totem.canPlace(7, 19)) << "a block that is not solid";
    ASSERT_TRUE(totem.canPlace(5, 19));
    totem.setItem(5, 19);
    ASSERT_TRUE(blockItem(Item::TOTEMS[1]).canPlace(5, 18));
    blockItem(Item::TOTEMS[1]).setItem(5, 18);
    blockItem(Item::TOTEMS[2]).setItem(5, 17);
    // Mining the bottom totem takes away the support of the one above, and so on up, which gives
    // the order of the drops below.
    mine(5, 19);
    EXPECT_EQ(dataOf(5, 17, 1, 3), std::vector<int>(3, -1));
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::TOTEMS[0], 5, 19), at(*Item::TOTEMS[1], 5, 18),
                                                 at(*Item::TOTEMS[2], 5, 17)}));
}

TEST_F(HomeItemsTest, SlugEggsStandOrHangAndReleaseTheirSlugOnlyInPlay) {
    auto& eggs = blockItem<SlugEggsItem>(Item::SLUG_EGGS);
    ground(10, 11, 1);
    world.setBlock(12, 9, *Block::STONE);
    ground(14, 11, 1);
    world.setBlock(14, 9, *Block::STONE);
    EXPECT_FALSE(eggs.canPlace(16, 10));
    eggs.setItem(16, 10);
    EXPECT_EQ(world.blockAt(16, 10), nullptr) << "no support, nothing written";
    {
        // One draw for each clutch, in order of placement. A draw of 0 sets the picture bit to 1
        // and a draw of 1 leaves it 0.
        test::ScriptedRandom draws{0, 1, 0};
        eggs.setItem(10, 10);
        eggs.setItem(12, 10);
        eggs.setItem(14, 10);
    }
    // The picture is bit 0 and the support sits above it, 2 for standing and 1 for hanging, so
    // standing eggs read 5 and the hanging ones 2.
    EXPECT_EQ(data(10, 10), 1 | 2 << 1) << "standing, first picture";
    EXPECT_EQ(data(12, 10), 0 | 1 << 1) << "hanging, second picture";
    EXPECT_EQ(data(14, 10), 1 | 2 << 1) << "both supports: standing";

    // Hanging eggs whose support goes fall with their item.
    world.removeBlock(12, 9, Block::STONE);
    BlockItem::notifyNearestBlocks(12, 9);
    EXPECT_EQ(world.blockAt(12, 10), nullptr);
    EXPECT_EQ(drops(), std::vector<std::string>{at(*Item::SLUG_EGGS, 12, 10)});

    // While the world is being made the slug stays inside and the eggs drop as eggs.
    SlugEggsItem::addSlugInEggs(10, 10);
    mine(10, 10);
    // One drop from the hanging eggs above and one from these.
    EXPECT_EQ(drops().size(), 2u);
    EXPECT_EQ(world.creatures.size(), 0u);

    // From here the game counts as in play, so mining the same kind of eggs releases the slug
    // instead of dropping an item.
    game.runned = true;
    SlugEggsItem::addSlugInEggs(14, 10);
    mine(14, 10);
    EXPECT_EQ(world.blockAt(14, 10), nullptr);
    EXPECT_EQ(drops().size(), 2u) << "nothing more dropped";
    ASSERT_EQ(world.creatures.size(), 1u);
    auto* blob = dynamic_cast<FireBlobEntity*>(world.creatures[0].get());
    ASSERT_NE(blob, nullptr);
    // Positions are in pixels, 32 to a tile: the slug appears at the corner of the eggs' tile,
    // 448,320.
    EXPECT_EQ(blob->position.x, 14 * 32);
    EXPECT_EQ(blob->position.y, 10 * 32);
}

TEST_F(HomeItemsTest, TheSlugColumnSpansBetweenHardBlocksAndGoesWhole) {
    auto& column = blockItem<SlugColumnItem>(Item::SLUG_COLUMN);
    world.setBlock(20, 9, *Block::STONE);
    world.setBlock(20, 14, *Block::STONE);
    world.setBlock(22, 9, *Block::STONE);
    world.setBlock(22, 18, *Block::STONE);  // eight rows down: too far
    world.setBlock(24, 14, *Block::STONE);  // nothing above
    EXPECT_TRUE(column.canPlace(20, 10));
    EXPECT_FALSE(column.canPlace(22, 10));
    EXPECT_FALSE(column.canPlace(24, 10));
    // Placing checks the span again itself, so a column that does not fit writes nothing even when
    // canPlace is skipped.
    column.setItem(22, 10);
    EXPECT_EQ(world.blockAt(22, 10), nullptr);
    {
        test::ScriptedRandom draws{1};
        column.setItem(20, 10);
    }
    // The row counted from the top is stored in steps of 8, so the four tiles read 68, 76, 84 and
    // 92; the 4 and the 64 are the same in each.
    EXPECT_EQ(dataOf(20, 10, 1, 4), (std::vector<int>{4 | 64, 4 | 8 | 64, 4 | 16 | 64, 4 | 24 | 64}));
    EXPECT_EQ(world.blockAt(20, 14), Block::STONE);
    // Mined in the middle, the column must clear both upwards and downwards and stop at the stones
    // that hold it.
    mine(20, 12);
    EXPECT_EQ(dataOf(20, 10, 1, 4), std::vector<int>(4, -1));
    EXPECT_EQ(world.blockAt(20, 9), Block::STONE);
    EXPECT_EQ(world.blockAt(20, 14), Block::STONE);
    EXPECT_TRUE(drops().empty());
}

}  // namespace
}  // namespace tessaly
