#pragma once
#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace tessaly {

// How much the heads-up display enlarges its pixel art on a stage: a whole number, so the art
// stays crisp. 1 on a stage up to 800 wide; on a larger one the most that still leaves the
// player's panel, the hotbar and the creature's panel side by side (768 pixels of band per unit
// of scale) and the band no taller than a third of the stage, at most 3.
struct HudScale {
    static constexpr int LARGE_STAGE_WIDTH = 800;
    static constexpr int MAX_SCALE = 3;
    static constexpr int BAND_WIDTH_PER_SCALE = 768;
    static constexpr int STAGE_HEIGHT_PER_SCALE = 330;

    static int of(int stageWidth, int stageHeight) {
        if (stageWidth <= LARGE_STAGE_WIDTH) return 1;
        const int byWidth = stageWidth / BAND_WIDTH_PER_SCALE;
        const int byHeight = stageHeight / STAGE_HEIGHT_PER_SCALE;
        return std::clamp(std::min(byWidth, byHeight), 1, MAX_SCALE);
    }

    // Draws a piece of the display at that scale, the same both ways.
    static void apply(platform::display::DisplayObject& piece, double scale) {
        piece.setScaleX(scale);
        piece.setScaleY(scale);
    }
};

}  // namespace tessaly
