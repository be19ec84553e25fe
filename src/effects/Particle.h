#pragma once

namespace tessaly {

class Effect;

// One live particle of the manager's pool; its owner's list holds it at `ownerIndex`.
struct Particle final {
    Effect* owner = nullptr;
    int ownerIndex = 0;
    double age = 0;
    double terminalAge = 0;
    double x = 0, y = 0;
    double velocityX = 0, velocityY = 0;
    double gravity = 0;
    double radialAccel = 0, tangentialAccel = 0;
    double spin = 0, spinDelta = 0;
    double size = 0, sizeDelta = 0;
    double a = 0, r = 0, g = 0, b = 0;
    double aDelta = 0, rDelta = 0, gDelta = 0, bDelta = 0;
};

}  // namespace tessaly
