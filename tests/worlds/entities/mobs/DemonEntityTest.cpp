// The demon's combo (seize, drag, breathe fire, throw) and every way its hold ends: the throw,
// the target's death, the demon's removal, and a player who dies held.
#include <gtest/gtest.h>

#include "lighting/LightManager.h"
#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"
#include "worlds/entities/mobs/SkeletonArcherEntity.h"

namespace tessaly {
namespace {

// Every test starts with the player in reach of one demon and steps the demon by hand through the
// stages of its combo. The hold shows on both sides, as the telekinesis buff on the target and as
// held() on the demon, and the tests check that it ends on both or on the side at stake. The
// scripted draws last from the end of SetUp to the start of TearDown.
class DemonEntityTest : public test::FamilyFixture {
protected:
    static constexpr double DEMON_X = 300;
    void SetUp() override {
        FamilyFixture::SetUp();
        previousLighting = Context::lighting;
        // The test's lights are in place before the demon exists, and the earlier ones return only
        // after the base fixture is torn down, so the demon has these lights for its whole life.
        Context::provideLighting(&lights);
        player.setMaxHealth(100);
        player.health = 100;
        standPlayer(DEMON_X + 80 + 10, FLOOR_TOP);
        world.addCreature(&player);
        {
            test::ScriptedRandom whole{0};  // the demon's whole reach of 64 px
            demon = add<DemonEntity>(DEMON_X, FLOOR_TOP - 106);
        }
        // Every chance passes: the combo starts at the first step in reach.
        draws = std::make_unique<test::ScriptedRandom>();
        draws->repeat(0, 4000);
    }
    void TearDown() override {
        // The scripted draws go first, so the base teardown no longer runs on them.
        draws.reset();
        FamilyFixture::TearDown();
        Context::provideLighting(previousLighting);
    }
    bool heldByMagic(const CreatureEntity& c) const { return c.hasBuff(*Buff::telekinesis); }
    // Asks for the attack state as well as the stage, since a stage alone does not say that an
    // attack is running. Gives the updates taken, or -1 after 400, which is why callers check for
    // more than 0.
    int untilStateAttack(int stateAttack) {
        return stepUntil(*demon, [&] {
            return demon->state == CombatMobEntity::ATTACK_STATE && demon->stateAttack() == stateAttack;
        });
    }

