#pragma once
#include <cstdint>
#include <vector>

#include "platform/ImageDecoder.h"

namespace tessaly::platform {

// Lossless 8-bit RGBA PNG of the image's straight-alpha pixels. The same image always gives the
// same bytes (no time stamp, fixed compression), so build outputs can be compared.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace tessaly::platform
