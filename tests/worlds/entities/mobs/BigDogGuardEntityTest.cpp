/*
 * Follows a guard dog through its round: folded up at its post, unfolding for an enemy, chasing
 * and striking, then walking home and folding up again. The world holds the creatures, but only
 * the dog is stepped, so zombies, sheep and player stay where they were put and whatever happens
 * to them is the dog's doing. Waits are counted in steps of 16 ms with an upper limit, so a dog
 * that never reaches a state fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "standin/EarthMobs.h"
#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/BigDogGuardEntity.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

// A guard dog packed at its post on a long stone floor, the player far off to the left.
class BigDogGuardEntityTest : public test::HomeObjectsFixture {
protected:
    static constexpr int FLOOR = 40;  // the floor row
    static constexpr double POST_X = 60 * 32.0;

    void SetUp() override {
        HomeObjectsFixture::SetUp();
        ground(20, FLOOR, 80);
        world.setPlayer(&player);
        player.setPosition(25 * 32.0, FLOOR * 32.0 - player.height);
        dog = world.addCreature(std::make_unique<BigDogGuardEntity>(0, 0));
        // Subtracting half the width puts the dog's middle at POST_X. The post is then read from
        // that middle, so the dog has to be placed before the post is set.
        dog->setPosition(POST_X - dog->width / 2.0, FLOOR * 32.0 - dog->height);
        dog->setDislocationPoint(dog->center.x, dog->center.y);
        steps(2);
    }
    ZombieEntity* zombieAt(double x) {
        auto* zombie = world.addCreature(std::make_unique<ZombieEntity>());
        zombie->setPosition(x, FLOOR * 32.0 - zombie->height);
        return zombie;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) dog->update(16);
    }
    // Steps until the test holds; false after `most` steps.
    template <class Test>
    bool stepUntil(Test test, int most) {
        // The condition is tried before each step, so one that already holds costs no step, and
        // once more after the last step.
        for (int i = 0; i < most; ++i) {
            if (test()) return true;
            dog->update(16);
        }
        return test();
    }

    BigDogGuardEntity* dog = nullptr;
};

TEST_F(BigDogGuardEntityTest, APackedDogUnfoldsTowardAnEnemyOfThePlayerNearItAndChasesIt) {
    EXPECT_EQ(dog->state, BaseBigDogEntity::PACKED_STATE);
    // 62 is the dog's width, so adding half of it measures from the box's right edge: 200 px is
    // outside the 160 px of sight, and 150 px further below is inside.
    ZombieEntity* far = zombieAt(POST_X + 62 / 2.0 + 200);  // 200 px beyond its box: out of sight
    steps(20);
    EXPECT_EQ(dog->state, BaseBigDogEntity::PACKED_STATE) << "a zombie farther than 160 px is ignored";

    far->setPosition(POST_X + 62 / 2.0 + 150, far->position.y);
    ASSERT_TRUE(stepUntil([&] { return dog->state != BaseBigDogEntity::PACKED_STATE; }, 8));
    EXPECT_EQ(dog->state, BaseBigDogEntity::UNPACK_STATE);
    EXPECT_EQ(dog->direction, CreatureEntity::RIGHT_DIRECTION);
    // 600 / 16 gives 37 whole steps, and two more cover the remainder: 39 steps or 624 ms.
    EXPECT_TRUE(stepUntil([&] { return dog->state == MobEntity::IDLE_STATE; }, 600 / 16 + 2)) << "unfolded in 0.6 s";
    EXPECT_TRUE(stepUntil([&] { return dog->state == CombatMobEntity::CHASE_STATE; }, 8));
    EXPECT_EQ(dog->target(), far);
}

TEST_F(BigDogGuardEntityTest, ACreatureThatHitThePlayerIsHuntedFromAnyDistance) {
    auto* sheep = world.addCreature(std::make_unique<SheepEntity>());
    // 90 - 60 = 30 tiles is 960 px, six times the sight. The sheep is still on the floor, which
    // runs from column 20 to 99.
    sheep->setPosition(90 * 32.0, FLOOR * 32.0 - sheep->height);  // 30 tiles away, not a kind it hunts
    steps(20);
    EXPECT_EQ(dog->state, BaseBigDogEntity::PACKED_STATE);
    // From here on the sheep is hunted only because the player counts it as an enemy; the dog
    // takes that over without having been hit itself.
    player.addEnemy(sheep);
    ASSERT_TRUE(stepUntil([&] { return dog->state == BaseBigDogEntity::UNPACK_STATE; }, 8));
    EXPECT_TRUE(dog->isEnemy(*sheep));
    EXPECT_FALSE(dog->isEnemy(player));
}

TEST_F(BigDogGuardEntityTest, ItsBlowLandsTwentyStepsAfterTheAttackStartsAndThrowsTheTargetUp) {
    ZombieEntity* zombie = zombieAt(dog->position.x + dog->width + 10);
    // The limit of 200 steps also has to cover the unfolding, since the dog starts out packed.
    ASSERT_TRUE(stepUntil([&] { return dog->state == CombatMobEntity::ATTACK_STATE; }, 200));
    const int health = zombie->getHealth();
    int waited = 0;
    // Counts the steps from the first sight of the attack state to the loss of health; the cap of
    // 40 ends the loop if no blow lands.
    while (zombie->getHealth() == health && waited < 40) {
        dog->update(16);
        ++waited;
    }
    EXPECT_EQ(waited, BigDogGuardEntity::WIND_UP);
    // The zombie is not updated, so its velocity is still just what the blow gave it: up is
    // negative, and it stands to the right of the dog.
    EXPECT_LT(zombie->velocity.y, 0) << "thrown upward";
    EXPECT_GT(zombie->velocity.x, 0) << "pushed away";
}

TEST_F(BigDogGuardEntityTest, BlastsTrapsAndArrowsDoNotHurtItAndItMendsFoldedUp) {
    dog->explosionDamage(500);
    dog->trapDamage(30);
    EXPECT_EQ(dog->getHealth(), 200);
    EXPECT_FALSE(dog->addBuff(*Buff::burn, 5));
    EXPECT_FALSE(dog->addBuff(*Buff::web, 5));
    // Health is set directly because the blast and the trap above took nothing off. Ten steps then
    // mend ten points, 150 to 160.
    dog->setHealth(150);
    steps(10);
    EXPECT_EQ(dog->getHealth(), 160) << "one a step while folded up";
}

TEST_F(BigDogGuardEntityTest, WithNothingLeftToFightItWalksBackAndFoldsUpAtItsPost) {
    // The dog is unfolded by hand, as a packed one with no enemy would stay folded where it is.
    // Moved 120 px to the right, it has to turn left to get home.
    dog->state = MobEntity::IDLE_STATE;
    dog->setPosition(dog->position.x + 120, dog->position.y);
    ASSERT_TRUE(stepUntil([&] { return dog->state == MobEntity::MOVE_STATE; }, 8));
    EXPECT_EQ(dog->direction, CreatureEntity::LEFT_DIRECTION);
    ASSERT_TRUE(stepUntil([&] { return dog->state == BaseBigDogEntity::PACK_STATE; }, 400)) << "it never got home";
    // It need not stop on the exact spot: 10 + 2 * 1.8 * 4 = 24.4 px to either side still counts
    // as home.
    EXPECT_LT(std::abs(dog->center.x - dog->dislocationPoint().x), 10 + 2 * 1.8 * 4);
    EXPECT_TRUE(stepUntil([&] { return dog->state == BaseBigDogEntity::PACKED_STATE; }, 600 / 16 + 2));
}

}  // namespace
}  // namespace tessaly
