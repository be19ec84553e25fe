#pragma once
#include <limits>

#include "platform/display/DisplayObject.h"

namespace tessaly::platform::display {

// A display object with children, drawn in order: the last child is on top. The container
// owns its children; a removed child lives on as long as someone else holds it.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child of another container moves it here; adding one of this container's own
    // children moves it to the top (or to the index). Throws std::invalid_argument for null,
    // for this container itself and for one of its ancestors.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    template <typename T>
    T* add(std::shared_ptr<T> child) {
        T* raw = child.get();
        addChild(std::move(child));
        return raw;
    }
    // Adds an object by address. One already owned by a shared pointer is shared; one made
    // with new and owned by nobody is adopted, so a widget can add itself to its parent from
    // its constructor. Once adopted, removing it without keeping the returned pointer deletes it.
    DisplayObject* addChild(DisplayObject* child);
    DisplayObject* addChildAt(DisplayObject* child, int index);
    // Returns the removed child (null when it is not a child of this container).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int begin = 0, int end = std::numeric_limits<int>::max());

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childPtr(const DisplayObject* child) const;
    DisplayObject* getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    // True for the container itself and for any object below it.
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Whether the children take pointer notices themselves; when off, a hit on any child
    // makes this container the target.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    // Every object below this one whose drawing covers the stage point, bottom first.
    std::vector<DisplayObject*> getObjectsUnderPoint(const Point& stagePoint) const;

    bool isContainer() const override { return true; }
    PointerHit pointerHit(double lx, double ly) override;
    bool shapeContains(double lx, double ly) const override;

protected:
    // The object whose shape alone decides where this container takes the pointer (Sprite).
    virtual DisplayObject* hitAreaObject() const { return nullptr; }
    Rect computeLocalBounds() const override;

private:
    void detach(size_t index);
    void collectUnder(const Point& stagePoint, std::vector<DisplayObject*>& out) const;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace tessaly::platform::display
