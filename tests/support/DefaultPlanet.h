#pragma once
// The embedded default planet's world file, inflated in one go: for the tests and benchmarks
// that stand on the real planet without going through the loading road.
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "assets/General.h"
#include "platform/ByteBuffer.h"

namespace tessaly::test {

// Empty when the stream does not inflate (the callers' loads then fail loudly).
inline std::vector<uint8_t> defaultPlanetFile() {
    platform::ByteBuffer stream = General::PLANET.take();
    std::vector<uint8_t> file(8 << 20);
    uLongf size = uLongf(file.size());
    if (uncompress(file.data(), &size, stream.data(), uLong(stream.length())) != Z_OK) return {};
    file.resize(size);
    return file;
}

}  // namespace tessaly::test
