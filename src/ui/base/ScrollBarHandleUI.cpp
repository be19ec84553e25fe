/*
 * Draws a thumb of any height from three fixed pieces, with the beginning, the middle and the end
 * kept whole and the two stretches between them filled from a tile. The button's current frame
 * picks the matching picture in each strip and the matching row of the tile. The setters only
 * store pictures and ask for a redraw.
 */
#include "ui/base/ScrollBarHandleUI.h"

#include <algorithm>

#include "ui/base/UIBitmaps.h"

namespace tessaly {

ScrollBarHandleUI& ScrollBarHandleUI::setOrientation(int orientation) {
    return assignAndRedraw(*this, _orientation, orientation);
}

ScrollBarHandleUI& ScrollBarHandleUI::setPiece(BitmapPtr& slot, int& slotHeight, BitmapPtr strip, int frameHeight) {
    slot = std::move(strip);
    slotHeight = frameHeight;
    invalidate();
    return *this;
}

ScrollBarHandleUI& ScrollBarHandleUI::setBegImage(BitmapPtr strip, int frameHeight) {
    return setPiece(_begImage, _begImageHeight, std::move(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setBegImage(const platform::Image& strip, int frameHeight) {
    return setBegImage(UIBitmaps::of(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setMiddleImage(BitmapPtr strip, int frameHeight) {
    return setPiece(_middleImage, _middleImageHeight, std::move(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setMiddleImage(const platform::Image& strip, int frameHeight) {
    return setMiddleImage(UIBitmaps::of(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setEndImage(BitmapPtr strip, int frameHeight) {
    return setPiece(_endImage, _endImageHeight, std::move(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setEndImage(const platform::Image& strip, int frameHeight) {
    return setEndImage(UIBitmaps::of(strip), frameHeight);
}

ScrollBarHandleUI& ScrollBarHandleUI::setTileImage(BitmapPtr tile) {
    _tileImage = std::move(tile);
    // Row k of the tile serves frame k. A tile with fewer than four rows leaves the remaining
    // entries null, and draw then leaves the stretches empty in those frames.
    for (int k = 0; k < 4; ++k)
        _tileRows[k] = _tileImage && k < _tileImage->height() ? clipImage(*_tileImage, 0, k, _tileImage->width(), 1)
                                                              : nullptr;
    invalidate();
    return *this;
}

ScrollBarHandleUI& ScrollBarHandleUI::setTileImage(const platform::Image& tile) {
    return setTileImage(UIBitmaps::of(tile));
}

void ScrollBarHandleUI::update() {
    // A vertical thumb never gets shorter than its minimum, so the spare height in draw does not
    // fall below 0.
    if (_orientation == VERTICAL && _height < getMinHeight()) _height = getMinHeight();
    BaseButtonUI::update();
}

double ScrollBarHandleUI::drawPiece(const BitmapPtr& strip, int frameHeight, int frame, double y) {
    // Frames are stacked with one pixel between them: frame 2 of a strip with 10 pixel frames
    // starts at 2 x 11 = 22. A missing strip still takes up its height, so the pieces after it
    // keep their places.
    if (strip) drawImageEx(strip, 0, y, 0, frame * (frameHeight + 1), strip->width(), frameHeight);
    return y + frameHeight;
}

// Only the vertical thumb is ever shown; a horizontal one draws nothing.
void ScrollBarHandleUI::draw() {
    clearGraphics();
    if (_orientation != VERTICAL) return;
    int frame = currentFrame();
    const BitmapPtr& row = _tileRows[frame];
    int spare = _height - getMinHeight();
    // An odd pixel goes to the second stretch: a height of 51 over a minimum of 30 leaves 21,
    // split into 10 and 11.
    int first = spare / 2;
    int second = spare - first;
    double y = drawPiece(_begImage, _begImageHeight, frame, 0);
    if (first > 0 && row) drawTiles(row, 0, y, row->width(), first);
    y = drawPiece(_middleImage, _middleImageHeight, frame, y + std::max(first, 0));
    if (second > 0 && row) drawTiles(row, 0, y, row->width(), second);
    drawPiece(_endImage, _endImageHeight, frame, y + std::max(second, 0));
}

void ScrollBarHandleUI::onMouseOut(MouseEvent& e) {
    BaseButtonUI::onMouseOut(e);
    // Redraws at once, after the base class has handled the pointer leaving.
    updateNow();
}

}  // namespace tessaly
