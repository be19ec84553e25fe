/*
 * Builds a world file from a snapshot over many frames, compresses it and hands it on for sending.
 * The file is the first data, four bytes per tile word, then the second data, and the state tells
 * onFrame whether to copy or to compress.
 */
#include "main/saver/BackgroundPlanetSaver.h"

#include <algorithm>

#include "utils/zlib/ZlibEncoderAsync.h"

namespace tessaly {

BackgroundPlanetSaver::BackgroundPlanetSaver(platform::display::EventDispatcher& frames) : PlanetSaverBase(frames) {}
BackgroundPlanetSaver::~BackgroundPlanetSaver() = default;

void BackgroundPlanetSaver::save(nlohmann::json record, const WorldPartialData& world) {
    player = std::move(record);
    _snapshot.tilesData = world.tilesData;
    _snapshot.tilesX = world.tilesX;
    _snapshot.tilesY = world.tilesY;
    _rest = world.secondData.bytes();
    const auto& first = world.firstData.bytes();
    _worldFile.clear();
    // Room for the whole file at once, so that no later frame pays for moving the bytes already
    // built.
    _worldFile.reserve(first.size() + _snapshot.cellCount() * 4 + _rest.size());
    _worldFile.insert(_worldFile.end(), first.begin(), first.end());
    _nextTile = 0;
    transition(State::COPYING);
}

// With 2,500 cells the calls copy 1000, 1000 and 500 tiles; the third also adds the rest and sets
// up the encoder.
void BackgroundPlanetSaver::copyTiles() {
    const size_t cells = _snapshot.cellCount();
    const size_t end = std::min(cells, _nextTile + TILES_PER_FRAME);
    for (; _nextTile < end; ++_nextTile) {
        const auto word = uint32_t(_snapshot.storedWord(_nextTile));
        // Highest byte first whatever the machine's own order: 0x01020304 becomes 01 02 03 04.
        _worldFile.insert(_worldFile.end(), {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)});
    }
    if (_nextTile < cells) return;
    _worldFile.insert(_worldFile.end(), _rest.begin(), _rest.end());
    // Handed back, so the world's next snapshot fills the same array.
    _snapshot.tilesData.reset();
    _rest = {};
    _encoder = std::make_unique<ZlibEncoderAsync>(ENCODER_BUFFER_SIZE);
    _encoder->beginEncodeAsync(_worldFile);
    transition(State::COMPRESSING);
}

void BackgroundPlanetSaver::onFrame() {
    // Ending the save makes GameSaver drop its pointer, so this one keeps the object alive until
    // the method returns.
    auto self = shared_from_this();
    try {
        if (state() == State::COPYING) {
            copyTiles();
            return;
        }
        _encoder->updateEncodeAsync();
    } catch (const std::exception& e) {
        handleCompressError(e);
        return;
    }
    if (!_encoder->complete) return;
    auto deflated = std::move(_encoder->resultData);
    _encoder.reset();
    // The player is read only now, so a newer record put in by GameSaver during copying or
    // compressing is the one sent.
    sendGameDataInBackground(player, std::move(deflated));
}

}  // namespace tessaly
