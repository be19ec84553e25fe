#pragma once
#include <memory>

#include "platform/ImageDecoder.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"

namespace tessaly {

// The layout the message dialogs share: a centred background panel holding a title over its top
// edge, a message, up to two buttons, and the close cross in its top right corner. The base makes
// the panel and the cross; each dialog fills the rest in addContent, in its own looks.
class MessageDialogUI : public DialogUI {
public:
    // The 29 x 28 cross in a dialog panel's corner.
    static std::shared_ptr<ButtonUI> closeCross(UI& panel, int x, int y);

    // The OK and confirm dialogs have no title.
    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& messageLabel() { return *_messageLabel; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    // A notice that only its buttons close takes no exit key.
    enum class ExitKey { CLOSES, IGNORED };
    // What closing by the cross answers: a question's cross declines it.
    enum class Cross { ACCEPTS, DECLINES };
    explicit MessageDialogUI(const platform::Image& panelImage, ExitKey exitKey = ExitKey::CLOSES,
                             Cross cross = Cross::ACCEPTS);

    void addChildren() override;
    void addEventListeners() override;
    // Makes the title, the message and the buttons on the panel, before the cross.
    virtual void addContent(PanelUI& panel) = 0;

    PanelUI& panel() { return *_panel; }

    // Made by addContent, the title where the dialog has one; the cross by the base.
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _messageLabel;
    std::shared_ptr<ButtonUI> _closeButton;

private:
    // A catalogue picture: they live for the whole run.
    const platform::Image& _panelImage;
    Cross _cross;
    std::shared_ptr<PanelUI> _panel;
};

}  // namespace tessaly
