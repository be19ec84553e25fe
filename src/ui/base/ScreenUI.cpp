/*
 * Keeps a widget as large as the stage and lets it dim or blur what lies beneath.
 */
#include "ui/base/ScreenUI.h"

#include <map>

namespace tessaly {

namespace {
// Made once per radius and shared, so every screen that blurs alike hands the layer the same filter.
const UI::FilterPtr& blurOf(int radius) {
    static std::map<int, UI::FilterPtr> made;
    UI::FilterPtr& blur = made[radius];
    if (!blur) blur = std::make_shared<platform::display::BlurFilter>(radius, radius, 1);
    return blur;
}
}  // namespace

void ScreenUI::init() {
    // Comes before UI::init, so that whatever runs there already sees the full size.
    takeStageSize();
    UI::init();
}

void ScreenUI::onStageResize() { takeStageSize(); }

void ScreenUI::takeStageSize() {
    if (Stage* s = listeningStage()) setSize(s->stageWidth(), s->stageHeight());
}

UI::DisplayObject* ScreenUI::blurTarget() const {
    // The pointer does not keep the layer alive, so fetch it anew for each use.
    return static_cast<DisplayObject*>(_blurTarget.lock().get());
}

void ScreenUI::drawShade(double alpha) {
    clearGraphics();
    graphics().beginFill(0x000000, alpha);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

void ScreenUI::raiseOverBlurred(int radius) {
    // The former target is only forgotten here; its filters stay unless unblurTarget ran first.
    _blurTarget.reset();
    Container* p = parent();
    if (!p) return;
    p->setChildIndex(this, p->numChildren() - 1);
    // This widget now has the last index, so the search starts just below it and skips hidden
    // layers.
    for (int i = p->numChildren() - 2; i >= 0; --i) {
        DisplayObject* layer = p->getChildAt(i);
        if (!layer->visible()) continue;
        layer->setFilters({blurOf(radius)});
        _blurTarget = layer->weak_from_this();
        return;
    }
}

void ScreenUI::unblurTarget() {
    if (DisplayObject* target = blurTarget()) target->setFilters({});
}

}  // namespace tessaly
