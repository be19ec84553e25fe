#pragma once
#include <gtest/gtest.h>

#include "Context.h"
#include "lighting/LightManager.h"
#include "Game.h"
#include "Statistics.h"
#include "support/Catalogues.h"
#include "support/ScriptedRandom.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly::test {

// An empty world of the default size with the real catalogues, an effect manager that keeps
// what it starts and a game whose statistics count, all made current; the tile tick runs once per tick().
class LivingWorldFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        buildItemCatalogues();
    }
    void SetUp() override {
        Context::provideWorld(&world);
        Context::provideEffects(&effects);
        Context::provideGame(&game);
        game.statistics = &statistics;
        world.create();
        // The first step drains the tick the world starts with, so each tick() is one tick.
        world.update(0);
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideEffects(nullptr);
        Context::provideGame(nullptr);
    }

    void tick() { world.update(World::TIME_TILES); }
    void put(int x, int y, const Block* block, int data = 0) { world.setBlock(x, y, *block, data); }
    // Sets the exact data, bypassing the block's own rule for fresh tiles.
    void putExact(int x, int y, const Block* block, int data) {
        world.setBlock(x, y, *block, data);
        world.tileAt(x, y).setBlockData(data);
    }
    int idAt(int x, int y) const { return world.tileAt(x, y).blockId(); }
    int dataAt(int x, int y) const { return world.tileAt(x, y).blockData(); }
    // Runs the block's own tick on the tile.
    void update(int x, int y) {
        Tile& t = world.tileAt(x, y);
        Block::byId(t.blockId())->update(x, y, t);
    }

    World world;
    EffectManager effects;
    Game game;
    Statistics statistics;
};

}  // namespace tessaly::test
