/*
 * Assembles a vertical scroll bar from an inner bar, two repeat buttons and a thumb, and paints
 * its track to the length the owner asks for. addChildren makes the parts and links the buttons
 * and thumb to the inner bar, which the later calls rely on. setDownButtonY then sizes the bar and
 * joins a top piece, repeated tiles and an end piece into one background picture.
 */
#include "ui/base/BrownScrollBarUI.h"

#include <algorithm>

#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

using platform::display::BitmapData;
using platform::display::Rect;

void BrownScrollBarUI::addChildren() {
    _scrollBar = UI::create<VScrollBarUI>(this, 1, 2);
    _scrollBar->setThumbPercent(THUMB_PERCENT);
    // Copied from the constructor's argument before any button or handle is linked to the bar.
    _scrollBar->crutchOn = _crutchOn;

    _scrollUp = UI::create<RepeatButtonUI>(this);
    _scrollUp->setImage(Images::GAME_SCROLL_BUTTON_UP);
    _scrollUp->setSize(BUTTON_SIZE, BUTTON_SIZE);
    _scrollBar->setUpButton(_scrollUp.get());

    _scrollDown = UI::create<RepeatButtonUI>(this);
    _scrollDown->setImage(Images::GAME_SCROLL_BUTTON_DOWN);
    _scrollDown->setSize(BUTTON_SIZE, BUTTON_SIZE);
    _scrollBar->setDownButton(_scrollDown.get());

    _scrollBarHandle = UI::create<ScrollBarHandleUI>(this);
    _scrollBarHandle->setBegImage(Images::GAME_SCROLL_BAR_TOP, 7)
        .setMiddleImage(Images::GAME_SCROLL_BAR_MIDDLE, 15)
        .setEndImage(Images::GAME_SCROLL_BAR_BOTTOM, 7)
        .setTileImage(Images::GAME_SCROLL_BAR_TILE);
    _scrollBar->setHandle(_scrollBarHandle.get());
    _scrollBarHandle->setX(-1);
}

BrownScrollBarUI& BrownScrollBarUI::setThumbPercent(double share) {
    _scrollBar->setThumbPercent(share);
    return *this;
}

BrownScrollBarUI& BrownScrollBarUI::setDownButtonY(int y) {
    _scrollDown->setY(y);
    // For y = 200 the track is 182 and the bar and its picture are 214 high.
    int track = y - BUTTON_SIZE;
    int height = track + 32;
    _scrollBar->setScrollRect(16, track);
    _scrollBar->setSize(16, height);

    auto beg = UIBitmaps::of(Images::BROWN_SCROL_BAR_BEG);
    auto tile = UIBitmaps::of(Images::BROWN_SCROL_BAR_TILE);
    auto end = UIBitmaps::of(Images::BROWN_SCROL_BAR_END);
    // The button, scroll area and size are already set by now; without all three pieces, or with y
    // at -14 or less, only the background stays as it was.
    if (!beg || !tile || !end || height <= 0) return *this;
    auto picture = BitmapData::create(beg->width(), height, true, 0);
    double begH = beg->height(), endH = end->height();
    picture->copyPixels(*beg, Rect{0, 0, double(beg->width()), begH}, {0, 2});
    double middle = height - begH - endH;
    double top = 2 + begH;
    for (double row = 0; row < middle; row += tile->height()) {
        // The last tile is cut to the rows left: a middle of 50 with tiles of 20 takes 20, 20 and
        // 10. A middle of zero or less draws no tile.
        double rows = std::min<double>(tile->height(), middle - row);
        picture->copyPixels(*tile, Rect{0, 0, double(tile->width()), rows}, {0, top + row});
    }
    // The end piece's last two rows fall outside the picture.
    picture->copyPixels(*end, Rect{0, 0, double(end->width()), endH}, {0, top + middle});
    _scrollBar->setBackgroundImage(std::move(picture));
    return *this;
}

}  // namespace tessaly
