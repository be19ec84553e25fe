/*
 * Builds the pause panel and sends the resume click and the exit keys to one close call, whose
 * flag tells the two apart.
 */
#include "ui/game/dialogs/PauseDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "platform/display/Event.h"
#include "ui/game/dialogs/GameDialogParts.h"

namespace tessaly {

namespace parts = game_dialog_parts;

void PauseDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::PAUSE_BACKGROUND);
    const int body = parts::bodyWidth(*panel);
    _titleLabel = parts::title(*panel, Text::getValue("ui_lbl_pause"), 176, 15);
    // Centres the button: half of what the body leaves beside it.
    const int x = (body - parts::BIG_BUTTON_WIDTH) / 2;
    _resumeButton = parts::bigButton(*panel, x, 100, Images::BUTTON_GAME_INVENTORY_GREEN_BIG, Text::getValue("ui_btn_resume"));
    _closeButton = parts::closeButton(*panel);
}

void PauseDialogUI::addEventListeners() {
    CrossDialogUI::addEventListeners();
    onClicked(*_resumeButton, [this] { close(true); });
}

void PauseDialogUI::onKeyUp(platform::display::KeyboardEvent& e) {
    // The base handler may close the dialog, so this pointer holds the object alive until the
    // method returns; visible() and the key fields are still read after that call.
    auto keep = weak_from_this().lock();
    DialogUI::onKeyUp(e);  // E; once it has closed the dialog nothing more matches
    if (!visible()) return;
    const auto code = static_cast<unsigned>(e.keyCode);
    if (code == _exitKey1 || code == _exitKey2) close(false);
}

void PauseDialogUI::close(bool ok) { DialogUI::close(ok); }

void PauseDialogUI::showPause() { show(); }

}  // namespace tessaly
