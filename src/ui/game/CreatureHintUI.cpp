#include "ui/game/CreatureHintUI.h"

#include <algorithm>
#include <cmath>

#include "Context.h"
#include "KazruScreen.h"
#include "platform/GpuSurface.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

int CreatureHintUI::displayTimeFor(const std::string& text, bool withIcon) {
    // The length in 16-bit units: continuation bytes of UTF-8 are no units of their own, and a
    // character beyond the basic plane (a four-byte lead) takes two.
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++units;
        if ((c & 0xF8) == 0xF0) ++units;
    }
    return std::max(MIN_DISPLAY_TIME, TIME_PER_CHARACTER * units) + (withIcon ? ICON_TIME : 0);
}

void CreatureHintUI::setTarget(CreatureEntity* target) { _target = Handle<CreatureEntity>(target); }

void CreatureHintUI::init() {
    EntityHintUI::init();
    setMouseEnabled(true);
}

void CreatureHintUI::addEventListeners() {
    on<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_DOWN, [this](platform::display::MouseEvent& e) {
        e.stopPropagation();
        cancelHint();
    });
}

void CreatureHintUI::showHint(const std::string& text, const platform::Image* icon) {
    EntityHintUI::showHint(text, icon);
    _displayTime = displayTimeFor(text, icon != nullptr);
    _timer = 0;
    placeOverTarget();
}

bool CreatureHintUI::updateHint(int ms) {
    if (!_shown) return false;
    _timer += ms;
    CreatureEntity* creature = _target.get();
    if (_timer >= _displayTime || !creature || !creature->active || !creature->alive) {
        hideHint();
        return true;
    }
    placeOverTarget();
    return false;
}

void CreatureHintUI::placeOverTarget() {
    CreatureEntity* creature = _target.get();
    if (!creature || !Context::screen) return;
    const double zoom = KazruScreen::currentZoom;
    const double viewX = Context::gpuSurface ? Context::gpuSurface->x : 0;
    const double viewY = Context::gpuSurface ? Context::gpuSurface->y : 0;
    const int x = int((creature->center.x - Context::screen->x + viewX) * zoom - width() * 0.5);
    const int y = int((creature->position.y - Context::screen->y + viewY) * zoom - (height() + HEAD_GAP));
    // The bubble stands in stage pixels, and so must the view it is tested against: the view's
    // size is in world pixels.
    const double right = viewX + KazruScreen::WIDTH * zoom;
    const double bottom = viewY + KazruScreen::HEIGHT * zoom;
    if (x + width() < viewX || y + height() < viewY || x >= right || y >= bottom) {
        setPosition(0, 0);
        setVisible(false);
        return;
    }
    setPosition(x, y);
    setVisible(true);
}

}  // namespace tessaly
