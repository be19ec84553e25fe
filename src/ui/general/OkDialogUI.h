#pragma once
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// A message with an OK button. Either button closes it with ok true, the exit key with false.
class OkDialogUI final : public DialogUI {
public:
    // The message is shown as plain text, whatever it holds.
    void showOk(const std::string& message);

    LabelUI& messageLabel() { return *_messageLabel; }
    ButtonUI& okButton() { return *_okButton; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;

private:
    std::shared_ptr<LabelUI> _messageLabel;
    std::shared_ptr<ButtonUI> _okButton;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

}  // namespace tessaly
