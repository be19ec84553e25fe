#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include <sys/mman.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"

namespace tessaly::platform::display {

namespace {
// Larger branch pictures are not kept; such a branch draws nothing rather than exhaust memory.
constexpr int MAX_CACHE_SIDE = 8192;
constexpr size_t MAX_DAMAGE_RECTS = 16;

const std::vector<std::shared_ptr<DisplayObject>>* childrenOf(const DisplayObject& o) {
    if (!o.isContainer()) return nullptr;
    return &static_cast<const DisplayObjectContainer&>(o).children();
}

// Kept pictures that branches showing the same share, by what they show; each is listed while
// any branch keeps it, and holds the filters it was made with, so that a key's filter addresses
// name no other filters while it is listed.
struct SharedPicture {
    std::string key;
    FilterList filters;
};
std::unordered_map<std::string, cairo_surface_t*>& sharedPictures() {
    static auto* m = new std::unordered_map<std::string, cairo_surface_t*>;
    return *m;
}
const cairo_user_data_key_t SHARED_PICTURE{};
void forgetSharedPicture(void* p) {
    auto* shared = static_cast<SharedPicture*>(p);
    sharedPictures().erase(shared->key);
    delete shared;
}

std::string pictureKey(const DisplayObject& o, const Matrix& lin, const Rect& area) {
    std::string key = o.sharedPictureKey(lin);
    if (key.empty()) return key;
    auto put = [&](const auto& v) {
        char b[sizeof(v)];
        std::memcpy(b, &v, sizeof(v));
        key.append(b, sizeof(v));
    };
    for (double v : {lin.a, lin.b, lin.c, lin.d, area.x, area.y, area.width, area.height}) put(v);
    for (const auto& f : o.filters()) put(f.get());
    return key;
}
}  // namespace

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return cm;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
}

void setSourceColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void RenderStats::add(const RenderStats& o) {
    damageRects += o.damageRects;
    damagedPixels += o.damagedPixels;
    objectsDrawn += o.objectsDrawn;
    cachesRebuilt += o.cachesRebuilt;
    cachesPatched += o.cachesPatched;
    filteredPixels += o.filteredPixels;
    textRasterised += o.textRasterised;
}

BranchCache::~BranchCache() {
    if (surface) cairo_surface_destroy(surface);
    if (unfiltered) cairo_surface_destroy(unfiltered);
}

SurfaceRef& SurfaceRef::operator=(SurfaceRef&& o) noexcept {
    if (this != &o) {
        if (s) cairo_surface_destroy(s);
        s = o.s;
        o.s = nullptr;
    }
    return *this;
}

SurfaceRef::~SurfaceRef() {
    if (s) cairo_surface_destroy(s);
}

bool Renderer::needsCache(const DisplayObject& o) {
    return !o._filters.empty() || o._cacheAsBitmap || (o._scale9Grid && (o._scaleX != 1 || o._scaleY != 1));
}

namespace {
bool nineSliceApplies(const DisplayObject& o, const Matrix& m) {
    return o.scale9Grid() && o.filters().empty() && (o.scaleX() != 1 || o.scaleY() != 1) && m.axisAligned() &&
           o.rotation() == 0 && o.scaleX() > 0 && o.scaleY() > 0;
}
}  // namespace

Rect Renderer::cacheArea(const DisplayObject& o, const Matrix& linear) {
    Rect area = linear.applyToRect(o.localBounds()).roundedOut();
    if (area.isEmpty()) return {};
    for (const auto& f : o._filters) {
        Insets p = f->padding();
        area = {area.x - p.left, area.y - p.top, area.width + p.left + p.right, area.height + p.top + p.bottom};
    }
    return area;
}

