#pragma once
#include <cstdint>
#include <vector>

#include "platform/ByteBuffer.h"

namespace tessaly {

// One snapshot of the world file for a save spread over frames: the header, the stored cell
// words and everything after them, each taken at the same moment.
struct WorldPartialData {
    platform::ByteBuffer firstData;
    // The world's own tilesDataPartial, not a copy: only one save runs at a time.
    const std::vector<int32_t>* tilesData = nullptr;
    platform::ByteBuffer secondData;
};

}  // namespace tessaly
