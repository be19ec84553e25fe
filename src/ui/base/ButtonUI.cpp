/*
 * Draws the strip frame that matches the button's state and keeps an optional label centred over
 * it. Changes to text, font or margin schedule a redraw, and update then places the label before
 * the base class's update runs.
 */
#include "ui/base/ButtonUI.h"

#include "ui/base/UIBitmaps.h"

namespace tessaly {

ButtonUI& ButtonUI::setImage(BitmapPtr strip) { return assignAndRedraw(*this, _image, std::move(strip)); }

ButtonUI& ButtonUI::setImage(const platform::Image& strip) { return setImage(UIBitmaps::of(strip)); }

LabelUI& ButtonUI::label() {
    if (!_label) {
        _label = UI::create<LabelUI>(this);
        _label->setAutoSize(false);
        _label->setAlign(LabelUI::CENTER_ALIGN);
        _label->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    }
    return *_label;
}

ButtonUI& ButtonUI::setText(const std::string& text) {
    label().setText(text);
    invalidate();
    return *this;
}

ButtonUI& ButtonUI::setTextFont(const std::string& font, double size, uint32_t color) {
    label().setFont(font, size, color);
    invalidate();
    return *this;
}

ButtonUI& ButtonUI::setMargin(double x, double y) {
    _margin = Point{x, y};
    invalidate();
    return *this;
}

void ButtonUI::update() {
    if (_label) {
        _label->setWidth(_width);
        // The label must be laid out first, because its height follows from its text and the
        // centring below reads it. In a button 40 high, a label 20 high lands at y = 10 plus the
        // margin.
        _label->updateNow();
        Point margin = _margin.value_or(Point{});
        _label->setX(margin.x);
        _label->setY(_height * 0.5 - _label->height() * 0.5 + margin.y);
    }
    BaseButtonUI::update();
}

void ButtonUI::draw() {
    if (!_image) return;
    clearGraphics();
    // With a height of 30, the over frame starts at row 31.
    drawImageEx(_image, 0, 0, 0, currentFrame() * (_height + 1), _width, _height);
}

}  // namespace tessaly
