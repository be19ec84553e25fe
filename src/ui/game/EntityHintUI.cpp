/*
 * Builds a speech bubble from a background, an arrow, a picture and a label, and sizes it around
 * its content. showHint() makes it visible and runs layOut() only for new content; hideHint()
 * keeps the layout, so the same hint can come back without being measured again.
 */
#include "ui/game/EntityHintUI.h"

#include <algorithm>
#include <cmath>

#include "assets/Images.h"
#include "platform/ImageDecoder.h"
#include "platform/display/Bitmap.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

void EntityHintUI::init() {
    UI::init();
    setVisible(false);
    // The bubble takes no click on its own; a kind that does sets it back.
    setMouseEnabled(false);
}

void EntityHintUI::addChildren() {
    // Children added later are drawn in front, so the arrow covers the background's lower edge.
    _background = std::make_shared<TooltipBackground>();
    addChild(_background);
    _arrowBitmap = std::make_shared<platform::display::Bitmap>(UIBitmaps::of(Images::TOOLTIP_ARROW));
    addChild(_arrowBitmap);
    _iconBitmap = std::make_shared<platform::display::Bitmap>();
    _iconBitmap->setVisible(false);
    addChild(_iconBitmap);
    _label = UI::create<LabelUI>(this, PADDING, PADDING);
    _label->setAlign(LabelUI::CENTER_ALIGN);
    _label->setSystemFont(FONT, TextUI::isThai() ? 14 : 12, 0xFFFFFF);
}

int EntityHintUI::arrowReach() const {
    const auto& arrow = _arrowBitmap->bitmapData();
    // The arrow starts one pixel inside the bubble, so a picture 10 high reaches 9 below it.
    return arrow ? arrow->height() - 1 : 0;
}

void EntityHintUI::showHint(const std::string& text, const platform::Image* icon) {
    _shown = true;
    setVisible(true);
    // The picture is compared by address. _laidOut makes the first call lay out even if its
    // content equals the initial values.
    if (_laidOut && text == _label->text() && icon == _icon) return;
    _icon = icon;
    _label->setText(text);
    layOut();
}

void EntityHintUI::hideHint() {
    _shown = false;
    setVisible(false);
}

void EntityHintUI::layOut() {
    _laidOut = true;
    // Undoes the wrapping a longer text may have left, so the width measured next is that of the
    // unwrapped text.
    _label->setAutoSize(true).setWordWrap(false);
    _label->updateNow();
    if (_label->width() > WIDTH_MAX) {
        _label->setAutoSize(false).setWordWrap(true);
        _label->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
        _label->setSize(WIDTH_MAX, 0);
        _label->updateNow();
    }
    const int textW = int(_label->width());
    const int textH = int(_label->height());
    // A picture wider than a short text widens the bubble rather than stand out of it.
    const int iconW = _icon ? _icon->width : 0;
    const int w = std::max(textW, iconW) + 2 * PADDING;
    // A text of 100 by 16 over a picture of 64 by 32 gives w = 116 and h = 16 + 16 + 44 = 76, with
    // the picture at x 26 and y 32.
    const int h = textH + 2 * PADDING + (_icon ? _icon->height + ICON_GAP : 0);
    setSize(w, h);
    _label->setX((w - textW) / 2);
    _background->setSize(w, h);
    if (const auto& arrow = _arrowBitmap->bitmapData()) {
        _arrowBitmap->setX(std::floor(w / 2.0 - arrow->width() / 2.0));
        _arrowBitmap->setY(h - 1);
    }
    _iconBitmap->setVisible(_icon != nullptr);
    _iconBitmap->setBitmapData(_icon ? UIBitmaps::of(*_icon) : nullptr);
    if (_icon) {
        _iconBitmap->setX(std::floor(w / 2.0 - iconW / 2.0));
        _iconBitmap->setY(textH + 2 * PADDING);
    }
}

}  // namespace tessaly
