#include "ui/base/ScreenUI.h"

namespace tessaly {

void ScreenUI::init() {
    takeStageSize();
    UI::init();
}

void ScreenUI::onStageResize() { takeStageSize(); }

void ScreenUI::takeStageSize() {
    if (Stage* s = listeningStage()) setSize(s->stageWidth(), s->stageHeight());
}

UI::DisplayObject* ScreenUI::blurTarget() const {
    return static_cast<DisplayObject*>(_blurTarget.lock().get());
}

void ScreenUI::raiseOverBlurred(const FilterPtr& blur) {
    _blurTarget.reset();
    Container* p = parent();
    if (!p) return;
    p->setChildIndex(this, p->numChildren() - 1);
    for (int i = p->numChildren() - 2; i >= 0; --i) {
        DisplayObject* layer = p->getChildAt(i);
        if (!layer->visible()) continue;
        layer->setFilters({blur});
        _blurTarget = layer->weak_from_this();
        return;
    }
}

void ScreenUI::unblurTarget() {
    if (DisplayObject* target = blurTarget()) target->setFilters({});
}

}  // namespace tessaly
