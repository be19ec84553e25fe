/*
 * Plays a hen's laying strip and drops one egg into her world while the strip shows EGG_FRAME.
 * start comes before each laying, since it clears the flag that keeps the egg to one.
 */
#include "worlds/entities/EggLaying.h"

#include <algorithm>

#include "worlds/Item.h"
#include "worlds/World.h"

namespace tessaly {

EggLaying::EggLaying(int frameCount) : _anim(LAYING_MS, std::max(1, frameCount), false) {}

void EggLaying::start() {
    _anim.play();
    _eggDropped = false;
}

bool EggLaying::update(int ms, const Entity& hen, int direction) {
    if (_anim.update(ms)) return true;
    if (_anim.currentFrame() == EGG_FRAME && !_eggDropped) {
        // Set even when there is no world or egg item, so a missed drop is not tried again.
        _eggDropped = true;
        World* world = hen.world;
        if (world && Item::EGG) world->dropItem(hen.center.x, hen.center.y, Item::EGG, -direction);
    }
    return false;
}

void EggLaying::flutter(double& verticalSpeed, bool onGround) {
    // A fall of 3 becomes 2.61 and a rise of -3 becomes -3.39; from -1 to 1 the speed is left
    // alone.
    if (!onGround && (verticalSpeed > 1 || verticalSpeed < -1)) verticalSpeed -= FLUTTER;
}

}  // namespace tessaly
