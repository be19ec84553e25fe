#pragma once
#include <algorithm>

#include "Context.h"
#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "support/DrawnWorldFixture.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::test {

// A player that stands in a drawn world as if spawned.
struct StandingPlayer : PlayerEntity {
    StandingPlayer() {
        active = true;
        setMaxHealth(100);
        health = 100;
    }
};

// A live drawing set-up for creatures: the mob and player atlases, full light, an effect
// manager and a current world with a stone floor from row 17 down across the view.
class DrawnMobFixture : public DrawnWorldFixture {
protected:
    static constexpr int FLOOR_ROW = 17;

    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        manager.createAtlas("earth_mobs", Atlases::EARTH_MOBS.encoded(), Atlases::EARTH_MOBS_XML.text());
        manager.createAtlas("general_mobs", Atlases::GENERAL_MOBS.encoded(), Atlases::GENERAL_MOBS_XML.text());
        manager.createAtlas("player", Atlases::PLAYER.encoded(), Atlases::PLAYER_XML.text());
        Effect::staticInit();
        Context::provideLighting(&lights);
        light(0xFF);
        previousEffects = Context::effects;
        Context::provideEffects(&effectManager);
        Context::provideWorld(&world);
        world.create();
        screen->setPosition(0, 0);
        for (int x = 0; x < 26; ++x)
            for (int y = FLOOR_ROW; y < 21; ++y) world.tileAt(x, y).setBlockId(Block::STONE->id);
    }
    void TearDown() override {
        world.removeAllEntitiesOnGround();
        world.removeAllParticles();
        world.removeAllCreatures(true);
        world.setPlayer(nullptr);
        Context::provideEffects(previousEffects);
        DrawnWorldFixture::TearDown();
    }
    // Every tile's light at the level.
    void light(uint8_t level) { std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), level); }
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
