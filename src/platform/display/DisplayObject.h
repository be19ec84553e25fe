#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace tessaly::platform::display {

class BitmapFilter;
class DisplayObjectContainer;
class Stage;
struct BranchCache;
struct RenderContext;

using FilterList = std::vector<std::shared_ptr<const BitmapFilter>>;

// What a pointer test found below a point: the object that takes the notice (a container or a
// text field that takes the pointer), or only that something opaque is there.
struct PointerHit {
    DisplayObject* target = nullptr;
    bool opaque = false;
};

// A node of the interface's display list. Positions are in the parent's pixels; the stage's
// pixels are the window's. Every change marks the node so that the next rendered frame redraws
// only what it covers; nothing is drawn at the moment of the change.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v);

    // Size of the drawn extent in the parent's pixels; setting it scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    // Whether this object itself takes pointer notices (containers and text fields only).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    // Applied in order to the rendered branch. Filters are shared and treated as immutable:
    // to change one, set the list again.
    const FilterList& filters() const { return _filters; }
    void setFilters(FilterList filters);

    // Shows only this rectangle of the object's own coordinates, with its top-left corner at
    // the object's origin; pointer tests outside it miss.
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rect> r);

    // Keeps the branch as one picture, rebuilt only when something inside changes; moving it
    // by whole pixels costs a copy. Filtered branches are always kept this way.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);

    // Nine-slice scaling: when the object is scaled, the corners outside this rectangle (in
    // the object's own coordinates) keep their size, the edges stretch one way, the centre both.
    const std::optional<Rect>& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(std::optional<Rect> r);

    // Bytes of the pictures this object keeps between frames (its branch picture, a text's
    // raster), for memory measurements.
    virtual size_t keptPictureBytes() const;

    DisplayObjectContainer* parent() const { return _parent; }
    Stage* stage() const { return _stage; }

    // Local to parent coordinates.
    Matrix matrix() const;
    // Local to stage coordinates (the top of the chain when the object is not on the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // The extent of the visible content in targetSpace's coordinates (own when null).
    Rect getBounds(const DisplayObject* targetSpace = nullptr) const;
    // Against the extent, or with shapeFlag against the drawn shapes; the point in stage pixels.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Tells the renderer that this object's own drawing changed.
    void invalidateContent() { markDirty(CONTENT); }

    // For the renderer and the containers.
    // The object's own drawing, without children, in its own coordinates.
    virtual Rect contentBounds() const { return {}; }
    // Own drawing plus visible children, clipped by the scroll rectangle; own coordinates.
    Rect localBounds() const;
    // Whether the own drawing covers the point (own coordinates).
    virtual bool hitContent(double, double) const { return false; }
    // Own drawing with m as the transform to device pixels, at the given opacity.
    virtual void drawContent(RenderContext&, const Matrix&, double) {}
    virtual bool isContainer() const { return false; }
    // Pointer test in own coordinates; visibility and the scroll rectangle are the caller's.
    virtual PointerHit pointerHit(double lx, double ly);
    // Own drawing or any child's, regardless of pointer flags.
    virtual bool shapeContains(double lx, double ly) const;
    // What the branch shows under the linear transform lin, so that branches showing the same
    // share one kept picture; empty when its picture is its own.
    virtual std::string sharedPictureKey(const Matrix& /*lin*/) const { return {}; }
    // Transform from own coordinates (after scrolling) to the parent's.
    Matrix contentMatrix() const;

protected:
    EventDispatcher* bubbleParent() const override;
    // Called when the object joins or leaves a stage.
    virtual void stageChanged(Stage* /*old*/) {}

    enum DirtyFlag : unsigned { CONTENT = 1, GEOMETRY = 2, DESCENDANT = 4 };
    void markDirty(unsigned flag);
    virtual Rect computeLocalBounds() const;

private:
    friend class DisplayObjectContainer;
    friend class Renderer;
    friend class Stage;

    void setParent(DisplayObjectContainer* p);
    void setStageRecursive(Stage* s);

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _cacheAsBitmap = false;
    std::string _name;
    FilterList _filters;
    std::optional<Rect> _scrollRect;
    std::optional<Rect> _scale9Grid;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;

    // Render bookkeeping.
    unsigned _dirty = GEOMETRY;
    Rect _stageBounds;  // what the last frame drew of this branch, in stage pixels
    mutable Rect _boundsCache;
    mutable bool _boundsValid = false;
    std::unique_ptr<BranchCache> _cache;
    // The kept picture is drawn whole at its next use.
    bool _cacheStale = true;
    // Something inside changed since the picture was drawn; told in parts at the next frame's
    // damage, else the picture too is drawn whole.
    bool _insideChanged = false;
};

}  // namespace tessaly::platform::display