void Renderer::renderInside(DisplayObject& o, const Matrix& m, RenderContext& rc) {
    cairo_t* cr = rc.cr;
    bool clip = o._scrollRect.has_value();
    if (clip) {
        cairo_save(cr);
        setMatrix(cr, m);
        cairo_rectangle(cr, o._scrollRect->x, o._scrollRect->y, o._scrollRect->width, o._scrollRect->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    o.drawContent(rc, m, 1);
    if (auto* kids = childrenOf(o))
        for (auto& c : *kids) renderBranch(*c, m, rc);
    if (clip) cairo_restore(cr);
}

void Renderer::renderBranch(DisplayObject& o, const Matrix& parent, RenderContext& rc) {
    if (!o._visible || o._alpha <= 0) return;
    if (rc.stageClip && !o._stageBounds.intersects(*rc.stageClip)) return;
    Matrix m = o.contentMatrix().then(parent);
    ++rc.stats->objectsDrawn;
    if (needsCache(o)) {
        drawCached(o, m, rc);
        return;
    }
    auto* kids = childrenOf(o);
    bool group = o._alpha < 1 && kids && !kids->empty();
    cairo_t* cr = rc.cr;
    bool clip = o._scrollRect.has_value();
    if (clip || group) cairo_save(cr);
    if (clip) {
        setMatrix(cr, m);
        cairo_rectangle(cr, o._scrollRect->x, o._scrollRect->y, o._scrollRect->width, o._scrollRect->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    if (group) cairo_push_group(cr);
    cairo_surface_t* stageImage = rc.stageImage;
    if (clip || group) rc.stageImage = nullptr;
    o.drawContent(rc, m, group ? 1 : o._alpha);
    if (kids)
        for (auto& c : *kids) renderBranch(*c, m, rc);
    rc.stageImage = stageImage;
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, o._alpha);
    }
    if (clip || group) cairo_restore(cr);
}

namespace {
// What the filters together reach around a pixel; negative when one of them reaches everywhere.
int reachOf(const FilterList& filters) {
    int total = 0;
    for (const auto& f : filters) {
        const int r = f->reach();
        if (r < 0) return -1;
        total += r;
    }
    return total;
}

// A picture as large as a layer of the window (a layer blurred under a dialog) is made at the
// dialog's first frame, and then its pages are faulted in one by one as it is drawn, read and
// filtered: a few thousand faults, the better part of that frame. Asked for in huge pages
// where the system grants them, it takes a handful. Cleared, as every new picture is.
constexpr size_t HUGE_PAGE = size_t(2) << 20;
constexpr size_t HUGE_PAGED_PICTURE = size_t(4) << 20;

struct Mapping {
    void* at;
    size_t bytes;
};
const cairo_user_data_key_t MAPPING{};
void unmapPicture(void* p) {
    auto* m = static_cast<Mapping*>(p);
    munmap(m->at, m->bytes);
    delete m;
}

cairo_surface_t* newPicture(int w, int h) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    const size_t bytes = size_t(stride) * size_t(std::max(h, 0));
    if (stride <= 0 || bytes < HUGE_PAGED_PICTURE) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Whole huge pages on a huge page's boundary: more is mapped and its ends given back.
    const size_t length = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* mapped = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto* start = static_cast<uint8_t*>(mapped);
    const size_t lead = (HUGE_PAGE - reinterpret_cast<uintptr_t>(start) % HUGE_PAGE) % HUGE_PAGE;
    if (lead) munmap(start, lead);
    munmap(start + lead + length, HUGE_PAGE - lead);
    start += lead;
    madvise(start, length, MADV_HUGEPAGE);
    cairo_surface_t* s = cairo_image_surface_create_for_data(start, CAIRO_FORMAT_ARGB32, w, h, stride);
    auto* mapping = new Mapping{start, length};
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &MAPPING, mapping, unmapPicture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        unmapPicture(mapping);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    return s;
}

// A cleared picture of the given size: the old one when it is of that size and nothing else
// holds it, as a picture under a dialog is drawn again at every change beneath.
cairo_surface_t* clearedPicture(cairo_surface_t* old, int w, int h) {
    if (old && cairo_surface_get_reference_count(old) == 1 && cairo_image_surface_get_width(old) == w &&
        cairo_image_surface_get_height(old) == h) {
        cairo_surface_flush(old);
        std::memset(cairo_image_surface_get_data(old), 0, size_t(cairo_image_surface_get_stride(old)) * size_t(h));
        cairo_surface_mark_dirty(old);
        return old;
    }
    if (old) cairo_surface_destroy(old);
    return newPicture(w, h);
}

uint32_t* pixelsOf(cairo_surface_t* s) { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)); }
int strideOf(cairo_surface_t* s) { return cairo_image_surface_get_stride(s) / 4; }

