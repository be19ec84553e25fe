#include "platform/Runtime.h"

#include "platform/GpuContext.h"
#include "platform/Timer.h"

namespace tessaly::platform {

Runtime::Runtime(const WindowConfig& config)
    : _window(std::make_unique<Window>(config)), _surface(std::make_unique<GpuSurface>(*_window)) {
    _window->size(_publishedWidth, _publishedHeight);
    _events.exposed.add([this](SimpleNotice&) {
        if (GpuContext* gpu = _surface->context()) gpu->invalidateWindow();
    });
}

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
    guarded([this] { publishSize(); });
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

void Runtime::publishSize() {
    // The one question of the frame to the display server; the rest of the frame takes its answer.
    _window->forgetSize();
    int w = 0, h = 0;
    _window->size(w, h);
    if (w == _publishedWidth && h == _publishedHeight) return;
    _publishedWidth = w;
    _publishedHeight = h;
    ResizeNotice n{w, h};
    _events.resize.dispatch(n);
}

void Runtime::run() {
    while (runFrame()) _pacer.wait();
}

}  // namespace tessaly::platform
