#pragma once
#include <memory>
#include <string>

#include "platform/ImageDecoder.h"
#include "platform/display/Bitmap.h"
#include "ui/base/LabelUI.h"
#include "ui/base/TooltipBackground.h"

namespace tessaly {

// A speech bubble: the text centred, wrapped at 420 pixels, an optional picture under it and an
// arrow below, pointing down at what speaks. Hidden until shown. Its size is the bubble's
// without the arrow, whose tip stands ARROW_REACH below the bubble's lower edge.
class EntityHintUI : public UI {
public:
    static constexpr int WIDTH_MAX = 420;
    static constexpr int PADDING = 8;
    static constexpr int ICON_GAP = 12;
    static constexpr const char* FONT = "Verdana";

    // The text as plain text, whatever it holds. Laid out again only when the text or the
    // picture differs from what it shows.
    virtual void showHint(const std::string& text, const platform::Image* icon = nullptr);
    virtual void hideHint();
    bool shown() const { return _shown; }
    const std::string& text() const { return _label->text(); }
    const platform::Image* icon() const { return _icon; }
    LabelUI& label() { return *_label; }
    // How far below the bubble the arrow's tip reaches.
    int arrowReach() const;

protected:
    void init() override;
    void addChildren() override;

    bool _shown = false;
    bool _laidOut = false;
    const platform::Image* _icon = nullptr;
    std::shared_ptr<TooltipBackground> _background;
    std::shared_ptr<LabelUI> _label;
    std::shared_ptr<platform::display::Bitmap> _arrowBitmap;
    std::shared_ptr<platform::display::Bitmap> _iconBitmap;

private:
    void layOut();
};

}  // namespace tessaly
