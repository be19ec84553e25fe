#pragma once
#include <memory>

#include "platform/Runtime.h"

namespace tessaly {

namespace platform::display {
class Stage;
}
class Preloader;

// The whole program: the window, the stage and the loading frame that starts the application.
// `tessaly` runs one; the end-to-end tests run one headless and drive its frames.
class Program {
public:
    explicit Program(const platform::WindowConfig& config = defaultConfig());
    ~Program();

    static platform::WindowConfig defaultConfig();

    platform::Runtime& runtime() { return *_runtime; }
    platform::display::Stage& stage() { return *_stage; }
    Preloader& preloader() { return *_preloader; }

    // Paced frames until the window closes.
    int run();

private:
    std::unique_ptr<platform::Runtime> _runtime;
    std::shared_ptr<platform::display::Stage> _stage;
    std::shared_ptr<Preloader> _preloader;
};

}  // namespace tessaly
