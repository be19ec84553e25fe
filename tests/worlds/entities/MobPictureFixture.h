#pragma once
#include <algorithm>
#include <cstdint>

#include "Context.h"
#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "support/DrawnWorldFixture.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::test {

// A player standing about, as if spawned. Make it once the atlases are up, so that it has its
// pictures.
struct StandingPlayer : PlayerEntity {
    explicit StandingPlayer(int fullHealth = 100) {
        active = true;
        setMaxHealth(fullHealth);
        health = fullHealth;
    }
};

// The drawn world with the creatures' and shots' atlases, full light, a live effect manager and
// a stone floor from row 17 down across the view.
class MobPictureFixture : public DrawnWorldFixture {
protected:
    static constexpr int FLOOR_ROW = 17;
    static constexpr double FLOOR_TOP = FLOOR_ROW * 32;

    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        manager.createAtlas("earth_mobs", Atlases::EARTH_MOBS.encoded(), Atlases::EARTH_MOBS_XML.text());
        manager.createAtlas("player", Atlases::PLAYER.encoded(), Atlases::PLAYER_XML.text());
        manager.createAtlas("projectiles", Atlases::PROJECTILES.encoded(), Atlases::PROJECTILES_XML.text());
        Effect::staticInit();
        Context::provideLighting(&lights);
        std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));
        previousEffects = Context::effects;
        Context::provideEffects(&effectManager);
        Context::provideWorld(&world);
        world.create();
        screen->setPosition(0, 0);
        fillRows(FLOOR_ROW, 20);
    }
    void TearDown() override {
        world.removeAllProjectiles();
        world.removeAllParticles();
        world.removeAllCreatures(true);
        world.setPlayer(nullptr);
        Context::provideEffects(previousEffects);
        DrawnWorldFixture::TearDown();
    }
    // Stone across the view's 26 columns, rows from and to included.
    void fillRows(int from, int to) {
        for (int x = 0; x < 26; ++x)
            for (int y = from; y <= to; ++y) world.tileAt(x, y).setBlockId(Block::STONE->id);
    }
    void stepParticles() {
        for (auto& p : world.particles)
            if (p->active) p->update(16);
    }

    LightManager lights;
    EffectManager effectManager;
    EffectManager* previousEffects = nullptr;
    World world;
};

}  // namespace tessaly::test
