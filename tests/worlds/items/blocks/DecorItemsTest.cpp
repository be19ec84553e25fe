/*
 * Runs the decorative objects through placing, losing support and being mined, against a living
 * world with real catalogue items. A table-driven test covers what the family shares: refusal
 * without support, whole removal from any tile and one drop at the origin. The later tests take up
 * the kinds with rules of their own, such as garland programs, banners, stalactites, the ship, the
 * crystal and objects that stand on tables. They share the fixture's world, so leftovers have to
 * be cleared before drops are compared again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/GroundDrops.h"
#include "support/LivingWorldFixture.h"
#include "support/ScriptedRandom.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/TableItem.h"

namespace tessaly {
namespace {

// The cast to a reference throws std::bad_cast when the item is not a BlockItem, so a wrong
// catalogue row fails the test at once.
BlockItem& blockItem(Item* item) { return dynamic_cast<BlockItem&>(*item); }

// Objects go up with their origin at (O, O): walls behind the room and a stone floor under it.
class DecorItemsTest : public test::LivingWorldFixture {
public:
    static constexpr int O = 20;

    void walls(int x, int y, int w, int h) {
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) world.setWall(x + i, y + j, *Wall::STONE);
    }
    // The row starts at column O, so w has to match the width of the object it carries.
    void floorRow(int y, int w) {
        for (int i = 0; i < w; ++i) put(O + i, y, Block::STONE);
    }
    // Empties columns and rows O - 2 to O + 9, that is 18 to 29. That takes in the table's largest
    // objects and the floor below them: a four-high statue at row 20 stands on row 24.
    void clearRoom() {
        world.removeAllEntitiesOnGround();
        for (int x = O - 2; x < O + 10; ++x)
            for (int y = O - 2; y < O + 10; ++y) {
                world.removeBlock(x, y, world.blockAt(x, y));
                world.removeWall(x, y);
            }
    }
    std::vector<std::string> drops() const { return test::groundDrops(world); }
    static std::string at(const Item* item, int x, int y) { return test::dropAt(*item, x, y); }
};

// Every member of the family: placed where its support is, then mined at each of its tiles in
// turn, each time falling whole with one of itself at the origin.
TEST_F(DecorItemsTest, EachObjectIsPlacedAndRemovedWholeFromAnyOfItsTilesWithOneDrop) {
    struct Case {
        Item* item;
        int w, h;
        std::function<void(DecorItemsTest&, int, int)> support;
    };
    const auto onWalls = [](DecorItemsTest& t, int w, int h) { t.walls(O, O, w, h); };
    // The floor goes in row O + h, just below the object's last row: row 23 for a throne three
    // tiles high.
    const auto onFloor = [](DecorItemsTest& t, int w, int h) { t.floorRow(O + h, w); };
    const Case cases[] = {
        {Item::SMALL_PICTURES[0], 1, 1, onWalls},  {Item::MEDIUM_PICTURES[1], 2, 2, onWalls},
        {Item::BIG_PICTURES[0], 3, 2, onWalls},    {Item::CHALLENGE_PICTURES[2], 2, 3, onWalls},
        {Item::CHALLENGE_PICTURES[3], 4, 3, onWalls}, {Item::TVFORWALL, 2, 2, onWalls},
        {Item::POSTER_ROCKET, 1, 2, onWalls},      {Item::THRONE, 2, 3, onFloor},
        {Item::HERO_STATUE, 2, 4, onFloor},        {Item::ARMS_RACKS_FIRST, 2, 2, onFloor},
        {Item::ARMS_RACKS_SECOND, 2, 3, onFloor},  {Item::TECHNO_TV, 2, 2, onFloor},
        {Item::CHRISTMAS_TREE, 2, 3, onFloor},     {Item::BIG_CHRISTMAS_TREE, 2, 3, onFloor},
        {Item::BIG_BOUQUET_RANDOM, 1, 2, onFloor}, {Item::LIGHTHOUSE_LAMP, 3, 3, onFloor},
        {Item::BIG_CANDELSTICK, 1, 2, onFloor},    {Item::BOUQUET_ROSES, 1, 1, onFloor},
        {Item::AQUARIUM, 1, 1, onFloor},           {Item::BANNER_PURPLE, 1, 3, onWalls},
    };
    for (const Case& c : cases) {
        BlockItem& item = blockItem(c.item);
        // Packs both sizes into one number so a single check covers them, 2 by 3 giving 203; this
        // is unambiguous while heights stay below 100.
        EXPECT_EQ(item.width * 100 + item.height, c.w * 100 + c.h) << item.id;
        for (int tx = 0; tx < c.w; ++tx)
            for (int ty = 0; ty < c.h; ++ty) {
                clearRoom();
                // Asked while the room is still empty, so the refusal can only come from the
                // missing support, which is added next.
                EXPECT_FALSE(item.canPlace(O, O)) << item.id << " without support";
                c.support(*this, c.w, c.h);
                ASSERT_TRUE(item.canPlace(O, O)) << item.id;
                item.setItem(O, O);
                EXPECT_FALSE(item.canPlace(O, O)) << item.id << " over itself";
                // The data passed is that of the mined tile, not of the origin, since the tiles of
                // one object can hold different data, as a banner's rows do.
                item.removeItem(O + tx, O + ty, dataAt(O + tx, O + ty), true);
                EXPECT_TRUE(world.onlyEmptyBlocks(O, O, c.w, c.h)) << item.id << " mined at " << tx << "," << ty;
                EXPECT_EQ(drops(), std::vector<std::string>{at(c.item, O, O)}) << item.id << " mined at " << tx << "," << ty;
            }
    }
}

TEST_F(DecorItemsTest, PicturesComeDownWithAnyWallAndBigKindsShareOneListOfPictures) {
    // These pin catalogue rows to block ids, which do not simply follow the index: row 0 has 142
    // but row 4 has 162.
    EXPECT_EQ(blockItem(Item::CHALLENGE_PICTURES[0]).block->id, 142);
    EXPECT_EQ(blockItem(Item::CHALLENGE_PICTURES[4]).block->id, 162);
    EXPECT_EQ(blockItem(Item::BIG_PICTURES[1]).block->id, 63);
    BlockItem& medium = blockItem(Item::MEDIUM_PICTURES[0]);
    walls(O, O, 2, 2);
    medium.setItem(O, O);
    // Only the bottom right wall of four goes, yet the whole picture falls and its drop lies at
    // the top left.
    world.removeWall(O + 1, O + 1);
    EXPECT_TRUE(world.onlyEmptyBlocks(O, O, 2, 2));
    EXPECT_EQ(drops(), std::vector<std::string>{at(Item::MEDIUM_PICTURES[0], O, O)});
}

TEST_F(DecorItemsTest, AGarlandStepsThroughFourProgramsFromTheFirstFrame) {
    BlockItem& garland = blockItem(Item::GARLANDS);
    walls(O, O, 1, 1);
    ASSERT_TRUE(garland.canPlace(O, O));
    garland.setItem(O, O);
    EXPECT_TRUE(garland.interactive);
    // The program sits above the low five bits and the frame within them. Starting from frame 7
    // makes it visible that a use also resets the frame: the data goes 32, 64, 96 and then back to
    // 0.
    world.tileAt(O, O).setBlockData(7);  // program 0, frame 7
    for (int use = 1; use <= 4; ++use) {
        garland.interact(O, O, dataAt(O, O), nullptr);
        EXPECT_EQ(dataAt(O, O), (use % 4) << 5) << use;
    }
}

TEST_F(DecorItemsTest, ABannerHangsFromItsWallOrACeilingAndFallsWholeWhenBothGo) {
    BlockItem& banner = blockItem(Item::BANNER_RED);
    EXPECT_FALSE(banner.canPlace(O, O));
    put(O, O - 1, Block::STONE);
    ASSERT_TRUE(banner.canPlace(O, O)) << "under a hard, solid ceiling";
    banner.setItem(O, O);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(dataAt(O, O + r), r);
    // This stone is added above the ceiling to show that the fall does not spread upward.
    put(O, O - 2, Block::STONE);
    // Removing the ceiling through its own item also gets the banner below re-tested. The final
    // false keeps the stone from dropping, so the banner is the sole drop expected.
    blockItem(Item::STONE).removeItem(O, O - 1, 0, false);
    EXPECT_TRUE(world.onlyEmptyBlocks(O, O, 1, 3));
    EXPECT_EQ(drops(), std::vector<std::string>{at(Item::BANNER_RED, O, O)});
    EXPECT_EQ(idAt(O, O - 2), Block::STONE->id) << "what is above stays";
    // On a wall: the check on its lowest tile finds the top tile's wall gone.
    world.removeAllEntitiesOnGround();
    walls(O + 2, O, 1, 1);
    banner.setItem(O + 2, O);
    world.removeWall(O + 2, O);
    EXPECT_TRUE(world.onlyEmptyBlocks(O + 2, O, 1, 3));
    EXPECT_EQ(drops(), std::vector<std::string>{at(Item::BANNER_RED, O + 2, O)});
}

TEST_F(DecorItemsTest, AStalactiteVanishesWithItsCeilingAndNeverDropsAnything) {
    BlockItem& stalactite = blockItem(Item::STALACTITE);
    EXPECT_FALSE(stalactite.canPlace(O, O));
    put(O, O - 1, Block::STONE);
    ASSERT_TRUE(stalactite.canPlace(O, O));
    // A stalactite takes two tiles, so a block in the lower one must refuse it even under a good
    // ceiling.
    put(O, O + 1, Block::DIRT);
    EXPECT_FALSE(stalactite.canPlace(O, O)) << "no room for the tip";
    world.removeBlock(O, O + 1, Block::DIRT);
    stalactite.setItem(O, O);
    // The look is read back instead of assumed. It sits from bit 6 up with the part number below,
    // so a look of 2 gives 128 in the upper tile and 129 in the lower.
    const int look = dataAt(O, O) >> 6;
    EXPECT_EQ(dataAt(O + 0, O + 1), 1 | look << 6) << "both parts show one look";
    blockItem(Item::STONE).removeItem(O, O - 1, 0, false);
    EXPECT_TRUE(world.onlyEmptyBlocks(O, O, 1, 2));
    EXPECT_TRUE(drops().empty());
    put(O, O - 1, Block::STONE);
    stalactite.setItem(O, O);
    world.removeAllEntitiesOnGround();
    // Mined at its tip with drops asked for, it still leaves nothing.
    stalactite.removeItem(O, O + 1, dataAt(O, O + 1), true);
    EXPECT_TRUE(world.onlyEmptyBlocks(O, O, 1, 2));
    EXPECT_TRUE(drops().empty());
}

TEST_F(DecorItemsTest, ARightFacingTechnoTvKeepsItsFacingInItsColumnsAndFallsFromAnyTile) {
    BlockItem& tv = blockItem(Item::TECHNO_TV);
    EXPECT_EQ(tv.acceptedDirections, (std::vector<int>{Direction::LEFT, Direction::RIGHT}));
    EXPECT_EQ(tv.mask, (std::vector<int>{2, 1, 1, 1}));
    floorRow(O + 2, 2);
    tv.setItemDir(O, O, Direction::RIGHT);
    EXPECT_EQ(dataAt(O + 1, O + 1), 7);
    // Mined at the tile farthest from the origin, the set must still find its first tile one
    // column left and one row up.
    tv.removeItem(O + 1, O + 1, 7, true);
    EXPECT_TRUE(world.onlyEmptyBlocks(O, O, 2, 2));
    EXPECT_EQ(drops(), std::vector<std::string>{at(Item::TECHNO_TV, O, O)});
}

TEST_F(DecorItemsTest, TheShipStaysWholeAndTheCrystalIsNeverTakenThroughItsItem) {
    BlockItem& ship = blockItem(Item::SPACE_SHIP);
    // The dirt must survive the placing, which shows that setItem writes hull cells only and not
    // the full rectangle.
    put(O + 5, O, Block::DIRT);  // a cell the hull leaves out
    ship.setItem(O, O);
    int hull = 0;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) hull += world.hasBlock(O + c, O + r, *Block::SPACE_SHIP);
    // The rectangle has 6 * 5 = 30 cells, of which the hull fills 24.
    EXPECT_EQ(hull, 24);
    EXPECT_EQ(idAt(O + 5, O), Block::DIRT->id);
    // The column is in the low bits and the row is shifted up by four: column 3, row 2 gives 35.
    EXPECT_EQ(dataAt(O + 3, O + 2), 3 | 2 << 4);
    ship.removeItem(O + 2, O + 2, dataAt(O + 2, O + 2), true);
    // This is the hull's lowest row and no floor was laid under it, so an ordinary support test
    // would bring the ship down.
    ship.checkPlaced(O + 2, O + 4, dataAt(O + 2, O + 4));
    EXPECT_EQ(idAt(O + 2, O + 2), Block::SPACE_SHIP->id);
    EXPECT_TRUE(drops().empty());

    BlockItem& crystal = blockItem(Item::CRYSTAL_LIFE);
    EXPECT_FALSE(crystal.canPlace(O + 8, O));
    // Placing works although canPlace has just refused the same spot; the refusal binds only
    // callers that ask.
    crystal.setItem(O + 8, O);
    EXPECT_EQ(idAt(O + 8, O), Block::CRYSTAL_LIFE->id);
    EXPECT_EQ(idAt(O + 8, O + 1), Block::CRYSTAL_LIFE_FOUNDATION->id);
    // Two different blocks, the crystal and its foundation, lead back to the one item.
    EXPECT_EQ(Block::CRYSTAL_LIFE->item, &crystal);
    EXPECT_EQ(Block::CRYSTAL_LIFE_FOUNDATION->item, &crystal);
    crystal.removeItem(O + 8, O, 0, true);
    crystal.checkPlaced(O + 8, O + 1, 0);
    EXPECT_EQ(idAt(O + 8, O), Block::CRYSTAL_LIFE->id);
    EXPECT_TRUE(drops().empty());
}

TEST_F(DecorItemsTest, OnlyTheTableObjectsStandOnTables) {
    TableItem& table = dynamic_cast<TableItem&>(*Item::TABLE);
    table.setItem(O, O + 3);
    // The lamp is three tiles wide, so its last column, O + 2, needs this second table.
    table.setItem(O + 2, O + 3);
    struct Case {
        Item* item;
        int h;
        bool onTable;
    } cases[] = {{Item::AQUARIUM, 1, true},         {Item::BOUQUET_ROSES, 1, true}, {Item::CHRISTMAS_TREE, 3, true},
                 {Item::LIGHTHOUSE_LAMP, 3, true},  {Item::THRONE, 3, false},       {Item::HERO_STATUE, 4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(blockItem(c.item).canPlace(O, O + 3 - c.h), c.onTable) << c.item->id;
}

}  // namespace
}  // namespace tessaly
