#include "ui/game/TutorialArrowUI.h"

#include <algorithm>

#include "assets/Images.h"
#include "platform/display/Bitmap.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

void TutorialArrowUI::init() {
    UI::init();
    setMouseEnabled(false);
    setMouseChildren(false);
    setScaleX(0), setScaleY(0);
    restartSwing();
    _dynamiclyUpdateEnabled = true;
}

void TutorialArrowUI::addChildren() {
    _arrowBitmap = std::make_shared<platform::display::Bitmap>();
    addChild(_arrowBitmap);
}

void TutorialArrowUI::setTarget(const DisplayObject* target, int orientation) {
    setVisible(true);
    if (!target) return;
    // The control's box (its own size, in its own space) taken into the arrow's space, so a control
    // drawn larger by its panel's scale is pointed at its middle.
    const Container* space = parent();
    const auto into = [space](const Point& global) { return space ? space->globalToLocal(global) : global; };
    const Point p = into(target->localToGlobal({0, 0}));
    const Point far = into(target->localToGlobal({target->width(), target->height()}));
    const Rect box{p.x, p.y, far.x - p.x, far.y - p.y};
    if (target == _prevTarget && p.x == _prevTargetPosition.x && p.y == _prevTargetPosition.y) return;
    _prevTarget = target;
    _prevTargetPosition = p;
    _orientation = orientation;
    const Images::Picture& picture = orientation == LEFT_ORIENTATION ? Images::TUTORIAL_ARROW_LEFT : Images::TUTORIAL_ARROW_TOP;
    _arrowBitmap->setBitmapData(UIBitmaps::of(picture));
    const double w = picture.width, h = picture.height;
    if (orientation == LEFT_ORIENTATION) {
        setX(p.x - w - MAX_OFFSET);
        setY(p.y + box.height / 2 - h / 2);
    } else {
        setY(p.y - h - MAX_OFFSET);
        setX(p.x + box.width / 2 - w / 2);
    }
    _arrowBitmap->setX(0), _arrowBitmap->setY(0);
    restartSwing();
}

void TutorialArrowUI::restartSwing() {
    // Made afresh: a looping swing caught on its way back would restart from the far end.
    _tween = SimpleTween();
    _tween.setDuration(SWING_TIME).setValueRange(0, MAX_OFFSET).setEasyCallback(&Sine::easeInOut);
    _tween.setLoop(true).setYoyo(true);
}

void TutorialArrowUI::dynamiclyUpdate(int elapsed) {
    if (!visible()) return;
    if (_grownFrames < GROW_FRAMES) {
        ++_grownFrames;
        _scale = std::min(1.0, double(_grownFrames) / GROW_FRAMES);
        setScaleX(_scale), setScaleY(_scale);
    }
    _tween.update(elapsed);
    if (_orientation == LEFT_ORIENTATION)
        _arrowBitmap->setX(_tween.value);
    else
        _arrowBitmap->setY(_tween.value);
}

}  // namespace tessaly
