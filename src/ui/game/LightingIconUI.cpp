/*
 * A repeating timer, started when listeners are added and cleared on disposal, steps a frame index
 * that picks the picture to draw.
 */
#include "ui/game/LightingIconUI.h"

#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

void LightingIconUI::init() {
    _width = _height = FRAME_SIZE;
    UI::init();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void LightingIconUI::addEventListeners() {
    _timer = platform::Timers::shared().setInterval(FRAME_MS, [this] { nextFrame(); });
}

void LightingIconUI::dispose() {
    platform::Timers::shared().clear(_timer);
    _timer = 0;
    UI::dispose();
}

void LightingIconUI::nextFrame() {
    // Wraps before reaching FRAMES: from 15 the index goes to 16, then 17 % 17 gives 0.
    _currentFrameIndex = (_currentFrameIndex + 1) % FRAMES;
    // A hidden glow keeps its count but costs no drawing.
    if (visible()) invalidate();
}

void LightingIconUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(Images::LIGHTING_ICON[_currentFrameIndex]), -FRAME_SIZE / 2, -FRAME_SIZE / 2);
}

}  // namespace tessaly
