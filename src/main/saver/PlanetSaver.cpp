#include "main/saver/PlanetSaver.h"

#include "utils/zlib/ZlibEncoder.h"

namespace tessaly {

void PlanetSaver::save(nlohmann::json record, std::vector<uint8_t> worldFile) {
    player = std::move(record);
    _world = std::move(worldFile);
    _playerOnly = false;
}

void PlanetSaver::savePlayer(nlohmann::json record) {
    player = std::move(record);
    _world.clear();
    _playerOnly = true;
}

void PlanetSaver::onFrame() {
    auto self = shared_from_this();
    // An autosave's write still runs: this save stores after it, so the newer pair wins.
    if (storeInFlight()) return;
    // The player record alone needs no compression: it is stored on the first frame.
    if (!_playerOnly && _loops > 0) {
        --_loops;
        return;
    }
    if (_playerOnly) {
        sendGameDataPlayer(player);
        return;
    }
    std::vector<uint8_t> deflated;
    try {
        deflated = ZlibEncoder(ENCODER_BUFFER_SIZE).encode(_world);
    } catch (const std::exception& e) {
        handleCompressError(e);
        return;
    }
    _world.clear();
    _world.shrink_to_fit();
    sendGameData(player, deflated);
}

}  // namespace tessaly
