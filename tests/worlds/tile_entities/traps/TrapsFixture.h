#pragma once
#include <gtest/gtest.h>

#include "Context.h"
#include "KazruScreen.h"
#include "effects/EffectManager.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly::test {

// A creature that stands where it is put and keeps the pushes it is given in its velocity.
struct StandingMob : MobEntity {
    StandingMob(double x, double y, int w = 20, int h = 20) : MobEntity(0, 0, w, h) {
        setMaxHealth(1000);
        setHealth(1000);
        setPosition(x, y);
    }
    void update(int) override {}
    int hurt() const { return maxHealth() - health; }
};

// The device fixture with a view at the planet's top-left corner, so that the tiles around
// (10, 10) lie in the tile entities' region, and an effect manager that keeps what it starts.
class TrapsFixture : public HomeObjectsFixture {
protected:
    void SetUp() override {
        HomeObjectsFixture::SetUp();
        previousScreen = Context::screen;
        previousEffects = Context::effects;
        Context::provideScreen(&screen);
        Context::provideEffects(&effects);
        screen.setPosition(0, 0);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        Context::provideEffects(previousEffects);
        Context::provideScreen(previousScreen);
        HomeObjectsFixture::TearDown();
    }
    void steps(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) world.update(ms);
    }
    StandingMob& mobAt(double x, double y, int w = 20, int h = 20) {
        return *world.addCreature(std::make_unique<StandingMob>(x, y, w, h));
    }
    template <class Kind>
    Kind& tileEntity(int x, int y) {
        auto* found = world.getTileEntity<Kind>(x, y);
        EXPECT_NE(found, nullptr) << "no tile entity at " << x << "," << y;
        return *found;
    }

    KazruScreen screen;
    EffectManager effects;
    KazruScreen* previousScreen = nullptr;
    EffectManager* previousEffects = nullptr;
};

}  // namespace tessaly::test
