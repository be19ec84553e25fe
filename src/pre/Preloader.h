#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace tessaly {

class PreloaderUI;

// The program's entry: shows the loading picture while the resource files are read in, checks
// the runtime, waits until everything has arrived and more than 100 frames have passed, then
// goes full screen and creates the application by its class name.
class Preloader : public platform::display::Sprite {
public:
    static constexpr int MIN_FRAMES = 100;
    static constexpr const char* OUTDATED_MESSAGE =
        "This game needs a newer version of its platform (SDL 2). Please update it and start again.";

    Preloader();
    ~Preloader() override;

    int preloaderDelayer = 0;
    // Whether every resource file has been read (the program's "last frame" is current).
    bool arrived() const { return _arrived.load(); }

    // The error screen over the whole stage, kept to the end of the run.
    static void showError(platform::display::Stage& stage, const std::string& text);
    static std::string errorText(const std::string& message);
    static std::string errorText(int errorNumber);
    // The error screen with the message, which also goes to stderr.
    static void report(platform::display::Stage& stage, const std::string& message);

protected:
    void stageChanged(platform::display::Stage* old) override;

private:
    void start();
    void onFrame();
    void stretch();
    void finish();

    bool _started = false;
    bool _finished = false;
    std::shared_ptr<PreloaderUI> _preloaderUI;
    std::thread _reader;
    std::atomic<bool> _arrived{false};
    std::atomic<int64_t> _bytesRead{0};
    int64_t _bytesTotal = 0;
    std::string _readError;
    std::atomic<bool> _readFailed{false};
    Connection _frameListener;
};

}  // namespace tessaly
