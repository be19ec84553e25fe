#include "platform/GpuContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <utility>
#include <string>

#include "platform/GpuError.h"
#include "platform/Window.h"

namespace tessaly::platform {

namespace {
bool g_errorChecking = false;

const char* glErrorName(GLenum e) {
    switch (e) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default: return "GL error";
    }
}
}  // namespace

void glCheck(const char* call) {
    if (!g_errorChecking) return;
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    throw GpuError(static_cast<int>(e), std::string(call) + ": " + glErrorName(e));
}

GpuContext::GpuContext(Window& window, void* sdlContext, int generation)
    : _window(window), _sdlContext(sdlContext), _generation(generation) {}

GpuContext::~GpuContext() {
    if (!_lost) releaseBackBuffer();
}

void GpuContext::ensureUsable() const {
    if (_lost) throw GpuError(0, "GPU context lost");
}

void GpuContext::enableErrorChecking(bool on) { g_errorChecking = on; }
bool GpuContext::errorChecking() { return g_errorChecking; }

namespace {
void makeTarget(unsigned& fbo, unsigned& texture, int width, int height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GpuError(0, "back buffer incomplete");
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void freeTarget(unsigned& fbo, unsigned& texture) {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (texture) glDeleteTextures(1, &texture);
    fbo = texture = 0;
}
}  // namespace

void GpuContext::releaseBackBuffer() {
    freeTarget(_fbo, _colorTexture);
    freeTarget(_presentedFbo, _presentedTexture);
    _hasPresented = false;
    _drawing = false;
}

void GpuContext::configureBackBuffer(int width, int height) {
    ensureUsable();
    width = std::clamp(width, 1, MAX_BACK_BUFFER);
    height = std::clamp(height, 1, MAX_BACK_BUFFER);
    if (_fbo && width == _bbWidth && height == _bbHeight) return;
    releaseBackBuffer();
    makeTarget(_presentedFbo, _presentedTexture, width, height);
    makeTarget(_fbo, _colorTexture, width, height);
    glCheck("configureBackBuffer");
    _bbWidth = width;
    _bbHeight = height;
    glViewport(0, 0, width, height);
}

void GpuContext::bindBackBuffer() {
    ensureUsable();
    if (!_fbo) configureBackBuffer(_window.width(), _window.height());
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _bbWidth, _bbHeight);
    _drawing = true;
}

void GpuContext::clear(float r, float g, float b, float a) {
    bindBackBuffer();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glCheck("clear");
}

void GpuContext::present() {
    ensureUsable();
    std::swap(_fbo, _presentedFbo);
    std::swap(_colorTexture, _presentedTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glCheck("present");
    _hasPresented = true;
    _drawing = false;
    _presentedSinceCompose = true;
}

unsigned GpuContext::newestPicture() const { return _drawing || !_hasPresented ? _fbo : _presentedFbo; }

void GpuContext::composeToWindow(bool showWorld) {
    ensureUsable();
    int dw = 0, dh = 0;
    _window.drawableSize(dw, dh);
    showWorld = showWorld && _hasPresented;
    const bool changed = _windowStale || dw != _composedWidth || dh != _composedHeight ||
                         showWorld != _composedWorld || (showWorld && _presentedSinceCompose) ||
                         bool(overlay) != _composedOverlay || (overlay && (!overlayChanged || overlayChanged()));
    if (!changed) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    if (showWorld) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _presentedFbo);
        // GL rows run bottom-up in both buffers, so a plain blit keeps the picture upright. It
        // covers the whole window, so nothing needs clearing first.
        glBlitFramebuffer(0, 0, _bbWidth, _bbHeight, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (overlay) overlay(dw, dh, showWorld);
    glCheck("composeToWindow");
    SDL_GL_SwapWindow(_window.sdl());
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    _windowStale = false;
    _presentedSinceCompose = false;
    _composedWorld = showWorld;
    _composedOverlay = bool(overlay);
    _composedWidth = dw;
    _composedHeight = dh;
    ++_composedFrames;
}

std::vector<uint32_t> GpuContext::readBackBuffer() const {
    ensureUsable();
    std::vector<uint32_t> rgba(static_cast<size_t>(_bbWidth) * _bbHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, newestPicture());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _bbWidth, _bbHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rgba.data());
    glCheck("readBackBuffer");
    // Flip to rows from the top, the way every caller thinks of the view.
    std::vector<uint32_t> out(rgba.size());
    for (int y = 0; y < _bbHeight; ++y)
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(_bbHeight - 1 - y) * _bbWidth, _bbWidth,
                    out.begin() + static_cast<ptrdiff_t>(y) * _bbWidth);
    return out;
}

uint32_t GpuContext::readPixel(int x, int y) const {
    ensureUsable();
    uint32_t px = 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, newestPicture());
    glReadPixels(x, _bbHeight - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    glCheck("readPixel");
    return px;
}

}  // namespace tessaly::platform
