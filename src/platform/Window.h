#pragma once
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace tessaly::platform {

// The software renderer rasterises on a thread a core unless told otherwise. A frame of play takes
// about 5 ms on two, a third of a frame's time at 60 a second, and every thread more costs CPU in
// hand-offs, wake-ups and caches that a faster frame does not repay, so the first window caps
// them; a count the user set stays, and GPU drivers never read it.
inline constexpr unsigned SOFTWARE_RENDERER_THREADS = 2;
void capSoftwareRendererThreads();

struct WindowConfig {
    std::string title = "tessaly";
    int width = 800;
    int height = 640;
    bool resizable = true;
    bool hidden = false;
};

// No window can be opened: no display to show it on, or a video driver that cannot start.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one OS window. Video and GL attributes are set up here; the GL context itself belongs to
// GpuSurface so that it can be lost and made again while the window stays.
class Window {
public:
    explicit Window(const WindowConfig& config = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return _window; }
    uint32_t id() const;
    // The size the window really has, in stage pixels (window coordinates). After a full-screen
    // request that no window manager carried out, SDL takes the screen's size for the window's
    // while the window keeps its own; the GL surface, asked through the display system, tells
    // the truth.
    // Asking goes to the display server, so the answer is kept until forgetSize(): the runtime
    // forgets it once a frame, and a full-screen request forgets it at once.
    int width() const;
    int height() const;
    void size(int& w, int& h) const;
    void drawableSize(int& w, int& h) const;
    void forgetSize() { _sizeKnown = false; }

    bool fullScreen() const { return _fullScreen; }
    void setFullScreen(bool on);
    void setTitle(const std::string& title);
    void show();

private:
    void askSize() const;

    SDL_Window* _window = nullptr;
    bool _fullScreen = false;
    mutable bool _sizeKnown = false;
    mutable int _width = 0, _height = 0;
    mutable int _drawableWidth = 0, _drawableHeight = 0;
};

}  // namespace tessaly::platform
