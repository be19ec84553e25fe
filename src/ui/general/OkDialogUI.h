#pragma once
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/MessageDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// A message with an OK button. Either button closes it with ok true, the exit key with false.
class OkDialogUI final : public MessageDialogUI {
public:
    OkDialogUI();
    // The message is shown as plain text, whatever it holds.
    void showOk(const std::string& message);

    ButtonUI& okButton() { return *_okButton; }

protected:
    void addContent(PanelUI& panel) override;
    void addEventListeners() override;

private:
    std::shared_ptr<ButtonUI> _okButton;
};

}  // namespace tessaly
