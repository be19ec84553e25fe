/*
 * Keeps an ordered list of shared child pointers, where the index is the drawing order, in step
 * with each child's parent and stage pointers. Every way of adding ends in the shared-pointer
 * addChildAt, and every removal of a live container's child in detach. Both send events halfway,
 * so listeners may change the same lists, and the code after a dispatch checks the state again.
 * Bounds and pointer tests walk down the tree, converting between child and parent coordinates.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace tessaly::platform::display {

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : _children) {
        c->setParent(nullptr);
        c->_stage = nullptr;
    }
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    int index = numChildren();
    if (child && child->_parent == this) --index;
    return addChildAt(std::move(child), index);
}

namespace {
std::shared_ptr<DisplayObject> ownerOf(DisplayObject* child) {
    if (!child) throw std::invalid_argument("addChild: null child");
    // An object that already has an owner must share that owner's count, or it would be deleted
    // twice. Otherwise the new pointer takes ownership, so the object must come from new.
    if (auto shared = child->weak_from_this().lock()) return std::static_pointer_cast<DisplayObject>(shared);
    return std::shared_ptr<DisplayObject>(child);
}
}  // namespace

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* child) { return addChild(ownerOf(child)); }

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    return addChildAt(ownerOf(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (child.get() == this) throw std::invalid_argument("addChild: a container cannot hold itself");
    // Such a link would close the parent chain into a loop, and walks up it, as in contains, would
    // not end. Throwing here leaves both trees as they were.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
        throw std::invalid_argument("addChild: a container cannot hold its ancestor");
    if (child->_parent == this) {
        setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
        return child.get();
    }
    if (child->_parent) child->_parent->removeChild(child.get());
    // Clamped only after the removal above, whose listeners may have changed this list. With two
    // children, index 5 becomes 2, which appends.
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    // Copied rather than moved, so that the object stays alive to the end of this method even if
    // an ADDED listener removes it.
    _children.insert(_children.begin() + index, child);
    raw->setParent(this);
    raw->_stageBounds = {};
    raw->markDirty(GEOMETRY);
    if (raw->hasEventListener(Event::ADDED) || willTrigger(Event::ADDED)) {
        Event e(Event::ADDED, true);
        raw->dispatchEvent(e);
    }
    // An ADDED listener may have taken the child away again; only one still here joins the stage.
    if (stage() && raw->_parent == this) raw->setStageRecursive(stage());
    return raw;
}

// Sends the notices while the child is still linked, so that REMOVED can bubble through this
// container, and only then unlinks it. The index is good only for the first line; after the
// listeners the entry is searched for by pointer.
void DisplayObjectContainer::detach(size_t index) {
    auto child = _children[index];
    if (child->hasEventListener(Event::REMOVED) || willTrigger(Event::REMOVED)) {
        Event e(Event::REMOVED, true);
        child->dispatchEvent(e);
    }
    if (child->_stage) child->setStageRecursive(nullptr);
    // A listener may have moved it already.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    // The area last drawn has to be handed over before it is cleared, or the next frame would not
    // know what to repaint.
    if (Stage* s = stage()) s->addDamage(child->_stageBounds);
    child->_stageBounds = {};
    _children.erase(it);
    child->setParent(nullptr);
    markDirty(CONTENT);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    auto child = _children[static_cast<size_t>(index)];
    detach(static_cast<size_t>(index));
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren() - 1);
    // Goes from the top down so that a removal does not shift the indexes still to come, and reads
    // the count each time because listeners can shrink the list. With four children and begin 1,
    // it removes 3, 2 and 1.
    for (int i = end; i >= begin && i < numChildren(); --i) removeChildAt(i);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childPtr(const DisplayObject* child) const {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : _children[static_cast<size_t>(i)];
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index is the place in the finished list: moving A to 2 in A B C D gives B C A D.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    auto keep = _children[static_cast<size_t>(from)];
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, keep);
    keep->markDirty(GEOMETRY);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child");
    std::swap(_children[static_cast<size_t>(ia)], _children[static_cast<size_t>(ib)]);
    a->markDirty(GEOMETRY);
    b->markDirty(GEOMETRY);
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* p = obj; p; p = p->parent())
        if (p == this) return true;
    return false;
}

Rect DisplayObjectContainer::computeLocalBounds() const {
    Rect r = contentBounds();
    for (auto& c : _children)
        if (c->visible()) r = r.united(c->contentMatrix().applyToRect(c->localBounds()));
    if (scrollRect()) r = r.intersection(*scrollRect());
    return r;
}

namespace {
// The point in the child's own coordinates, or nothing when its scroll rectangle hides it.
std::optional<Point> intoChild(const DisplayObject& child, double lx, double ly) {
    Point p = child.contentMatrix().inverted().apply(lx, ly);
    if (child.scrollRect() && !child.scrollRect()->contains(p.x, p.y)) return std::nullopt;
    return p;
}
}  // namespace

PointerHit DisplayObjectContainer::pointerHit(double lx, double ly) {
    DisplayObject* area = hitAreaObject();
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject* child = it->get();
        if (child == area || !child->visible()) continue;
        auto p = intoChild(*child, lx, ly);
        if (!p) continue;
        // With mouseChildren off, a child counts by its shape alone, whatever its own pointer
        // flags. A container that is itself disabled returns an empty answer, so its caller can go
        // on to what lies beneath.
        if (!_mouseChildren) {
            if (!area && child->shapeContains(p->x, p->y)) return {mouseEnabled() ? this : nullptr, mouseEnabled()};
            continue;
        }
        PointerHit h = child->pointerHit(p->x, p->y);
        if (h.target) return h;
        // Drawing without a pointer target of its own belongs to this container.
        if (h.opaque && !area && mouseEnabled()) return {this, true};
    }
    bool own;
    if (area) {
        // The hit area may sit in another branch, so the point goes up to the common coordinates
        // and down again.
        Point g = concatenatedMatrix().apply(lx, ly);
        Point a = area->globalToLocal(g);
        own = area->shapeContains(a.x, a.y);
    } else {
        own = hitContent(lx, ly);
    }
    if (own && mouseEnabled()) return {this, true};
    return {};
}

bool DisplayObjectContainer::shapeContains(double lx, double ly) const {
    // Tested here, unlike in pointerHit, where the caller has done it, so the recursion below can
    // pass points on unchecked.
    if (scrollRect() && !scrollRect()->contains(lx, ly)) return false;
    if (hitContent(lx, ly)) return true;
    for (auto& c : _children) {
        if (!c->visible()) continue;
        Point p = c->contentMatrix().inverted().apply(lx, ly);
        if (c->shapeContains(p.x, p.y)) return true;
    }
    return false;
}

std::vector<DisplayObject*> DisplayObjectContainer::getObjectsUnderPoint(const Point& stagePoint) const {
    std::vector<DisplayObject*> out;
    collectUnder(stagePoint, out);
    return out;
}

void DisplayObjectContainer::collectUnder(const Point& stagePoint, std::vector<DisplayObject*>& out) const {
    for (auto& c : _children) {
        if (!c->visible()) continue;
        Point p = c->globalToLocal(stagePoint);
        if (c->scrollRect() && !c->scrollRect()->contains(p.x, p.y)) continue;
        // The own drawing goes in before the descendants', which keeps the list in drawing order.
        if (c->hitContent(p.x, p.y)) out.push_back(c.get());
        if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(c.get())) cc->collectUnder(stagePoint, out);
    }
}

}  // namespace tessaly::platform::display
