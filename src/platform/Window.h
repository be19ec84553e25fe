#pragma once
#include <string>

struct SDL_Window;

namespace tessaly::platform {

struct WindowConfig {
    std::string title = "tessaly";
    int width = 800;
    int height = 640;
    bool resizable = true;
    bool hidden = false;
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
    int width() const;   // in stage pixels (window coordinates)
    int height() const;
    void drawableSize(int& w, int& h) const;

    bool fullScreen() const { return _fullScreen; }
    void setFullScreen(bool on);
    void setTitle(const std::string& title);
    void show();

private:
    SDL_Window* _window = nullptr;
    bool _fullScreen = false;
};

}  // namespace tessaly::platform
