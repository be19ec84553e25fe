/*
 * A plain titled panel that closes by its button, by one of exitKeys or by whatever keys DialogUI
 * handles. addChildren must have run before showStandin, which writes to the label created there.
 */
#include "standin/GameDialogs.h"

#include <algorithm>

#include "Key.h"
#include "Text.h"
#include "assets/Images.h"
#include "ui/base/PanelUI.h"

namespace tessaly {

void StandinDialogUI::addChildren() {
    auto panel = UI::create<PanelUI>(this);
    panel->setImage(Images::PANEL_CONFIRM_BACKGROUND);
    panel->toCenter();
    _titleLabel = dialog_parts::messageLabel(panel.get());
    _closeButton = dialog_parts::closeButton(panel.get(), 382, -2);
}

void StandinDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    onClicked(*_closeButton, [this] { close(false); });
}

void StandinDialogUI::showStandin(std::string kind, const std::string& title) {
    _kind = std::move(kind);
    _titleLabel->setText(title);
    show();
}

void StandinDialogUI::onKeyUp(platform::display::KeyboardEvent& e) {
    const auto code = static_cast<unsigned>(e.keyCode);
    // Returns after closing so that DialogUI does not handle the same key again; while hidden,
    // exitKeys are ignored and the event goes straight to the base.
    if (visible() && std::find(exitKeys.begin(), exitKeys.end(), code) != exitKeys.end()) {
        close(false);
        return;
    }
    DialogUI::onKeyUp(e);
}

}  // namespace tessaly
