/*
 * Answers numbered requests with lighting passes. The constructor fetches the shared buffers once
 * and points the light field's inputs at them; run() then decodes each message and passes its
 * number to onCalculate(), which picks the output, calculates and replies.
 */
#include "LightingWorker.h"

#include "lighting/BigEndian.h"

namespace tessaly::lighting_worker {

platform::Message encode(int number) {
    // High byte first: 1 travels as 00 00 00 01.
    platform::Message m(4);
    big_endian::writeU32(m.data(), uint32_t(number));
    return m;
}

std::optional<int> decode(const platform::Message& message) {
    if (message.size() != 4) return std::nullopt;
    return big_endian::readI32(message.data());
}

Main::Main(platform::WorkerScope& scope)
    : _scope(scope), _mainLightsInfo(scope.sharedBuffer(MAIN_LIGHTS_INFO)),
      _specialLightsInfo(scope.sharedBuffer(SPECIAL_LIGHTS_INFO)), _lightsInfo(scope.sharedBuffer(LIGHTS_INFO)),
      _lightsResult1(scope.sharedBuffer(LIGHTS_RESULT_1)), _lightsResult2(scope.sharedBuffer(LIGHTS_RESULT_2)) {
    // The spans own nothing: the shared_ptr members keep the memory alive. A missing buffer gives
    // an empty span.
    const auto bytes = [](const std::shared_ptr<platform::SharedBuffer>& b) {
        return b ? std::span<const uint8_t>(b->data(), b->size()) : std::span<const uint8_t>();
    };
    _lighting.mainLightsInfo = bytes(_mainLightsInfo);
    _lighting.specialLightsInfo = bytes(_specialLightsInfo);
    _lighting.lightsInfo = bytes(_lightsInfo);
}

void Main::run() {
    platform::MessageChannel& requests = _scope.fromMain();
    while (!_scope.stopRequested()) {
        std::optional<platform::Message> message = requests.receive(POLL);
        if (!message) {
            // No message can also mean the wait ran out, so only a closed channel ends the loop
            // here.
            if (requests.closed()) return;
            continue;
        }
        if (const std::optional<int> number = decode(*message)) onCalculate(*number);
    }
}

void Main::onCalculate(int number) {
    // After a 2, a 7 writes to the second buffer again; a 7 that comes first leaves 0 and gets no
    // reply.
    if (number == 1 || number == 2) _resultNumber = number;
    const auto& result = _resultNumber == 1 ? _lightsResult1 : _lightsResult2;
    if (_resultNumber == 0 || !result || !_mainLightsInfo || !_specialLightsInfo || !_lightsInfo) return;
    _lighting.lightsResult = std::span<uint8_t>(result->data(), result->size());
    _lighting.calculateLight();
    _scope.toMain().send(encode(COMPLETED));
}

void program(platform::WorkerScope& scope) { Main(scope).run(); }

}  // namespace tessaly::lighting_worker
