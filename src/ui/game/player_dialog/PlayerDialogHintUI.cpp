/*
 * Fits the hint box to its text: the label is measured once the base class has filled it, and the
 * box is painted at the resulting size.
 */
#include "ui/game/player_dialog/PlayerDialogHintUI.h"

#include "ui/base/TextUI.h"

namespace tessaly {

void PlayerDialogHintUI::init() {
    HintUI::init();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void PlayerDialogHintUI::addChildren() {
    HintUI::addChildren();
    _textLabel->setPosition(MARGIN, MARGIN);
    _textLabel->setSystemFont("Verdana", TextUI::isThai() ? 16 : 12, 0xFFFFFF);
}

void PlayerDialogHintUI::setText(const std::string& text) {
    HintUI::setText(text);
    // A label 100 by 15 gives a box of 116 by 31.
    setSize(int(_textLabel->width()) + 2 * MARGIN, int(_textLabel->height()) + 2 * MARGIN);
}

void PlayerDialogHintUI::drawHint() {
    clearGraphics();
    graphics().beginFill(0x000000, BOX_ALPHA);
    graphics().drawRoundRect(0, 0, _width, _height, 8, 8);
    graphics().endFill();
}

}  // namespace tessaly
