#pragma once
#include <memory>

#include "support/ScriptedRandom.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly::test {

// The real catalogues, a stone floor along row 20 from column 0 to 59 inside the view the world
// steps, a fixed random stream, and the player standing in the world far to the right.
class MobFamilyFixture : public HomeObjectsFixture {
protected:
    static constexpr int FLOOR_ROW = 20;
    static constexpr double FLOOR_TOP = FLOOR_ROW * 32;
    static constexpr double FAR_X = 1900;

    void SetUp() override {
        HomeObjectsFixture::SetUp();
        ground(0, FLOOR_ROW, 60);
        player.active = true;
        player.health = player.maxHealth();
        world.addCreature(&player);
        world.setPlayer(&player);
        standOnFloor(player, FAR_X);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        world.removeAllProjectiles();
        world.setPlayer(nullptr);
        HomeObjectsFixture::TearDown();
    }
    static void standOnFloor(CreatureEntity& c, double x, double floorTop = FLOOR_TOP) {
        c.setPosition(x, floorTop - c.height);
        c.velocity = {0, 0};
    }
    // A new creature of the kind standing on the floor with its left edge at x.
    template <class T>
    T& place(double x) {
        auto made = std::make_unique<T>();
        standOnFloor(*made, x);
        return *world.addCreature(std::move(made));
    }
    // Fixed steps of the whole world.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.update(16);
    }
    bool present(const CreatureEntity* c) const { return world.hasCreature(c); }
    void fillLiquid(int c0, int r0, int c1, int r1, int id) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) {
                world.tileAt(c, r).setLiquidId(id);
                world.tileAt(c, r).setLiquidState(7);
            }
    }

    ScriptedRandom draws;
};

}  // namespace tessaly::test
