#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace tessaly::platform::display {

// A vector drawing without children; it never takes the pointer itself, a hit on it goes to
// the container it stands in.
class Shape : public DisplayObject {
public:
    Shape() : _graphics(this) {}
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    Rect contentBounds() const override { return _graphics.bounds(); }
    bool hitContent(double lx, double ly) const override { return _graphics.hitTest(lx, ly); }
    void drawContent(RenderContext& rc, const Matrix& m, double alpha) override;
    size_t keptPictureBytes() const override { return DisplayObject::keptPictureBytes() + _graphics.keptPictureBytes(); }

private:
    Graphics _graphics;
};

}  // namespace tessaly::platform::display