// Copies the rectangle r (whole pixels inside both) of one picture into a buffer of r's width.
void copyOut(cairo_surface_t* from, const Rect& r, std::vector<uint32_t>& to) {
    const int x = int(r.x), y = int(r.y), w = int(r.width), h = int(r.height), stride = strideOf(from);
    to.resize(size_t(w) * size_t(h));
    for (int j = 0; j < h; ++j)
        std::memcpy(&to[size_t(j) * w], pixelsOf(from) + size_t(y + j) * stride + x, size_t(w) * 4);
}
}  // namespace

const BranchCache& Renderer::keptPicture(DisplayObject& o, const Matrix& lin, RenderContext& rc) {
    auto& cache = o._cache;
    if (cache && !o._cacheStale && !o._insideChanged && cache->linear.sameLinear(lin)) {
        if (!cache->changed.empty()) redrawChangedParts(o, rc);
        return *cache;
    }
    if (!cache) cache = std::make_unique<BranchCache>();
    cache->changed.clear();
    Rect area = cacheArea(o, lin);
    const bool fits = !area.isEmpty() && area.width <= MAX_CACHE_SIDE && area.height <= MAX_CACHE_SIDE;
    if (cache->shared || !fits) {
        if (cache->surface) cairo_surface_destroy(cache->surface);
        cache->surface = nullptr;
        cache->shared = false;
    }
    std::string key = fits ? pictureKey(o, lin, area) : std::string();
    if (auto it = key.empty() ? sharedPictures().end() : sharedPictures().find(key); it != sharedPictures().end()) {
        if (cache->surface) cairo_surface_destroy(cache->surface);
        if (cache->unfiltered) cairo_surface_destroy(cache->unfiltered);
        cache->unfiltered = nullptr;
        cache->surface = cairo_surface_reference(it->second);
        cache->shared = true;
    } else if (fits) {
        const int w = int(area.width), h = int(area.height);
        const Matrix inside = lin.then(Matrix::translation(-area.x, -area.y));
        // Kept before the filters only where a change can be filtered again in part.
        const bool keepUnfiltered = key.empty() && !o._filters.empty() && reachOf(o._filters) >= 0;
        cairo_surface_t*& drawn = keepUnfiltered ? cache->unfiltered : cache->surface;
        drawn = clearedPicture(drawn, w, h);
        cairo_t* cr = cairo_create(drawn);
        RenderContext inner{cr, rc.stats, nullptr};
        renderInside(o, inside, inner);
        cairo_destroy(cr);
        cairo_surface_flush(drawn);
        if (keepUnfiltered) {
            bool fresh = false;
            if (!cache->surface || cairo_surface_get_reference_count(cache->surface) != 1 ||
                cairo_image_surface_get_width(cache->surface) != w || cairo_image_surface_get_height(cache->surface) != h) {
                if (cache->surface) cairo_surface_destroy(cache->surface);
                cache->surface = newPicture(w, h);
                fresh = true;
            }
            cairo_surface_flush(cache->surface);
            // The first filter reads the picture kept as drawn and writes the one shown, which
            // spares a whole copy between them; into a new picture, still all zeros, it writes
            // only where there is paint, which spares the pages of a layer mostly empty.
            o._filters.front()->applyFrom(pixelsOf(cache->unfiltered), strideOf(cache->unfiltered),
                                          pixelsOf(cache->surface), w, h, strideOf(cache->surface), fresh);
        } else if (cache->unfiltered) {
            cairo_surface_destroy(cache->unfiltered);
            cache->unfiltered = nullptr;
        }
        for (size_t i = keepUnfiltered ? 1 : 0; i < o._filters.size(); ++i)
            o._filters[i]->apply(pixelsOf(cache->surface), w, h, strideOf(cache->surface));
        if (!o._filters.empty()) rc.stats->filteredPixels += int64_t(w) * int64_t(h);
        cairo_surface_mark_dirty(cache->surface);
        ++rc.stats->cachesRebuilt;
        if (!key.empty()) {
            auto* shared = new SharedPicture{key, o._filters};
            if (cairo_surface_set_user_data(cache->surface, &SHARED_PICTURE, shared, forgetSharedPicture) ==
                CAIRO_STATUS_SUCCESS) {
                sharedPictures()[std::move(key)] = cache->surface;
                cache->shared = true;
            } else {
                delete shared;
            }
        }
    } else {
        ++rc.stats->cachesRebuilt;
    }
    if (!cache->surface && cache->unfiltered) {
        cairo_surface_destroy(cache->unfiltered);
        cache->unfiltered = nullptr;
    }
    cache->linear = lin;
    cache->area = area;
    o._cacheStale = false;
    o._insideChanged = false;
    return *cache;
}

