#pragma once
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tessaly {

// A picture shown at (x, y) in `parent`; without data it stays empty until some is set.
inline std::shared_ptr<platform::display::Bitmap> placedBitmap(
    platform::display::DisplayObjectContainer& parent, double x, double y,
    std::shared_ptr<platform::display::BitmapData> data = nullptr, bool smoothing = false) {
    auto bitmap = std::make_shared<platform::display::Bitmap>(std::move(data), smoothing);
    bitmap->setX(x);
    bitmap->setY(y);
    parent.addChild(bitmap);
    return bitmap;
}

}  // namespace tessaly
