#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Context.h"
#include "GameProcess.h"
#include "Languages.h"
#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "Game.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "worlds/entities/PlayerEntity.h"
#include "support/CatalogueSlots.h"
#include "support/Catalogues.h"
#include "support/NoAtlases.h"
#include "ui/UITestSupport.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "worlds/Recipe.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::test {

// The catalogue keeps the items it finds in their slots when it is first built, so it is built
// before anything else of the fixture.
struct ItemCataloguesFirst {
    ItemCataloguesFirst() { buildItemCatalogues(); }
};

// The inventory window's world: the real pictures, fonts, texts and item catalogue, a running
// game whose player (level 1) stands in a world with its inventory, all put back afterwards.
class PlayerDialogFixture : private ItemCataloguesFirst, public UIFixture {
protected:
    static void SetUpTestSuite() {
        Images::bind();
        General::registerFonts();
    }

    void SetUp() override {
        UIFixture::SetUp();
        useLanguage("en");
        previousWorld = Context::world;
        previousGame = Context::game;
        world.create();
        Context::provideWorld(&world);
        player.setInventory(&inventory);
        player.setPosition(300, 300);
        player.level = 1;
        world.setPlayer(&player);
        game.player = &player;
        game.inventory = &inventory;
        Context::provideGame(&game);
    }
    void TearDown() override {
        UIFixture::TearDown();
        world.removeAllEntitiesOnGround();
        world.setPlayer(nullptr);
        Context::provideGame(previousGame);
        Context::provideWorld(previousWorld);
    }
    // The texts and the catalogue's names and prefixes in that language, as the game process
    // re-resolves them; a test that leaves English brings it back before it ends.
    void useLanguage(const std::string& code) {
        app->_choosedLanguage = code;
        Text::init(Languages::of(code).texts->text());
        GameProcess::reinitCatalogueTexts();
    }

    static ItemStackPtr stack(const Item* item, int count = 1, int32_t data = 0) {
        return std::make_shared<ItemStack>(item, data, count);
    }
    // A stack that wears, at full durability unless told.
    static ItemStackPtr worn(const Item* item, int durability = -1) {
        return stack(item, 1, durability < 0 ? item->durability : durability);
    }

    // The window as E opens it, drawn once.
    std::shared_ptr<PlayerDialogUI> openWindow() {
        auto window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::HAND_UTILITY);
        frame();
        return window;
    }
    // The middle of the widget's declared box on the stage (an empty slot draws nothing).
    Point centreOf(const UI& o) { return o.localToGlobal({o.width() / 2, o.height() / 2}); }
    void clickOn(const UI& o) {
        auto c = centreOf(o);
        click(c.x, c.y);
    }
    void rightClickOn(const UI& o) {
        auto c = centreOf(o);
        move(c.x, c.y);
        pointer(platform::PointerKind::RIGHT_DOWN, c.x, c.y);
        pointer(platform::PointerKind::RIGHT_UP, c.x, c.y);
    }

    NoAtlases noAtlases;
    ItemSlots itemSlots;
    World world;
    Game game;
    CharacterInventory inventory;
    PlayerEntity player;
    World* previousWorld = nullptr;
    Game* previousGame = nullptr;
};

// An inventory window with the recipes built and the game's statistics counting; the window a
// test opens is disposed afterwards.
class CraftingWindowFixture : public PlayerDialogFixture {
protected:
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        Recipe::staticInit();
        game.statistics = &statistics;
    }
    void TearDown() override {
        if (window) window->dispose();
        game.statistics = nullptr;
        PlayerDialogFixture::TearDown();
    }

    std::shared_ptr<PlayerDialogUI> window;
    Statistics statistics;
};

}  // namespace tessaly::test
