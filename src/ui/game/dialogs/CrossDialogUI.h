#pragma once
#include <memory>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"

namespace tessaly {

// A running game's dialog that its close cross closes, as the player's yes. The kind places the
// cross on its panel.
class CrossDialogUI : public DialogUI {
public:
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addEventListeners() override {
        DialogUI::addEventListeners();
        closeOnClick(*_closeButton, true);
    }

    std::shared_ptr<ButtonUI> _closeButton;
};

}  // namespace tessaly
