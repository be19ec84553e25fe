#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "main/saver/PlanetSaverBase.h"
#include "worlds/WorldPartialData.h"

namespace tessaly {

class ZlibEncoderAsync;

// The autosave beside play: the snapshot is taken in the frame of the request, then every frame
// turns a slice of tile words into bytes, and then deflates a step, so that no frame pays for
// more than a slice.
class BackgroundPlanetSaver : public PlanetSaverBase {
public:
    static constexpr int TILES_PER_FRAME = 1000;
    static constexpr int ENCODER_BUFFER_SIZE = 1024;

    explicit BackgroundPlanetSaver(platform::display::EventDispatcher& frames);
    ~BackgroundPlanetSaver() override;

    // The save holds the snapshot's tile words, which the world never writes again, so it never
    // reads a world that has gone or a later snapshot.
    void save(nlohmann::json record, const WorldPartialData& world);
    // The bytes built so far; the whole world file once compressing began.
    const std::vector<uint8_t>& worldFile() const { return _worldFile; }

private:
    void onFrame() override;
    void copyTiles();

    WorldPartialData _snapshot;
    std::vector<uint8_t> _rest;
    std::vector<uint8_t> _worldFile;
    size_t _nextTile = 0;
    std::unique_ptr<ZlibEncoderAsync> _encoder;
};

}  // namespace tessaly
