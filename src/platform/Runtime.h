#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "platform/Events.h"
#include "platform/FramePacer.h"
#include "platform/GpuSurface.h"
#include "platform/Window.h"

namespace tessaly::platform {

// The process's one window, GPU surface and notice hub, and the frame loop that drives them.
class Runtime {
public:
    explicit Runtime(const WindowConfig& config = {});
    ~Runtime();

    Window& window() { return *_window; }
    GpuSurface& surface() { return *_surface; }
    EventHub& events() { return _events; }

    // The per-frame notice, after input and runtime notices of the frame were delivered.
    NoticeList<SimpleNotice> enterFrame;
    // Last thing of a frame: the interface redraws what changed and composes over the view.
    NoticeList<SimpleNotice> exitFrame;

    // Errors that escape a notice's handler. With a handler set, the frame goes on with its next
    // phase; without one they propagate out of runFrame.
    std::function<void(std::exception_ptr)> onUncaughtError;

    // One frame without pacing; false once the program should end.
    bool runFrame();
    // Frames paced to 60 a second until quit.
    void run();
    void requestQuit() { _quit = true; }
    long frameCount() const { return _frames; }

private:
    // Sends the window's real size to the resize listeners when it is not the one they last got.
    void publishSize();

    template <typename Phase>
    void guarded(Phase&& phase);

    std::unique_ptr<Window> _window;
    std::unique_ptr<GpuSurface> _surface;
    EventHub _events;
    FramePacer _pacer;
    bool _quit = false;
    long _frames = 0;
    int _publishedWidth = 0;
    int _publishedHeight = 0;
};

}  // namespace tessaly::platform
