#pragma once
#include <cstdint>
#include <vector>

#include "platform/ImageDecoder.h"

namespace tessaly::platform {

// Lossless 8-bit RGBA PNG of the image's straight-alpha pixels. The same image always gives the
// same bytes (no time stamp, fixed compression), so build outputs can be compared. A picture
// saved only to be looked at can take a faster, looser zlib level.
constexpr int PNG_SMALLEST = 9, PNG_FASTEST = 1;
std::vector<uint8_t> encodePng(const Image& image, int level = PNG_SMALLEST);

}  // namespace tessaly::platform
