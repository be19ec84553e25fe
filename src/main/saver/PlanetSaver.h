#pragma once
#include <cstdint>
#include <vector>

#include "main/saver/PlanetSaverBase.h"

namespace tessaly {

// A foreground save: the player record with the world file, or the player record alone. It lets
// one frame pass so that the saving screen shows, then deflates the world in one go and stores.
class PlanetSaver : public PlanetSaverBase {
public:
    static constexpr int ENCODER_BUFFER_SIZE = 131072;

    using PlanetSaverBase::PlanetSaverBase;
    // Keep the snapshot; the work begins with start().
    void save(nlohmann::json record, std::vector<uint8_t> worldFile);
    void savePlayer(nlohmann::json record);
    bool playerOnly() const { return _playerOnly; }
    // Its turn: from the next frame on.
    void start() { transition(State::WAITING); }

private:
    void onFrame() override;

    std::vector<uint8_t> _world;
    bool _playerOnly = false;
    int _loops = 1;
};

}  // namespace tessaly
