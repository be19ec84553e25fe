// The mob base: its decisions, defence, the player's share, and loot and experience by that share.
#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"
#include "worlds/Buff.h"
#include "worlds/Experience.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/Handle.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/MobTestSupport.h"

namespace tessaly {
namespace {

// Counts its decisions and drops the loot a test names.
class Looter : public MobEntity {
public:
    // Health of 60 keeps the shares easy to follow: 15 points are a quarter. Without loot given,
    // dropLoot does only what the base does.
    Looter(double x, double y, const Item* loot = nullptr) : MobEntity(x, y, 30, 30), _loot(loot) {
        setPosition(x, y);
        maxHealthValue = health = 60;
        level = 1;
    }
    void dropLoot() override {
        MobEntity::dropLoot();
        // The base chance is 1, so the player's share alone decides whether the loot falls. The
        // count is drawn from minimum up to 2.
        if (_loot) dropGeneralItem(1, *_loot, minimum, 2);
    }
    using MobEntity::dropItem;
    using MobEntity::getEnemy;
    int decisions = 0;
    int minimum = 1;

protected:
    // Replaces the base's decisions with a count, so a Looter does not start walking by itself.
    void updateState() override { ++decisions; }

private:
    const Item* _loot;
};

// The floor's top is y = 640, so a 30 px high Looter placed at FLOOR_TOP - 30 stands on it from
// the start.
class MobEntityTest : public test::MobFixture {
protected:
    int drops() const {
        int n = 0;
        // Counts item entities, not the apples or meat in them, and passes over experience orbs in
        // the same list.
        for (const auto& e : world.entitiesOnGround) n += dynamic_cast<const ItemEntity*>(e.get()) != nullptr;
        return n;
    }
    // Gives the first orb found, still owned by the world, or null when there is none.
    const ExperienceEntity* orb() const {
        for (const auto& e : world.entitiesOnGround)
            if (auto* o = dynamic_cast<const ExperienceEntity*>(e.get())) return o;
        return nullptr;
    }
};

TEST_F(MobEntityTest, DefenceTakesOffHalfOfItselfRoundedAndLeavesAtLeastOne) {
    struct Case {
        int damage, defense, taken;
    };
    // Defence 5 halves to 2.5, rounds to 3 and leaves 10 - 3 = 7. Defence 40 would take 20 off 3,
    // but 1 remains. No damage stays 0 and is not raised to 1.
    for (const Case c : {Case{1, 12, 1}, Case{10, 5, 7}, Case{10, 8, 6}, Case{10, 0, 10}, Case{3, 40, 1}, Case{0, 5, 0}}) {
        Looter mob(0, 0);
        mob.defense = c.defense;
        EXPECT_EQ(mob.reduceDamage(c.damage), c.taken) << c.damage << " against " << c.defense;
    }
    // Every entry but the general one takes it off.
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30);
    // Defence 8 takes 4 off, so the trap and the explosion cost 6 each, 60 to 54 to 48, while
    // general damage costs the full 10.
    mob.defense = 8;
    mob.trapDamage(10);
    EXPECT_EQ(mob.health, 54);
    mob.explosionDamage(10);
    EXPECT_EQ(mob.health, 48);
    mob.generalDamage(10);
    EXPECT_EQ(mob.health, 38);
}

TEST_F(MobEntityTest, ThePlayersShareCountsOnlyThePlayersReducedDamageUpToAll) {
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30);
    mob.defense = 4;  // 2 off each blow
    Looter& other = *add<Looter>(140.0, FLOOR_TOP - 30);
    // Defence 4 turns 17 into 15. The health drops by that much for either attacker, but the share
    // grows only when the player strikes.
    mob.creatureAttacking(17, other);
    EXPECT_DOUBLE_EQ(mob.percentDamage, 0) << "another creature's blow is not the player's";
    mob.creatureAttacking(17, player);
    EXPECT_DOUBLE_EQ(mob.percentDamage, 15.0 / 60);
    EXPECT_EQ(mob.health, 60 - 15 - 15);
    mob.explosionDynamiteDamage(32);  // the player's blast: credited, not applied again
    // The blast is reduced as well, 32 - 2 = 30, and joins the earlier 15 to make 45 of 60.
    EXPECT_DOUBLE_EQ(mob.percentDamage, 45.0 / 60);
    EXPECT_EQ(mob.health, 30);
    mob.creatureAttacking(200, player);
    EXPECT_DOUBLE_EQ(mob.percentDamage, 1) << "past the health, up to all of it";
    EXPECT_FALSE(mob.alive);
}

