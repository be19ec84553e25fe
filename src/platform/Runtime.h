#pragma once
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "platform/Events.h"
#include "platform/FramePacer.h"
#include "platform/GpuSurface.h"
#include "platform/Window.h"

namespace tessaly::platform {

// The frame's work between the notices of the frame and the interface's redraw, in the order the
// runtime calls it; within a phase, listeners run in their own order (priority, then first come).
//   LOAD     reading the resources and decoding a stored world in slices: what a slice finishes
//            is in hand before anything of the same frame looks for it;
//   SAVE     the savers' slices: they copy the world as the last step left it, never half way
//            through a step, and a save that holds the game holds it from this frame's step on;
//   DISPLAY  the display list's frame: tweens, ENTER_FRAME, the hover under a still pointer;
//   WORKERS  what the worker thread sent, so that the step sees it in the frame it arrived;
//   STEP     the game's fixed steps and the world's picture, last, over everything above.
enum class FramePhase { LOAD, SAVE, DISPLAY, WORKERS, STEP };
inline constexpr std::size_t FRAME_PHASES = 5;

// The process's one window, GPU surface and notice hub, and the frame loop that drives them.
class Runtime {
public:
    explicit Runtime(const WindowConfig& config = {});
    ~Runtime();

    Window& window() { return *_window; }
    GpuSurface& surface() { return *_surface; }
    EventHub& events() { return _events; }

    // The listeners of one phase of the frame; the phases run in FramePhase's order, after input
    // and runtime notices of the frame were delivered.
    NoticeList<SimpleNotice>& frame(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }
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
    std::array<NoticeList<SimpleNotice>, FRAME_PHASES> _phases;
    FramePacer _pacer;
    bool _quit = false;
    long _frames = 0;
    int _publishedWidth = 0;
    int _publishedHeight = 0;
};

}  // namespace tessaly::platform
