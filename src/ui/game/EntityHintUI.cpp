#include "ui/game/EntityHintUI.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageDecoder.h"

namespace tessaly {

void EntityHintUI::init() {
    UI::init();
    setVisible(false);
    // The bubble takes no click on its own; a kind that does sets it back.
    setMouseEnabled(false);
}

void EntityHintUI::addChildren() {
    _background = std::make_shared<TooltipBackground>();
    addChild(_background);
    _arrow = std::make_shared<platform::display::Shape>();
    addChild(_arrow);
    _label = UI::create<LabelUI>(this, PADDING, PADDING);
    _label->setAlign(LabelUI::CENTER_ALIGN);
    _label->setSystemFont(FONT, TextUI::isThai() ? 14 : 12, 0xFFFFFF);
}

void EntityHintUI::showHint(const std::string& text, const platform::Image* icon) {
    _icon = icon;
    _label->setAutoSize(true).setWordWrap(false);
    _label->setText(text);
    _label->updateNow();
    if (_label->width() > MAX_TEXT_WIDTH) {
        _label->setAutoSize(false).setWordWrap(true);
        _label->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
        _label->setSize(MAX_TEXT_WIDTH, 0);
        _label->updateNow();
    }
    _shown = true;
    setVisible(true);
    updateNow();
}

void EntityHintUI::hideHint() {
    _shown = false;
    setVisible(false);
}

void EntityHintUI::update() {
    const int textW = static_cast<int>(std::lround(_label->width()));
    const int textH = static_cast<int>(std::lround(_label->height()));
    const int iconW = _icon ? _icon->width : 0;
    const int iconH = _icon ? _icon->height + PADDING : 0;
    _width = std::max(textW, iconW) + 2 * PADDING;
    _height = textH + iconH + 2 * PADDING;
    _label->setPosition((_width - textW) / 2, PADDING);
    _background->setSize(_width, _height);
    clearGraphics();
    if (_icon) drawImage(platform::display::BitmapData::fromImage(*_icon), (_width - iconW) / 2, PADDING + textH + PADDING);
    auto& g = _arrow->graphics();
    g.clear();
    const double cx = _width * 0.5;
    g.beginFill(0x8A6535, 1);
    g.moveTo(cx - ARROW_HEIGHT, _height - 1);
    g.lineTo(cx + ARROW_HEIGHT, _height - 1);
    g.lineTo(cx, _height + ARROW_HEIGHT);
    g.endFill();
    g.beginFill(0x221D2C, 0.96);
    g.moveTo(cx - ARROW_HEIGHT + 2, _height - 2);
    g.lineTo(cx + ARROW_HEIGHT - 2, _height - 2);
    g.lineTo(cx, _height + ARROW_HEIGHT - 3);
    g.endFill();
    UI::update();
}

}  // namespace tessaly
