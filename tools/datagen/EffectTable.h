#pragma once
#include <array>
#include <string>
#include <vector>

namespace tessaly::datagen {

// One particle-effect definition, members in the order the document writes them. Defaults are
// the quiet values: a single white particle that lives one second and does nothing.
struct EffectValues {
    int textureId = 0;
    int blendMode = 0;
    int particlesPerSecond = 0;
    double lifeTime = 0.1;
    double particleLifeMin = 1, particleLifeMax = 1;
    double offsetXMin = 0, offsetXMax = 0;
    double offsetYMin = 0, offsetYMax = 0;
    double direction = 0;
    double spread = 0;
    double speedMin = 0, speedMax = 0;
    double gravityMin = 0, gravityMax = 0;
    double radialAccelMin = 0, radialAccelMax = 0;
    double tangentialAccelMin = 0, tangentialAccelMax = 0;
    double sizeStart = 1, sizeEnd = 1, sizeVar = 0;
    double spinStart = 0, spinEnd = 0, spinVar = 0;
    double rStart = 1, gStart = 1, bStart = 1, aStart = 1;
    double rEnd = 1, gEnd = 1, bEnd = 1, aEnd = 1;
    double colorVar = 0;
    double alphaVar = 0;

    // The 36 numbers in document order.
    std::array<double, 36> values() const;
};

struct NamedEffect {
    std::string name;
    EffectValues values;
};

// Every definition the game carries, in the order the effect catalogue loads them.
std::vector<NamedEffect> effectTable();

// The document text: root `effect`, one child per number.
std::string effectDocument(const EffectValues& effect);

}  // namespace tessaly::datagen
