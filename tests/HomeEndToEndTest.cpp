// The home's objects in the real program: a chest placed from the hand on the default planet,
// opened with a right click, filled while its panel is open, kept through a save and quit to the
// lobby and a new start.
#include <gtest/gtest.h>

#include "inventories/CharacterInventory.h"
#include "support/ProgramFixture.h"
#include "worlds/World.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

class HomeEndToEndTest : public test::ProgramFixture {
protected:
    PlayerEntity& player() const { return *Context::game->player; }
    bool standing() const { return player().onGround && player().velocity.y == 0; }
};

TEST_F(HomeEndToEndTest, AChestPlacedAndFilledKeepsItsStackThroughASaveAndANewStart) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(runUntil([&] { return standing(); })) << "the player never landed";
    World* world = Context::world;
    auto& chestItem = dynamic_cast<BlockItem&>(*Item::CHEST);

    // A free spot on the ground within reach, left of the player or right of it.
    const int feetRow = int((player().position.y + player().height) / 32);
    const int px = int(player().position.x / 32);
    int cx = -1, cy = -1;
    for (int dx : {-3, 2, -4, 3}) {
        for (int y = feetRow - 3; y <= feetRow + 1 && cx < 0; ++y)
            if (chestItem.canPlaceDir(px + dx, y, Direction::LEFT)) {
                cx = px + dx;
                cy = y;
            }
        if (cx >= 0) break;
    }
    ASSERT_GE(cx, 0) << "no room for a chest near the player";

    Context::game->inventory->items[0] = std::make_shared<ItemStack>(Item::CHEST);
    key(SDL_SCANCODE_1);
    frames(3);
    pointAt(cx * 32 + 16, cy * 32 + 16);
    frames(2);
    button(true);
    ASSERT_TRUE(runUntil([&] { return world->getTileEntity<ChestTileEntity>(cx, cy) != nullptr; }, 10))
        << "the chest was not placed";
    button(false);
    ASSERT_TRUE(runUntil([&] { return !player().handBusy; }, 5));
    frames(5);

    // A right click on its right tile opens its panel, in which the stack goes into a slot.
    pointAt((cx + 1) * 32 + 16, cy * 32 + 16);
    frames(2);
    button(true, SDL_BUTTON_RIGHT);
    frames(1);
    button(false, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() != nullptr; }, 5)) << "the chest opened nothing";
    auto* panel = dynamic_cast<StandinDialogUI*>(Context::game->currentDialog());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind(), "inventory_chest");
    world->getTileEntity<ChestTileEntity>(cx, cy)->items[7] = std::make_shared<ItemStack>(Item::GOLD_BAR, 0, 12);
    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() == nullptr; }, 5));

    ASSERT_TRUE(quitThroughPause());
    ASSERT_TRUE(runUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    world = Context::world;
    auto* chest = world->getTileEntity<ChestTileEntity>(cx, cy);
    ASSERT_NE(chest, nullptr) << "the chest was lost";
    ASSERT_TRUE(chest->items[7]);
    EXPECT_EQ(chest->items[7]->item, Item::GOLD_BAR);
    EXPECT_EQ(chest->items[7]->count, 12);
    EXPECT_EQ(world->blockAt(cx + 1, cy), Block::CHEST);
}

}  // namespace
}  // namespace tessaly
