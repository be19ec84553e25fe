#include "platform/SurfaceSize.h"

#include <SDL2/SDL.h>
#include <epoxy/egl.h>
#include <epoxy/glx.h>

#include <cstring>

namespace tessaly::platform {

namespace {
bool eglSurfaceSize(int& width, int& height) {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint w = 0, h = 0;
    if (surface == EGL_NO_SURFACE || !eglQuerySurface(display, surface, EGL_WIDTH, &w) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &h) || w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

bool glxSurfaceSize(int& width, int& height) {
    if (!glXGetCurrentContext()) return false;
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!drawable) return false;
    unsigned w = 0, h = 0;
    // Asks the X server, which knows the window's size whatever the client library assumed.
    glXQueryDrawable(glXGetCurrentDisplay(), drawable, GLX_WIDTH, &w);
    glXQueryDrawable(glXGetCurrentDisplay(), drawable, GLX_HEIGHT, &h);
    if (w == 0 || h == 0) return false;
    width = int(w);
    height = int(h);
    return true;
}
}  // namespace

bool currentSurfaceSize(int& width, int& height) {
    // Only drivers whose GL library is surely loaded are asked: loading another one would abort.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !SDL_GL_GetCurrentContext()) return false;
    if (std::strcmp(driver, "offscreen") == 0) return eglSurfaceSize(width, height);
    if (std::strcmp(driver, "x11") == 0) return glxSurfaceSize(width, height) || eglSurfaceSize(width, height);
    return false;
}

}  // namespace tessaly::platform
