#pragma once
#include <memory>

#include "platform/Runtime.h"

namespace tessaly {

namespace platform::display {
class Stage;
}
class Preloader;
namespace platform {
class LocalStoreLock;
}

// The whole program: the window, the stage and the loading frame that starts the application.
// `tessaly` runs one; the end-to-end tests run one headless and drive its frames.
class Program {
public:
    explicit Program(const platform::WindowConfig& config = defaultConfig());
    ~Program();

    static platform::WindowConfig defaultConfig();

    platform::Runtime& runtime() { return *_runtime; }
    platform::display::Stage& stage() { return *_stage; }
    // None when start-up was refused (another copy holds the data folder).
    Preloader* preloader() { return _preloader.get(); }

    static constexpr const char* ALREADY_RUNNING_MESSAGE =
        "The game is already running. Close the other copy first: two copies would write over each "
        "other's saves.";

    // Paced frames until the window closes.
    int run();
    // The game's entry point: runs a program, and when none can start (no display, mostly)
    // says why on stderr and gives status 1.
    static int main();

private:
    std::unique_ptr<platform::LocalStoreLock> _storeLock;
    std::unique_ptr<platform::Runtime> _runtime;
    std::shared_ptr<platform::display::Stage> _stage;
    std::shared_ptr<Preloader> _preloader;
};

}  // namespace tessaly
