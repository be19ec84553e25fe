#pragma once
#include <string_view>

#include "assets/Images.h"

namespace tessaly {

// A kind's portrait in the mob icon table, decoded the first time the creature panel asks.
inline const platform::Image* mobIcon(std::string_view key) { return &Images::get(Images::MOBS_ICONS, key).image(); }

}  // namespace tessaly