    LightManager lights;
    LightManager* previousLighting = nullptr;
    DemonEntity* demon = nullptr;
    std::unique_ptr<test::ScriptedRandom> draws;
};

TEST_F(DemonEntityTest, ItSeizesDragsBreathesFireOnAndThrowsItsTarget) {
    ASSERT_GT(untilStateAttack(DemonEntity::CATCH_UP_STATE_ATTACK), 0);
    EXPECT_TRUE(heldByMagic(player));
    EXPECT_EQ(demon->held(), &player);
    const Point hold = demon->catchUpPosition();
    EXPECT_DOUBLE_EQ(hold.x, DEMON_X + 80 + 50);
    EXPECT_DOUBLE_EQ(hold.y, FLOOR_TOP - 106 - 10);
    const Point start = player.position;
    demon->update(16);
    // The drag lasts 300 ms, which is 300 / 16 = 18.75 updates, so one update covers that fraction
    // of the way from where the player was seized to the hold point.
    EXPECT_NEAR(player.position.x - start.x, (hold.x - start.x) / 18.75, 1e-9) << "one step of the drag";

    // With the single update above, this makes 19 updates or 304 ms, the first multiple of 16 ms
    // to pass 300.
    EXPECT_EQ(untilStateAttack(DemonEntity::FIRE_BREATH_STATE_ATTACK), 18) << "the catch-up cycle of 300 ms";
    EXPECT_TRUE(player.hasBuff(*Buff::burn));
    EXPECT_TRUE(demon->breathLit());
    demon->update(16);
    EXPECT_DOUBLE_EQ(player.position.x, hold.x) << "held at the hold point";
    EXPECT_DOUBLE_EQ(player.position.y, hold.y);

    // Read after the burn has begun, so the health lost in the drag and the first fire step is
    // left out of the comparison.
    const int before = player.health;
    ASSERT_GT(untilStateAttack(DemonEntity::THROW_STATE_ATTACK), 0);
    EXPECT_FALSE(heldByMagic(player));
    EXPECT_EQ(demon->held(), nullptr);
    EXPECT_FALSE(demon->breathLit());
    EXPECT_LT(player.health, before) << "the throw hurts";
    EXPECT_DOUBLE_EQ(player.velocity.x, 22);
    // The y axis points down, so -10 is upwards: the target flies up and away to the right, the
    // side it was held on.
    EXPECT_DOUBLE_EQ(player.velocity.y, -10);
    EXPECT_GT(stepUntil(*demon, [&] { return demon->state == CombatMobEntity::CHASE_STATE; }, 30), 0);
}

TEST_F(DemonEntityTest, AHeldTargetIsNeverCaughtBySecondDemon) {
    ASSERT_GT(untilStateAttack(DemonEntity::CATCH_UP_STATE_ATTACK), 0);
    DemonEntity* second = nullptr;
    {
        test::ScriptedRandom whole{0};
        // The second demon stands at x 430, beyond the player, and is turned left to face him.
        second = add<DemonEntity>(DEMON_X + 80 + 10 + 40, FLOOR_TOP - 106);
    }
    second->direction = CreatureEntity::LEFT_DIRECTION;
    // Only the second demon is stepped, so the first keeps its hold throughout.
    for (int i = 0; i < 8; ++i) second->update(16);
    EXPECT_EQ(second->stateAttack(), DemonEntity::GENERAL_STATE_ATTACK) << "a plain blow, not a combo";
}

TEST_F(DemonEntityTest, ATargetThatDiesInTheDragIsLetGoAndNotThrown) {
    ASSERT_GT(untilStateAttack(DemonEntity::CATCH_UP_STATE_ATTACK), 0);
    demon->update(16);
    // The fields are set directly, without death(), so the demon has to notice by itself on its
    // next update that its target is dead.
    player.health = 0;
    player.alive = false;
    demon->update(16);
    EXPECT_FALSE(heldByMagic(player)) << "the dead go free at once";
    ASSERT_GT(stepUntil(*demon, [&] { return demon->state != CombatMobEntity::ATTACK_STATE; }, 40), 0);
    // After a full throw the demon goes on to chase; with its target dead it falls back to idle.
    EXPECT_EQ(demon->state, MobEntity::IDLE_STATE);
    EXPECT_DOUBLE_EQ(player.velocity.x, 0) << "no throw";
}

TEST_F(DemonEntityTest, ADemonRemovedWhileHoldingLetsItsTargetGo) {
    ASSERT_GT(untilStateAttack(DemonEntity::FIRE_BREATH_STATE_ATTACK), 0);
    ASSERT_TRUE(heldByMagic(player));
    world.removeCreature(demon);
    // Checked with no update in between, so the removal itself must undo the hold.
    EXPECT_FALSE(heldByMagic(player));
}

TEST_F(DemonEntityTest, APlayerWhoDiesHeldRespawnsFreeAndTheDemonLetsGo) {
    ASSERT_GT(untilStateAttack(DemonEntity::CATCH_UP_STATE_ATTACK), 0);
    player.health = 0;
    player.death();
    world.despawnPlayer();
    // The same player object comes back to life, so its address cannot tell the demon that this is
    // someone new. The hold has to be tied to the life that was seized.
    player.reset();
    standPlayer(30 * 32, FLOOR_TOP);  // respawned out of its reach
    world.addCreature(&player);
    EXPECT_FALSE(heldByMagic(player));
    EXPECT_EQ(demon->held(), nullptr) << "the respawned player is a new life";
    const Point spawned = player.position;
    // 40 updates are 640 ms, more than twice the length of a drag, so a hold that lingered would
    // have moved him.
    for (int i = 0; i < 40; ++i) demon->update(16);
    EXPECT_DOUBLE_EQ(player.position.x, spawned.x) << "nobody drags the respawned player";
    EXPECT_FALSE(heldByMagic(player));
}

TEST_F(DemonEntityTest, OnlyPeopleCommonZombiesSkeletonsAndGnomesAreCaughtAndOnlyWhereTheyFit) {
    struct Case {
        const char* what;
        int family;
        bool skeleton;
        bool wallAtHold;
        int expected;
    };
    const Case cases[] = {
        {"a gnome", CreatureEntity::GNOME_TYPE, false, false, DemonEntity::CATCH_UP_STATE_ATTACK},
        {"a skeleton archer", 0, true, false, DemonEntity::CATCH_UP_STATE_ATTACK},
        {"another undead", CreatureEntity::UNDEAD_TYPE, false, false, DemonEntity::GENERAL_STATE_ATTACK},
        {"a gnome with a wall where it would hang", CreatureEntity::GNOME_TYPE, false, true,
         DemonEntity::GENERAL_STATE_ATTACK},
    };
    // Without the player, the prey of each case is the only target in reach.
    world.removeCreature(&player);
    for (const Case& k : cases) {
        // The column is written on every pass, with null to clear it, so no case depends on the
        // order of the list.
        column(14, 0, 19, k.wallAtHold ? &stone : nullptr);  // the hold point's column, right of the demon
        demon->state = MobEntity::IDLE_STATE;
        MobEntity* prey = nullptr;
        if (k.skeleton) {
            prey = add<SkeletonArcherEntity>(DEMON_X + 80 + 4, FLOOR_TOP - 53);
        } else {
            prey = add<test::Strider>(DEMON_X + 80 + 4, FLOOR_TOP - 30);
            // The family is set on an otherwise equal creature, so the two Strider cases without a
            // wall differ in nothing else. The archer keeps its own type, and the 0 in its row is
            // not used.
            prey->type = k.family;
            prey->state = MobEntity::IDLE_STATE;
        }
        prey->gravity = false;
        ASSERT_GT(stepUntil(*demon, [&] { return demon->state == CombatMobEntity::ATTACK_STATE; }, 120), 0) << k.what;
        EXPECT_EQ(demon->stateAttack(), k.expected) << k.what;
        world.removeCreature(prey);
        // The same demon serves all cases, so its attack must run out, for up to 60 updates,
        // before the next prey arrives.
        ASSERT_GT(stepUntil(*demon, [&] { return demon->state != CombatMobEntity::ATTACK_STATE; }, 60), 0);
    }
}

}  // namespace
}  // namespace tessaly
