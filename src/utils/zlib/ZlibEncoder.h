#pragma once
#include <cstdint>
#include <vector>

#include "utils/zlib/ZlibBase.h"

namespace tessaly {

// Deflates a whole buffer within one call, in steps of the step size.
class ZlibEncoder : public ZlibBase {
public:
    using ZlibBase::ZlibBase;
    // The whole zlib stream (header, deflate data, Adler-32) of `input`. Throws ZStreamError.
    std::vector<uint8_t> encode(const std::vector<uint8_t>& input) const;
};

}  // namespace tessaly
