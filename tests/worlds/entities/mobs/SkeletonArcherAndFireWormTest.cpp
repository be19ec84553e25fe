// The two kinds nothing in the game makes, on a fixture: the archer's shot and volley, the
// worm's fireball from afar, its closing in between, its bite, and arrows turning back from it.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"
#include "worlds/entities/mobs/FireWormEntity.h"
#include "worlds/entities/mobs/SkeletonArcherEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {
namespace {

// These tests put a mob and a human on the fixture's floor, step the mob until it reaches a wanted
// state, then check what it has fired or struck. Shots are read from the world's projectile list
// through shots(), so spawn point, aim and speed are measured before the flight matters. Scripted
// random draws decide the chance-based branches: one arrow or three, an arrow turned back or
// taken. The draws must be in place before the step or collision that uses them.
class SkeletonArcherAndFireWormTest : public test::FamilyFixture {
protected:
    template <class Shot>
    std::vector<Shot*> shots() {
        std::vector<Shot*> found;
        for (auto& p : world.projectiles)
            if (auto* s = dynamic_cast<Shot*>(p.get()); s && !p->leaving) found.push_back(s);
        return found;
    }
};

TEST_F(SkeletonArcherAndFireWormTest, TheArcherShootsAtOnceAndNowAndThenAVolleyOfThree) {
    for (double volley : {0.5, 0.05}) {
        // The second round counts arrows again, so the first round's arrow and archer have to be
        // gone; a leftover arrow would make four where three are expected.
        world.removeAllProjectiles();
        world.removeAllCreatures(true);
        auto& archer = *add<SkeletonArcherEntity>(300, FLOOR_TOP - 53);
        CreatureEntity* prey = preyAt(300 + 6 * 32, CreatureEntity::HUMAN_TYPE);
        test::ScriptedRandom draws;
        draws.repeat(volley, 100);
        ASSERT_GT(stepUntil(archer, [&] { return archer.state == CombatMobEntity::ATTACK_STATE; }, 20), 0);
        const auto arrows = shots<ArrowEntity>();
        ASSERT_EQ(arrows.size(), volley < 0.1 ? 3u : 1u);
        EXPECT_DOUBLE_EQ(arrows[0]->position.x, archer.center.x);
        EXPECT_DOUBLE_EQ(arrows[0]->position.y, archer.position.y);
        // Speed is the length of the velocity, 2.3 * 4 = 9.2, whatever the angle.
        EXPECT_NEAR(std::hypot(arrows[0]->velocity.x, arrows[0]->velocity.y), 2.3 * 4, 1e-9);
        const double dx = prey->position.x - archer.center.x;
        // The archer aims above the prey to make up for the drop: the lift is 0.3 of the distance
        // between the centres, so 160 px apart means 48 px higher. The run dx is taken to the
        // prey's position instead of its centre.
        const double aimY = prey->center.y - 0.3 * std::abs(prey->center.x - archer.center.x);
        EXPECT_NEAR(arrows[0]->velocity.y / arrows[0]->velocity.x, (aimY - archer.position.y) / dx, 1e-9);
        if (arrows.size() == 3) {
            // Y grows downwards, so the second arrow aims 20 px below the first one's mark and the
            // third 20 px above it.
            EXPECT_NEAR(arrows[1]->velocity.y / arrows[1]->velocity.x, (aimY + 20 - archer.position.y) / dx, 1e-9);
            EXPECT_NEAR(arrows[2]->velocity.y / arrows[2]->velocity.x, (aimY - 20 - archer.position.y) / dx, 1e-9);
        }
    }
}

TEST_F(SkeletonArcherAndFireWormTest, TheWormSpitsFromAfarClosesInBetweenAndBitesUpClose) {
    test::ScriptedRandom draws;
    draws.repeat(0.5, 4000);
    auto& worm = *add<FireWormEntity>(300, FLOOR_TOP - 70);
    CreatureEntity* prey = preyAt(300 + 104 + 7 * 32, CreatureEntity::HUMAN_TYPE);
    ASSERT_GT(stepUntil(worm, [&] { return worm.state == CombatMobEntity::ATTACK_STATE; }, 20), 0);
    EXPECT_EQ(worm.stateAttack(), FireWormEntity::FIREBALL_ATTACK);
    ASSERT_EQ(shots<FireballEntity>().size(), 1u);
    EXPECT_DOUBLE_EQ(shots<FireballEntity>()[0]->position.y, worm.position.y + 12);
    // The expected x is 400, worked from the spawn x of 300, while y follows the worm's present
    // position.
    EXPECT_DOUBLE_EQ(shots<FireballEntity>()[0]->position.x, 300 - 20 + 120);
    // The spit has to be over before the prey is moved, since the next part starts from a chasing
    // worm.
    ASSERT_GT(stepUntil(worm, [&] { return worm.state == CombatMobEntity::CHASE_STATE; }, 40), 0);

    prey->setPosition(worm.position.x + 104 + 40, prey->position.y);  // within 5 tiles, out of its bite
    const double from = worm.position.x;
    for (int i = 0; i < 10; ++i) worm.update(16);
    EXPECT_EQ(worm.state, CombatMobEntity::CHASE_STATE) << "neither bite nor spit";
    EXPECT_GT(worm.position.x, from) << "it closes in";
    ASSERT_GT(stepUntil(worm, [&] { return prey->health < 100; }, 200), 0);
    EXPECT_EQ(worm.stateAttack(), FireWormEntity::GENERAL_STATE_ATTACK);
    // Exactly 74 left means one bite and no harm from the fireball.
    EXPECT_EQ(prey->health, 100 - 26);
}

TEST_F(SkeletonArcherAndFireWormTest, MostArrowsTurnBackFromTheWormAsItsOwn) {
    auto& worm = *add<FireWormEntity>(300, FLOOR_TOP - 70);
    CreatureEntity* shooter = preyAt(600, CreatureEntity::HUMAN_TYPE);
    shooter->enemiesTypes = CreatureEntity::PREDATOR_TYPE;
    for (double draw : {0.5, 0.8}) {
        auto* arrow = static_cast<ArrowEntity*>(world.addProjectile(std::make_unique<ArrowEntity>(350, 600, 2.3, nullptr)));
        arrow->owner = Handle<CreatureEntity>(shooter);
        arrow->velocity = {-9, 1};
        const int health = worm.health;
        // One draw, scripted just before the collision, decides the outcome: 0.5 is under 0.7 and
        // turns the arrow, 0.8 is over it and lets it strike.
        test::ScriptedRandom draws{draw};
        arrow->collided(worm);
        if (draw < 0.7) {
            EXPECT_TRUE(arrow->owner.is(&worm));
            EXPECT_DOUBLE_EQ(arrow->velocity.x, 9);
            EXPECT_TRUE(arrow->active);
            EXPECT_EQ(worm.health, health);
        } else {
            EXPECT_FALSE(arrow->active) << "the others strike as usual";
            EXPECT_LT(worm.health, health);
        }
    }
}

}  // namespace
}  // namespace tessaly
