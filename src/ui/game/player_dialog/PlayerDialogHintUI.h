#pragma once
#include <string>

#include "ui/base/HintUI.h"

namespace tessaly {

// The fading hint box of the inventory window and the exchange dialog: white text on a rounded
// black box at 0.6, in the dialog's top left corner. It never takes the pointer.
class PlayerDialogHintUI final : public HintUI {
public:
    static constexpr int MARGIN = 8;
    static constexpr double BOX_ALPHA = 0.6;

protected:
    void init() override;
    void addChildren() override;
    void setText(const std::string& text) override;
    void drawHint() override;
};

}  // namespace tessaly
