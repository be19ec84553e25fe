// A boss in the real program: the planet's own zombie-boss spawner, given one point just out of
// the player's sight and woken by his level-up, brings the boss and its escort; the player walks
// up and cuts it down with a scythe, its sure drop falls, and the Book of Shadows set beside him
// shows the boss returning.
#include <gtest/gtest.h>

#include <cmath>

#include "Text.h"
#include "support/ProgramFixture.h"
#include "ui/game/dialogs/BookShadowsDialogUI.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {
namespace {

class BossFightEndToEndTest : public test::ProgramFixture {
protected:
    static constexpr int ZOMBIE_ENTRY = 2;
    // Open ground from the player to a little past the spawn point: grass under the feet, air
    // above, so the boss lands where it is made and walks straight in.
    void clearGround(int fromColumn, int toColumn) {
        World& world = *Context::world;
        for (int x = fromColumn; x <= toColumn; ++x)
            for (int y = feetRow - 10; y <= feetRow + 3; ++y) {
                world.removeItem(x, y);
                Tile& tile = world.tileAt(x, y);
                tile.setBlockId(y < feetRow ? 0 : y == feetRow ? Block::GRASS->id : Block::DIRT->id);
                tile.setBlockData(0);
                tile.setLiquidId(0);
            }
    }
    bool inView(const CreatureEntity& c) const {
        const KazruScreen& s = *Context::screen;
        return c.position.x + c.width > s.x && c.position.x < s.x + KazruScreen::WIDTH;
    }
    int feetRow = 0;
};

TEST_F(BossFightEndToEndTest, TheZombieBossComesIsCutDownDropsItsPrizeAndTheBookShowsItReturning) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World& world = *Context::world;
    world.spawnMobsEnabled = false;
    PlayerEntity& hero = player();
    hero.immortal = true;  // the escort bites; the fight is about the boss

    auto* spawner = world.getUniqueMobSpawn(TileEntity::ZOMBIE_TYPE);
    ASSERT_NE(spawner, nullptr) << "the planet was made without its zombie boss";
    ASSERT_FALSE(spawner->spawnedMob());

    feetRow = int((hero.position.y + hero.height) / 32);
    const int playerColumn = int(hero.position.x / 32);
    const int spawnColumn = Context::screen->endTileX + 2;
    clearGround(playerColumn, spawnColumn + 6);
    // Its one point now, whether it is to choose a point or has chosen one.
    spawner->_pointsForSpawn = {{spawnColumn, feetRow - 6}};
    spawner->x = spawnColumn;
    spawner->y = feetRow - 6;
    frames(2);

    // Levelled up past the boss's level and the scythe's, as the game wakes its spawners.
    for (int i = 0; i < 100 && hero.level < 10; ++i) hero.addExperience(500);
    ASSERT_GE(hero.level, 10);
    frames(2);
    ASSERT_TRUE(spawner->active);

    UZombieEntity* boss = nullptr;
    ASSERT_TRUE(runUntil([&] { return (boss = dynamic_cast<UZombieEntity*>(spawner->spawnedMob())) != nullptr; },
                         120, "the boss made"));
    EXPECT_FALSE(inView(*boss)) << "made where the player does not see it";
    const Handle<CreatureEntity> watched(boss);
    ASSERT_TRUE(runUntil([&] { return boss->onGround; }, 120, "the boss landed"));

    // A scythe in the hand; the player walks up to it, which comes for him once he is in its
    // sight, and swings until it falls: 208 health behind a defence of 42.
    Context::game->inventory->items[0] = std::make_shared<ItemStack>(Item::SCYTHE, Item::SCYTHE->durability, 1);
    key(SDL_SCANCODE_1);
    frames(3);
    bool pictured = false;
    ASSERT_TRUE(strike(
        watched,
        [&] {
            if (!pictured && watched && inView(*boss) && gap(*boss) < 120) pictured = saveFrame("e2e_boss_fight.png");
            return !watched || !boss->alive;
        },
        60 * 90, true))
        << "still standing";
    EXPECT_TRUE(pictured) << "never seen up close";
    frames(2);
    EXPECT_TRUE(spawner->respawning) << "a kill, not a removal";
    bool prize = false;
    for (const auto& e : world.entitiesOnGround)
        if (auto* item = dynamic_cast<ItemEntity*>(e.get()); item && !item->leaving && item->itemStack->item == Item::LUMINARY)
            prize = true;
    EXPECT_TRUE(prize) << "the player dealt every blow, so the axe falls for sure";

    // The escort outlives its boss. What follows is about the book: a zombie standing in the
    // book's spot, under the pointer or knocking the player about would take the click.
    sendAwayCreaturesNear(40);

    // The book on the ground beside him, opened with a right click.
    ASSERT_TRUE(runUntil([&] { return standing() && !hero.handBusy; }, 120, "standing with the hand free"));
    int bx = 0, by = 0;
    auto* book = dynamic_cast<BlockItem*>(Item::BOOK_SHADOWS);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(freeSpotFor(*book, bx, by)) << "no room for the book";
    ASSERT_TRUE(placeFromHotbar(Item::BOOK_SHADOWS, bx, by, [&] { return world.blockAt(bx, by) == Block::BOOK_SHADOWS; }));
    useTile(bx, by);
    BookShadowsDialogUI* dialog = nullptr;
    ASSERT_TRUE(runUntil([&] { return (dialog = dynamic_cast<BookShadowsDialogUI*>(Context::game->currentDialog())); },
                         60, "the book open"));
    frames(3);
    EXPECT_EQ(dialog->mob(ZOMBIE_ENTRY).state(), BookShadowsMobUI::State::RESPAWNING);
    EXPECT_EQ(dialog->mob(ZOMBIE_ENTRY).nameLabel().text(), Text::getValue("ui_sbook_respawning", 24));
    saveWindowFrame("e2e_boss_book.png", KazruScreen::WIDTH, KazruScreen::HEIGHT);
}

}  // namespace
}  // namespace tessaly
