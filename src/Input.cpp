/*
 * Turns keyboard and pointer events into state that the fixed step polls. Events go through
 * press() and lift(); release(), called once a step has read the state, settles the latches and
 * clears the edges. freeAll() drops everything when the stage is deactivated.
 */
#include "Input.h"

#include <algorithm>

#include "Context.h"
#include "KazruScreen.h"
#include "platform/Events.h"
#include "platform/GpuSurface.h"
#include "utils/console/Console.h"

namespace tessaly {

Input::Input(platform::EventHub& stage) : _stage(&stage) {
    _keyListener = stage.keys.connect([this](platform::KeyNotice& n) { onKey(n.keyCode, n.down); });
    _pointerListener = stage.pointer.connect([this](platform::PointerNotice& n) {
        using K = platform::PointerKind;
        switch (n.kind) {
            case K::MOVE: onPointerMove(n.stageX, n.stageY); break;
            case K::LEFT_DOWN: press(mouseDown, _leftLatch); break;
            case K::LEFT_UP:
                if (_freeBeforeRelease) break;
                lift(mouseDown, mouseUp, _leftLatch);
                break;
            case K::RIGHT_DOWN: press(mouseRightDown, _rightLatch); break;
            case K::RIGHT_UP:
                if (_freeBeforeRelease) break;
                lift(mouseRightDown, mouseRightUp, _rightLatch);
                if (Context::console) Context::console->writeResult(RIGHT_CLICK_LINE);
                break;
            case K::WHEEL: break;
        }
    });
    _deactivateListener = stage.deactivate.connect([this](platform::SimpleNotice&) { freeAll(); });
}

Input::~Input() { dispose(); }

void Input::dispose() {
    // Makes a second call harmless, as when the destructor follows an explicit dispose().
    if (!_stage) return;
    _keyListener.disconnect();
    _pointerListener.disconnect();
    _deactivateListener.disconnect();
    _stage = nullptr;
}

void Input::press(bool& held, Latch& latch) {
    // Auto-repeat of a key a step already saw held owes that step nothing.
    if (!held) latch.unseen = true;
    held = true;
    // A new press cancels a pending lift: down, up, down between two releases ends held, with the
    // release edge still set.
    latch.liftAtRelease = false;
}

// For a tap between two steps the press is unseen, so the state stays held beside the edge and the
// next step reads both; release() then drops it. A press that outlived a release() is dropped at
// once.
void Input::lift(bool& held, bool& edge, Latch& latch) {
    edge = true;
    if (latch.unseen)
        latch.liftAtRelease = true;
    else
        held = false;
}

void Input::settle(bool& held, Latch& latch) {
    if (latch.liftAtRelease) held = false;
    // A button still down now counts as seen, so its later lift takes effect immediately.
    latch = {};
}

void Input::onKey(int code, bool down) {
    // The state arrays hold 256 entries; other codes are ignored.
    if (code < 0 || code > 255) return;
    const auto i = static_cast<size_t>(code);
    if (down) {
        press(_pressedKeys[i], _keyLatches[i]);
        return;
    }
    if (_freeBeforeRelease) return;
    lift(_pressedKeys[i], _releasedKeys[i], _keyLatches[i]);
}

void Input::onPointerMove(double stageX, double stageY) {
    double sx = gpuSurface ? gpuSurface->x : 0;
    double sy = gpuSurface ? gpuSurface->y : 0;
    // Stage to view, cut to whole pixels: with the surface at 100 and zoom 2, stage 301 gives
    // 100.5, hence 100. The clamp keeps a pointer outside the view on its edge.
    double vx = static_cast<int>((stageX - sx) / KazruScreen::currentZoom);
    double vy = static_cast<int>((stageY - sy) / KazruScreen::currentZoom);
    mouseX = std::clamp(vx, 0.0, static_cast<double>(KazruScreen::WIDTH - 1));
    mouseY = std::clamp(vy, 0.0, static_cast<double>(KazruScreen::HEIGHT - 1));
}

bool Input::anyKeyUp() const {
    return std::any_of(_releasedKeys.begin(), _releasedKeys.end(), [](bool b) { return b; });
}

void Input::release() {
    for (size_t i = 0; i < _keyLatches.size(); ++i) settle(_pressedKeys[i], _keyLatches[i]);
    settle(mouseDown, _leftLatch);
    settle(mouseRightDown, _rightLatch);
    _freeBeforeRelease = false;
    mouseUp = false;
    mouseRightUp = false;
    _releasedKeys.fill(false);
}

void Input::freeAll() {
    // Ups that arrive before the next release() are ignored, so letting go of a key freed here
    // leaves no release edge.
    _freeBeforeRelease = true;
    mouseUp = mouseDown = mouseRightUp = mouseRightDown = false;
    _pressedKeys.fill(false);
    _releasedKeys.fill(false);
    _keyLatches.fill({});
    _leftLatch = _rightLatch = {};
}

}  // namespace tessaly