void Renderer::redrawChangedParts(DisplayObject& o, RenderContext& rc) {
    BranchCache& cache = *o._cache;
    cairo_surface_t* drawn = cache.unfiltered ? cache.unfiltered : cache.surface;
    cairo_t* cr = cairo_create(drawn);
    for (const Rect& r : cache.changed) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RenderContext inner{cr, rc.stats, nullptr};
    renderInside(o, cache.linear.then(Matrix::translation(-cache.area.x, -cache.area.y)), inner);
    cairo_destroy(cr);
    cairo_surface_flush(drawn);
    if (cache.unfiltered) {
        // A change reaches as far as the filters carry it, and what is shown there depends on
        // the picture as far again: each part is filtered alone with that much around it.
        const int reach = reachOf(o._filters);
        const Rect whole{0, 0, cache.area.width, cache.area.height};
        cairo_surface_flush(cache.surface);
        std::vector<uint32_t> part;
        for (const Rect& r : cache.changed) {
            const Rect shown = r.inflated(reach, reach).intersection(whole);
            const Rect around = r.inflated(2 * reach, 2 * reach).intersection(whole);
            copyOut(cache.unfiltered, around, part);
            const int w = int(around.width), h = int(around.height);
            for (const auto& f : o._filters) f->apply(part.data(), w, h, w);
            rc.stats->filteredPixels += int64_t(w) * int64_t(h);
            const int dx = int(shown.x - around.x), dy = int(shown.y - around.y), stride = strideOf(cache.surface);
            for (int j = 0; j < int(shown.height); ++j)
                std::memcpy(pixelsOf(cache.surface) + size_t(int(shown.y) + j) * stride + int(shown.x),
                            &part[size_t(dy + j) * w + dx], size_t(shown.width) * 4);
        }
    }
    cairo_surface_mark_dirty(cache.surface);
    ++rc.stats->cachesPatched;
    cache.changed.clear();
}

void Renderer::drawCached(DisplayObject& o, const Matrix& m, RenderContext& rc) {
    if (nineSliceApplies(o, m)) {
        drawNineSlice(o, m, rc);
        return;
    }
    const BranchCache& cache = keptPicture(o, m.linear(), rc);
    if (!cache.surface) return;
    cairo_t* cr = rc.cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, cache.surface, std::round(m.tx) + cache.area.x, std::round(m.ty) + cache.area.y);
    if (o._alpha < 1) cairo_paint_with_alpha(cr, o._alpha);
    else cairo_paint(cr);
    cairo_restore(cr);
}

