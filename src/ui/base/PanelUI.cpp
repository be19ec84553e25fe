#include "ui/base/PanelUI.h"

#include "ui/base/UIBitmaps.h"

namespace tessaly {

PanelUI& PanelUI::setImage(BitmapPtr image) {
    _image = std::move(image);
    if (_image) setSize(_image->width(), _image->height());
    invalidate();
    return *this;
}

PanelUI& PanelUI::setImage(const platform::Image& picture) { return setImage(UIBitmaps::of(picture)); }

void PanelUI::draw() {
    // Without a picture whatever was drawn before stays.
    if (!_image) return;
    clearGraphics();
    drawImage(_image);
}

}  // namespace tessaly
