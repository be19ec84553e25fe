// The world file is outside input: whatever the bytes, loading ends in a world or a clean error,
// and the world can be saved or disposed after either.
#include <cstdint>
#include <exception>
#include <vector>

#include "Catalogues.h"
#include "platform/ByteBuffer.h"
#include "worlds/earth/EarthWorld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tessaly::fuzz::buildCatalogues();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tessaly::EarthWorld world;
    tessaly::platform::ByteBuffer file(std::vector<uint8_t>(data, data + size));
    try {
        world.load(file);
        tessaly::platform::ByteBuffer again;
        world.save(again);
    } catch (const std::exception&) {
    }
    world.dispose();
    return 0;
}
