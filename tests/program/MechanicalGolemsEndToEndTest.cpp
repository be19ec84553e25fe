// The folding golems in the real program, set by hand beside the player since nothing in the
// game makes them: the hostile one unfolds and comes for the player, the guard stays folded.
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MechanicalGolemEvilEntity.h"
#include "worlds/entities/mobs/MechanicalGolemGuardEntity.h"

namespace tessaly {
namespace {

using MechanicalGolemsEndToEndTest = test::ProgramFixture;

TEST_F(MechanicalGolemsEndToEndTest, TheHostileGolemUnfoldsAndComesForThePlayerBesideAFoldedGuard) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    const double feet = player().position.y + player().height;
    auto* evil = world->addCreature(std::make_unique<MechanicalGolemEvilEntity>());
    evil->setPosition(player().center.x + 110, feet - evil->height);
    auto* guard = world->addCreature(std::make_unique<MechanicalGolemGuardEntity>());
    guard->setPosition(player().center.x - 110 - guard->width, feet - guard->height);
    guard->setDislocationPoint(guard->center.x, guard->position.y);
    ASSERT_TRUE(runUntil([&] { return evil->state == MobEntity::IDLE_STATE || (evil->state >= 2 && evil->state <= 3); },
                         120, "the hostile golem unfolded"));
    frames(10);
    EXPECT_TRUE(saveFrame("e2e_mech_golems.png"));
    EXPECT_EQ(guard->state, BaseMechanicalGolemEntity::PACKED_STATE) << "nothing the player fights is near";
    EXPECT_EQ(evil->target(), &player());
}

}  // namespace
}  // namespace tessaly
