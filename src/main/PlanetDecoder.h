#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace tessaly {

class ZlibDecoderAsync;

// Inflates a stored world a step per frame, so the loading caption stays live.
class PlanetDecoder {
public:
    static constexpr int DECODER_BUFFER_SIZE = 10 * 1024;
    // The largest world file there can be. An empty world file is 1,200,092 bytes; its tile
    // entities and ground items add some bytes to a few hundred each, so even a planet with a
    // full chest on every free patch stays far below this. A hostile stream stops here.
    static constexpr size_t MAX_WORLD_FILE = size_t{64} << 20;
    // The room a world file's inflated bytes take at the start: an empty one and some objects.
    static constexpr size_t EXPECTED_WORLD_FILE = 1'200'092 + (size_t{64} << 10);

    explicit PlanetDecoder(platform::display::EventDispatcher& frames);
    ~PlanetDecoder();
    PlanetDecoder(const PlanetDecoder&) = delete;
    PlanetDecoder& operator=(const PlanetDecoder&) = delete;

    // Exactly one of the two is called, from a later frame: the inflated bytes, or why the
    // stream cannot be inflated (damaged, cut short or too large).
    void decode(std::vector<uint8_t> bytes, std::function<void(std::vector<uint8_t>)> onComplete,
                std::function<void(const std::string&)> onError);
    void dispose();
    bool running() const { return _listener != platform::display::EventDispatcher::NO_LISTENER; }

private:
    void onFrame();

    platform::display::EventDispatcher& _frames;
    platform::display::ListenerId _listener = platform::display::EventDispatcher::NO_LISTENER;
    std::vector<uint8_t> _input;
    std::unique_ptr<ZlibDecoderAsync> _decoder;
    std::function<void(std::vector<uint8_t>)> _onComplete;
    std::function<void(const std::string&)> _onError;
    std::string _beginError;
};

}  // namespace tessaly
