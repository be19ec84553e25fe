// The harmless creatures: animals that stay calm by the player until hurt and then run, flee
// from undead, chickens that flutter down; fish that keep to the water, fall out of it and suffocate;
// and the loot of every new kind by the player's share.
#include <gtest/gtest.h>

#include <map>

#include "support/Catalogues.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/Liquids.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/MobTestSupport.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/WaterCreatures.h"
#include "worlds/entities/mobs/ZombieEntities.h"

namespace tessaly {
namespace {

// Each test steps its own creatures by calling update(16) on them, so a creature that is not
// updated stays where it was put. The player is in the world from the start, but it matters only
// where a test places it near an animal.
class HarmlessMobsTest : public test::MobFixture {
protected:
    // The base SetUp comes first because the world and the stone used here belong to it.
    void SetUp() override {
        MobFixture::SetUp();
        world.addCreature(&player);
        // Walls at both ends keep wanderers on the floor.
        column(0, 0, FLOOR_ROW - 1, &stone);
        column(39, 0, FLOOR_ROW - 1, &stone);
    }
    // Puts a new creature on the floor with its left edge at x. It is added at height 0 first,
    // since its own height is known only once it exists. Positions are top left corners and y
    // grows downward, so FLOOR_TOP minus the height rests its feet on the floor.
    template <class M>
    M& standing(double x) {
        M* m = add<M>(x, 0.0);
        m->setPosition(x, FLOOR_TOP - m->height);
        return *m;
    }
};

TEST_F(HarmlessMobsTest, ASheepStaysCalmByThePlayerUntilHurtThenRunsFromIt) {
    test::ScriptedRandom seeded;
    SheepEntity& sheep = standing<SheepEntity>(600);
    // The player stands 60 px to the right of the sheep's left edge, so a flight from the player
    // has to go left.
    standPlayer(660, FLOOR_TOP);
    // Sixty steps of 16 ms are 960 ms, time enough for a nervous animal to have bolted.
    for (int i = 0; i < 60; ++i) sheep.update(16);
    EXPECT_DOUBLE_EQ(sheep.moveSpeed(), 1) << "calm beside the player";
    sheep.creatureAttacking(1, player);
    EXPECT_EQ(sheep.state, MobEntity::MOVE_STATE);
    EXPECT_EQ(sheep.direction, CreatureEntity::LEFT_DIRECTION) << "away from the blow";
    const double from = sheep.position.x;
    for (int i = 0; i < 60; ++i) sheep.update(16);
    EXPECT_DOUBLE_EQ(sheep.moveSpeed(), 1.5) << "fleeing pace";
    EXPECT_LT(sheep.position.x, from - 100);
    EXPECT_EQ(sheep.state, MobEntity::MOVE_STATE);
}

TEST_F(HarmlessMobsTest, AnimalsFleeUndeadAndAnEnemyStraightAboveSendsThemLeft) {
    FenicEntity& fennec = standing<FenicEntity>(600);
    ZombieEntity& zombie = standing<ZombieEntity>(700);
    // Seven steps make 112 ms, which is all the time the fennec gets to notice the zombie on its
    // right and turn.
    for (int i = 0; i < 7; ++i) fennec.update(16);
    EXPECT_EQ(fennec.direction, CreatureEntity::LEFT_DIRECTION);
    EXPECT_DOUBLE_EQ(fennec.moveSpeed(), 3);
    // Taking half the zombie's width from the fennec's centre lines up the two centres exactly,
    // with the zombie's top 200 px above the fennec's. Neither side is then farther from the
    // enemy, and the tie has to be broken by rule.
    zombie.setPosition(fennec.center.x - zombie.width / 2.0, fennec.position.y - 200);
    // Turned right by hand, so that facing left at the end must come from a new decision and not
    // be left over from the first half.
    fennec.direction = CreatureEntity::RIGHT_DIRECTION;
    fennec.state = MobEntity::IDLE_STATE;  // standing, so the centres stay level
    fennec.velocity.x = 0;
    for (int i = 0; i < 7; ++i) fennec.update(16);
    EXPECT_EQ(fennec.direction, CreatureEntity::LEFT_DIRECTION) << "equal centres: to the left";
}

TEST_F(HarmlessMobsTest, AFallingChickenFluttersDownUnharmed) {
    ChickenEntity& hen = standing<ChickenEntity>(600);
    // Fifteen blocks of 32 px put the hen's feet 480 px above the floor.
    hen.setPosition(600, FLOOR_TOP - hen.height - 15 * 32);
    // The limit of 1000 steps keeps a hen that never lands from hanging the test; the assertion
    // after the loop then reports it.
    int steps = 0;
    while (!hen.onGround && steps < 1000) hen.update(16), ++steps;
    ASSERT_TRUE(hen.onGround);
    EXPECT_EQ(hen.health, 12);
    EXPECT_GT(steps, 60) << "slower than a stone";
}

TEST_F(HarmlessMobsTest, AFishKeepsToTheWaterAndSuffocatesOnItsEleventhStepOutOfIt) {
    // Columns 5 to 30 hold water from row 10 down to the floor, so the pool spans x from 160 to
    // 992 px.
    fillLiquid(5, 10, 30, FLOOR_ROW - 1, Liquids::WATER_ID);
    test::ScriptedRandom seeded;
    FishEntity& fish = *add<FishEntity>(0.0, 0.0);
    // Row 14 is four rows below the surface, so the fish has water above and below it.
    fish.setPosition(500, 14 * 32);
    const double depth = fish.position.y;
    // 600 steps are 9.6 s, which leaves time to reach a side of the pool and turn.
    for (int i = 0; i < 600; ++i) fish.update(16);
    EXPECT_TRUE(fish.alive);
    EXPECT_FALSE(fish.gravity);
    EXPECT_NEAR(fish.position.y, depth, 1) << "it keeps its depth";
    EXPECT_GE(fish.position.x, 5 * 32);
    EXPECT_LE(fish.position.x + fish.width, 31 * 32) << "it turns at the pool's walls";
    EXPECT_EQ(fish.stepsOutOfLiquid(), 0);

    // Lifted into the air off screen, it falls as well as it chokes: its weight is the step's.
    screen.setPosition(5000, 5000);
    // Row 3 is seven rows, 224 px, above the surface, so the fall cannot bring the fish back to
    // water before the count runs out.
    fish.setPosition(500, 3 * 32);
    fish.update(16);
    EXPECT_TRUE(fish.gravity);
    // With the single step above, these nine make ten steps out of water, the last count at which
    // the fish must still live.
    for (int i = 0; i < 9; ++i) fish.update(16);
    EXPECT_TRUE(fish.alive);
    EXPECT_GT(fish.position.y, 3 * 32) << "it fell";
    fish.update(16);
    EXPECT_FALSE(fish.alive) << "the eleventh step out of water";
}

TEST_F(HarmlessMobsTest, AStrandedJellyfishLiesStillUnhurt) {
    // Its decisions still pick a rise now and then, a push that may lift it off the floor for a
    // step: the draws are fixed, or the last step could land on one.
    test::ScriptedRandom seeded;
    MeduseEntity& jelly = standing<MeduseEntity>(600);
    // The state is asserted after each of the 200 steps, so a short spell of movement fails the
    // test even if the jellyfish is idle again at the end.
    for (int i = 0; i < 200; ++i) {
        jelly.update(16);
        ASSERT_EQ(jelly.state, MobEntity::IDLE_STATE);
    }
    EXPECT_EQ(jelly.health, 1);
    EXPECT_TRUE(jelly.onGround);
}

TEST_F(HarmlessMobsTest, EachKindDropsItsLootByThePlayersShareAndZombiesNone) {
    // Must come before the table below, which copies the Item pointers at the moment it is built.
    test::buildItemCatalogues();
    struct Case {
        const char* kind;
        // A maker rather than a ready creature, because each kind is needed twice, once for each
        // share.
        std::unique_ptr<MobEntity> (*make)();
        std::map<const Item*, std::pair<int, int>> loot;  // item: least and most count
    };
    auto meat = Item::MEAT;
    const Case cases[] = {
        {"sheep", [] { return std::unique_ptr<MobEntity>(new SheepEntity); }, {{meat, {1, 1}}, {Item::LEATHER_SHEEP, {1, 1}}}},
        {"fennec", [] { return std::unique_ptr<MobEntity>(new FenicEntity); }, {{meat, {1, 1}}}},
        {"chicken", [] { return std::unique_ptr<MobEntity>(new ChickenEntity); }, {{meat, {1, 1}}, {Item::FEATHER_CHICKEN, {1, 3}}}},
        {"hare", [] { return std::unique_ptr<MobEntity>(new HareEntity); }, {{meat, {1, 1}}, {Item::FLEECE, {1, 1}}}},
        {"fish", [] { return std::unique_ptr<MobEntity>(new FishEntity); }, {{Item::MEAT_FISH, {1, 1}}}},
        {"jellyfish", [] { return std::unique_ptr<MobEntity>(new MeduseEntity); }, {{Item::INVISIBILITY_POWDER, {1, 1}}}},
        {"zombie", [] { return std::unique_ptr<MobEntity>(new ZombieEntity); }, {}},
        {"armoured zombie", [] { return std::unique_ptr<MobEntity>(new ArmoredZombieEntity); }, {}},
        {"fire zombie", [] { return std::unique_ptr<MobEntity>(new FireZombieEntity); }, {}},
        {"spitting zombie", [] { return std::unique_ptr<MobEntity>(new SpitZombieEntity); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The two ends of the share: no damage dealt by the player, then all of it.
        for (double share : {0.0, 1.0}) {
            MobEntity* mob = world.addCreature(c.make());
            mob->setPosition(600, FLOOR_TOP - mob->height);
            mob->percentDamage = share;
            mob->dropLoot();
            // Counts are summed by item, so three feathers give 3 whether they fall as one stack
            // or as three single ones.
            std::map<const Item*, int> dropped;
            for (auto& e : world.entitiesOnGround)
                if (auto* item = dynamic_cast<ItemEntity*>(e.get())) dropped[item->itemStack->item] += item->itemStack->count;
            // The ground is cleared before the next round, or one kind's meat would be counted
            // again for the next.
            world.removeAllEntitiesOnGround();
            world.removeCreature(mob);
            if (share == 0) {
                EXPECT_TRUE(dropped.empty()) << "nothing without the player's blows";
                continue;
            }
            // The sizes are compared before the loop below, because indexing the map there adds a
            // missing item with count 0. That 0 then fails the least count of 1, while an
            // unexpected extra item is caught here.
            EXPECT_EQ(dropped.size(), c.loot.size());
            for (const auto& [item, counts] : c.loot) {
                EXPECT_GE(dropped[item], counts.first);
                EXPECT_LE(dropped[item], counts.second);
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
