#pragma once
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace tessaly::platform::display {

// A container with a vector drawing of its own beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() : _graphics(this) {}
    ~Sprite() override;

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // When set, only this object's shape (visible or not, typically a child of this sprite that
    // takes no pointer itself) decides where this sprite takes the pointer; its own drawing and
    // its children's drawing no longer count for it.
    DisplayObject* hitArea() const { return _hitArea; }
    void setHitArea(DisplayObject* area) { _hitArea = area; }

    // The sprite follows the pointer until stopDrag, its position kept inside bounds (parent
    // coordinates). lockCenter puts the sprite's origin under the pointer.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    Rect contentBounds() const override { return _graphics.bounds(); }
    bool hitContent(double lx, double ly) const override { return _graphics.hitTest(lx, ly); }
    void drawContent(RenderContext& rc, const Matrix& m, double alpha) override;
    size_t keptPictureBytes() const override { return DisplayObject::keptPictureBytes() + _graphics.keptPictureBytes(); }

protected:
    DisplayObject* hitAreaObject() const override { return _hitArea; }

private:
    Graphics _graphics;
    DisplayObject* _hitArea = nullptr;
};

}  // namespace tessaly::platform::display
