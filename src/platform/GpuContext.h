#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tessaly::platform {

class Window;

// One live GL 3.3 core context with the off-screen back buffer the world is drawn into.
// The back buffer is shown by stretching it over the window, so a zoomed view (fewer world
// pixels than stage pixels) scales up crisply; the interface overlay is drawn on top afterwards.
class GpuContext {
public:
    static constexpr int MAX_BACK_BUFFER = 4096;

    GpuContext(Window& window, void* sdlContext, int generation);
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    // Counts contexts made in this run: 1 for the first, 2 after one loss and so on.
    int generation() const { return _generation; }
    bool lost() const { return _lost; }
    // Throws GpuError when the context is gone, so GPU work fails instead of touching freed state.
    void ensureUsable() const;

    void enableErrorChecking(bool on);
    static bool errorChecking();

    // Sizes are clamped to 1..MAX_BACK_BUFFER. No anti-aliasing, depth or stencil.
    void configureBackBuffer(int width, int height);
    int backBufferWidth() const { return _bbWidth; }
    int backBufferHeight() const { return _bbHeight; }
    void bindBackBuffer();

    void clear(float r, float g, float b, float a);
    // The same clear to an opaque 0xRRGGBB, owed until the back buffer is next drawn into
    // (bindBackBuffer), read or presented: rows put back by restoreRows meanwhile are left out of
    // it, since the copy sets every pixel of them. Only for frames drawn through bindBackBuffer.
    void clearBeforeDrawing(uint32_t rgb);
    // Ends a world frame: what was drawn becomes the picture the window shows from now on. A
    // frame that fails before this leaves the last presented picture in place. The two buffers
    // trade places, so presenting copies nothing; the next frame draws over the older picture.
    void present();
    // Once per displayed frame, by the runtime: the presented picture (when the surface is
    // shown) stretched over the window, the interface overlay on top, then the swap. Nothing is
    // drawn nor swapped when the window would show what it shows already.
    void composeToWindow(bool showWorld);
    // Drawn into the window after the world picture; (drawable w, h, whether the world picture is
    // under it). The window is cleared to opaque black first.
    std::function<void(int, int, bool)> overlay;
    // Lays the overlay over the world's picture in main memory instead (0xAARRGGBB, rows from
    // the top, the window's size) when the picture passes through it on its way to the window,
    // which costs the software renderer far less than blending it over the window; false when it
    // cannot, and `overlay` draws it then.
    std::function<bool(uint32_t*, int, int)> overlayInMemory;
    // Whether the overlay would draw anything else than it did at the last compose; without it
    // every compose counts as changed.
    std::function<bool()> overlayChanged;
    // The window lost what it showed (uncovered, shown again): the next compose draws it anew.
    void invalidateWindow() { _windowStale = true; }
    // Composes that drew and swapped, since the context was made.
    long composedFrames() const { return _composedFrames; }
    // Whether the world picture reaches the window through a copy in the window's own layout
    // (see composeToWindow), rather than by a blit the renderer draws.
    bool copiesThroughWindowLayout() const { return _windowCopyFbo != 0; }

    // Bands of the back buffer kept aside, for drawing that repeats frame after frame: the rows
    // [top, bottom), counted from the top, kept (replacing any kept band they overlap) under a
    // name unique in the run (0 when nothing could be kept), then put back by that name into a
    // later frame's back buffer. Both copy memory on the software renderer. Putting back fails
    // when the band was replaced, or the back buffer made anew, since.
    // A band kept `apart` goes to a store of its own, where it replaces only the bands kept apart
    // that it overlaps, so it may overlap the others; as its rows may show the clear under their
    // drawing, it is put back only into a frame owed the same clear as the one it was kept from.
    long keepRows(int top, int bottom, bool apart = false);
    bool restoreRows(long name);

    // Read-back of the back buffer as 0xAARRGGBB, rows from the top.
    std::vector<uint32_t> readBackBuffer() const;
    uint32_t readPixel(int x, int y) const;

    // Called by the surface when the context goes away; GL names are not freed (they died with it).
    void markLost() { _lost = true; }
    void* sdlContext() const { return _sdlContext; }

private:
    void releaseBackBuffer();
    // Binds the back buffer without paying the clear owed.
    void bindForDrawing();
    // Clears what the owed clear still covers.
    void payOwedClear() const;
    // Reads the presented picture into main memory in the copy's layout.
    void readWorld();
    // Fills the copy in the window's layout from main memory.
    void uploadWindowCopy(const std::vector<uint32_t>& pixels);
    // Copies the top-counted rows [top, bottom) between two targets.
    void copyRows(unsigned fromFbo, unsigned toFbo, int top, int bottom);
    // The buffer that holds the newest picture: the one being drawn, else the one presented.
    unsigned newestPicture() const;

    Window& _window;
    void* _sdlContext;
    int _generation;
    bool _lost = false;
    unsigned _fbo = 0;
    unsigned _colorTexture = 0;
    unsigned _presentedFbo = 0;
    unsigned _presentedTexture = 0;
    bool _hasPresented = false;
    // Mesa's software renderer blits between buffers of different layouts by drawing, which costs
    // milliseconds a frame; between the same layouts it copies memory. The world is drawn as
    // ever, and its picture is moved into a copy laid out as the window is (rows from the top,
    // blue first) through main memory, which changes no byte of it.
    bool _useWindowCopy = false;
    unsigned _windowCopyFbo = 0;
    unsigned _windowCopyTexture = 0;
    bool _windowCopyCurrent = false;  // the copy holds the presented picture and nothing over it
    bool _worldRead = false;          // _worldPixels holds the presented picture and nothing over it
    std::vector<uint32_t> _worldPixels;
    bool _drawing = false;  // the back buffer was bound for drawing since the last present
    bool _windowStale = true;
    bool _presentedSinceCompose = false;
    bool _composedWorld = false;
    bool _composedOverlay = false;
    int _composedWidth = 0;
    int _composedHeight = 0;
    long _composedFrames = 0;
    int _bbWidth = 0;
    int _bbHeight = 0;
    unsigned _keptFbo[2] = {};  // the shared store, and the one kept apart
    unsigned _keptTexture[2] = {};
    struct KeptBand {
        long name;
        int top, bottom;
        int store;
        uint32_t clear;  // the colour of the clear owed in the frame it was kept from
    };
    std::vector<KeptBand> _keptBands;
    // The clear owed to the back buffer, and the top-counted rows put back since it was asked.
    // Reading is const, and pays it.
    mutable bool _clearOwed = false;
    uint32_t _owedColour = 0;
    mutable std::vector<std::pair<int, int>> _restoredSinceClear;
    bool _clearsTexture = false;  // the renderer clears a texture's rows by filling memory
};

}  // namespace tessaly::platform
