#include "platform/GpuContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>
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

namespace {
// A GPU blits for next to nothing, and reading its pictures back every frame would stall it.
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}
}  // namespace

GpuContext::GpuContext(Window& window, void* sdlContext, int generation)
    : _window(window), _sdlContext(sdlContext), _generation(generation) {
    _useWindowCopy = softwareRenderer() && epoxy_has_gl_extension("GL_MESA_framebuffer_flip_y") &&
                     epoxy_has_gl_extension("GL_MESA_pack_invert");
    _clearsTexture = softwareRenderer() && epoxy_has_gl_extension("GL_ARB_clear_texture");
}

GpuContext::~GpuContext() {
    if (!_lost) releaseBackBuffer();
}

void GpuContext::ensureUsable() const {
    if (_lost) throw GpuError(0, "GPU context lost");
}

void GpuContext::enableErrorChecking(bool on) { g_errorChecking = on; }
bool GpuContext::errorChecking() { return g_errorChecking; }

namespace {
// A picture the world is drawn into, cleared to opaque black. In the window's layout it is
// stored as the window's buffer is: blue first (the unsized format takes the layout of the data
// it is given) and rows from the top.
bool makeTarget(unsigned& fbo, unsigned& texture, int width, int height, bool windowLayout = false) {
    // The sprite batch keeps its own textures bound; making a target puts the binding back.
    GLint prevTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (windowLayout) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (windowLayout) glFramebufferParameteriMESA(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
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
    freeTarget(_windowCopyFbo, _windowCopyTexture);
    for (int store = 0; store < 2; ++store) freeTarget(_keptFbo[store], _keptTexture[store]);
    _keptBands.clear();
    _windowCopyCurrent = false;
    _worldRead = false;
    _hasPresented = false;
    _drawing = false;
    _clearOwed = false;
    _restoredSinceClear.clear();
}

void GpuContext::configureBackBuffer(int width, int height) {
    ensureUsable();
    width = std::clamp(width, 1, MAX_BACK_BUFFER);
    height = std::clamp(height, 1, MAX_BACK_BUFFER);
    if (_fbo && width == _bbWidth && height == _bbHeight) return;
    releaseBackBuffer();
    // Without the copy the picture is blitted straight from the presented buffer, as on a GPU.
    if (_useWindowCopy && !makeTarget(_windowCopyFbo, _windowCopyTexture, width, height, true))
        freeTarget(_windowCopyFbo, _windowCopyTexture);
    if (!makeTarget(_presentedFbo, _presentedTexture, width, height) || !makeTarget(_fbo, _colorTexture, width, height))
        throw GpuError(0, "back buffer incomplete");
    glCheck("configureBackBuffer");
    _bbWidth = width;
    _bbHeight = height;
    glViewport(0, 0, width, height);
}

void GpuContext::bindForDrawing() {
    ensureUsable();
    if (!_fbo) configureBackBuffer(_window.width(), _window.height());
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _bbWidth, _bbHeight);
    _drawing = true;
}

void GpuContext::bindBackBuffer() {
    bindForDrawing();
    payOwedClear();
}

void GpuContext::clear(float r, float g, float b, float a) {
    bindBackBuffer();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glCheck("clear");
}

void GpuContext::clearBeforeDrawing(uint32_t rgb) {
    bindForDrawing();
    _clearOwed = true;
    _owedColour = rgb;
    _restoredSinceClear.clear();
}

void GpuContext::payOwedClear() const {
    if (!_clearOwed) return;
    _clearOwed = false;
    if (_lost) return;
    // The rows no band put back, top-counted.
    std::sort(_restoredSinceClear.begin(), _restoredSinceClear.end());
    std::vector<std::pair<int, int>> rows;
    int next = 0;
    for (const auto& [top, bottom] : _restoredSinceClear) {
        if (top > next) rows.emplace_back(next, top);
        next = std::max(next, bottom);
    }
    if (next < _bbHeight) rows.emplace_back(next, _bbHeight);
    const bool whole = _restoredSinceClear.empty();
    _restoredSinceClear.clear();
    if (rows.empty()) return;
    const uint8_t bytes[4] = {uint8_t(_owedColour >> 16), uint8_t(_owedColour >> 8), uint8_t(_owedColour), 255};
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (whole || !_clearsTexture) {
        const auto channel = [](uint8_t n) { return static_cast<float>(n * (1.0 / 255)); };
        glClearColor(channel(bytes[0]), channel(bytes[1]), channel(bytes[2]), 1.0f);
        if (whole) {
            if (scissor) glDisable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            GLint box[4] = {};
            glGetIntegerv(GL_SCISSOR_BOX, box);
            glEnable(GL_SCISSOR_TEST);
            for (const auto& [top, bottom] : rows) {
                glScissor(0, _bbHeight - bottom, _bbWidth, bottom - top);  // GL rows run bottom-up
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glScissor(box[0], box[1], box[2], box[3]);
        }
        if (scissor) glEnable(GL_SCISSOR_TEST);
        else glDisable(GL_SCISSOR_TEST);
    } else {
        // A scissored clear is a drawn pass on the software renderer; this fills the rows' memory.
        for (const auto& [top, bottom] : rows)
            glClearTexSubImage(_colorTexture, 0, 0, _bbHeight - bottom, 0, _bbWidth, bottom - top, 1, GL_RGBA,
                               GL_UNSIGNED_BYTE, bytes);
    }
    glCheck("clear");
}

void GpuContext::present() {
    ensureUsable();
    payOwedClear();
    std::swap(_fbo, _presentedFbo);
    std::swap(_colorTexture, _presentedTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glCheck("present");
    _hasPresented = true;
    _drawing = false;
    _presentedSinceCompose = true;
    _windowCopyCurrent = false;
    _worldRead = false;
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
    bool overlayDrawn = false;
    if (showWorld) {
        // A stretched picture is drawn by any renderer; at the window's own size the copy makes
        // the blit a copy of memory. An overlay recomposed over a world that stands still finds
        // the world's picture read already.
        const bool throughCopy = _windowCopyFbo && dw == _bbWidth && dh == _bbHeight;
        if (throughCopy) {
            if (!_worldRead) readWorld();
            // Laid over the picture read, which must then be read again for another overlay:
            // rarer than a new picture every frame, and cheaper than a copy of it every frame.
            if (overlay && overlayInMemory) overlayDrawn = overlayInMemory(_worldPixels.data(), _bbWidth, _bbHeight);
            if (overlayDrawn) {
                _worldRead = false;
                uploadWindowCopy(_worldPixels);
                _windowCopyCurrent = false;
            } else if (!_windowCopyCurrent) {
                uploadWindowCopy(_worldPixels);
                _windowCopyCurrent = true;
            }
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, throughCopy ? _windowCopyFbo : _presentedFbo);
        // GL rows run bottom-up in every buffer, so a plain blit keeps the picture upright. It
        // covers the whole window, so nothing needs clearing first.
        glBlitFramebuffer(0, 0, _bbWidth, _bbHeight, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (overlay && !overlayDrawn) overlay(dw, dh, showWorld);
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

namespace {
// One pixel, or four in a vector of them.
template <class Pixels>
constexpr Pixels swapRedAndBlue(Pixels p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// Red and blue trade places in every pixel; alpha and green stay. Four pixels a step: the
// compiler does not vectorise the plain loop at this optimisation level.
void swapRedAndBlue(uint32_t* pixels, size_t count) {
    using Four = uint32_t __attribute__((vector_size(16)));
    const size_t whole = count / 4 * 4;
    for (size_t i = 0; i < whole; i += 4) {
        Four p;
        std::memcpy(&p, pixels + i, sizeof p);
        p = swapRedAndBlue(p);
        std::memcpy(pixels + i, &p, sizeof p);
    }
    for (size_t i = whole; i < count; ++i) pixels[i] = swapRedAndBlue(pixels[i]);
}

// Eight pixels a step by one byte shuffle, where the processor has it. The shuffle works within
// each half of the register, so both halves take the same order.
__attribute__((target("avx2"))) void swapRedAndBlueWide(uint32_t* pixels, size_t count) {
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,
                                           2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const size_t whole = count / 8 * 8;
    for (size_t i = 0; i < whole; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        _mm256_storeu_si256(at, _mm256_shuffle_epi8(_mm256_loadu_si256(at), order));
    }
    for (size_t i = whole; i < count; ++i) pixels[i] = swapRedAndBlue(pixels[i]);
}
}  // namespace

void GpuContext::readWorld() {
    // Rows from the top in the picture's own order, which moves bytes, then blue first: the
    // copy's layout, so the upload moves bytes too. The renderer's own reordering takes several
    // times as long as the swap.
    _worldPixels.resize(static_cast<size_t>(_bbWidth) * _bbHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _presentedFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    // Whole pixels read red first run 0xAABBGGRR only on a little-endian machine; elsewhere the
    // renderer packs them as 0xAARRGGBB itself.
    if constexpr (std::endian::native == std::endian::little) {
        // Read as one: each read costs the renderer tens of thousands of instructions of its own.
        glReadPixels(0, 0, _bbWidth, _bbHeight, GL_RGBA, GL_UNSIGNED_BYTE, _worldPixels.data());
        static const bool wide = __builtin_cpu_supports("avx2");
        if (wide) swapRedAndBlueWide(_worldPixels.data(), _worldPixels.size());
        else swapRedAndBlue(_worldPixels.data(), _worldPixels.size());
    } else {
        glReadPixels(0, 0, _bbWidth, _bbHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, _worldPixels.data());
    }
    glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    _worldRead = true;
}

void GpuContext::uploadWindowCopy(const std::vector<uint32_t>& pixels) {
    // The sprite batch keeps its own textures bound; the upload puts the binding back.
    GLint prevTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    glBindTexture(GL_TEXTURE_2D, _windowCopyTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // 0xAARRGGBB pixels are the copy's bytes, blue first, on a little-endian machine.
    constexpr GLenum type = std::endian::native == std::endian::little ? GL_UNSIGNED_BYTE : GL_UNSIGNED_INT_8_8_8_8_REV;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _bbWidth, _bbHeight, GL_BGRA, type, pixels.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
}

void GpuContext::copyRows(unsigned fromFbo, unsigned toFbo, int top, int bottom) {
    // The scissor would apply to the blit, and turn the renderer's copy into a drawn pass.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFbo);
    const int y0 = _bbHeight - bottom, y1 = _bbHeight - top;  // GL rows run bottom-up
    glBlitFramebuffer(0, y0, _bbWidth, y1, 0, y0, _bbWidth, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glCheck("copyRows");
}

long GpuContext::keepRows(int top, int bottom, bool apart) {
    // Names go on across contexts, so a band of a lost one never passes for a new one's.
    static long lastName = 0;
    bindBackBuffer();
    const int store = apart ? 1 : 0;
    std::erase_if(_keptBands, [&](const KeptBand& band) {
        return band.store == store && band.top < bottom && top < band.bottom;
    });
    if (top < 0 || bottom > _bbHeight || top >= bottom) return 0;
    unsigned& fbo = _keptFbo[store];
    if (!fbo && !makeTarget(fbo, _keptTexture[store], _bbWidth, _bbHeight)) {
        freeTarget(fbo, _keptTexture[store]);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        return 0;
    }
    copyRows(_fbo, fbo, top, bottom);
    _keptBands.push_back({++lastName, top, bottom, store, _owedColour});
    return lastName;
}

bool GpuContext::restoreRows(long name) {
    const auto band = std::find_if(_keptBands.begin(), _keptBands.end(), [&](const KeptBand& b) { return b.name == name; });
    if (name == 0 || band == _keptBands.end() || !_keptFbo[band->store]) return false;
    if (band->store == 1 && band->clear != _owedColour) return false;
    bindForDrawing();
    copyRows(_keptFbo[band->store], _fbo, band->top, band->bottom);
    if (_clearOwed) _restoredSinceClear.emplace_back(band->top, band->bottom);
    return true;
}

std::vector<uint32_t> GpuContext::readBackBuffer() const {
    ensureUsable();
    payOwedClear();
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
    payOwedClear();
    uint32_t px = 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, newestPicture());
    glReadPixels(x, _bbHeight - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    glCheck("readPixel");
    return px;
}

}  // namespace tessaly::platform
