#include "ui/base/TextUI.h"

namespace tessaly {

void TextUI::addChildren() {
    _textField = std::make_shared<platform::display::TextField>();
    _textField->setEmbedFonts(true);
    addChild(_textField);
}

TextUI& TextUI::setText(const std::string& text) {
    if (text == _text) return *this;
    _text = text;
    invalidate();
    return *this;
}

TextUI& TextUI::setHtml(bool flag) {
    _html = flag;
    invalidate();
    return *this;
}

TextUI& TextUI::setFont(const std::string& name, double size, uint32_t color) {
    _textFormat.font = name;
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
    _textFormat.size = isThai() ? size * 2 : size;
    invalidate();
    return *this;
}

TextUI& TextUI::setFontColor(uint32_t color) {
    _textFormat.color = color;
    invalidate();
    return *this;
}

TextUI& TextUI::setFontBold(bool flag) {
    _textFormat.bold = flag;
    invalidate();
    return *this;
}

}  // namespace tessaly