TEST_F(MobEntityTest, LootFallsByChanceTimesTheShare) {
    Item meat{1011};
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30, &meat);
    mob.dropLoot();
    EXPECT_EQ(drops(), 0) << "a mob the player never hurt drops nothing";
    mob.percentDamage = 1;
    mob.dropLoot();
    EXPECT_EQ(drops(), 1) << "chance 1 with all of the damage always falls";
    {
        // The count is drawn before the chance, so the script must list them in that order.
        test::ScriptedRandom draws{0, 0.49};  // a count of 0, then a draw below half
        mob.minimum = 0;
        mob.percentDamage = 0.5;
        mob.dropLoot();
        EXPECT_EQ(drops(), 1) << "a count of 0 drops nothing";
    }
    for (double draw : {0.49, 0.5}) {  // with half of the damage, 0.49 falls and 0.5 does not
        test::ScriptedRandom draws{1, draw};
        mob.dropLoot();
    }
    // One from the first full-share drop and one from the draw of 0.49.
    EXPECT_EQ(drops(), 2);
}

TEST_F(MobEntityTest, AWornDropArrivesWithATwentyToSeventyPercentDurability) {
    Item sword{1012};
    sword.destroyable = true;
    sword.durability = 100;
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30);
    mob.percentDamage = 1;
    for (double wear : {0.0, 70.0}) {
        // The first draw settles the chance, and 0 is below 1, so the sword falls. The second sets
        // the durability; on a scale of 100 a draw of 0 ends at 20 and a draw of 70 at 70.
        test::ScriptedRandom draws{0, wear};
        auto stack = std::make_shared<ItemStack>(&sword);
        mob.dropItem(1, stack);
        EXPECT_EQ(stack->durability(), wear == 0 ? 20 : 70);
    }
}

TEST_F(MobEntityTest, TheKillingBlowOfThePlayerPaysExperienceByTheShare) {
    player.setExperience(Experience::levelToExperience(1));
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30);  // level 1: worth 6 to a level-1 player
    Looter& other = *add<Looter>(140.0, FLOOR_TOP - 30);
    // The two blows of 30 use up the health of 60 equally, so the player strikes last yet has
    // earned only half: 6 * 0.5 = 3 experience.
    mob.creatureAttacking(30, other);
    mob.creatureAttacking(30, player);
    ASSERT_FALSE(mob.alive);
    EXPECT_DOUBLE_EQ(mob.percentDamage, 0.5);
    player.onKilledCreature(mob);
    ASSERT_NE(orb(), nullptr);
    EXPECT_EQ(orb()->experience(), 3);

    // The first orb has to go, or orb() would find it again after the second kill.
    world.removeAllEntitiesOnGround();
    Looter& spare = *add<Looter>(200.0, FLOOR_TOP - 30);
    spare.empty = true;  // an escort: no experience
    spare.creatureAttacking(100, player);
    player.onKilledCreature(spare);
    EXPECT_EQ(orb(), nullptr);
}

TEST_F(MobEntityTest, AMobThatDiesInTheWorldDropsItsLootAndOneThatDriftsOffDropsNone) {
    Item meat{1011};
    // The world frees what it removes within the step, so the mobs are read as they leave it.
    bool killed = false;
    world.creatureRemovedSignal.add(this, [&](CreatureEntity* c) { killed = c->killed; });
    // The handle becomes empty when the creature is freed; a plain pointer could not be tested
    // after the step.
    Handle<CreatureEntity> dying = add<Looter>(100.0, FLOOR_TOP - 30, &meat);
    dying->creatureAttacking(100, player);
    world.update(16);
    EXPECT_EQ(drops(), 1);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(dying) << "freed with the step that removed it";

    // Set to true so that the false expected below proves the signal came for the wanderer too.
    killed = true;
    Looter& wanderer = *add<Looter>(100.0, FLOOR_TOP - 30, &meat);
    // With the whole share earned, its loot would be certain to fall if it died, so a share of 0
    // cannot explain the missing drop.
    wanderer.percentDamage = 1;
    wanderer.setPosition(800 + 800 + 10, FLOOR_TOP - 30);  // past the view widened by 800 px
    world.update(16);
    EXPECT_FALSE(killed);
    EXPECT_EQ(drops(), 1) << "no loot for a mob gone out of the band";
    // The listener writes to a local variable, so it must be gone before this test returns and the
    // fixture clears up.
    world.creatureRemovedSignal.remove(this, [](CreatureEntity*) {});
}

