#pragma once
#include <memory>
#include <vector>

#include "Game.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"
#include "worlds/entities/CreatureTestSupport.h"

namespace tessaly::test {

// A player who counts what reached it.
struct Catcher : PlayerEntity {
    Catcher() {
        active = true;  // a player is made inactive; these stand in a world as if spawned
        health = 100;
    }
    void onPickUpItem(const ItemStackPtr& stack) override { caught.push_back(stack); }
    void onPickUpExperience(int amount) override { experienceCaught += amount; }
    std::vector<ItemStackPtr> caught;
    int experienceCaught = 0;
};

// A stone floor, a running game with the character inventory and a player standing nowhere near
// until a test puts it somewhere.
class GroundFixture : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        previousGame = Context::game;
        game.inventory = &inventory;
        Context::provideGame(&game);
        player.setInventory(&inventory);
        player.setPosition(5000, 5000);
        world.setPlayer(&player);
        apple.texture = square(16);
    }
    void TearDown() override {
        world.removeAllEntitiesOnGround();
        world.setPlayer(nullptr);
        Context::provideGame(previousGame);
        CreatureFixture::TearDown();
    }
    static std::shared_ptr<Texture2D> square(int side) {
        auto t = std::make_shared<Texture2D>();
        t->width = t->height = side;
        return t;
    }
    // Stands the player on the floor whose top is at y, its left edge at x.
    void standPlayer(double x, double floorTop) { player.setPosition(x, floorTop - player.height); }
    template <class E>
    static void steps(E& e, int n) {
        for (int i = 0; i < n && e.active; ++i) e.update(16);
    }
    void fillInventory() {
        for (auto& slot : inventory.items) slot = std::make_shared<ItemStack>(&stoneItem);
    }

    Game game;
    Game* previousGame = nullptr;
    CharacterInventory inventory;
    Catcher player;
    Item apple{1010};
};

}  // namespace tessaly::test