namespace {
// The device rectangle a nine-sliced object covers.
Rect nineSliceTarget(const DisplayObject& o, const Matrix& m) {
    Rect d = m.applyToRect(o.localBounds());
    return Rect{std::round(d.x), std::round(d.y), std::round(d.right()) - std::round(d.x),
                std::round(d.bottom()) - std::round(d.y)};
}

// Splits a length into start corner, stretched middle and end corner, shrinking the corners
// when the target is smaller than both.
void sliceAxis(double start, double end, double total, double target, double out[4]) {
    double a = std::clamp(start, 0.0, total), b = std::clamp(total - end, 0.0, total);
    if (a + b > target && a + b > 0) {
        double f = target / (a + b);
        a *= f;
        b *= f;
    }
    out[0] = 0;
    out[1] = a;
    out[2] = target - b;
    out[3] = target;
}
}  // namespace

void Renderer::drawNineSlice(DisplayObject& o, const Matrix& m, RenderContext& rc) {
    // Drawn at the parent's scale; the object's own scale is applied by stretching the slices.
    Matrix lin = {m.a / o._scaleX, 0, 0, m.d / o._scaleY, 0, 0};
    const BranchCache& cache = keptPicture(o, lin, rc);
    if (!cache.surface) return;
    const Rect& area = cache.area;
    const Rect& grid = *o._scale9Grid;
    Rect target = nineSliceTarget(o, m);
    double sx[4], sy[4], dx[4], dy[4];
    // Source lines in the picture's pixels.
    double gl = grid.x * lin.a - area.x, gr = grid.right() * lin.a - area.x;
    double gt = grid.y * lin.d - area.y, gb = grid.bottom() * lin.d - area.y;
    sx[0] = 0, sx[1] = std::clamp(gl, 0.0, area.width), sx[2] = std::clamp(gr, sx[1], area.width), sx[3] = area.width;
    sy[0] = 0, sy[1] = std::clamp(gt, 0.0, area.height), sy[2] = std::clamp(gb, sy[1], area.height), sy[3] = area.height;
    sliceAxis(sx[1], sx[2], area.width, target.width, dx);
    sliceAxis(sy[1], sy[2], area.height, target.height, dy);
    cairo_t* cr = rc.cr;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
            double dw = std::round(dx[i + 1]) - std::round(dx[i]), dh = std::round(dy[j + 1]) - std::round(dy[j]);
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            cairo_surface_t* sub = cairo_surface_create_for_rectangle(cache.surface, sx[i], sy[j], sw, sh);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            double x0 = target.x + std::round(dx[i]), y0 = target.y + std::round(dy[j]);
            cairo_rectangle(cr, x0, y0, dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, x0, y0);
            cairo_scale(cr, dw / sw, dh / sh);
            cairo_set_source_surface(cr, sub, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            if (o._alpha < 1) cairo_paint_with_alpha(cr, o._alpha);
            else cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(sub);
        }
}

