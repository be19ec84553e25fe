#pragma once
#include <array>

#include "assets/Images.h"

namespace tessaly {

class PlayerImages final {
public:
    PlayerImages() = delete;

    using HairSet = std::array<Images::Picture, 5>;

    // The five colours of a hairstyle; null for a pair that has none (a bald male among them).
    static const HairSet* getHairsImages(bool gender, int hairIndex);
};

}  // namespace tessaly
