// The mob layers drawn: a shambler walking a staircase, chasing and striking the player, and
// dying in a spray of green blood and debris. Pictures go to the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <vector>

#include "support/ScriptedRandom.h"
#include "worlds/entities/MobPictureFixture.h"
#include "worlds/entities/ShamblerKind.h"

namespace tessaly {
namespace {

using test::Shambler;
using test::StandingPlayer;

class MobPictureTest : public test::MobPictureFixture {
protected:
    void step(Shambler& s) {
        s.update(16);
        stepParticles();
        effectManager.update(0.016);
    }
    void draw(Shambler& s, const std::vector<Shambler::Pose>& poses) {
        gpu().clear(0.42f, 0.55f, 0.72f, 1);
        world.render(*batch);
        for (const auto& p : poses) s.drawPose(*batch, p);
        batch->render();
    }
};

TEST_F(MobPictureTest, AShamblerWalksUpAStaircase) {
    // Steps of one block up to a landing four high, and a drop back to the floor beyond it.
    for (int i = 0; i < 4; ++i)
        for (int y = FLOOR_ROW - 1 - i; y < FLOOR_ROW; ++y)
            for (int x = 6 + i; x < 20; ++x) world.tileAt(x, y).setBlockId(Block::STONE->id);
    for (int y = FLOOR_ROW - 4; y < FLOOR_ROW; ++y) world.tileAt(19, y).setBlockId(0);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 2000);  // no wandering turns or stops
    auto* s = static_cast<Shambler*>(world.addCreature(std::make_unique<Shambler>(64, FLOOR_ROW * 32 - 56)));
    s->setMoveSpeed(1.1);
    s->move();
    std::vector<Shambler::Pose> poses;
    int climbed = 0;
    for (int i = 0; i < 420 && s->position.x < 21 * 32; ++i) {
        step(*s);
        if (i % 30 == 0) poses.push_back(s->pose());
        climbed = std::max(climbed, int((FLOOR_ROW * 32 - (s->position.y + s->height)) / 32 + 0.5));
    }
    EXPECT_EQ(climbed, 4) << "it went up every step";
    EXPECT_GT(s->position.x, 19 * 32) << "and on past the landing";
    EXPECT_EQ(s->direction, 1);
    draw(*s, poses);
    saveFrame("mob_staircase.png", true);
}

TEST_F(MobPictureTest, AShamblerChasesThePlayerAndStrikes) {
    StandingPlayer player;
    player.setPosition(500, FLOOR_ROW * 32 - player.height);
    world.setPlayer(&player);
    world.addCreature(&player);
    world.tileAt(12, FLOOR_ROW - 1).setBlockId(Block::STONE->id);  // a step on the way
    test::ScriptedRandom draws;
    draws.repeat(0.5, 2000);
    auto* s = static_cast<Shambler*>(world.addCreature(std::make_unique<Shambler>(260, FLOOR_ROW * 32 - 56)));
    s->setMoveSpeed(1.1);
    std::vector<Shambler::Pose> poses;
    int struck = -1;
    for (int i = 0; i < 400 && struck < 0; ++i) {
        step(*s);
        if (i % 24 == 0) poses.push_back(s->pose());
        if (player.health < 100) struck = i;
    }
    ASSERT_GE(struck, 0) << "the blow landed";
    EXPECT_EQ(s->target(), &player);
    EXPECT_EQ(player.health, 100 - 7) << "a zombie's blow";
    for (int i = 0; i < 4; ++i) step(*s);  // the blood spreads
    EXPECT_EQ(s->state, CombatMobEntity::ATTACK_STATE);
    draw(*s, poses);
    saveFrame("mob_chase.png", true);
    world.removeCreature(&player);
}

TEST_F(MobPictureTest, AShamblerDiesInGreenBloodAndDebris) {
    test::ScriptedRandom seeded;
    auto* s = static_cast<Shambler*>(world.addCreature(std::make_unique<Shambler>(380, FLOOR_ROW * 32 - 56)));
    const size_t parts = world.particles.size();
    StandingPlayer player;
    player.setPosition(300, FLOOR_ROW * 32 - player.height);
    s->creatureAttacking(10, player);
    EXPECT_EQ(world.particles.size(), parts) << "a hit throws nothing";
    EXPECT_GT(effectManager.effectCount(), 0) << "but bleeds";
    s->creatureAttacking(40, player);
    EXPECT_FALSE(s->alive);
    world.removeCreature(s);  // as the world's step does with the dead
    EXPECT_EQ(world.particles.size(), parts + 5) << "the head, two arms and two legs";
    for (int i = 0; i < 14; ++i) {
        stepParticles();
        effectManager.update(0.016);
    }
    EXPECT_GT(effectManager.particleCount(), 0) << "the blood still flies";
    gpu().clear(0.42f, 0.55f, 0.72f, 1);
    world.render(*batch);
    batch->render();
    saveFrame("mob_death.png", true);
}

}  // namespace
}  // namespace tessaly
