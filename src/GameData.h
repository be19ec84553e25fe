#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaly {

// What loading hands the game: the player record and the inflated world file.
struct GameData {
    nlohmann::json player;
    std::vector<uint8_t> world;
    // The world came from the stored record, not from the default planet.
    bool storedWorld = false;
};

}  // namespace tessaly
