#pragma once
#include "ui/base/UI.h"

namespace tessaly {

// A widget that always has the stage's size: the base of screens and dialogs. Its size is set
// before its hooks run and again on every stage resize. Made under a parent on the stage,
// at (0, 0).
class ScreenUI : public UI {
protected:
    void init() override;
    void onStageResize() override;

private:
    void takeStageSize();
};

}  // namespace tessaly
