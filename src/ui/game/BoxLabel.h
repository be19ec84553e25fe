#pragma once
#include <memory>

#include "ui/base/LabelUI.h"

namespace tessaly {

// A label laid out in a fixed box rather than sized by its text, aligned in it as asked.
inline std::shared_ptr<LabelUI> boxLabel(UI::Container* parent, int x, int y, int width, int height,
                                         const char* align = LabelUI::CENTER_ALIGN) {
    auto label = UI::create<LabelUI>(parent, x, y);
    label->setAutoSize(false);
    label->setSize(width, height);
    label->setAlign(align);
    return label;
}

}  // namespace tessaly
