#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "ui/base/UI.h"

namespace tessaly {

// One text field and its format, with the rules for fonts by language. The derived widget
// applies format and text in its update. Embedded font names come from Fonts; for Thai, sizes
// given to setFont grow by 1.3 and sizes given to setFontSize by 2, taken when the font is set.
class TextUI : public UI {
public:
    // The horizontal alignments that both labels and text boxes take.
    static constexpr const char* LEFT_ALIGN = "left";
    static constexpr const char* RIGHT_ALIGN = "right";
    static constexpr const char* CENTER_ALIGN = "center";

    const std::string& text() const { return _text; }
    // Stored only when it differs (schedules nothing otherwise).
    TextUI& setText(const std::string& text);
    // The text is HTML from the next layout on. Escape what the player typed before showing it.
    TextUI& setHtml(bool flag);
    bool html() const { return _html; }

    // An embedded font; embedded stays on unless a device font was set before.
    TextUI& setFont(const std::string& name, double size, uint32_t color = 0);
    // A device font ("Verdana", "Arial"): the size as given, embedded fonts off.
    TextUI& setSystemFont(const std::string& name, double size, uint32_t color = 0);
    double fontSize() const { return _textFormat.size.value_or(0); }
    TextUI& setFontSize(double size);
    uint32_t fontColor() const { return _textFormat.color.value_or(0); }
    TextUI& setFontColor(uint32_t color);
    TextUI& setFontBold(bool flag);
    const platform::display::TextFormat& textFormat() const { return _textFormat; }

    platform::display::TextField& textField() { return *_textField; }

    static bool isThai() { return language() == "ti"; }

protected:
    void addChildren() override;

    std::string _text;
    bool _html = false;
    std::shared_ptr<platform::display::TextField> _textField;
    platform::display::TextFormat _textFormat;
};

}  // namespace tessaly
