#pragma once
#include <memory>
#include <string>

#include "Context.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/Buff.h"
#include "worlds/entities/CreatureTestSupport.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly::test {

// A player that remembers the creatures credited to it.
class CountingPlayer : public PlayerEntity {
public:
    CountingPlayer() {
        active = true;  // as if spawned
        health = 100;
    }
    void onKilledCreature(CreatureEntity&) override { ++kills; }
    int kills = 0;
};

// The creature fixture with a light manager that keeps what it is given, the buff catalogue
// and a player the world knows (not in its creature list).
class ShotsFixture : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        Buff::staticInit();
        previousLighting = Context::lighting;
        Context::provideLighting(&lights);
        world.setPlayer(&player);
    }
    void TearDown() override {
        world.removeAllProjectiles();
        world.removeAllGeneralEntities();
        world.removeAllEntitiesOnGround();
        world.setPlayer(nullptr);
        Context::provideLighting(previousLighting);
        CreatureFixture::TearDown();
    }
    // Fills the columns c0..c1 of rows r0..r1 with the fixture's hard stone.
    void wall(int c0, int r0, int c1, int r1) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) world.tileAt(c, r).setBlockId(stone.id);
    }
    template <class Shot>
    static void steps(Shot& shot, int n) {
        for (int i = 0; i < n && shot.active; ++i) shot.update(16);
    }
    int lightsOf(uint32_t color) const {
        int n = 0;
        for (const auto& l : lights.effects) n += l->color == color;
        return n;
    }

    LightManager lights;
    LightManager* previousLighting = nullptr;
    CountingPlayer player;
};

}  // namespace tessaly::test
