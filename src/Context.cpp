/*
 * Components take the application from Context when built, and resetting run values leaves
 * provided services alone.
 */
#include "Context.h"

namespace tessaly {

GameComponent::GameComponent() : app(Context::app) {}

void Context::resetRunValues() {
    savingType = SavingType::NONE;
    startingPlayerData.reset();
    cachedPlayerData.reset();
    savedCustomize.reset();
    gameWasLoaded = false;
}

}  // namespace tessaly
