/*
 * Follows stage pointer events to one described widget at a time, and shows, fills and places the
 * tooltip for it. Each move or over event goes to pointAt, which searches upward from the object
 * under the pointer and does the full work only when the widget found differs from the current
 * one. The current widget is held by a raw pointer with a weak one beside it, so it must be read
 * through currentTarget().
 */
#include "ui/base/ToolTipUI.h"

#include <cmath>

namespace tessaly {

using platform::display::MouseEvent;

void ToolTipUI::init() {
    UI::init();
    setVisible(false);
    // The tooltip must not become the pointer's target itself, or it would replace the widget it
    // describes.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ToolTipUI::addEventListeners() {
    auto over = [this](MouseEvent& e) { onPointerOver(e); };
    keep(onStage<MouseEvent>(MouseEvent::MOUSE_MOVE, over));
    keep(onStage<MouseEvent>(MouseEvent::MOUSE_OVER, over));
    keep(onStage<MouseEvent>(MouseEvent::MOUSE_OUT, [this](MouseEvent& e) { onPointerOut(e); }));
}

UI* ToolTipUI::currentTarget() const { return _currentTargetAlive.expired() ? nullptr : _currentTarget; }

void ToolTipUI::forget() {
    setVisible(false);
    _currentTarget = nullptr;
    _currentTargetAlive.reset();
}

UI* ToolTipUI::findTarget(DisplayObject* object) const {
    for (DisplayObject* o = object; o; o = o->parent())
        if (auto* widget = dynamic_cast<UI*>(o); widget && widget->toolTipEnabled()) return widget;
    return nullptr;
}

bool ToolTipUI::silent() const {
    Container* owner = parent();
    if (!owner || !owner->visible()) return true;
    auto* screen = dynamic_cast<UI*>(owner);
    return screen && !screen->enabled();
}

void ToolTipUI::onPointerOver(MouseEvent& e) { pointAt(e.targetObject()); }

void ToolTipUI::refill(DisplayObject* object) {
    if (silent()) return;
    // Clearing the target first gets past the same-target return in pointAt, so the same widget
    // fills the tooltip again.
    _currentTarget = nullptr;
    _currentTargetAlive.reset();
    pointAt(object);
}

void ToolTipUI::pointAt(DisplayObject* object) {
    if (silent()) return;
    Container* owner = parent();
    // A missing object or one that is not a container hides the tooltip without searching its
    // parents.
    if (!object || !object->isContainer()) {
        forget();
        return;
    }
    UI* target = findTarget(object);
    if (!target) {
        forget();
        return;
    }
    // Runs on every pass, even when the target is unchanged and the rest is skipped.
    target->updateTextKey();
    if (target == currentTarget()) return;
    setVisible(true);
    _currentTarget = target;
    _currentTargetAlive = target->weak_from_this();
    target->initToolTip(*this);
    // The layout has to happen now, after filling, because calculatePosition reads the tooltip's
    // size.
    updateNow();
    calculatePosition();
    // Moves the tooltip to the last child index, above the owner's other children.
    owner->setChildIndex(this, owner->numChildren() - 1);
}

void ToolTipUI::onPointerOut(MouseEvent&) {
    if (!silent()) forget();
}

void ToolTipUI::calculatePosition() {
    UI* target = currentTarget();
    Container* owner = parent();
    Stage* s = listeningStage();
    if (!target || !owner || !s) return;
    Point corner = target->localToGlobal({0, 0});
    auto targetScale = target->concatenatedMatrix();
    double w = target->hitAreaRect() ? target->hitAreaRect()->width : target->width();
    double h = target->hitAreaRect() ? target->hitAreaRect()->height : target->height();
    // Sizes are scaled to stage pixels to match the corner, which is already in stage coordinates.
    w *= targetScale.a;
    h *= targetScale.d;
    auto ownerScale = owner->concatenatedMatrix();
    double tw = width() * ownerScale.a, th = height() * ownerScale.d;
    double x = 0, y = 0;
    switch (target->toolTipDirection()) {
        case BOTTOM_TOOLTIP_DIRECTION:
            x = corner.x - (tw * 0.5 - w * 0.5);
            y = corner.y + h + POSITION_OFFSET;
            break;
        case LEFT_TOOLTIP_DIRECTION:
            x = corner.x - tw - POSITION_OFFSET;
            y = corner.y - (th * 0.5 - h * 0.5);
            break;
        case RIGHT_TOOLTIP_DIRECTION:
            x = corner.x + w + POSITION_OFFSET;
            y = corner.y - (th * 0.5 - h * 0.5);
            break;
        default:
            // Above and centred by default: a target at x 100, 50 wide, with a tooltip 80 wide
            // gives x = 85.
            x = corner.x - (tw * 0.5 - w * 0.5);
            y = corner.y - th - POSITION_OFFSET;
            break;
    }
    if (x < BORDER_OFFSET) x = BORDER_OFFSET;
    if (y < BORDER_OFFSET) y = BORDER_OFFSET;
    // The right and bottom limits come last and win when the tooltip is too large for both. On a
    // stage 800 wide, a tooltip 80 wide at x 750 moves to 712.
    if (x + tw > s->stageWidth() - BORDER_OFFSET) x = s->stageWidth() - BORDER_OFFSET - tw;
    if (y + th > s->stageHeight() - BORDER_OFFSET) y = s->stageHeight() - BORDER_OFFSET - th;
    // Rounded to whole stage pixels first, then converted, since the position is set in the
    // owner's coordinates.
    Point local = owner->globalToLocal({std::floor(x + 0.5), std::floor(y + 0.5)});
    setX(local.x);
    setY(local.y);
}

}  // namespace tessaly
