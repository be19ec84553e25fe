/*
 * Inflates a world in two passes driven by the frame event: a fast probe that measures the size,
 * then a paced pass that keeps the bytes. Which of _probe and _decoder is set tells onFrame the
 * current pass, and _failure carries the reason to the one place that reports it. The input stays
 * in _input until dispose, because both passes read it from the start.
 */
#include "main/PlanetDecoder.h"

#include <utility>

#include "Context.h"
#include "records/Damage.h"
#include "platform/display/Event.h"
#include "quality/ILogger.h"
#include "utils/zlib/ZlibDecoderAsync.h"

namespace tessaly {

using platform::display::Event;
using platform::display::EventDispatcher;

PlanetDecoder::PlanetDecoder(EventDispatcher& frames) : _frames(frames) {}

PlanetDecoder::~PlanetDecoder() { dispose(); }

void PlanetDecoder::decode(std::vector<uint8_t> bytes, std::function<void(std::vector<uint8_t>)> onComplete,
                           std::function<void(const std::string&)> onError) {
    // A decode still running is dropped here, and its callbacks are replaced without being called.
    dispose();
    _input = std::move(bytes);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    _failure = nullptr;
    _failureDetail.clear();
    _probe = std::make_unique<ZlibDecoderAsync>(PROBE_STEP);
    _probe->keepOutput = false;
    _listener = _frames.connect(Event::LOAD_FRAME, [this](Event&) { onFrame(); });
    try {
        begin(*_probe);
    } catch (const std::exception& e) {
        // Reported from the frame, like every other outcome.
        _failure = damage::NOT_THE_GAMES;
        _failureDetail = e.what();
    }
}

// The size limit is set before decoding begins and holds for both passes.
void PlanetDecoder::begin(ZlibDecoderAsync& decoder) {
    decoder.maxOutput = MAX_WORLD_FILE;
    decoder.beginDecodeAsync(_input);
}

// Calls neither callback. The listener goes first, so that no frame reaches the decoders once they
// are reset.
void PlanetDecoder::dispose() {
    _listener.disconnect();
    _probe.reset();
    _decoder.reset();
    _input.clear();
}

void PlanetDecoder::probe() {
    for (int i = 0; i < PROBE_STEPS_PER_FRAME && !_probe->complete; ++i) _probe->updateDecodeAsync();
    if (!_probe->complete) return;
    if (_probe->truncated) {
        _failure = damage::ENDS_EARLY;
        _failureDetail = "the stored world ends before its data does";
        return;
    }
    // The size has to be read before the probe is let go. An empty world file of 1,200,092 bytes
    // then takes about 118 frames at 10 KiB each.
    const size_t size = _probe->inflatedBytes();
    _probe.reset();
    _decoder = std::make_unique<ZlibDecoderAsync>(DECODER_BUFFER_SIZE);
    _decoder->expectedOutput = size;
    begin(*_decoder);
}

void PlanetDecoder::onFrame() {
    if (!_failure) {
        try {
            if (_probe) {
                probe();
                // No failure means the probe is still running or has just made way for the paced
                // pass, whose first step waits for the next frame.
                if (!_failure) return;
            } else {
                _decoder->updateDecodeAsync();
                if (!_decoder->complete) return;
                if (_decoder->truncated) {
                    _failure = damage::ENDS_EARLY;
                    _failureDetail = "the stored world ends before its data does";
                }
            }
        } catch (const std::exception& e) {
            // Either pass may have thrown, and the pointer of the other is null, so both are
            // checked before use.
            const bool tooLarge = (_probe && _probe->tooLarge) || (_decoder && _decoder->tooLarge);
            _failure = tooLarge ? damage::INFLATES_TOO_LARGE : damage::NOT_THE_GAMES;
            _failureDetail = e.what();
        }
    }
    auto onComplete = std::move(_onComplete);
    auto onError = std::move(_onError);
    const char* failure = std::exchange(_failure, nullptr);
    if (failure && Context::logger) Context::logger->warning("The stored world cannot be inflated: {0}", _failureDetail);
    // Success is reached only through a completed paced pass, so _decoder is set in that case;
    // after a failed probe it is null and must not be read. The bytes are moved out before dispose
    // destroys their owner.
    std::vector<uint8_t> result = failure ? std::vector<uint8_t>{} : std::move(_decoder->resultData);
    // The callbacks may drop this decoder: nothing of it is touched after them.
    dispose();
    if (!failure) {
        if (onComplete) onComplete(std::move(result));
    } else if (onError) {
        onError(failure);
    }
}

}  // namespace tessaly
