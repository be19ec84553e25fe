#include "platform/Runtime.h"

#include "platform/Timer.h"

namespace tessaly::platform {

Runtime::Runtime(const WindowConfig& config)
    : _window(std::make_unique<Window>(config)), _surface(std::make_unique<GpuSurface>(*_window)) {}

Runtime::~Runtime() {
    _surface.reset();
    _window.reset();
}

template <typename Phase>
void Runtime::guarded(Phase&& phase) {
    if (!onUncaughtError) {
        phase();
        return;
    }
    try {
        phase();
    } catch (...) {
        onUncaughtError(std::current_exception());
    }
}

bool Runtime::runFrame() {
    guarded([this] {
        if (!_events.pump()) _quit = true;
    });
    guarded([this] { _surface->deliverNotices(); });
    guarded([] { Timers::shared().poll(); });
    guarded([this] {
        SimpleNotice enter;
        enterFrame.dispatch(enter);
    });
    guarded([this] {
        SimpleNotice exit;
        exitFrame.dispatch(exit);
    });
    guarded([this] { _surface->composeFrame(); });
    ++_frames;
    return !_quit;
}

void Runtime::run() {
    while (runFrame()) _pacer.wait();
}

}  // namespace tessaly::platform
