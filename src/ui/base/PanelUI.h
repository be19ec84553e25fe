#pragma once
#include "platform/ImageDecoder.h"
#include "ui/base/UI.h"

namespace tessaly {

// One picture at the origin, whose size the panel takes: the background of dialogs and pages.
// Without a picture it is a plain container whose size the owner sets.
class PanelUI : public UI {
public:
    PanelUI& setImage(BitmapPtr image);
    PanelUI& setImage(const platform::Image& picture);
    const BitmapPtr& image() const { return _image; }

protected:
    void draw() override;

    BitmapPtr _image;
};

}  // namespace tessaly
