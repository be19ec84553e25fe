/*
 * Follows item stacks through launch, fall, rebound, rest, burning, saving and pick-up in a small
 * stone world. The drop helper gives a stack of three apples to the world's ground list, and the
 * tests update that one entity in 16 ms steps. Pick-up has two stages: the inventory holds the
 * stack as soon as the flight begins, while the entity stays active until the flight ends. A stack
 * in flight is therefore left out of a save, or it would exist twice.
 */
#include <gtest/gtest.h>

#include "platform/ByteBuffer.h"
#include "utils/Random.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/GroundTestSupport.h"

namespace tessaly {
namespace {

// The floor's top is y = 672 (row 21); a one-tile hole at column 10 goes down to row 22.
class ItemEntityTest : public test::GroundFixture {
protected:
    void SetUp() override {
        GroundFixture::SetUp();
        fillRow(21, 0, 40, stone);
        fillRow(22, 0, 40, stone);
        world.tileAt(10, 21).setBlockId(0);
    }
    ItemEntity& drop(double x, double y, int kind = ItemEntity::NONE_ACCELERATION_TYPE, int direction = 0) {
        world.entitiesOnGround.emplace_back(new ItemEntity(x, y, std::make_shared<ItemStack>(&apple, 0, 3), kind, direction));
        return static_cast<ItemEntity&>(*world.entitiesOnGround.back());
    }
};

TEST_F(ItemEntityTest, AMinedBlockHopsOutOfTheMiddleOfItsTileAndSettlesInTheHole) {
    world.dropTileItem(10, 21, &apple);
    auto& item = static_cast<ItemEntity&>(*world.entitiesOnGround.back());
    // The 16 px apple is centred across the 32 px tile: (32 - 16) / 2 = 8.
    EXPECT_EQ(item.position.x, 10 * 32 + 8);
    // Its bottom is at 688 + 16 = 704, level with the hole's floor, so a smaller y later can only
    // come from the hop.
    EXPECT_EQ(item.position.y, 21 * 32 + 16);
    steps(item, 2);
    EXPECT_LT(item.position.y, 21 * 32 + 16) << "it hops upward first";
    steps(item, 120);
    EXPECT_EQ(item.position.x, 10 * 32 + 8);
    EXPECT_EQ(item.position.y + item.height, 22 * 32) << "at rest on the hole's floor";
    EXPECT_EQ(item.velocity().x, 0);
    EXPECT_TRUE(item.active);
}

TEST_F(ItemEntityTest, AGapOfAPixelOrMoreRebounds_LessLands) {
    auto& bouncing = drop(100, 640);  // bottom 656, floor 672
    // Gravity adds 0.5 and friction then multiplies by 0.95, so the start speed is worked
    // backwards to give 20 against a gap of 16.
    bouncing.setVelocity({0, 20 / 0.95 - 0.5});  // 20 after gravity and friction: more than the gap
    bouncing.update(16);
    EXPECT_EQ(bouncing.velocity().y, -16) << "the gap, turned upward";
    // The turned speed is applied within the same update, so the box goes from 640 to 624 without
    // touching the floor.
    EXPECT_EQ(bouncing.position.y, 640 - 16);

    // The gap is 0.5 here. The speed of (3 + 0.5) * 0.95 = 3.325 is cut to that gap and keeps its
    // sign, which puts the box exactly on the floor; the next update finds no gap and the speed
    // becomes 0.
    auto& landing = drop(200, 672 - 16 - 0.5);
    landing.setVelocity({0, 3});
    landing.update(16);
    EXPECT_EQ(landing.position.y + landing.height, 672);
    EXPECT_EQ(landing.velocity().y, 0.5);
    landing.update(16);
    EXPECT_EQ(landing.velocity().y, 0) << "landed: nothing left to rebound";
}

TEST_F(ItemEntityTest, LaunchKindsSetTheFirstSpeed) {
    // A fixed seed makes the random launch speeds the same on each run.
    Random::setSeed(99);
    // These stacks are not put in the world or updated, so what is read is what the constructor
    // set.
    for (int i = 0; i < 50; ++i) {
        ItemEntity right(300, 300, std::make_shared<ItemStack>(&apple), ItemEntity::DROP_ACCELERATION_TYPE, 1);
        EXPECT_GE(right.velocity().x, 20);
        EXPECT_LE(right.velocity().x, 26);
        EXPECT_EQ(right.position.x, 300);
        // The bottom edge is at the given point, hence one height of 16 px up.
        EXPECT_EQ(right.position.y, 300 - 16);
        ItemEntity left(300, 300, std::make_shared<ItemStack>(&apple), ItemEntity::DROP_ACCELERATION_TYPE, -1);
        EXPECT_LE(left.velocity().x, -20);
        EXPECT_EQ(left.position.x, 300 - 16) << "its right edge at the point";
        ItemEntity loot(300, 300, std::make_shared<ItemStack>(&apple), ItemEntity::LOOT_ACCELERATION_TYPE, 0);
        // Loot may go either way, so only the size of its sideways speed is bounded; its upward
        // speed is fixed.
        EXPECT_GE(std::abs(loot.velocity().x), 2);
        EXPECT_LE(std::abs(loot.velocity().x), 10);
        EXPECT_EQ(loot.velocity().y, -6);
    }
}

TEST_F(ItemEntityTest, AThrownStackRestsOutOfReachUntilThePlayerWalksUp) {
    standPlayer(100, 672);
    auto& thrown = drop(player.center.x, player.center.y, ItemEntity::DROP_ACCELERATION_TYPE, 1);
    steps(thrown, 200);
    EXPECT_FALSE(thrown.flyingToPlayer()) << "thrown far enough not to come straight back";
    EXPECT_GT(thrown.position.x, player.position.x + player.width + 48);
    EXPECT_EQ(inventory.items[0], nullptr);

    // This puts the player's right edge exactly 48 px left of the stack.
    standPlayer(thrown.position.x - 48 - player.width, 672);  // the grown box just touches
    thrown.update(16);
    ASSERT_TRUE(thrown.flyingToPlayer());
    // Pointers are compared: the slot shares the very stack the entity carries, not a copy.
    EXPECT_EQ(inventory.items[0], thrown.itemStack) << "the inventory holds the stack at once";
    steps(thrown, 100);
    EXPECT_FALSE(thrown.active);
    ASSERT_EQ(player.caught.size(), 1u);
    EXPECT_EQ(player.caught[0], thrown.itemStack);
}

TEST_F(ItemEntityTest, TheReachEndsFortyEightPixelsFromTheStacksBoxOnEverySide) {
    auto& item = drop(400, 672 - 16);
    steps(item, 20);
    // The edges below are measured once, so the stack must already be still.
    ASSERT_EQ(item.velocity().x, 0);
    const double left = item.position.x, right = item.position.x + item.width, top = item.position.y;
    const struct {
        const char* side;
        double x, y;
    } beyond[] = {{"left", left - 49 - player.width, 672.0 - player.height},
                  {"right", right + 49, 672.0 - player.height},
                  {"above", left, top - 49 - player.height}};
    for (const auto& b : beyond) {
        // Only the item is updated, so the player stays where it is put, even in mid-air.
        player.setPosition(b.x, b.y);
        item.update(16);
        EXPECT_FALSE(item.flyingToPlayer()) << "a pixel beyond, " << b.side;
    }
    player.setPosition(right + 48, 672 - player.height);
    item.update(16);
    EXPECT_TRUE(item.flyingToPlayer()) << "at the reach's edge";
}

TEST_F(ItemEntityTest, AFullInventoryLeavesTheStackUntilASlotIsFree) {
    // Every slot gets a stone stack, so the apples have neither a free slot nor a stack of their
    // own kind to join.
    fillInventory();
    standPlayer(200, 672);
    auto& item = drop(240, 672 - 16);
    steps(item, 10);
    EXPECT_FALSE(item.flyingToPlayer());
    // With slot 7 the only free one, the stack has to land there.
    inventory.items[7].reset();
    item.update(16);
    EXPECT_TRUE(item.flyingToPlayer());
    EXPECT_EQ(inventory.items[7], item.itemStack);
}

TEST_F(ItemEntityTest, ASinkingStackIsTakenUnderWater) {
    // The water reaches from row 10 down to the floor, and the stack starts in row 18, so it has
    // room left to sink when it is taken.
    for (int r = 10; r <= 20; ++r) fillLiquid(20, r, 20, r, Liquids::WATER_ID);
    auto& item = drop(20 * 32 + 8, 18 * 32);
    item.setVelocity({0, 4});
    standPlayer(20 * 32 + 40, 672);
    item.update(16);
    // Without this check the pick-up could pass for an ordinary one at rest.
    EXPECT_GT(item.velocity().y, 0.1) << "still sinking";
    EXPECT_TRUE(item.flyingToPlayer()) << "liquid holds it still enough";
}

TEST_F(ItemEntityTest, MagmaBurnsOnlyWhatCanBurn) {
    fillLiquid(30, 20, 30, 20, Liquids::MAGMA_ID);
    for (bool burns : {true, false}) {
        // The stack points at the fixture's shared apple, so the flag is set before the drop is
        // made.
        apple.canBurn = burns;
        auto& item = drop(30 * 32 + 8, 20 * 32 + 8);
        // A burning stack ends the loop early; one that cannot burn has to last all 60 steps, 960
        // ms.
        steps(item, 60);
        EXPECT_EQ(item.active, !burns) << burns;
        world.removeAllEntitiesOnGround();
    }
}

TEST_F(ItemEntityTest, AFlyingStackGoesThroughWallsAndFollowsAMovingPlayer) {
    standPlayer(400, 672);
    auto& item = drop(400, 672 - 16);
    item.update(16);
    ASSERT_TRUE(item.flyingToPlayer());
    // The player moves after the flight has begun, so the stack must aim at its present place to
    // arrive at all.
    player.setPosition(600, 100);  // across the floor and far off
    steps(item, 200);
    EXPECT_FALSE(item.active);
    EXPECT_EQ(player.caught.size(), 1u);
}

TEST_F(ItemEntityTest, AFlyingStackIsStoredOnceAndKeptWhenThePlayerLeaves) {
    standPlayer(400, 672);
    // This stack lies out of the player's reach and stays on the ground, so the save has one
    // resting stack to keep and one flying stack to leave out.
    drop(100, 672 - 16);
    auto& flying = drop(400, 672 - 16);
    flying.update(16);
    ASSERT_TRUE(flying.flyingToPlayer());
    platform::ByteBuffer file;
    world.save(file);
    World back;
    file.setPosition(0);
    back.load(file);
    EXPECT_EQ(back.entitiesOnGround.size(), 1u) << "the flying one is in the inventory, not on the ground";

    // The player goes inactive in mid-flight; the next update ends the flight without taking the
    // stack back out of its slot.
    player.active = false;
    flying.update(16);
    EXPECT_FALSE(flying.active);
    EXPECT_EQ(inventory.items[0], flying.itemStack) << "the stack stays in the inventory";
    back.dispose();
}

}  // namespace
}  // namespace tessaly
