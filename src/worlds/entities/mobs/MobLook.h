#pragma once
#include <string_view>

#include <algorithm>
#include <memory>

#include "animation/Animation.h"
#include "assets/Images.h"
#include "graphics/AtlasManager.h"

namespace tessaly {

// A kind's portrait in the mob icon table, decoded the first time the creature panel asks.
inline const platform::Image* mobIcon(std::string_view key) { return &Images::get(Images::MOBS_ICONS, key).image(); }

// A pass over the strip's frames; a strip that is missing still gives a pass of one frame, so
// that states timed by their animation end.
inline Animation cycleOver(int ms, const std::shared_ptr<const FrameList>& frames, bool playing = true) {
    return Animation(ms, std::max(1, frames ? static_cast<int>(frames->size()) : 0), playing);
}

}  // namespace tessaly
