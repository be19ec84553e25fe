#pragma once
#include <memory>

#include "ui/base/UI.h"

namespace tessaly {

// A widget that always has the stage's size: the base of screens and dialogs. Its size is set
// before its hooks run and again on every stage resize. Made under a parent on the stage,
// at (0, 0).
class ScreenUI : public UI {
public:
    // The layer the last raiseOverBlurred blurred, while it lives.
    DisplayObject* blurTarget() const;

protected:
    void init() override;
    void onStageResize() override;

    // Puts this on top of its parent's children and blurs the topmost visible one beneath it,
    // `radius` pixels both ways in one pass.
    void raiseOverBlurred(int radius);
    // Takes every filter off the blur target, not only the blur.
    void unblurTarget();
    // Clears the drawing and covers the whole screen in black at that opacity.
    void drawShade(double alpha);

private:
    void takeStageSize();

    std::weak_ptr<EventDispatcher> _blurTarget;
};

}  // namespace tessaly
