#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/MessageDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// A yes-or-no question. Only the confirm button closes it with ok true; the cancel button, the
// close button and the exit key close it with false.
class ConfirmDialogUI final : public MessageDialogUI {
public:
    ConfirmDialogUI();
    // The confirm button's caption, then the message; both shown as plain text. An empty cancel
    // caption keeps "Cancel".
    void showConfirm(const std::string& confirmText, const std::string& message, const std::string& cancelText = "");
    // Runs when the cancel button (not the cross or the exit key) closes the dialog, before it
    // closes, for callers that tell the two apart.
    std::function<void()> onCancel;

    ButtonUI& confirmButton() { return *_confirmButton; }
    ButtonUI& cancelButton() { return *_cancelButton; }

protected:
    void construct() override;
    void addContent(PanelUI& panel) override;
    void addEventListeners() override;

private:
    std::shared_ptr<ButtonUI> _confirmButton;
    std::shared_ptr<ButtonUI> _cancelButton;
};

}  // namespace tessaly
