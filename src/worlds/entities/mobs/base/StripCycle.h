#pragma once
#include <algorithm>
#include <memory>

#include "animation/Animation.h"
#include "graphics/AtlasManager.h"

namespace tessaly {

// One pass of ms over the strip's frames; a strip that is missing still runs as one frame, so
// what a kind times by its animation (a blow, a blast) comes without pictures too.
inline Animation stripCycle(int ms, const std::shared_ptr<const FrameList>& frames) {
    return Animation(ms, std::max(1, frames ? static_cast<int>(frames->size()) : 0));
}

}  // namespace tessaly
