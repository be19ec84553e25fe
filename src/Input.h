#pragma once
#include <array>

#include "GameComponent.h"
#include "utils/Connection.h"

namespace tessaly {
namespace platform {
class EventHub;
}

// Polled keyboard and mouse state for the fixed step: held states and release edges, the
// pointer in view coordinates. There is no press edge; instead a press that no step has seen yet
// stays held until the release after the next first step, so a click or tap that begins and ends
// within one frame still reaches the step (held and released at once).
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
    // What a press still owes the step: it came since the last release, and its button went up
    // before that release.
    struct Latch {
        bool unseen = false;
        bool liftAtRelease = false;
    };
    static void press(bool& held, Latch& latch);
    static void lift(bool& held, bool& edge, Latch& latch);
    static void settle(bool& held, Latch& latch);

    void onKey(int code, bool down);
    void onPointerMove(double stageX, double stageY);

    std::array<bool, 256> _pressedKeys{};
    std::array<bool, 256> _releasedKeys{};
    std::array<Latch, 256> _keyLatches{};
    Latch _leftLatch;
    Latch _rightLatch;
    bool _freeBeforeRelease = false;
    platform::EventHub* _stage;
    Connection _keyListener;
    Connection _pointerListener;
    Connection _deactivateListener;
};

}  // namespace tessaly
