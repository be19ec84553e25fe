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
    _clicks.add(_closeButton, [this] { close(false); });
}

void StandinDialogUI::removeEventListeners() {
    _clicks.clear();
    DialogUI::removeEventListeners();
}

void StandinDialogUI::showStandin(std::string kind, const std::string& title) {
    _kind = std::move(kind);
    _titleLabel->setText(title);
    show();
}

void StandinDialogUI::onKeyUp(platform::display::KeyboardEvent& e) {
    const auto code = static_cast<unsigned>(e.keyCode);
    if (visible() && std::find(exitKeys.begin(), exitKeys.end(), code) != exitKeys.end()) {
        close(false);
        return;
    }
    DialogUI::onKeyUp(e);
}

void StandinPauseDialogUI::addChildren() {
    StandinDialogUI::addChildren();
    auto* panel = static_cast<UI*>(getChildAt(0));
    _playButton = dialog_parts::textButton(panel, 12, 154, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_play"));
    _quitButton = dialog_parts::textButton(panel, 209, 154, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_quit"));
}

void StandinPauseDialogUI::addEventListeners() {
    StandinDialogUI::addEventListeners();
    _clicks.add(_playButton, [this] { close(true); });
    _clicks.add(_quitButton, [this] {
        auto quit = onQuit;
        close(true);
        if (quit) quit();
    });
}

void StandinPauseDialogUI::showPause() {
    exitKeys = {Key::ESCAPE, Key::P};
    showStandin("pause", Text::getValue("ui_lbl_pause"));
}

void StandinDailyBonusDialogUI::construct() {
    StandinDialogUI::construct();
    _canBeClosedEsc = false;
}

void StandinDailyBonusDialogUI::addChildren() {
    StandinDialogUI::addChildren();
    _closeButton->setVisible(false);
    auto* panel = static_cast<UI*>(getChildAt(0));
    _getButton = dialog_parts::textButton(panel, 110, 154, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_get"));
}

void StandinDailyBonusDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    _clicks.add(_getButton, [this] {
        auto get = onGet;
        if (get) get();
        close(true);
    });
}

void StandinDailyBonusDialogUI::onKeyUp(platform::display::KeyboardEvent& /*e*/) {}

void StandinDailyBonusDialogUI::showDailyBonus(int day) {
    _day = day;
    showStandin("daily_bonus_" + std::to_string(day), Text::getValue("ui_lbl_daily_bonus"));
}

}  // namespace tessaly
