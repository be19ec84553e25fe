#pragma once
#include <array>

#include "GameComponent.h"

namespace tessaly {
namespace platform {
class EventHub;
}

// Polled keyboard and mouse state for the fixed step: held states and release edges, the
// pointer in view coordinates. There is no press edge.
class Input : public GameComponent, public IDisposable {
public:
    explicit Input(platform::EventHub& stage);
    ~Input() override;

    bool keyDown(int code) const { return _pressedKeys[code]; }
    bool keyUp(int code) const { return _releasedKeys[code]; }
    bool anyKeyUp() const;
    void release();
    void freeAll();
    void dispose() override;

    bool mouseDown = false;
    bool mouseUp = false;
    bool mouseRightDown = false;
    bool mouseRightUp = false;
    // Inside the view from the start; the readers turn it into tiles and angles right away.
    double mouseX = 0;
    double mouseY = 0;

    static constexpr const char* RIGHT_CLICK_LINE = "[TEST] Клик правой кнопкой мыши";

private:
    void onKey(int code, bool down);
    void onPointerMove(double stageX, double stageY);

    std::array<bool, 256> _pressedKeys{};
    std::array<bool, 256> _releasedKeys{};
    bool _freeBeforeRelease = false;
    platform::EventHub* _stage;
    int _keyListener = 0;
    int _pointerListener = 0;
    int _deactivateListener = 0;
};

}  // namespace tessaly
