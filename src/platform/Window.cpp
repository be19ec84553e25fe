/*
 * Opens the one window through SDL and answers questions about its size. The constructor works in
 * a fixed order: renderer threads, video start, GL attributes, window, since each step reads what
 * the ones before it set up. The size queries share one kept answer, filled by askSize() on first
 * need and dropped when a full-screen request or the caller forgets it.
 */
#include "platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/SurfaceSize.h"

namespace tessaly::platform {

void capSoftwareRendererThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    // hardware_concurrency() may return 0 when the count is unknown, and the lower bound turns
    // that into 1. One core gives 1, eight cores give 2.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, SOFTWARE_RENDERER_THREADS);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

Window::Window(const WindowConfig& config) {
    // Before the video driver loads the renderer, which reads it once.
    capSoftwareRendererThreads();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplayError(std::string("video init failed: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window, so setting them after
    // SDL_CreateWindow would have no effect on it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The world is drawn into an off-screen back buffer; the window needs no depth or stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!_window) throw NoDisplayError(std::string("window creation failed: ") + SDL_GetError());
}

Window::~Window() {
    if (_window) SDL_DestroyWindow(_window);
}

uint32_t Window::id() const { return SDL_GetWindowID(_window); }

int Window::width() const {
    int w = 0, h = 0;
    size(w, h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    size(w, h);
    return h;
}

void Window::askSize() const {
    SDL_GetWindowSize(_window, &_width, &_height);
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    // The surface is asked only where a window pixel is a drawable pixel; elsewhere SDL knows best.
    int w = 0, h = 0;
    // The surface can be asked only through the context that is current, so without it SDL's
    // numbers stand. If SDL reports 1920 by 1080 for both sizes and the surface 800 by 640, both
    // become 800 by 640.
    if (_width == _drawableWidth && _height == _drawableHeight && SDL_GL_GetCurrentWindow() == _window &&
        currentSurfaceSize(w, h)) {
        _width = _drawableWidth = w;
        _height = _drawableHeight = h;
    }
    _sizeKnown = true;
}

void Window::size(int& w, int& h) const {
    if (!_sizeKnown) askSize();
    w = _width;
    h = _height;
}

void Window::drawableSize(int& w, int& h) const {
    if (!_sizeKnown) askSize();
    w = _drawableWidth;
    h = _drawableHeight;
}

void Window::setFullScreen(bool on) {
    if (on == _fullScreen) return;
    // The flag follows only a request SDL accepted, so a refused one can be tried again.
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) _fullScreen = on;
    forgetSize();
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void Window::show() { SDL_ShowWindow(_window); }

}  // namespace tessaly::platform
