#include "platform/GpuSurface.h"

#include <SDL2/SDL.h>

#include "platform/GpuContext.h"
#include "platform/Window.h"

namespace tessaly::platform {

GpuSurface::GpuSurface(Window& window) : _window(window) {}

GpuSurface::~GpuSurface() {
    if (_context) {
        void* sdl = _context->sdlContext();
        _context.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdl));
    }
}

void GpuSurface::failNextRequest(int errorId, std::string text) {
    _failNext = true;
    _errorId = errorId;
    _errorText = std::move(text);
}

void GpuSurface::createContext() {
    if (_failNext) {
        _failNext = false;
        _errorPending = true;
        return;
    }
    SDL_GLContext sdl = SDL_GL_CreateContext(_window.sdl());
    if (!sdl) {
        _errorPending = true;
        _errorId = 3702;  // the runtime's "context unavailable" number
        _errorText = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(_window.sdl(), sdl);
    // The surface now tells the window's true size.
    _window.forgetSize();
    // Vsync where the driver offers it; the runtime's limiter caps faster displays at 60.
    SDL_GL_SetSwapInterval(1);
    _context = std::make_unique<GpuContext>(_window, sdl, ++_generation);
    _createdPending = true;
}

void GpuSurface::requestContext() {
    // The runtime may have made one already to show the interface before the engine starts:
    // the requester is told of it like of a new one.
    if (_context && !_context->lost() && !_failNext) {
        _createdPending = true;
        return;
    }
    createContext();
}

void GpuSurface::simulateContextLoss() {
    if (_context) {
        _context->markLost();
        void* sdl = _context->sdlContext();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdl));
        // Holders keep pointing at the old object until the created notice reaches them.
        _retired = std::move(_context);
        createContext();
        if (!_context) _context = std::move(_retired);
    } else {
        createContext();
    }
}

void GpuSurface::composeFrame() {
    if (_context && !_context->lost()) _context->composeToWindow(visible);
}

void GpuSurface::deliverNotices() {
    if (_errorPending) {
        _errorPending = false;
        if (onError) onError(_errorId, _errorText);
    }
    if (_createdPending) {
        _createdPending = false;
        if (onContextCreated) onContextCreated();
        _retired.reset();
    }
}

}  // namespace tessaly::platform
