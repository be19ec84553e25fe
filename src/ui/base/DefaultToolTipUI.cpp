/*
 * Sizes a tooltip around its text: update measures the label, adds the padding and stretches the
 * background to match.
 */
#include "ui/base/DefaultToolTipUI.h"

#include <cmath>

namespace tessaly {

void DefaultToolTipUI::addChildren() {
    ToolTipUI::addChildren();
    _background = std::make_shared<TooltipBackground>();
    addChild(_background);
    _label = UI::create<LabelUI>(this, PADDING, PADDING);
    _label->setAlign(LabelUI::CENTER_ALIGN);
    _label->setHtml(true);
    _label->setSystemFont(FONT, TextUI::isThai() ? 14 : 12, 0xFFFFFF);
}

void DefaultToolTipUI::setText(const std::string& text) { _label->setText(text); }

void DefaultToolTipUI::update() {
    // Laid out now so the size read next belongs to the current text; a label of 100 x 18 gives a
    // tooltip of 108 x 26.
    _label->updateNow();
    _width = static_cast<int>(std::lround(_label->width() + 2 * PADDING));
    _height = static_cast<int>(std::lround(_label->height() + 2 * PADDING));
    _background->setSize(_width, _height);
    ToolTipUI::update();
}

}  // namespace tessaly
