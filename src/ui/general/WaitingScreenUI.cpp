/*
 * Covers the screen with a shade and a centred caption from show until hide. show sets the text,
 * raises the overlay over a blurred layer and updates immediately; hide must follow to take the
 * blur off again.
 */
#include "ui/general/WaitingScreenUI.h"

#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {


void WaitingScreenUI::init() {
    ScreenUI::init();
    setVisible(false);
}

void WaitingScreenUI::addChildren() {
    _captionLabel = UI::create<LabelUI>(this);
    _captionLabel->setAutoSize(false);
    _captionLabel->setAlign(LabelUI::CENTER_ALIGN);
    _captionLabel->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    _captionLabel->setFont(Fonts::ZANTROKE, 32, 0xFFFFFF);
    _captionLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
}

void WaitingScreenUI::show(const std::string& text) {
    setVisible(true);
    _captionLabel->setText(text);
    raiseOverBlurred(BLUR_RADIUS);
    updateNow();
}

void WaitingScreenUI::hide() {
    setVisible(false);
    unblurTarget();
}

void WaitingScreenUI::update() {
    // Resized on every update so that the caption stays centred when the screen's size changes.
    _captionLabel->setSize(_width, _height);
    ScreenUI::update();
}

void WaitingScreenUI::draw() { drawShade(SHADE_ALPHA); }

}  // namespace tessaly
