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

}  // namespace tessaly
