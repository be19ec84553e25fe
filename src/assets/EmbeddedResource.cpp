/*
 * Reads the handle's file through platform::Resources on each call and returns it as bytes, text
 * or pixels.
 */
#include "assets/EmbeddedResource.h"

#include "platform/Resources.h"

namespace tessaly {

platform::ByteBuffer DataResource::take() const { return platform::ByteBuffer(platform::Resources::read(_path)); }

std::string DataResource::text() const { return platform::Resources::readText(_path); }

// The vector keeps the PNG bytes alive while decodePng reads them through a pointer.
platform::Image ImageResource::take() const {
    std::vector<uint8_t> bytes = encoded();
    return platform::decodePng(bytes.data(), bytes.size());
}

std::vector<uint8_t> ImageResource::encoded() const { return platform::Resources::read(_path); }

}  // namespace tessaly
