#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ImageDecoder.h"
#include "ui/base/BaseButtonUI.h"
#include "ui/base/LabelUI.h"

namespace tessaly {

// A button drawn from a vertical strip of frames the size of the button, one transparent row
// between frames (frame n starts at row n * (height + 1)); the owner sets the size of one frame
// with setSize. It can carry a centred text label.
class ButtonUI : public BaseButtonUI {
public:
    ButtonUI& setImage(BitmapPtr strip);
    ButtonUI& setImage(const platform::Image& strip);
    const BitmapPtr& image() const { return _image; }

    // Made at the first use: a fixed-box, centred, "autoVertical" label.
    LabelUI& label();
    bool hasLabel() const { return _label != nullptr; }
    std::string text() const { return _label ? _label->text() : std::string(); }
    ButtonUI& setText(const std::string& text);
    // An embedded font through the label's setFont.
    ButtonUI& setTextFont(const std::string& font, double size, uint32_t color = 0);
    // Replaces the label's filters.
    template <class... Filters>
    ButtonUI& setTextFilters(Filters... filters) {
        label().setFilters({std::move(filters)...});
        return *this;
    }
    // The label's offset from its centred place.
    ButtonUI& setMargin(double x, double y);

protected:
    void update() override;
    void draw() override;

    std::optional<Point> _margin;
    std::shared_ptr<LabelUI> _label;
    BitmapPtr _image;
};

}  // namespace tessaly
