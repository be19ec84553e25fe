#pragma once
#include <memory>

#include "platform/Timer.h"
#include "ui/base/UI.h"

namespace tessaly {

// The small looping glow that marks a notification button: 17 frames of 70 x 70 centred on the
// widget's origin, about 30 a second, for as long as the widget lives, shown or not.
class LightingIconUI final : public UI {
public:
    void dispose() override;
    static constexpr int FRAMES = 17;
    static constexpr int FRAME_SIZE = 70;
    static constexpr int FRAME_MS = 33;

    ~LightingIconUI() override { platform::Timers::shared().clear(_timer); }

    int currentFrameIndex() const { return _currentFrameIndex; }

protected:
    void init() override;
    void addEventListeners() override;
    void draw() override;

private:
    void nextFrame();

    int _currentFrameIndex = 0;
    platform::TimerId _timer = 0;
};

}  // namespace tessaly
