#pragma once
#include "platform/Timer.h"
#include "ui/base/ButtonUI.h"

namespace tessaly {

// A button that keeps sending MOUSE_DOWN while held: at the real press, then 500 ms later and
// every 100 ms after that until the release. Owners act once per press notice; `repeating`
// tells the repeats from the real press. The click sound plays once, at the release.
class RepeatButtonUI final : public ButtonUI {
public:
    void dispose() override;
    static constexpr int DELAY_TIME = 500;
    static constexpr int REPEAT_TIME = 100;

    ~RepeatButtonUI() override;
    bool repeating() const { return _repeating; }

protected:
    void onMouseDown(MouseEvent& e) override;
    void onMouseUp(MouseEvent& e) override;

private:
    void startRepeat();
    void repeat();
    void stopTimers();

    bool _repeating = false;
    platform::TimerId _delayTimer = platform::Timers::NO_TIMER;
    platform::TimerId _repeatTimer = platform::Timers::NO_TIMER;
};

}  // namespace tessaly
