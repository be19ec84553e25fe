// The keepers in the real program: a techno workbench placed from the hand on the default planet
// shows its robot within a tick or two, and a fennec's home shows its fennec, which comes back
// with the energy it had after a save, a quit to the lobby and a new start.
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"
#include "worlds/World.h"
#include "worlds/entities/npc/NpcKinds.h"
#include "worlds/entities/pets/PetKinds.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using KeepersEndToEndTest = test::ProgramFixture;

// Two tile ticks and a little more.
constexpr int TICK_FRAMES = 2 * 64 + 20;

template <class Kind>
Kind* firstOf(World& world) {
    for (const auto& c : world.creatures)
        if (auto* kind = dynamic_cast<Kind*>(c.get())) return kind;
    return nullptr;
}

TEST_F(KeepersEndToEndTest, AWorkbenchsRobotAppearsAndAPetComesBackWithItsEnergyAfterASave) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;

    auto& bench = dynamic_cast<BlockItem&>(*Item::TECHNO_WORKBENCH);
    int bx = -1, by = -1;
    ASSERT_TRUE(freeSpotFor(bench, bx, by)) << "no room for a techno workbench near the player";
    ASSERT_TRUE(placeFromHotbar(Item::TECHNO_WORKBENCH, bx, by,
                                [&] { return world->getTileEntity<NpcRobotTileEntity>(bx - 1, by - 1) != nullptr; }))
        << "the workbench was not placed";
    ASSERT_TRUE(runUntil([&] { return firstOf<NpcRobotEntity>(*world) != nullptr; }, TICK_FRAMES, "the robot"));
    EXPECT_NEAR(firstOf<NpcRobotEntity>(*world)->center.x, (bx + 1) * 32.0, 1);


    auto& home = dynamic_cast<BlockItem&>(*Item::SURINOT_HOME);
    int hx = -1, hy = -1;
    ASSERT_TRUE(freeSpotFor(home, hx, hy)) << "no room for a fennec's home near the player";
    ASSERT_TRUE(placeFromHotbar(Item::SURINOT_HOME, hx, hy,
                                [&] { return world->getTileEntity<PetSurinotTileEntity>(hx, hy) != nullptr; }))
        << "the home was not placed";
    ASSERT_TRUE(runUntil([&] { return firstOf<PetFenicEntity>(*world) != nullptr; }, TICK_FRAMES, "the fennec at its home"));
    PetFenicEntity* fennec = firstOf<PetFenicEntity>(*world);
    EXPECT_EQ(fennec, world->getTileEntity<PetSurinotTileEntity>(hx, hy)->pet());
    fennec->energy = 500;

    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    world = Context::world;
    auto* kept = world->getTileEntity<PetSurinotTileEntity>(hx, hy);
    ASSERT_NE(kept, nullptr) << "the home was lost";
    ASSERT_TRUE(runUntil([&] { return kept->pet() != nullptr; }, TICK_FRAMES, "the fennec back at its home"));
    // Seconds of play went by between the change and the save; none were added.
    EXPECT_LE(kept->pet()->energy, 500);
    EXPECT_GE(kept->pet()->energy, 480);
}

}  // namespace
}  // namespace tessaly
