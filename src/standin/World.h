#pragma once
// STAND-IN: replaced by the world and planet subsystem (worlds/World.h, worlds/earth/EarthWorld.h,
// worlds/Liquids.h) and by world generation (worlds/generators/WorldGenerator.h).

#include <cstdint>
#include <string>
#include <vector>

#include "GameComponent.h"
#include "utils/Signal.h"

namespace tessaly {

class BlocksShadowRender {  // STAND-IN: replaced by the block shadow renderer.
public:
    virtual ~BlocksShadowRender() = default;
    virtual void updateVariables() {}
};

class World : public GameComponent {  // STAND-IN
public:
    static constexpr int WIDTH_TILES = 600;
    static constexpr int HEIGHT_TILES = 500;

    int borderX = WIDTH_TILES * 32;
    int borderY = HEIGHT_TILES * 32;
    BlocksShadowRender* _blocksShadowRender = nullptr;
    Signal<> worldCreatedSignal;
    // A generation that keeps failing gives up after this many restarts and says why here,
    // instead of starting over forever.
    static constexpr int MAX_GENERATION_RESTARTS = 3;
    Signal<std::string> worldFailedSignal;

    virtual void UpdateResolution() {}
    virtual void init() {}
    // Generation runs on later frames; the stand-in has no passes and completes on the next one.
    virtual void create();
    virtual void dispose() {}
    virtual void load(const std::vector<uint8_t>& /*worldFile*/) {}

    bool generated = false;
};

class EarthWorld : public World {  // STAND-IN
};

class Liquids {  // STAND-IN
public:
    static void staticInit();
};

}  // namespace tessaly
