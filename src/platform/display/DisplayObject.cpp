/*
 * Holds a display object's placement and appearance, and derives its matrices, bounds and hit
 * tests from them. Changes go through markDirty(), which flags this object and tells every
 * ancestor that its bounds and kept picture are out of date. Bounds are worked out again only when
 * next asked for. Points and rectangles pass between objects through global coordinates, found by
 * climbing the parents, and joining or leaving the stage is passed down through the children.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace tessaly::platform::display {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    if (v == _x) return;
    _x = v;
    markDirty(GEOMETRY);
}

void DisplayObject::setY(double v) {
    if (v == _y) return;
    _y = v;
    markDirty(GEOMETRY);
}

void DisplayObject::setScaleX(double v) {
    if (v == _scaleX) return;
    _scaleX = v;
    markDirty(GEOMETRY);
}

void DisplayObject::setScaleY(double v) {
    if (v == _scaleY) return;
    _scaleY = v;
    markDirty(GEOMETRY);
}

void DisplayObject::setRotation(double degrees) {
    // The angle is brought into -180 to 180 before the comparison: 270 becomes -90 and -200
    // becomes 160. Setting 360 on an unrotated object therefore changes nothing.
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    if (degrees == _rotation) return;
    _rotation = degrees;
    markDirty(GEOMETRY);
}

void DisplayObject::setAlpha(double v) {
    v = std::clamp(v, 0.0, 1.0);
    if (v == _alpha) return;
    _alpha = v;
    markDirty(GEOMETRY);
}

void DisplayObject::setVisible(bool v) {
    if (v == _visible) return;
    _visible = v;
    markDirty(GEOMETRY);
}

// This is the box around the transformed bounds, in the parent's units: bounds of 100 by 50 turned
// by 90 degrees are 50 wide.
double DisplayObject::width() const { return matrix().linear().applyToRect(localBounds()).width; }
double DisplayObject::height() const { return matrix().linear().applyToRect(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    // The base is the width before scaling, so an object 50 wide asked for 100 gets a scale of 2
    // whatever its scale was. Empty bounds leave the scale alone and avoid a division by zero.
    double base = localBounds().width;
    if (base > 0) setScaleX(w / base);
}

void DisplayObject::setHeight(double h) {
    double base = localBounds().height;
    if (base > 0) setScaleY(h / base);
}

void DisplayObject::setFilters(FilterList filters) {
    _filters = std::move(filters);
    // The cache goes only when neither the caching flag nor a scale-9 grid still wants it. The
    // lists are not compared, so each call marks the content dirty.
    if (_filters.empty() && !_cacheAsBitmap && !_scale9Grid) _cache.reset();
    markDirty(CONTENT);
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
    if (r == _scrollRect) return;
    _scrollRect = r;
    markDirty(CONTENT);
}

size_t DisplayObject::keptPictureBytes() const {
    if (!_cache || !_cache->surface) return 0;
    auto bytes = [](cairo_surface_t* s) {
        return size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s));
    };
    // A shared picture counts once among the branches that keep it.
    return bytes(_cache->surface) / std::max(1u, cairo_surface_get_reference_count(_cache->surface)) +
           (_cache->unfiltered ? bytes(_cache->unfiltered) : 0);
}

void DisplayObject::setCacheAsBitmap(bool v) {
    if (v == _cacheAsBitmap) return;
    _cacheAsBitmap = v;
    if (!v && _filters.empty()) _cache.reset();
    markDirty(GEOMETRY);
}

void DisplayObject::setScale9Grid(std::optional<Rect> r) {
    if (r == _scale9Grid) return;
    _scale9Grid = r;
    markDirty(CONTENT);
}

Matrix DisplayObject::matrix() const {
    if (_rotation == 0) return {_scaleX, 0, 0, _scaleY, _x, _y};
    return Matrix::box(_scaleX, _scaleY, _rotation * M_PI / 180.0, _x, _y);
}

Matrix DisplayObject::contentMatrix() const {
    Matrix m = matrix();
    if (!_scrollRect) return m;
    // The shift comes before the object's own matrix, so it is in content units and is scaled
    // along. With a scroll rectangle starting at (30, 0), the content's point (30, 0) shows at the
    // object's position.
    return Matrix::translation(-_scrollRect->x, -_scrollRect->y).then(m);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentMatrix();
    // Each parent's scroll shift is included, as the children are part of the content it scrolls.
    for (const DisplayObject* p = _parent; p; p = p->_parent) m = m.then(p->contentMatrix());
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().apply(p); }

Rect DisplayObject::localBounds() const {
    if (!_boundsValid) {
        _boundsCache = computeLocalBounds();
        _boundsValid = true;
    }
    return _boundsCache;
}

Rect DisplayObject::computeLocalBounds() const {
    Rect r = contentBounds();
    if (_scrollRect) r = r.intersection(*_scrollRect);
    return r;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    if (!targetSpace || targetSpace == this) return localBounds();
    // Goes up to global coordinates and down into the target's, so the two objects need not be
    // parent and child. For a rotated object the result is the box around the turned bounds.
    return concatenatedMatrix().then(targetSpace->concatenatedMatrix().inverted()).applyToRect(localBounds());
}

bool DisplayObject::shapeContains(double lx, double ly) const {
    if (_scrollRect && !_scrollRect->contains(lx, ly)) return false;
    return hitContent(lx, ly);
}

PointerHit DisplayObject::pointerHit(double lx, double ly) { return {nullptr, hitContent(lx, ly)}; }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    Point p = globalToLocal({stageX, stageY});
    if (!shapeFlag) return localBounds().contains(p.x, p.y);
    return shapeContains(p.x, p.y);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Boxes are compared, not shapes, so two rotated objects can count as touching while their
    // outlines are apart.
    return concatenatedMatrix().applyToRect(localBounds()).intersects(
        other.concatenatedMatrix().applyToRect(other.localBounds()));
}

EventDispatcher* DisplayObject::bubbleParent() const { return _parent; }

void DisplayObject::markDirty(unsigned flag) {
    _dirty |= flag;
    // Bounds and the kept picture are in the object's own coordinates, so moving or fading it
    // leaves both valid; only a content change spoils them.
    if (flag & CONTENT) {
        _cacheStale = true;
        _boundsValid = false;
    }
    // Every ancestor's extent may change and every kept picture above shows this object.
    for (DisplayObject* p = _parent; p; p = p->_parent) {
        p->_dirty |= DESCENDANT;
        p->_boundsValid = false;
        p->_insideChanged = true;
    }
}

void DisplayObject::setParent(DisplayObjectContainer* p) { _parent = p; }

void DisplayObject::setStageRecursive(Stage* s) {
    if (s == _stage) return;
    Stage* old = _stage;
    auto* container = dynamic_cast<DisplayObjectContainer*>(this);
    if (!s) {
        // Leaving: the branch still reaches the stage while it hears about it.
        if (hasEventListener(Event::REMOVED_FROM_STAGE)) {
            Event e(Event::REMOVED_FROM_STAGE);
            dispatchEvent(e);
        }
        // The children are walked through a copy, because a listener may add or remove some
        // meanwhile. The stage pointer is cleared after them, so the whole branch above a child is
        // still attached when it hears.
        if (container)
            for (auto& child : std::vector(container->children())) child->setStageRecursive(nullptr);
        _stage = nullptr;
        stageChanged(old);
        return;
    }
    // On joining, the pointer is set first, so the listeners already find the stage.
    _stage = s;
    stageChanged(old);
    if (hasEventListener(Event::ADDED_TO_STAGE)) {
        Event e(Event::ADDED_TO_STAGE);
        dispatchEvent(e);
    }
    // Passes _stage rather than s: if a listener has just taken this object off again, the
    // children get null and stay off too.
    if (container)
        for (auto& child : std::vector(container->children())) child->setStageRecursive(_stage);
}

}  // namespace tessaly::platform::display
