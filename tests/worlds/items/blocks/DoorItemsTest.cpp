#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

// A wooden door at (20, 30)-(20, 31) under stone at row 29 and on stone at row 32, in a world
// with the player standing about.
class DoorItemsTest : public test::HomeObjectsFixture {
protected:
    void SetUp() override {
        HomeObjectsFixture::SetUp();
        for (int x = 17; x < 24; ++x) {
            world.setBlock(x, 29, *Block::STONE);
            world.setBlock(x, 32, *Block::STONE);
        }
        world.addCreature(&player);
    }
    void TearDown() override {
        world.removeCreature(&player);
        HomeObjectsFixture::TearDown();
    }
    void use(int x, int y, CreatureEntity* who) {
        auto* item = world.blockAt(x, y)->item;
        item->interact(x, y, data(x, y), who);
    }
    void standAt(double px, double py, int direction) {
        player.setPosition(px, py);
        player.direction = direction;
    }
    std::vector<int> row(int x, int y, int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(world.blockAt(x + i, y) ? data(x + i, y) : -1);
        return out;
    }
    BlockItem& door() { return blockItem(Item::WOOD_DOOR); }
};

TEST_F(DoorItemsTest, ADoorOpensToTheSideTheCreatureFacesAndClosesFromAnyTile) {
    EXPECT_EQ(door().block, nullptr);
    ASSERT_TRUE(door().canPlace(20, 30));
    door().setItem(20, 30);
    EXPECT_EQ(row(20, 30, 1), std::vector<int>{0});
    EXPECT_EQ(row(20, 31, 1), std::vector<int>{4});
    EXPECT_TRUE(world.hasHardBlock(20, 30));

    // Facing left, standing in the very column the leaf swings into.
    standAt(19 * 32.0, 30 * 32.0, CreatureEntity::LEFT_DIRECTION);
    use(20, 31, &player);
    EXPECT_EQ(row(19, 30, 2), (std::vector<int>{16, 17}));
    EXPECT_EQ(row(19, 31, 2), (std::vector<int>{20, 21}));
    EXPECT_FALSE(world.hasHardBlock(20, 30));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{19, 30}, {19, 31}, {20, 30}, {20, 31}}) {
        EXPECT_TRUE(door().canInteract(x, y, data(x, y), &player));
    }
    use(19, 30, &player);  // the leaf's top closes it
    EXPECT_EQ(world.blockAt(19, 30), nullptr);
    EXPECT_EQ(world.blockAt(20, 30), Block::CLOSED_WOOD_DOOR);

    standAt(10 * 32.0, 30 * 32.0, CreatureEntity::RIGHT_DIRECTION);
    use(20, 30, &player);
    EXPECT_EQ(row(20, 30, 2), (std::vector<int>{48, 49}));
    EXPECT_EQ(row(20, 31, 2), (std::vector<int>{52, 53}));

    // Mining any tile of an open door takes all four and drops one door at the hinge's top.
    mine(21, 31);
    EXPECT_TRUE(world.onlyEmptyBlocks(20, 30, 2, 2));
    EXPECT_EQ(drops(), std::vector<std::string>{at(door(), 20, 30)});
}

TEST_F(DoorItemsTest, ABlockedSideSendsTheLeafToTheOtherAndUnstableThingsGiveWay) {
    door().setItem(20, 30);
    world.setBlock(19, 31, *Block::STONE);
    standAt(10 * 32.0, 30 * 32.0, CreatureEntity::LEFT_DIRECTION);
    use(20, 30, &player);
    EXPECT_EQ(world.blockAt(21, 30), Block::OPENED_WOOD_DOOR);  // opened to the right instead
    use(20, 30, &player);

    world.setBlock(21, 30, *Block::STONE);
    EXPECT_FALSE(door().canInteract(20, 30, 0, &player));
    use(20, 30, &player);  // gnomes call it straight: still nothing
    EXPECT_EQ(world.blockAt(20, 30), Block::CLOSED_WOOD_DOOR);

    // A torch and a flower in the leaf's column are swept aside with their drops.
    world.removeBlock(21, 30, Block::STONE);
    blockItem(Item::TORCH).setItemDir(21, 30, Direction::LEFT);
    world.setBlock(21, 31, *Block::ROSE);
    const size_t before = world.entitiesOnGround.size();
    standAt(10 * 32.0, 30 * 32.0, CreatureEntity::RIGHT_DIRECTION);
    use(20, 30, &player);
    EXPECT_EQ(world.blockAt(21, 30), Block::OPENED_WOOD_DOOR);
    EXPECT_EQ(world.blockAt(21, 31), Block::OPENED_WOOD_DOOR);
    EXPECT_EQ(world.entitiesOnGround.size(), before + 2);
}

