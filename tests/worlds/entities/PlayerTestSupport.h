#pragma once
#include <cstdlib>
#include <memory>

#include "inventories/CharacterInventory.h"
#include "platform/AudioMixer.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "Statistics.h"
#include "worlds/entities/PlayerEntity.h"
#include "lighting/LightManager.h"
#include "support/Catalogues.h"
#include "worlds/Modification.h"
#include "worlds/entities/CreatureTestSupport.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly::test {

// The catalogue keeps the items it finds in their slots when it is first built, so it must be
// built before the fixture's own test items exist.
struct CataloguesFirst {
    CataloguesFirst() { buildItemCatalogues(); }
};

// A world with a stone floor at row 20, a running game holding the player and its inventory,
// and the light, effect and sound managers, each put back afterwards.
class PlayerFixture : private CataloguesFirst, public CreatureFixture {
protected:
    static constexpr int FLOOR_ROW = 20;
    static constexpr double FLOOR_TOP = FLOOR_ROW * 32;

    void SetUp() override {
        CreatureFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        soundManager = std::make_unique<SoundManager>();
        previousSounds = Context::sounds;
        previousLighting = Context::lighting;
        previousGame = Context::game;
        Context::provideSounds(soundManager.get());
        Context::provideLighting(&lights);
        game.player = &player;
        game.inventory = &inventory;
        game.statistics = &statistics;
        Context::provideGame(&game);
        fillRow(FLOOR_ROW, 0, 60, stone);
        player.setInventory(&inventory);
        world.setPlayer(&player);
        world.addCreature(&player);
        stand(300);
    }
    void TearDown() override {
        world.removeAllEntitiesOnGround();
        world.removeAllCreatures(true);
        world.setPlayer(nullptr);
        Context::provideGame(previousGame);
        Context::provideLighting(previousLighting);
        Context::provideSounds(previousSounds);
        // Sounds bound by an earlier test really play here; their channels go back for the next.
        platform::AudioMixer::haltAll();
        CreatureFixture::TearDown();
    }
    // Feet on the floor, left edge at x; the next step finds the ground.
    void stand(double x, double above = 0) {
        player.setPosition(x, FLOOR_TOP - player.height - above);
        player.velocity = {0, 0};
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) player.update(16);
    }
    // How many sounds were asked for since the last call.
    int soundsAsked() {
        const int now = soundManager->currentTransformIndex();
        const int asked = (now - _soundMark + SoundManager::TRANSFORM_COUNT) % SoundManager::TRANSFORM_COUNT;
        _soundMark = now;
        return asked;
    }
    // A helmet that wears and carries the given abilities in its own modification.
    HeadArmorItem& helmetWith(ModifierMap abilities, int defense = 0) {
        auto& mod = *mods.emplace_back(std::make_unique<Modification>(0));
        mod.modifiers = std::move(abilities);
        auto& item = *helmets.emplace_back(std::make_unique<HeadArmorItem>(4000 + int(helmets.size())));
        item.setDurability(100).setModification(&mod);
        item.setDefense(defense);
        return item;
    }
    static ItemStackPtr worn(const Item& item) { return std::make_shared<ItemStack>(&item, item.durability, 1); }

    std::unique_ptr<SoundManager> soundManager;
    LightManager lights;
    Statistics statistics;
    Game game;
    CharacterInventory inventory;
    std::vector<std::unique_ptr<Modification>> mods;
    std::vector<std::unique_ptr<HeadArmorItem>> helmets;
    PlayerEntity player;
    SoundManager* previousSounds = nullptr;
    LightManager* previousLighting = nullptr;
    Game* previousGame = nullptr;

private:
    int _soundMark = 0;
};

}  // namespace tessaly::test
