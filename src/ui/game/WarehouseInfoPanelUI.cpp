#include "ui/game/WarehouseInfoPanelUI.h"

namespace tessaly {

void WarehouseInfoPanelUI::addChildren() {
    addContent(0);
    _textLabel = UI::create<LabelUI>(_contentPanel.get(), TEXT_X, 0);
    _textLabel->setSystemFont("Verdana", TextUI::isThai() ? 12 : 10, 0xFFFFFF);
}

void WarehouseInfoPanelUI::showInfo(const std::string& text) {
    _textLabel->setText(text);
    _textLabel->updateNow();
    const int w = int(_textLabel->width()) + EXTRA_WIDTH;
    setSize(w, HEIGHT);
    setContentSize(w, HEIGHT);
    _textLabel->setY(int(HEIGHT / 2 - _textLabel->height() / 2));
    // An earlier showing ends here: its hold must not pull the new text out early.
    slideTo(inX(w), [this] { slideTo(0, nullptr, HOLD_TIME); });
}

}  // namespace tessaly
