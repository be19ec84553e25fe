#pragma once
#include "Context.h"
#include "Game.h"

namespace tessaly {

// A HUD button's request to the running game; a screen standing without one ignores it.
inline void askGame(void (Game::*request)()) {
    if (Context::game) (Context::game->*request)();
}

}  // namespace tessaly
