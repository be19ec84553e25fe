#pragma once
#include <memory>

#include "animation/SimpleTween.h"
#include "ui/base/UI.h"

namespace tessaly {

namespace platform::display {
class Bitmap;
}

// The tutorial's bobbing arrow: it stands above a control pointing down, or left of it pointing
// right, grows in over its first 25 frames and swings 25 pixels towards the control and back,
// half a second each way. Its driver may place it every frame: an unmoved target changes
// nothing, so the swing runs on undisturbed.
class TutorialArrowUI : public UI {
public:
    static constexpr int TOP_ORIENTATION = 0;
    static constexpr int LEFT_ORIENTATION = 1;
    static constexpr int MAX_OFFSET = 25;
    static constexpr double SWING_TIME = 0.5;
    static constexpr int GROW_FRAMES = 25;

    void setTarget(const DisplayObject* target, int orientation);
    int orientation() const { return _orientation; }
    // The control it last pointed at.
    const DisplayObject* target() const { return _prevTarget; }
    double growScale() const { return _scale; }
    // How far the picture has swung towards the target.
    double offset() const { return _tween.value; }
    const platform::display::Bitmap& arrowBitmap() const { return *_arrowBitmap; }

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;

private:
    void restartSwing();

    int _orientation = TOP_ORIENTATION;
    SimpleTween _tween;
    double _scale = 0;
    int _grownFrames = 0;
    const DisplayObject* _prevTarget = nullptr;
    Point _prevTargetPosition;
    std::shared_ptr<platform::display::Bitmap> _arrowBitmap;
};

}  // namespace tessaly
