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
    // Before the paced inflate, the stream is run through at full speed with nothing kept, this
    // much a frame, to find the size it inflates to: one that passes MAX_WORLD_FILE is refused
    // within a few frames (at 10 KiB a frame the paced inflate would take two minutes to get
    // there), and a good one is then inflated into room of its exact size.
    static constexpr int PROBE_STEP = 256 * 1024;
    static constexpr int PROBE_STEPS_PER_FRAME = 16;

    explicit PlanetDecoder(platform::display::EventDispatcher& frames);
    ~PlanetDecoder();
    PlanetDecoder(const PlanetDecoder&) = delete;
    PlanetDecoder& operator=(const PlanetDecoder&) = delete;

    // Exactly one of the two is called, from a later frame: the inflated bytes, or why the
    // stream cannot be inflated (damaged, cut short or too large) as the text key of the
    // player's words (records/Damage.h); the library's own words go to the log.
    void decode(std::vector<uint8_t> bytes, std::function<void(std::vector<uint8_t>)> onComplete,
                std::function<void(const std::string&)> onError);
    void dispose();
    bool running() const { return _listener.connected(); }

private:
    void onFrame();
    // A frame's share of the size probe; once it ends well, the paced inflate begins.
    void probe();
    void begin(ZlibDecoderAsync& decoder);

    platform::display::EventDispatcher& _frames;
    Connection _listener;
    std::vector<uint8_t> _input;
    std::unique_ptr<ZlibDecoderAsync> _probe;
    std::unique_ptr<ZlibDecoderAsync> _decoder;
    std::function<void(std::vector<uint8_t>)> _onComplete;
    std::function<void(const std::string&)> _onError;
    // A failure found before the first frame, told from it.
    const char* _failure = nullptr;
    std::string _failureDetail;
};

}  // namespace tessaly
