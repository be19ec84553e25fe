#pragma once
// STAND-IN: replaced by the world and planet subsystem (worlds/World.h).

#include "GameComponent.h"

namespace tessaly {

class BlocksShadowRender {  // STAND-IN: replaced by the block shadow renderer.
public:
    virtual ~BlocksShadowRender() = default;
    virtual void updateVariables() {}
};

class World : public GameComponent {
public:
    static constexpr int WIDTH_TILES = 600;
    static constexpr int HEIGHT_TILES = 500;

    int borderX = WIDTH_TILES * 32;
    int borderY = HEIGHT_TILES * 32;
    BlocksShadowRender* _blocksShadowRender = nullptr;

    virtual void UpdateResolution() {}
};

}  // namespace tessaly
