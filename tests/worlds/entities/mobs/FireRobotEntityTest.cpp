// The fire robot: two parallel fireballs from its cannons 15 steps after the attack starts,
// mirrored with its facing, and the back-off in the air.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {
namespace {

// The tests make a robot and its prey, step the robot alone, and read the shots back from the
// world's projectile list.
class FireRobotEntityTest : public test::FamilyFixture {
protected:
    FireRobotEntity& robot(double x) { return *add<FireRobotEntity>(x, FLOOR_TOP - 85); }
    // Keeps the order of the world's list, so the first ball found is the first one added. The
    // pointers are borrowed from the world and hold only as long as it keeps the projectiles.
    std::vector<FireballEntity*> fireballs() {
        std::vector<FireballEntity*> found;
        for (auto& p : world.projectiles)
            if (auto* ball = dynamic_cast<FireballEntity*>(p.get()); ball && !p->leaving) found.push_back(ball);
        return found;
    }
};

TEST_F(FireRobotEntityTest, TwoParallelFireballsLeaveFromTheCannonsFifteenStepsAfterTheAttackStarts) {
    struct Case {
        double preyX;
        double firstFromPicture, secondFromPicture;
    };
    // The offsets mirror each other within 150 px: 120 becomes 30 and 60 becomes 90. For a robot
    // at x 400 the picture starts at 355, so the balls start at 475 and 415 facing right, and at
    // 385 and 445 facing left.
    for (const Case& k : {Case{700, 120, 60}, Case{100, 30, 90}}) {
        world.removeAllProjectiles();
        world.removeAllCreatures(true);
        FireRobotEntity& r = robot(400);
        CreatureEntity* prey = preyAt(k.preyX, CreatureEntity::HUMAN_TYPE);
        ASSERT_GT(stepUntil(r, [&] { return r.state == CombatMobEntity::ATTACK_STATE; }), 0);
        EXPECT_TRUE(r.shotPending());
        // These are 14 updates after the one that started the attack; the 15th, 240 ms in, fires.
        for (int i = 1; i < 15; ++i) r.update(16);
        EXPECT_TRUE(fireballs().empty()) << "none before the 15th step";
        // Moving the prey just before the shot tells an aim taken at firing from one taken at the
        // start of the attack.
        prey->setPosition(prey->position.x, prey->position.y - 40);  // aimed where the target is then
        r.update(16);
        const auto balls = fireballs();
        ASSERT_EQ(balls.size(), 2u) << "from " << k.preyX;
        const double pictureLeft = r.position.x - 45;  // the same facing either way
        EXPECT_DOUBLE_EQ(balls[0]->position.x, pictureLeft + k.firstFromPicture);
        EXPECT_DOUBLE_EQ(balls[1]->position.x, pictureLeft + k.secondFromPicture);
        EXPECT_DOUBLE_EQ(balls[0]->position.y, r.position.y + 49);
        EXPECT_DOUBLE_EQ(balls[0]->velocity.x, balls[1]->velocity.x) << "they fly parallel";
        EXPECT_DOUBLE_EQ(balls[0]->velocity.y, balls[1]->velocity.y);
        EXPECT_NEAR(std::hypot(balls[0]->velocity.x, balls[0]->velocity.y), 8, 1e-9);
        // The angle runs between the centres across but between the top edges in height, so both
        // must be kept as they are here.
        const double angle = std::atan2(prey->position.y - r.position.y, prey->center.x - r.center.x);
        EXPECT_NEAR(std::atan2(balls[0]->velocity.y, balls[0]->velocity.x), angle, 1e-9);
        EXPECT_TRUE(balls[0]->owner.is(&r));
    }
}

TEST_F(FireRobotEntityTest, CloseUpItShootsOnTheGroundButBacksOffInTheAir) {
    FireRobotEntity& r = robot(400);
    CreatureEntity* prey = preyAt(400 + 60 + 4, CreatureEntity::HUMAN_TYPE);
    r.velocity.y = -3;  // leaving the ground for the next steps
    r.onGround = false;
    for (int i = 0; i < 7; ++i) {
        // The upward speed is renewed before each update so that gravity cannot bring the robot
        // down during its decision.
        r.velocity.y = -3;
        r.update(16);
    }
    ASSERT_EQ(r.state, CombatMobEntity::CHASE_STATE);
    r.velocity.y = -3;
    r.update(16);
    EXPECT_EQ(r.state, CombatMobEntity::CHASE_STATE) << "no shot starts in the air";
    EXPECT_EQ(r.direction, CreatureEntity::LEFT_DIRECTION) << "it backs away";
    EXPECT_LT(r.velocity.x, 0);
    // Back on the ground, with its cool-down over, it shoots at point-blank range.
    r.setPosition(400, FLOOR_TOP - 85);
    // Backing off has changed the distance, so both are put back to the close range of the start.
    prey->setPosition(400 + 60 + 4, prey->position.y);
    ASSERT_GT(stepUntil(r, [&] { return r.state == CombatMobEntity::ATTACK_STATE; }, 60), 0);
}

}  // namespace
}  // namespace tessaly
