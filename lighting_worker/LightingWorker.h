#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "lighting/Lighting.h"
#include "platform/Worker.h"

// The lighting worker: a program of its own that the game starts on a background thread. It
// holds its own light field, sized once for the default view, and runs one pass whenever the
// main thread asks, reading the shared input buffers and writing the result buffer the request
// names. The main thread keeps every buffer off limits from its request until the reply.
namespace tessaly::lighting_worker {

// The names under which the main side shares the buffers.
inline constexpr const char* MAIN_LIGHTS_INFO = "mainLightsInfo";
inline constexpr const char* SPECIAL_LIGHTS_INFO = "specialLightsInfo";
inline constexpr const char* LIGHTS_INFO = "lightsInfo";
inline constexpr const char* LIGHTS_RESULT_1 = "lightsResult1";
inline constexpr const char* LIGHTS_RESULT_2 = "lightsResult2";
// The reply to every pass.
inline constexpr int COMPLETED = 0;

// A request or a reply: one big-endian 32-bit integer.
platform::Message encode(int number);
// None for a message of any other length.
std::optional<int> decode(const platform::Message& message);

class Main {
public:
    // How long a wait for a request lasts before the stop flag is looked at again.
    static constexpr std::chrono::milliseconds POLL{200};

    explicit Main(platform::WorkerScope& scope);

    // Serves requests one at a time, in order, until the worker is stopped.
    void run();
    // One request: 1 or 2 chooses the result buffer, anything else keeps the last choice; then
    // one pass and the reply. Nothing is run or answered while a buffer is missing or before any
    // result buffer was chosen, since there would be nothing true to reply.
    void onCalculate(int number);

    const Lighting& lighting() const { return _lighting; }

private:
    platform::WorkerScope& _scope;
    std::shared_ptr<platform::SharedBuffer> _mainLightsInfo, _specialLightsInfo, _lightsInfo;
    std::shared_ptr<platform::SharedBuffer> _lightsResult1, _lightsResult2;
    Lighting _lighting;  // the default view's sizes, whatever the game's view
    int _resultNumber = 0;
};

// The entry the game embeds and starts.
void program(platform::WorkerScope& scope);

}  // namespace tessaly::lighting_worker
