#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ByteBuffer.h"

namespace tessaly {

// One snapshot of the world file for a save spread over frames: the header, the stored cell
// words and everything after them, each taken at the same moment.
struct WorldPartialData {
    platform::ByteBuffer firstData;
    // The stored cell words in the grid's own row order, shared with the world, which fills a
    // fresh array for its next snapshot while a save still holds this one: the request pays for
    // no copy, and a save never reads a world that has gone or a later snapshot.
    std::shared_ptr<const std::vector<int32_t>> tilesData;
    int tilesX = 0;
    int tilesY = 0;
    platform::ByteBuffer secondData;

    size_t cellCount() const { return tilesData ? tilesData->size() : 0; }
    // Word `k` of the file's cell section, which keeps the cells column by column.
    int32_t storedWord(size_t k) const {
        return (*tilesData)[(k % size_t(tilesY)) * size_t(tilesX) + k / size_t(tilesY)];
    }
};

}  // namespace tessaly
