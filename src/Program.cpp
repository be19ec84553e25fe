#include "Program.h"

#include <cstdio>

#include "App.h"
#include "GameProcess.h"
#include "ResourceManager.h"
#include "platform/LocalStore.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "pre/ClassRegistry.h"
#include "pre/Preloader.h"
#include "ui/base/UI.h"
#include "utils/console/Console.h"

namespace tessaly {

platform::WindowConfig Program::defaultConfig() {
    platform::WindowConfig config;
    config.title = "tessaly";
    return config;
}

namespace {
// Decoding the pictures is the start's longest wait: they decode while the window opens and the
// loading frame runs, the game's atlases with them.
std::unique_ptr<platform::Runtime> openWindow(const platform::WindowConfig& config) {
    ResourceManager::decodeAhead();
    GameProcess::decodeAtlasesAhead();
    try {
        return std::make_unique<platform::Runtime>(config);
    } catch (...) {
        // No program follows to take the pictures: their decoding stops here.
        ResourceManager::forgetDecodedAhead();
        GameProcess::forgetAtlasesDecodedAhead();
        throw;
    }
}
}  // namespace

Program::Program(const platform::WindowConfig& config) : _runtime(openWindow(config)) {
    // The interface shows from the first frame; the engine takes this context over later.
    _runtime->surface().requestContext();
    _stage = std::make_shared<platform::display::Stage>();
    _stage->attach(*_runtime);
    platform::LocalStoreLock::Result locked;
    std::string reason;
    try {
        _storeLock = platform::LocalStoreLock::acquire(platform::LocalStore::root(), locked, reason);
    } catch (const platform::LocalStoreError& e) {
        locked = platform::LocalStoreLock::UNAVAILABLE;
        reason = e.what();
    }
    if (locked == platform::LocalStoreLock::HELD_ELSEWHERE) {
        Preloader::report(*_stage, ALREADY_RUNNING_MESSAGE);
        return;
    }
    // A folder that cannot be locked cannot be written either; the store reports each record
    // that fails, and play goes on.
    if (locked == platform::LocalStoreLock::UNAVAILABLE) std::fprintf(stderr, "tessaly: %s\n", reason.c_str());
    ClassRegistry::add("App", [] { return std::make_shared<App>(); });
    _preloader = std::make_shared<Preloader>();
    _stage->addChild(_preloader);
}

Program::~Program() {
    // A start that ended before it bound the pictures leaves no pass behind for another.
    ResourceManager::forgetDecodedAhead();
    GameProcess::forgetAtlasesDecodedAhead();
    // The shared console and the widget framework outlive the runtime; they let go first.
    Console::getInstance().release();
    _stage->removeChildren();
    UI::staticRelease();
    // What the shared timers and tweens would still call or move went with the stage.
    platform::Timers::shared().clearAll();
    platform::display::Tweens::shared().killAll();
    _stage->detach();
    _preloader.reset();
    _stage.reset();
    _runtime.reset();
}

int Program::run() {
    _runtime->run();
    return 0;
}

int Program::main() {
    try {
        Program program;
        return program.run();
    } catch (const platform::NoDisplayError& e) {
        std::fprintf(stderr,
                     "tessaly: the game's window cannot be opened (%s). The game needs a graphical display: "
                     "start it from a desktop session.\n",
                     e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly: the game could not start: %s\n", e.what());
    }
    return 1;
}

}  // namespace tessaly
