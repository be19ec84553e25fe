#pragma once
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/ByteBuffer.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly::fuzz {

// A world file as the game reads it: loading ends in a world or a clean error, and the world can
// be saved or disposed after either.
inline void loadAndSaveWorld(std::vector<uint8_t> bytes) {
    EarthWorld world;
    platform::ByteBuffer file(std::move(bytes));
    try {
        world.load(file);
        platform::ByteBuffer again;
        world.save(again);
    } catch (const std::exception&) {
    }
    world.dispose();
}

}  // namespace tessaly::fuzz