TEST_F(MobEntityTest, DecisionsComeEveryHundredMillisecondsAndNotWhileParalysed) {
    Looter& mob = *add<Looter>(100.0, FLOOR_TOP - 30);
    // Six updates make 96 ms, just short of the first decision; the seventh reaches 112.
    for (int i = 0; i < 6; ++i) mob.update(16);
    EXPECT_EQ(mob.decisions, 0);
    mob.update(16);
    EXPECT_EQ(mob.decisions, 1) << "the first after 7 steps";
    // 100 updates make 1600 ms and 16 decisions, so the time past each hundred is carried over.
    // Starting again from 0 each time would need 7 updates per decision and give only 14.
    for (int i = 0; i < 93; ++i) mob.update(16);
    EXPECT_EQ(mob.decisions, 16);  // 1600 ms
    // The buffs may not have been made yet, and the next line dereferences one.
    if (!Buff::stun) Buff::staticInit();
    mob.addBuff(*Buff::stun, 1);
    mob.velocity.x = 5;
    const double x = mob.position.x;
    // These 320 ms would bring about three more decisions if the mob were not stunned.
    for (int i = 0; i < 20; ++i) mob.update(16);
    EXPECT_EQ(mob.decisions, 16);
    EXPECT_GT(mob.position.x, x) << "pushed, it still moves";
}

TEST_F(MobEntityTest, AnInitialWalkOutlastsTheWanderingUntilAWall) {
    // Together with the next line this builds a wall six tiles high, rows 14 to 19, whose near
    // face is at x = 12 * 32 = 384.
    column(12, 19, 19, &stone);
    column(12, 14, 18, &stone);
    test::Strider& s = *add<test::Strider>(200.0, FLOOR_TOP - 30);
    s.direction = 1;
    s.initialMove();
    s.state = MobEntity::IDLE_STATE;  // a decision would stand it still
    // Seven updates pass the 100 ms mark, so a decision has been made by the time the walk is
    // checked.
    for (int i = 0; i < 7; ++i) s.update(16);
    EXPECT_TRUE(s.isMove()) << "the order sets it walking again";
    // The bound of 300 keeps the test from hanging if the order does not end.
    for (int i = 0; i < 300 && s.initialState() != MobEntity::NONE_ISTATE; ++i) s.update(16);
    EXPECT_EQ(s.initialState(), MobEntity::NONE_ISTATE) << "the first wall ends the order";
}

TEST_F(MobEntityTest, TheNearestEnemyWinsAndTheEarlierOnATie) {
    Looter& mob = *add<Looter>(300.0, FLOOR_TOP - 30);
    mob.addEnemiesTypes(CreatureEntity::ANIMAL_TYPE);
    // With 28 as the sheep's width both gaps are equal: 300 - (187 + 28) = 85 on the left and 415
    // - 330 = 85 on the right. The left one wins because it was added first.
    CreatureEntity* left = sheepAt(300 - 100 - 28 + 15);
    CreatureEntity* right = sheepAt(300 + 100 + 15);
    sheepAt(300 + 400);  // beyond the radius
    EXPECT_EQ(mob.getEnemy(128), left);
    // A single pixel nearer is enough to outweigh the order of adding.
    right->setPosition(right->position.x - 1, right->position.y);
    EXPECT_EQ(mob.getEnemy(128), right);
    // Hidden creatures are passed over, so with both near sheep hidden and the third too far off,
    // no enemy is found.
    left->visible = false;
    right->visible = false;
    EXPECT_EQ(mob.getEnemy(128), nullptr);
}

}  // namespace
}  // namespace tessaly
