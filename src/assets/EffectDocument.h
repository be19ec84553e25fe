#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace tessaly {

// The children of an effect document's root `effect`, in the order every document writes them.
// The first three hold integers, the rest reals.
inline constexpr std::array<std::string_view, 36> EFFECT_FIELDS = {
    "textureId",          "blendMode",          "particlesPerSecond", "lifeTime",
    "particleLifeMin",    "particleLifeMax",    "offsetXMin",         "offsetXMax",
    "offsetYMin",         "offsetYMax",         "direction",          "spread",
    "speedMin",           "speedMax",           "gravityMin",         "gravityMax",
    "radialAccelMin",     "radialAccelMax",     "tangentialAccelMin", "tangentialAccelMax",
    "sizeStart",          "sizeEnd",            "sizeVar",            "spinStart",
    "spinEnd",            "spinVar",            "rStart",             "gStart",
    "bStart",             "aStart",             "rEnd",               "gEnd",
    "bEnd",               "aEnd",               "colorVar",           "alphaVar",
};
inline constexpr size_t EFFECT_INTEGER_FIELDS = 3;

}  // namespace tessaly
