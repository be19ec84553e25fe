#pragma once
#include "ui/base/RadioButtonUI.h"

namespace tessaly {

// A radio button drawn as a tab. Strip frames: default, over, selected, disabled; a selected
// tab shows no hover.
class TabButtonUI : public RadioButtonUI {
public:
    static constexpr int DEFAULT_FRAME = 0;
    static constexpr int OVER_FRAME = 1;
    static constexpr int SELECTED_FRAME = 2;
    static constexpr int DISABLE_FRAME = 3;

    int currentFrame() const override;
};

}  // namespace tessaly
