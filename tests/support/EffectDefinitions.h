#pragma once
#include "effects/Effect.h"
#include "support/NoAtlases.h"

namespace tessaly::test {

// The 60 definitions, loaded once per process as the game does at start-up; they never change
// afterwards, so tests may share them in any order.
inline void loadEffectDefinitions() {
    static const bool loaded = [] {
        NoAtlases none;  // the texture check belongs to the start-up with atlases
        Effect::staticInit();
        return true;
    }();
    (void)loaded;
}

}  // namespace tessaly::test
