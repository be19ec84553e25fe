#pragma once
// The current world with the block catalogue, a survival game and a screen in the middle of the
// grid, as the world's fixed-step benchmarks start from; everything is given back when it goes.
#include "Context.h"
#include "Game.h"
#include "KazruScreen.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

template <class W = World>
struct WorldScene {
    WorldScene() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Block::staticInit();
        Context::provideWorld(&world);
        Context::provideGame(&game);
        world.create();
        Context::provideScreen(&screen);
        screen.setPosition(300 * Tile::SIZE, 250 * Tile::SIZE);
    }
    ~WorldScene() {
        Context::provideScreen(nullptr);
        Context::provideGame(nullptr);
        Context::provideWorld(nullptr);
    }
    WorldScene(const WorldScene&) = delete;
    WorldScene& operator=(const WorldScene&) = delete;
    W world;
    Game game;
    KazruScreen screen;
};

}  // namespace tessaly
