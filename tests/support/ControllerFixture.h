#pragma once
#include "Controller.h"
#include "Input.h"
#include "KazruScreen.h"
#include "platform/Events.h"
#include "support/RecordingGame.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "support/WorldFixture.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::test {

// The controller over a world with a player in it: input, view and running game made current,
// and everything put back afterwards.
class ControllerFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        KazruScreen::resetStatics();
        previousInput = Context::input;
        previousScreen = Context::screen;
        previousGame = Context::game;
        Context::provideInput(&input);
        Context::provideScreen(&view);
        game.inventory = &inventory;
        game.statistics = &statistics;
        Context::provideGame(&game);
    }
    // A floor of `floor` along row 12, and the player on it at tiles (10, 10) and (10, 11), facing right.
    void standOn(const Block& floor) {
        for (int c = 0; c < 40; ++c) world.tileAt(c, 12).setBlockId(floor.id);
        player.setInventory(&inventory);
        player.setPosition(10 * 32, 12 * 32 - 60);
        world.setPlayer(&player);
        world.addCreature(&player);
        player.health = 100;
        controller.setInventory(&inventory);
    }
    void TearDown() override {
        world.removeAllProjectiles();
        world.removeAllGeneralEntities();
        world.removeAllEntitiesOnGround();
        world.removeCreature(&player);
        world.removeAllCreatures(true);
        world.setPlayer(nullptr);
        Context::provideGame(previousGame);
        Context::provideScreen(previousScreen);
        Context::provideInput(previousInput);
        KazruScreen::resetStatics();
        WorldFixture::TearDown();
    }

    platform::EventHub hub;
    Input input{hub};
    KazruScreen view;
    RecordingGame game;
    CharacterInventory inventory;
    Statistics statistics;
    PlayerEntity player;
    Controller controller;
    Input* previousInput = nullptr;
    KazruScreen* previousScreen = nullptr;
    Game* previousGame = nullptr;
};

}  // namespace tessaly::test
