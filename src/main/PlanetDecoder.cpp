#include "main/PlanetDecoder.h"

#include "platform/display/Event.h"
#include "utils/zlib/ZlibDecoderAsync.h"

namespace tessaly {

using platform::display::Event;
using platform::display::EventDispatcher;

PlanetDecoder::PlanetDecoder(EventDispatcher& frames) : _frames(frames) {}

PlanetDecoder::~PlanetDecoder() { dispose(); }

void PlanetDecoder::decode(std::vector<uint8_t> bytes, std::function<void(std::vector<uint8_t>)> onComplete,
                           std::function<void(const std::string&)> onError) {
    dispose();
    _input = std::move(bytes);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    _decoder = std::make_unique<ZlibDecoderAsync>(DECODER_BUFFER_SIZE);
    _decoder->maxOutput = MAX_WORLD_FILE;
    _decoder->expectedOutput = EXPECTED_WORLD_FILE;
    _listener = _frames.addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    try {
        _decoder->beginDecodeAsync(_input);
    } catch (const std::exception& e) {
        // Reported from the frame, like every other outcome.
        _decoder.reset();
        _beginError = e.what();
    }
}

void PlanetDecoder::dispose() {
    if (_listener != EventDispatcher::NO_LISTENER) _frames.removeEventListener(_listener);
    _listener = EventDispatcher::NO_LISTENER;
    _decoder.reset();
    _input.clear();
}

void PlanetDecoder::onFrame() {
    std::string failure = _beginError;
    if (failure.empty()) {
        try {
            _decoder->updateDecodeAsync();
            if (!_decoder->complete) return;
            if (_decoder->truncated) failure = "the stored world ends before its data does";
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    auto onComplete = std::move(_onComplete);
    auto onError = std::move(_onError);
    std::vector<uint8_t> result = failure.empty() ? std::move(_decoder->resultData) : std::vector<uint8_t>{};
    _beginError.clear();
    // The callbacks may drop this decoder: nothing of it is touched after them.
    dispose();
    if (failure.empty()) {
        if (onComplete) onComplete(std::move(result));
    } else if (onError) {
        onError(failure);
    }
}

}  // namespace tessaly