TEST_F(DoorItemsTest, TheHingeNeedsItsSupportsTheLeafNone) {
    door().setItem(20, 30);
    standAt(10 * 32.0, 30 * 32.0, CreatureEntity::RIGHT_DIRECTION);
    use(20, 30, &player);
    world.removeBlock(21, 32, Block::STONE);
    BlockItem::notifyNearestBlocks(21, 32);
    EXPECT_EQ(world.blockAt(21, 31), Block::OPENED_WOOD_DOOR);
    world.removeBlock(20, 32, Block::STONE);
    BlockItem::notifyNearestBlocks(20, 32);
    EXPECT_TRUE(world.onlyEmptyBlocks(20, 30, 2, 2));
    EXPECT_EQ(drops(), std::vector<std::string>{at(door(), 20, 30)});

    // At the grid's edge the side outside counts as blocked.
    for (int y : {29, 32}) world.setBlock(0, y, *Block::STONE);
    door().setItem(0, 30);
    standAt(5 * 32.0, 30 * 32.0, CreatureEntity::LEFT_DIRECTION);
    use(0, 30, &player);
    EXPECT_EQ(world.blockAt(1, 30), Block::OPENED_WOOD_DOOR);
}

// Closing never is refused: a creature standing in the hinge column is moved out of it.
TEST_F(DoorItemsTest, ADoorClosedOnTheFiguresInItsHingeMovesThemOut) {
    door().setItem(20, 30);
    standAt(10 * 32.0, 30 * 32.0, CreatureEntity::RIGHT_DIRECTION);
    use(20, 30, &player);
    standAt(20 * 32.0 + 10, 31 * 32.0 - player.height + 32, CreatureEntity::RIGHT_DIRECTION);
    use(21, 30, &player);
    EXPECT_EQ(world.blockAt(20, 30), Block::CLOSED_WOOD_DOOR);
    const double right = player.position.x + player.width;
    EXPECT_TRUE(right <= 20 * 32.0 || player.position.x >= 21 * 32.0) << player.position.x;

    // Placed over the player, it moves the player out too.
    mine(20, 30);
    standAt(20 * 32.0 + 2, 32 * 32.0 - player.height, CreatureEntity::RIGHT_DIRECTION);
    door().setItem(20, 30);
    EXPECT_TRUE(player.position.x + player.width <= 20 * 32.0 || player.position.x >= 21 * 32.0);
}

TEST_F(DoorItemsTest, ATrapdoorOpensTowardTheCreatureAndAGnomeDoorAwayFromIt) {
    auto& hatch = blockItem(Item::WOOD_TRAPDOOR);
    for (int x : {19, 21}) world.setBlock(x, 40, *Block::STONE);
    ASSERT_TRUE(hatch.canPlace(20, 40));
    hatch.setItem(20, 40);
    standAt(20 * 32.0, 40 * 32.0 - player.height, CreatureEntity::RIGHT_DIRECTION);  // standing on it
    use(20, 40, &player);
    EXPECT_EQ(data(20, 40), 2);
    EXPECT_EQ(data(20, 39), 3);
    use(20, 39, &player);
    EXPECT_EQ(world.blockAt(20, 39), nullptr);
    EXPECT_EQ(world.blockAt(20, 40), Block::CLOSED_TRAPDOOR);
    standAt(20 * 32.0, 42 * 32.0, CreatureEntity::RIGHT_DIRECTION);  // below it
    use(20, 40, &player);
    EXPECT_EQ(data(20, 40), 6);
    EXPECT_EQ(data(20, 41), 7);
    // Its hinge loses a side: the whole hatch goes, leaf too, from the leaf's re-test.
    world.removeBlock(21, 40, Block::STONE);
    hatch.checkPlaced(20, 41, 7);
    EXPECT_EQ(world.blockAt(20, 40), nullptr);
    EXPECT_EQ(world.blockAt(20, 41), nullptr);

    auto& gnome = blockItem(Item::GNOME_DOOR);
    world.setBlock(40, 49, *Block::STONE);
    world.setBlock(40, 51, *Block::STONE);
    ASSERT_TRUE(gnome.canPlace(40, 50));
    gnome.setItem(40, 50);
    standAt(38 * 32.0, 50 * 32.0, CreatureEntity::LEFT_DIRECTION);  // left of it: opens right
    use(40, 50, &player);
    EXPECT_EQ(row(40, 50, 2), (std::vector<int>{6, 7}));
    use(41, 50, &player);
    standAt(40 * 32.0, 50 * 32.0, CreatureEntity::RIGHT_DIRECTION);  // in its column: opens left
    use(40, 50, &player);
    EXPECT_EQ(row(39, 50, 2), (std::vector<int>{3, 2}));
}

}  // namespace
}  // namespace tessaly
