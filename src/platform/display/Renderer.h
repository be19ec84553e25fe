#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tessaly::platform::display {

// What a frame cost: an idle frame reports all zeros.
struct RenderStats {
    int damageRects = 0;
    int64_t damagedPixels = 0;
    int objectsDrawn = 0;    // nodes painted inside damaged areas
    int cachesRebuilt = 0;   // branch pictures (filters, cacheAsBitmap, nine-slice) rebuilt
    int cachesPatched = 0;   // branch pictures drawn anew only where something inside changed
    int64_t filteredPixels = 0;  // pixels the filters of those pictures ran over
    int textRasterised = 0;  // text fields whose glyphs were drawn anew
    bool idle() const {
        return damageRects == 0 && objectsDrawn == 0 && cachesRebuilt == 0 && cachesPatched == 0 && textRasterised == 0;
    }
    void add(const RenderStats& o);
};

struct RenderContext {
    cairo_t* cr = nullptr;
    RenderStats* stats = nullptr;
    // Device-space area being redrawn on the stage; null when drawing off the stage, where
    // the branch is drawn whole.
    const Rect* stageClip = nullptr;
    // The stage's image while drawing straight onto it, clipped to stageClip alone (no group or
    // scroll clip in between); null otherwise.
    cairo_surface_t* stageImage = nullptr;
};

cairo_matrix_t toCairo(const Matrix& m);
void setMatrix(cairo_t* cr, const Matrix& m);
// rgb is 0xRRGGBB.
void setSourceColor(cairo_t* cr, uint32_t rgb, double alpha = 1);

// The picture of a branch that is kept between frames: drawn with the linear part of its
// transform, placed at the whole-pixel translation plus area's corner. A branch whose filters
// reach only so far around a pixel also keeps its picture before them, so that a change inside
// is drawn and filtered again only around where it lies.
struct BranchCache {
    cairo_surface_t* surface = nullptr;
    cairo_surface_t* unfiltered = nullptr;
    Matrix linear;
    Rect area;
    // Where, in the picture's pixels, the branch changed since the picture was last drawn.
    std::vector<Rect> changed;
    // Shown by other branches too, so never drawn over in part.
    bool shared = false;
    BranchCache() = default;
    BranchCache(const BranchCache&) = delete;
    BranchCache& operator=(const BranchCache&) = delete;
    ~BranchCache();
};

// Owns a cairo image surface; null-safe.
struct SurfaceRef {
    cairo_surface_t* s = nullptr;
    explicit SurfaceRef(cairo_surface_t* surface = nullptr) : s(surface) {}
    SurfaceRef(const SurfaceRef&) = delete;
    SurfaceRef& operator=(const SurfaceRef&) = delete;
    SurfaceRef(SurfaceRef&& o) noexcept : s(o.s) { o.s = nullptr; }
    SurfaceRef& operator=(SurfaceRef&& o) noexcept;
    ~SurfaceRef();
};

class Renderer {
public:
    // Draws the branch of o (its own transform included) under the parent transform.
    static void renderBranch(DisplayObject& o, const Matrix& parent, RenderContext& rc);
    // Draws o's content and children with m as o's full transform, ignoring o's own opacity,
    // filters and cache: the inside of a branch picture, and BitmapData::draw.
    static void renderInside(DisplayObject& o, const Matrix& m, RenderContext& rc);

    // Brings the stage bounds of o's branch up to date, clears its marks, and adds what the
    // frame must redraw: the old and the new extent of every changed branch.
    static void collectDamage(DisplayObject& o, const Matrix& parent, std::vector<Rect>& damage);
    static void addDamage(std::vector<Rect>& damage, const Rect& r);

private:
    static Rect refreshBounds(DisplayObject& o, const Matrix& parent);
    static bool needsCache(const DisplayObject& o);
    // Whether o's kept picture, drawn with m, can take a change inside o in part.
    static bool patchable(const DisplayObject& o, const Matrix& m);
    // Collects what changed inside o into its picture's changed parts, and what that shows of it.
    static void collectInside(DisplayObject& o, const Matrix& m, std::vector<Rect>& damage);
    static void redrawChangedParts(DisplayObject& o, RenderContext& rc);
    static Rect cacheArea(const DisplayObject& o, const Matrix& linear);
    // o's branch picture drawn with lin, redrawn when o changed or lin is another.
    static const BranchCache& keptPicture(DisplayObject& o, const Matrix& lin, RenderContext& rc);
    static void drawCached(DisplayObject& o, const Matrix& m, RenderContext& rc);
    static void drawNineSlice(DisplayObject& o, const Matrix& m, RenderContext& rc);
};

}  // namespace tessaly::platform::display
