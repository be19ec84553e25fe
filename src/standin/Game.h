#pragma once
// STAND-IN: replaced by the running game subsystem (games/Game.h), the player entity, the light
// manager and the heads-up display's top panel.

#include "utils/Point.h"

namespace tessaly {

class PlayerEntity {  // STAND-IN
public:
    Point position;
    Point center;
};

class Lighting {  // STAND-IN
public:
    virtual ~Lighting() = default;
    virtual void updateVariables(int /*width*/, int /*height*/) {}
};

class LightManager {  // STAND-IN
public:
    virtual ~LightManager() = default;
    virtual void updateVariables(int /*width*/, int /*height*/) {}
    Lighting* _lighting = nullptr;
};

class TopPanelUI {  // STAND-IN
public:
    virtual ~TopPanelUI() = default;
    virtual void updatePositions() {}
};

class GameScreenUI {  // STAND-IN
public:
    TopPanelUI* _topPanel = nullptr;
};

class Game {
public:
    virtual ~Game() = default;
    PlayerEntity* player = nullptr;
    LightManager* lighting = nullptr;
    GameScreenUI* _gameScreen = nullptr;
};

}  // namespace tessaly
