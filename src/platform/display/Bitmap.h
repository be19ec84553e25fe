/*
 * Declares the display object that shows a shared picture. It holds the pixels by shared
 * ownership, while the pixels hold it as a registered user, so a change to them invalidates its
 * content.
 */
#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace tessaly::platform::display {

// Shows a BitmapData at its origin; redrawn whenever the data changes.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);

    Rect contentBounds() const override;
    // Only the rectangle counts, so a fully transparent pixel inside it is still a hit.
    bool hitContent(double lx, double ly) const override { return contentBounds().contains(lx, ly); }
    void drawContent(RenderContext& rc, const Matrix& m, double alpha) override;

private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
};

}  // namespace tessaly::platform::display
