#include "platform/Runtime.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/GpuContext.h"
#include "platform/Timer.h"

namespace tessaly::platform {

namespace {
// The software renderer allocates and frees megabytes for every frame; by default the C library
// hands such memory back to the system at once, and every frame then faults it in afresh. Kept,
// it is reused from frame to frame.
void keepFrameMemory() {
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 16 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)once;
#endif
}
}  // namespace

Runtime::Runtime(const WindowConfig& config)
    : _window((keepFrameMemory(), std::make_unique<Window>(config))), _surface(std::make_unique<GpuSurface>(*_window)) {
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
    for (auto& phase : _phases)
        guarded([&phase] {
            SimpleNotice notice;
            phase.dispatch(notice);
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
