/*
 * Creates the text field and collects its text and format; setters record the change and schedule
 * a layout, where a derived widget applies them.
 */
#include "ui/base/TextUI.h"

namespace tessaly {

void TextUI::addChildren() {
    _textField = std::make_shared<platform::display::TextField>();
    // Embedded fonts are the starting state; setSystemFont turns them off.
    _textField->setEmbedFonts(true);
    addChild(_textField);
}

TextUI& TextUI::setText(const std::string& text) {
    if (text == _text) return *this;
    _text = text;
    invalidate();
    return *this;
}

TextUI& TextUI::setHtml(bool flag) { return assignAndRedraw(*this, _html, flag); }

TextUI& TextUI::setFont(const std::string& name, double size, uint32_t color) {
    _textFormat.font = name;
    // For Thai, 20 is stored as 26, and fontSize() returns the grown size.
    _textFormat.size = isThai() ? size * 1.3 : size;
    _textFormat.color = color;
    invalidate();
    return *this;
}

TextUI& TextUI::setSystemFont(const std::string& name, double size, uint32_t color) {
    _textFormat.font = name;
    _textFormat.size = size;
    _textFormat.color = color;
    _textField->setEmbedFonts(false);
    invalidate();
    return *this;
}

TextUI& TextUI::setFontSize(double size) {
    // The factor differs from setFont: 20 becomes 40 here, replacing the earlier size.
    _textFormat.size = isThai() ? size * 2 : size;
    invalidate();
    return *this;
}

TextUI& TextUI::setFontColor(uint32_t color) { return assignAndRedraw(*this, _textFormat.color, color); }

TextUI& TextUI::setFontBold(bool flag) { return assignAndRedraw(*this, _textFormat.bold, flag); }

}  // namespace tessaly
