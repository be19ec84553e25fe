/*
 * Lays text out in a platform text field, in one of two ways: the field fits the text and the
 * label takes its size, or the label's box is given and the text is placed in it. Setters only
 * store a value and schedule a redraw; update applies them all together, ending with the base
 * class's update.
 */
#include "ui/base/LabelUI.h"

namespace tessaly {

using platform::display::TextAlign;
using platform::display::TextFieldAutoSize;

namespace {
TextAlign textAlign(const std::string& align) {
    if (align == LabelUI::RIGHT_ALIGN) return TextAlign::RIGHT;
    if (align == LabelUI::CENTER_ALIGN) return TextAlign::CENTER;
    // Any unknown name falls back to left.
    return TextAlign::LEFT;
}
}  // namespace

void LabelUI::init() {
    TextUI::init();
    setMouseEnabled(false);
    setMouseChildren(false);
    _textField->setMouseEnabled(false);
    _textField->setMultiline(true);
    _textField->setSelectable(false);
}

LabelUI& LabelUI::setAlign(const std::string& align) { return assignAndRedraw(*this, _align, align); }

LabelUI& LabelUI::setVerticalAlign(const std::string& align) { return assignAndRedraw(*this, _verticalAlign, align); }

LabelUI& LabelUI::setAutoSize(bool flag) { return assignAndRedraw(*this, _autoSize, flag); }

LabelUI& LabelUI::setWordWrap(bool flag) { return assignAndRedraw(*this, _wordWrap, flag); }

void LabelUI::update() {
    auto& field = *_textField;
    _textFormat.align = textAlign(_align);
    field.setDefaultTextFormat(_textFormat);
    field.setWordWrap(_wordWrap);
    if (_html)
        field.setHtmlText(_text);
    else
        field.setText(_text);
    if (_autoSize) {
        field.setAutoSize(TextFieldAutoSize::LEFT);
        _width = static_cast<int>(field.width());
        _height = static_cast<int>(field.height());
    } else {
        field.setAutoSize(TextFieldAutoSize::NONE);
        field.setWidth(_width);
        // Read after the width is set, since with word wrap the width decides the number of lines.
        double textHeight = field.textHeight();
        if (_verticalAlign == TOP_ALIGN) {
            field.setY(0);
            field.setHeight(_height);
        } else if (_verticalAlign == BOTTOM_ALIGN) {
            // In a box 40 high, text 12 high starts at y = 28 and the field keeps the remaining
            // 12.
            field.setY(_height - textHeight);
            field.setHeight(_height - field.y());
        } else if (_verticalAlign == AUTO_VERTICAL_ALIGN) {
            // Here the text decides the label's height: 12 becomes 20, replacing the declared one.
            _height = static_cast<int>(textHeight + 8);
            field.setHeight(_height);
        } else {
            // Middle, and any unknown name: the same text starts at y = 14, and the field reaches
            // down to the box's bottom.
            field.setY((_height - textHeight) * 0.5);
            field.setHeight(_height - field.y());
        }
    }
    TextUI::update();
}

}  // namespace tessaly
