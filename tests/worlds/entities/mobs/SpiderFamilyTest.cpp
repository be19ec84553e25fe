// The spiders: sensing through rock, fed twins, buffs that never hold, ceilings and loot.
#include <gtest/gtest.h>

#include "worlds/Buff.h"
#include "worlds/Liquids.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/mobs/MobFamilyFixture.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"

namespace tessaly {
namespace {

// These tests place spiders on the fixture's floor, step the world and read back what each has
// sensed, chased, clung to or dropped. DECISION_STEPS is the wait before a test reads a state that
// the spider picks for itself. Ceiling tests first hop a tiny spider up until it clings, and only
// then bring in the liquid, edge or player that should make it let go. The loot test kills spiders
// in bulk and counts the powder left on the ground.
constexpr int DECISION_STEPS = 7;

class SpiderFamilyTest : public test::MobFamilyFixture {
protected:
    // A wall of rock from the floor up to row 10 in the column.
    void rockWall(int column) {
        for (int r = 10; r < FLOOR_ROW; ++r) world.setBlock(column, r, *Block::STONE);
    }
    // Sums the stack counts and not the entities, so several powders lying in one stack still
    // count in full.
    int powderDrops() const {
        int n = 0;
        for (const auto& e : world.entitiesOnGround)
            if (const auto* drop = dynamic_cast<const ItemEntity*>(e.get()); drop && drop->itemStack->item == Item::INVISIBILITY_POWDER)
                n += drop->itemStack->count;
        return n;
    }
};

TEST_F(SpiderFamilyTest, AHostileSpiderTurnsTowardPreyBehindRockAndAFedOneOnlyTowardItsAttacker) {
    rockWall(20);
    standOnFloor(player, 20 * 32 + 32 + 200);  // 10 tiles away, beyond the rock
    auto& hostile = place<SpiderEntity>(20 * 32 - 38 - 120);
    auto& fed = place<FedSpiderEntity>(20 * 32 - 38 - 60);
    // Both start facing left, away from the player: the rock spans x 640 to 671, he stands at 872
    // and the spiders at 482 and 542. A turn to the right therefore shows that he was sensed.
    hostile.direction = fed.direction = CreatureEntity::LEFT_DIRECTION;
    steps(DECISION_STEPS);
    EXPECT_NE(hostile.state, CombatMobEntity::CHASE_STATE) << "out of its sight of 3 tiles";
    EXPECT_EQ(hostile.sensedEnemy(), &player);
    EXPECT_EQ(hostile.direction, CreatureEntity::RIGHT_DIRECTION);
    EXPECT_EQ(fed.sensedEnemy(), nullptr);
    EXPECT_EQ(fed.direction, CreatureEntity::LEFT_DIRECTION);

    // Hit by the player, the fed spider chases him wherever he is.
    standOnFloor(player, 1800);
    // The blow names the player as attacker, which is what gives the fed spider a target; he now
    // stands over 1200 px from where it was placed.
    fed.creatureAttacking(3, player);
    steps(DECISION_STEPS);
    EXPECT_EQ(fed.state, CombatMobEntity::CHASE_STATE);
    EXPECT_EQ(fed.target(), &player);
}

TEST_F(SpiderFamilyTest, WebAndPoisonNeverHoldASingleSpiderButDoHoldATinyOne) {
    auto& spider = place<SpiderEntity>(100);
    auto& big = place<BigSpiderEntity>(200);
    auto& tiny = place<TinySpiderEntity>(400);
    for (Buff* buff : {Buff::web, Buff::poison}) {
        // The pointer is dereferenced on the next lines, so a missing buff has to end the test
        // here.
        ASSERT_NE(buff, nullptr);
        EXPECT_FALSE(spider.addBuff(*buff, 5));
        EXPECT_FALSE(big.addBuff(*buff, 5));
        // The return value alone is not enough: a refused buff must not be left on the spider
        // either.
        EXPECT_FALSE(spider.hasBuff(*buff));
        EXPECT_TRUE(tiny.addBuff(*buff, 5));
        EXPECT_TRUE(tiny.hasBuff(*buff));
    }
    EXPECT_TRUE(spider.addBuff(*Buff::freezing, 5)) << "other buffs take hold as usual";
}

TEST_F(SpiderFamilyTest, ATinySpiderClingsToACeilingAndLetsGoForLiquidAnEdgeOrAChase) {
    // A ceiling over columns 5 to 14 at row 18: a gap of one tile above the floor.
    for (int c = 5; c <= 14; ++c) world.setBlock(c, 18, *Block::STONE);
    auto& tiny = place<TinySpiderEntity>(8 * 32);
    tiny.velocity.y = -8;  // a hop up
    // Stops at the first step on which it clings, so the checks below see the moment of contact;
    // ten steps bound the hop.
    for (int i = 0; i < 10 && !tiny.onCeiling(); ++i) steps(1);
    ASSERT_TRUE(tiny.onCeiling()) << "touching the blocks above";
    EXPECT_TRUE(tiny.gravityReversed);
    EXPECT_EQ(tiny.maxJumpHeight(), 2);
    steps(30);
    EXPECT_TRUE(tiny.onCeiling());
    // Row 18 ends at y = 19 * 32 = 608, which is where the top of a clinging spider belongs.
    EXPECT_NEAR(tiny.position.y, 19 * 32, 1) << "it stays under the ceiling";

    // Liquid reaching it lets it fall.
    fillLiquid(5, 19, 14, 19, Liquids::WATER_ID);
    // The water fills row 19 under the whole ceiling, so it reaches the spider wherever it has
    // crawled in the 30 steps.
    steps(3);
    EXPECT_FALSE(tiny.onCeiling());
    EXPECT_FALSE(tiny.gravityReversed);
    EXPECT_EQ(tiny.maxJumpHeight(), 4);
}

TEST_F(SpiderFamilyTest, ATinySpiderLetsGoOfItsCeilingWhenItStartsToChaseOrWalksPastTheEdge) {
    for (int c = 0; c <= 14; ++c) world.setBlock(c, 18, *Block::STONE);
    auto& chaser = place<TinySpiderEntity>(12 * 32);
    chaser.velocity.y = -8;
    for (int i = 0; i < 10 && !chaser.onCeiling(); ++i) steps(1);
    ASSERT_TRUE(chaser.onCeiling());
    // Walking right past column 14 it rises into the open and lets go.
    chaser.direction = CreatureEntity::RIGHT_DIRECTION;
    // The walk starts after the direction is set, so that it heads for the edge at x = 480.
    chaser.initialMove();
    for (int i = 0; i < 120 && chaser.onCeiling(); ++i) steps(1);
    EXPECT_FALSE(chaser.onCeiling()) << "past the ceiling's edge";

    auto& other = place<TinySpiderEntity>(3 * 32);
    other.velocity.y = -8;
    for (int i = 0; i < 10 && !other.onCeiling(); ++i) steps(1);
    ASSERT_TRUE(other.onCeiling());
    // The player comes near only once the spider clings; earlier, it might have begun the chase
    // from the floor and proved nothing.
    standOnFloor(player, 6 * 32);
    steps(DECISION_STEPS);
    EXPECT_EQ(other.state, CombatMobEntity::CHASE_STATE);
    EXPECT_FALSE(other.onCeiling()) << "a chase begins on the ground";
}

TEST_F(SpiderFamilyTest, ASpiderKilledWithoutThePlayersShareDropsNoPowder) {
    for (int i = 0; i < 40; ++i) {
        auto& spider = place<SpiderEntity>(100 + (i % 10) * 40);
        // The damage names no attacker, so the player earns no share of the kill.
        spider.generalDamage(1000);
    }
    steps(1);
    EXPECT_EQ(powderDrops(), 0);
    for (int i = 0; i < 40; ++i) {
        auto& big = place<BigSpiderEntity>(100 + (i % 5) * 90);
        // The share is set by hand before the fatal blow, standing in for a kill that is wholly
        // the player's.
        big.percentDamage = 1;
        big.generalDamage(1000);
    }
    steps(1);
    // At one in five, 40 deaths give about 8 drops, and the chance of none at all is 0.8 to the
    // 40th, roughly 0.0001.
    EXPECT_GT(powderDrops(), 0) << "one in five with the whole share";
}

}  // namespace
}  // namespace tessaly
