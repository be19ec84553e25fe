#include "platform/Runtime.h"

#include "platform/Timer.h"

namespace tessaly::platform {

Runtime::Runtime(const WindowConfig& config)
    : _window(std::make_unique<Window>(config)), _surface(std::make_unique<GpuSurface>(*_window)) {}

Runtime::~Runtime() {
    _surface.reset();
    _window.reset();
}

bool Runtime::runFrame() {
    if (!_events.pump()) _quit = true;
    _surface->deliverNotices();
    Timers::shared().poll();
    SimpleNotice enter;
    enterFrame.dispatch(enter);
    SimpleNotice exit;
    exitFrame.dispatch(exit);
    _surface->composeFrame();
    ++_frames;
    return !_quit;
}

void Runtime::run() {
    while (runFrame()) _pacer.wait();
}

}  // namespace tessaly::platform
