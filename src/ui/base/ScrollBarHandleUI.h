#pragma once
#include <array>

#include "platform/ImageDecoder.h"
#include "ui/base/BaseButtonUI.h"

namespace tessaly {

// A scroll-bar thumb of any length: a begin, a middle and an end piece, each a vertical strip of
// the four state frames (frame k at row k x (frame height + 1)), with a one-pixel stretch row
// repeated between them. The tile image holds the four stretch rows, row k for state k. The
// grip stays centred; an odd spare pixel goes below it. Never shorter than its three pieces.
class ScrollBarHandleUI final : public BaseButtonUI {
public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    ScrollBarHandleUI& setOrientation(int orientation);
    int orientation() const { return _orientation; }
    ScrollBarHandleUI& setBegImage(BitmapPtr strip, int frameHeight);
    ScrollBarHandleUI& setBegImage(const platform::Image& strip, int frameHeight);
    ScrollBarHandleUI& setMiddleImage(BitmapPtr strip, int frameHeight);
    ScrollBarHandleUI& setMiddleImage(const platform::Image& strip, int frameHeight);
    ScrollBarHandleUI& setEndImage(BitmapPtr strip, int frameHeight);
    ScrollBarHandleUI& setEndImage(const platform::Image& strip, int frameHeight);
    ScrollBarHandleUI& setTileImage(BitmapPtr tile);
    ScrollBarHandleUI& setTileImage(const platform::Image& tile);
    // The three pieces' frame heights together.
    int getMinHeight() const { return _begImageHeight + _middleImageHeight + _endImageHeight; }

protected:
    void update() override;
    void draw() override;
    // Shown at once without the hover look, not at the end of the frame.
    void onMouseOut(MouseEvent& e) override;

private:
    ScrollBarHandleUI& setPiece(BitmapPtr& slot, int& slotHeight, BitmapPtr strip, int frameHeight);
    // The frame of a piece strip at y; returns the y below it.
    double drawPiece(const BitmapPtr& strip, int frameHeight, int frame, double y);

    int _orientation = HORIZONTAL;
    BitmapPtr _begImage;
    BitmapPtr _middleImage;
    BitmapPtr _endImage;
    int _begImageHeight = 0;
    int _middleImageHeight = 0;
    int _endImageHeight = 0;
    BitmapPtr _tileImage;
    // The tile's four rows, cut once.
    std::array<BitmapPtr, 4> _tileRows;
};

}  // namespace tessaly
