#pragma once

namespace tessaly {

// One particle-effect definition as its document wrote it, but for `direction`, which is turned
// so that 0 points right and pi/2 down. Shared by every emitter made from it and never changed
// once loaded; callers tell definitions apart by address.
struct EffectInfo final {
    int textureId = 0;
    int blendMode = 0;
    int particlesPerSecond = 0;
    double lifeTime = 0;
    double particleLifeMin = 0;
    double particleLifeMax = 0;
    double offsetXMin = 0;
    double offsetXMax = 0;
    double offsetYMin = 0;
    double offsetYMax = 0;
    double direction = 0;
    double spread = 0;
    double speedMin = 0;
    double speedMax = 0;
    double gravityMin = 0;
    double gravityMax = 0;
    double radialAccelMin = 0;
    double radialAccelMax = 0;
    double tangentialAccelMin = 0;
    double tangentialAccelMax = 0;
    double sizeStart = 0;
    double sizeEnd = 0;
    double sizeVar = 0;
    double spinStart = 0;
    double spinEnd = 0;
    double spinVar = 0;
    double rStart = 0;
    double gStart = 0;
    double bStart = 0;
    double aStart = 0;
    double rEnd = 0;
    double gEnd = 0;
    double bEnd = 0;
    double aEnd = 0;
    double colorVar = 0;
    double alphaVar = 0;
};

}  // namespace tessaly
