/*
 * Steps bombs through 16 ms updates in a world of 32 px tiles and checks how they move, burn up
 * and go off. Where a bomb is a local variable, the test calls its update itself and the world
 * does not own it, so what stands in world.entities after its blast was put there by the blast.
 * Results are read back from the tiles, the ground drops, the lights and Target, which separates
 * harm credited to the player from plain loss of health.
 */
#include <gtest/gtest.h>

#include "worlds/Liquids.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/projectiles/ShotsTestSupport.h"

namespace tessaly {
namespace {

// A creature that tells whether a blast counted as the player's.
class Target : public test::Sheep {
public:
    using Sheep::Sheep;
    // Only adds up the damage and does not call Sheep's version, so byPlayer shows which path the
    // blast took; health has to be checked separately.
    void explosionDynamiteDamage(int damage) override { byPlayer += damage; }
    int byPlayer = 0;
};

class BombEntityTest : public test::ShotsFixture {
protected:
    // The blocks stand before the items that point to them: members are destroyed in reverse
    // order, so no item outlives its block.
    Block dirtBlock{14};
    Block oreBlock{60};
    BlockItem dirtBlockItem{1010, &dirtBlock};
    BlockItem oreItem{1011, &oreBlock};
    SpaceShipBlock ship{244, Material::IRON};
    BlockItem shipItem{1012, &ship};
};

TEST_F(BombEntityTest, APlainBombReboundsFromAWallAndLiesQuietOnTheGround) {
    wall(20, 0, 20, 40);  // left face at 640
    BombEntity bomb;
    bomb.setPosition(615, 100);  // right edge 636: a 4 px gap
    // The speed of 9 exceeds the 4 px gap, so the wall is met within this one update: 4 * 0.2 =
    // 0.8, pointing left.
    bomb.setVelocity(9, 0);
    bomb.update(16);
    EXPECT_NEAR(bomb.velocity().x, -0.8, 1e-9) << "0.2 of the gap left, turned back";

    wall(0, 20, 19, 20);  // ground top at 640
    BombEntity lying;
    // 619 plus the bomb's 21 px is 640, so it starts exactly on the ground and must neither sink
    // nor start bouncing.
    lying.setPosition(300, 619);
    for (int i = 0; i < 30; ++i) lying.update(16);
    EXPECT_EQ(lying.position.y, 619);
    EXPECT_EQ(lying.velocity().y, 0);
}

TEST_F(BombEntityTest, AStickyBombHangsWhereItTouchedEvenWhenTheBlockGoes) {
    wall(0, 5, 30, 5);  // ceiling bottom at 192
    BombStickyEntity bomb;
    bomb.setPosition(300, 200);
    bomb.setVelocity(0, -9);
    bomb.update(16);
    ASSERT_TRUE(bomb.stuck());
    EXPECT_EQ(bomb.position.y, 200) << "it stops where it was, without closing the gap";
    for (int c = 0; c <= 30; ++c) world.tileAt(c, 5).setBlockId(0);
    for (int i = 0; i < 20; ++i) bomb.update(16);
    EXPECT_EQ(bomb.position.y, 200);
    // One update before the ceiling went and twenty after: 21 * 16 = 336 ms. Hanging does not
    // pause the fuse.
    EXPECT_EQ(bomb.fuse(), ThrownBombEntity::FUSE - 21 * 16);
}

TEST_F(BombEntityTest, MagmaBurnsABombUpWithoutABlast) {
    for (int c = 8; c <= 12; ++c)
        for (int r = 8; r <= 12; ++r) world.tileAt(c, r).setBlockId(dirtBlock.id);
    fillLiquid(9, 9, 10, 10, Liquids::MAGMA_ID);
    // The world owns this bomb, and the update below removes it, so the pointer must not be used
    // after that.
    auto* bomb = static_cast<BombEntity*>(world.addEntity(std::make_unique<BombEntity>()));
    bomb->setPosition(300, 300);
    EXPECT_EQ(lights.effects.size(), 1u);
    world.update(16);
    EXPECT_TRUE(world.entities.empty());
    EXPECT_TRUE(lights.effects.empty());
    EXPECT_EQ(world.tileAt(8, 8).blockId(), dirtBlock.id);
    EXPECT_TRUE(world.entitiesOnGround.empty());
}

TEST_F(BombEntityTest, TheBlastTearsOutTheCommonBlocksOfTwentyOneCells) {
    dirtBlock.hard = oreBlock.hard = true;
    for (int c = 5; c <= 15; ++c)
        for (int r = 5; r <= 15; ++r) world.tileAt(c, r).setBlockId(dirtBlock.id);
    world.tileAt(10, 10).setBlockId(0);  // the bomb's pocket
    world.tileAt(9, 9).setBlockId(oreBlock.id);
    world.tileAt(11, 10).setBlockId(ship.id);  // the dirt under it stays
    auto* victim = world.addCreature(std::make_unique<Target>(300, 300));
    BombEntity bomb;
    bomb.setPosition(325, 325);  // centre tile (10, 10)
    bomb.setOwner(&player);
    int steps = 0;
    for (; bomb.active; ++steps) bomb.update(16);
    // 218 steps make 3488 ms, still short of the fuse; the 219th makes 3504.
    EXPECT_EQ(steps, 219) << "the first step at which 3500 ms have passed";

    int removed = 0;
    for (int c = 8; c <= 12; ++c)
        for (int r = 8; r <= 12; ++r) removed += world.tileAt(c, r).blockId() == 0;
    // The 21 cells are the 5 x 5 square without its corners. The pocket was empty beforehand but
    // is counted here, so 18 empty cells mean 17 blocks torn out, which is the number of drops
    // expected below.
    EXPECT_EQ(removed, 21 - 3) << "less the ore, the ship and the dirt under the ship";
    EXPECT_EQ(world.tileAt(8, 8).blockId(), dirtBlock.id) << "a corner";
    EXPECT_EQ(world.tileAt(9, 9).blockId(), oreBlock.id);
    EXPECT_EQ(world.tileAt(11, 11).blockId(), dirtBlock.id);
    EXPECT_EQ(world.entitiesOnGround.size(), 17u) << "each dirt block with its drop";
    EXPECT_GT(victim->byPlayer, 0);
    EXPECT_TRUE(lights.effects.size() == 1 && dynamic_cast<FlashLightEffect*>(lights.effects[0].get()))
        << "the bomb's light went; the blast's flash came";

    ASSERT_EQ(world.entities.size(), 1u);
    auto* cloud = dynamic_cast<BombEffectAnim*>(world.entities[0].get());
    ASSERT_TRUE(cloud);
    EXPECT_DOUBLE_EQ(cloud->position.x, bomb.center.x - 42);
    EXPECT_DOUBLE_EQ(cloud->position.y, bomb.center.y - 62);
    // 39 steps are 624 ms, so the cloud must still be there; the 40th reaches 640.
    for (int i = 0; i < 39; ++i) world.update(16);
    EXPECT_EQ(world.entities.size(), 1u);
    world.update(16);
    EXPECT_TRUE(world.entities.empty()) << "the cloud lives 640 ms";
}

TEST_F(BombEntityTest, AThrowerThatLeftBeforeTheBlastIsCreditedNothing) {
    auto* target = world.addCreature(std::make_unique<Target>(300, 300));
    world.addCreature(&player);
    wall(5, 11, 15, 11);  // it sticks to the ground at once
    BombStickyEntity bomb;
    bomb.setPosition(325, 325);
    bomb.setOwner(&player);
    // The player has to leave after setOwner and before the fuse ends: the bomb must drop an owner
    // it already had.
    world.removeCreature(&player);
    EXPECT_FALSE(bomb.owner);
    while (bomb.active) bomb.update(16);
    EXPECT_LT(target->health, 100) << "it was hurt";
    EXPECT_EQ(target->byPlayer, 0) << "but by nobody";
}

}  // namespace
}  // namespace tessaly