void Renderer::addDamage(std::vector<Rect>& damage, const Rect& r0) {
    if (r0.isEmpty()) return;
    Rect r = r0.roundedOut();
    // Fold in every rectangle it touches, and again while the union grows.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < damage.size(); ++i)
            if (damage[i].inflated(1, 1).intersects(r)) {
                r = r.united(damage[i]);
                damage.erase(damage.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
    }
    damage.push_back(r);
    if (damage.size() > MAX_DAMAGE_RECTS) {
        Rect all;
        for (auto& d : damage) all = all.united(d);
        damage.assign(1, all);
    }
}

Rect Renderer::refreshBounds(DisplayObject& o, const Matrix& parent) {
    o._dirty = 0;
    // What changed inside was not told in parts: the picture is drawn whole.
    if (o._insideChanged) {
        o._cacheStale = true;
        o._insideChanged = false;
    }
    Matrix m = o.contentMatrix().then(parent);
    auto* kids = childrenOf(o);
    Rect r;
    if (!o._visible) {
        // Hidden branches draw nothing; showing one marks it, which brings its inside up to date.
    } else if (needsCache(o)) {
        if (kids)
            for (auto& c : *kids) refreshBounds(*c, m);
        if (nineSliceApplies(o, m)) {
            r = nineSliceTarget(o, m);
        } else {
            Rect area = cacheArea(o, m.linear());
            r = area.isEmpty() ? Rect{} : Rect{std::round(m.tx) + area.x, std::round(m.ty) + area.y, area.width, area.height};
        }
    } else {
        r = m.applyToRect(o.contentBounds());
        if (kids)
            for (auto& c : *kids) r = r.united(refreshBounds(*c, m));
        if (o._scrollRect) r = r.intersection(m.applyToRect(*o._scrollRect));
        r = r.roundedOut();
    }
    o._stageBounds = r;
    return r;
}

bool Renderer::patchable(const DisplayObject& o, const Matrix& m) {
    const BranchCache* cache = o._cache.get();
    if (!cache || !cache->surface || cache->shared || o._cacheStale || !cache->linear.sameLinear(m.linear()) ||
        nineSliceApplies(o, m))
        return false;
    if (!o._filters.empty() && !cache->unfiltered) return false;
    return cacheArea(o, m.linear()) == cache->area;
}

void Renderer::collectInside(DisplayObject& o, const Matrix& m, std::vector<Rect>& damage) {
    std::vector<Rect> inside;
    if (auto* kids = childrenOf(o))
        for (auto& c : *kids) collectDamage(*c, m, inside);
    BranchCache& cache = *o._cache;
    const Rect whole{0, 0, cache.area.width, cache.area.height};
    // Kept pictures inside stand on whole pixels of this picture, their extents on whole pixels
    // of the stage: a pixel more all round takes in the difference.
    const double px = m.tx + cache.area.x, py = m.ty + cache.area.y;
    const double shownX = std::round(m.tx) + cache.area.x, shownY = std::round(m.ty) + cache.area.y;
    const int reach = std::max(0, reachOf(o._filters));
    for (const Rect& r : inside) {
        const Rect part = Rect{r.x - px, r.y - py, r.width, r.height}.roundedOut().inflated(1, 1).intersection(whole);
        if (part.isEmpty()) continue;
        addDamage(cache.changed, part);
        const Rect shown = part.inflated(reach, reach).intersection(whole);
        addDamage(damage, {shown.x + shownX, shown.y + shownY, shown.width, shown.height});
    }
    o._insideChanged = false;
    o._dirty = 0;
}

void Renderer::collectDamage(DisplayObject& o, const Matrix& parent, std::vector<Rect>& damage) {
    if (!o._dirty) return;
    const bool changedItself = (o._dirty & (DisplayObject::CONTENT | DisplayObject::GEOMETRY)) || !o._visible;
    Matrix m = o.contentMatrix().then(parent);
    if (!changedItself && needsCache(o) && patchable(o, m)) {
        collectInside(o, m, damage);
        return;
    }
    if (changedItself || needsCache(o)) {
        addDamage(damage, o._stageBounds);
        addDamage(damage, refreshBounds(o, parent));
        return;
    }
    Rect r = m.applyToRect(o.contentBounds());
    if (auto* kids = childrenOf(o))
        for (auto& c : *kids) {
            collectDamage(*c, m, damage);
            r = r.united(c->_stageBounds);
        }
    if (o._scrollRect) r = r.intersection(m.applyToRect(*o._scrollRect));
    o._stageBounds = r.roundedOut();
    o._dirty = 0;
}

}  // namespace tessaly::platform::display
