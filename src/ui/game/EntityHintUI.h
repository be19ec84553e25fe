#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "ui/base/TooltipBackground.h"

namespace tessaly {

namespace platform {
struct Image;
}

// A speech bubble: the text wrapped at 420 pixels, an optional picture under it and an arrow
// below, pointing down at what speaks. Hidden until shown; its size is the bubble's without the
// arrow, so a caller puts the arrow's tip at (width / 2, height + ARROW_HEIGHT).
class EntityHintUI : public UI {
public:
    static constexpr int MAX_TEXT_WIDTH = 420;
    static constexpr int PADDING = 6;
    static constexpr int ARROW_HEIGHT = 8;
    static constexpr const char* FONT = "Verdana";

    // The text as plain text, whatever it holds.
    virtual void showHint(const std::string& text, const platform::Image* icon = nullptr);
    virtual void hideHint();
    bool shown() const { return _shown; }
    const std::string& text() const { return _label->text(); }
    const platform::Image* icon() const { return _icon; }

protected:
    void init() override;
    void addChildren() override;
    void update() override;

    bool _shown = false;
    const platform::Image* _icon = nullptr;
    std::shared_ptr<TooltipBackground> _background;
    std::shared_ptr<LabelUI> _label;
    std::shared_ptr<platform::display::Shape> _arrow;
};

}  // namespace tessaly
