// A spikes trap in the real program: laid under the player's feet on the default planet, it
// fires on the world's own second and hurts the player standing on it; its dialog sets it.
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"
#include "ui/game/dialogs/TrapDialogUI.h"
#include "worlds/Direction.h"
#include "worlds/World.h"
#include "worlds/entities/colliders/traps/SpikesTrapEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using TrapsEndToEndTest = test::ProgramFixture;

TEST_F(TrapsEndToEndTest, ASpikesTrapHurtsThePlayerStandingOnIt) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    PlayerEntity& hero = player();
    const int tx = int(hero.center.x / 32);
    const int ty = int((hero.position.y + hero.height) / 32);
    ASSERT_TRUE(world->hasHardBlock(tx, ty)) << "the player stands on no block";
    world->removeBlock(tx, ty, world->blockAt(tx, ty));
    dynamic_cast<BlockItem&>(*Item::SPIKES_TRAP).setItemDir(tx, ty, Direction::UP);
    auto* trap = world->getTileEntity<SpikesTrapTileEntity>(tx, ty);
    ASSERT_NE(trap, nullptr);
    const int before = hero.health;
    ASSERT_TRUE(runUntil([&] { return hero.health < before; }, 3 * 60, "the player hurt")) << "the spikes never hurt";
    EXPECT_LE(before - hero.health, SpikesTrapEntity::DAMAGE);
    ASSERT_NE(trap->trap(), nullptr);
    EXPECT_TRUE(trap->trap()->collidable) << "the spikes are out";
    saveWindowFrame("e2e_spikes_trap.png", 800, 640);

    // A right click on the trap opens its dialog; E closes it and the new period is the trap's.
    useTile(tx, ty);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() != nullptr; }, STEP_FRAMES, "a dialog open"));
    auto* dialog = dynamic_cast<TrapDialogUI*>(Context::game->currentDialog());
    ASSERT_NE(dialog, nullptr) << "the trap opened another window";
    EXPECT_EQ(dialog->spinner(TrapDialogUI::PERIOD_ROW).value(), 1);
    dialog->spinner(TrapDialogUI::PERIOD_ROW).setValue(7);
    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed"));
    EXPECT_EQ(trap->time, 7);
}

}  // namespace
}  // namespace tessaly
