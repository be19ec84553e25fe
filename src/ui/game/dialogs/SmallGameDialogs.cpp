/*
 * Builds four small dialogs from shared parts: a revival notice, an account notice, a screenshot
 * and a page of story. The notices and the book take their text from Text keys and leave the panel
 * to the message base, while the screenshot builds its own panel and picture. The show and update
 * methods that take an argument write into objects made during setup, so setup has to come first.
 */
#include "ui/game/dialogs/SmallGameDialogs.h"

#include "GameInfo.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/Browser.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "ui/base/TextUI.h"
#include "ui/game/PlacedBitmap.h"
#include "ui/game/dialogs/GameDialogParts.h"

namespace tessaly {

namespace parts = game_dialog_parts;

namespace {
constexpr uint32_t DIED_COLOR = 0xFF3B30;
constexpr int MESSAGE_TOP = 36;
}  // namespace

// --- revive ---

ReviveDialogUI::ReviveDialogUI() : MessageDialogUI(Images::PAUSE_BACKGROUND, ExitKey::IGNORED) {}

void ReviveDialogUI::addContent(PanelUI& panel) {
    const int body = parts::bodyWidth(panel);
    _titleLabel = parts::title(panel, Text::getValue("ui_lbl_died"), 176, 19, DIED_COLOR);
    _messageLabel = parts::message(panel, MESSAGE_TOP, body - 24, 13);
    _messageLabel->setText(Text::getValue("ui_tooltip_revive_tips"));
    _reviveButton = parts::bigButton(panel, (body - parts::BIG_BUTTON_WIDTH) / 2, static_cast<int>(panel.height()) - 80,
                                     Images::BUTTON_GAME_INVENTORY_RED_BIG, Text::getValue("ui_btn_revive"));
}

void ReviveDialogUI::addEventListeners() {
    MessageDialogUI::addEventListeners();
    closeOnClick(*_reviveButton, true);
}

void ReviveDialogUI::showRevive() { show(); }

// --- notification ---

std::string NotificationDialogUI::messageKey(int kind) {
    if (kind < 0 || kind >= KINDS) return {};
    // Kinds count from 0 and text keys from 1: kind 0 gives ui_tooltip_notification1_tips and kind
    // 2 the one with 3.
    return "ui_tooltip_notification" + std::to_string(kind + 1) + "_tips";
}

NotificationDialogUI::NotificationDialogUI() : MessageDialogUI(Images::PAUSE_BACKGROUND, ExitKey::IGNORED) {}

void NotificationDialogUI::addContent(PanelUI& panel) {
    const int body = parts::bodyWidth(panel);
    _titleLabel = parts::title(panel, Text::getValue("ui_lbl_account"), 176, 15);
    _messageLabel = parts::message(panel, MESSAGE_TOP, body - 24, TextUI::isThai() ? 15 : 13);
    _portalButton = UI::create<ButtonUI>(&panel, (body - 145) / 2, static_cast<int>(panel.height()) - 105);
    _portalButton->setImage(Images::PZBUTTON_ADDITIONAL_MENU);
    _portalButton->setSize(145, 95);
}

void NotificationDialogUI::addEventListeners() {
    MessageDialogUI::addEventListeners();
    // The address is the game's own constant link; nothing the player typed reaches it.
    onClicked(*_portalButton, [this] {
        // The click opens the page and leaves the dialog open.
        playSound(&Sounds::BUTTON_CLICK);
        platform::Browser::openUrl(GameInfo::getGameplayLogoLink());
    });
}

void NotificationDialogUI::showNotification(int kind) {
    const std::string key = messageKey(kind);
    // An unknown kind still opens the dialog, with no message; the empty key is not looked up.
    _messageLabel->setText(key.empty() ? std::string() : Text::getValue(key));
    show();
}

// --- screenshot ---

void ScreenshotDialogUI::construct() {
    // The base goes first, so the two values set below are not overwritten by it.
    DialogUI::construct();
    _canBeClosedEsc = false;
    _openSound = &Sounds::CAMERA_RELEASE;
}

void ScreenshotDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::PANEL_SCREENSHOT_BACKGROUND);
    _picture = placedBitmap(*panel, PICTURE_X, PICTURE_Y, nullptr, true);
    _closeButton = parts::closeButton(*panel);
}

void ScreenshotDialogUI::showScreenshot(const std::shared_ptr<platform::display::BitmapData>& frame) {
    // A missing or empty frame is skipped, which also keeps the divisions below from a zero size.
    if (frame && frame->width() > 0 && frame->height() > 0) {
        // A photograph of the game, not art: shrunk smoothly to the box whatever the stage's shape.
        auto shrunk = platform::display::BitmapData::create(PICTURE_WIDTH, PICTURE_HEIGHT, true, 0);
        // Each axis has its own scale, so the box is filled and the shape may change: 1920 x 1080
        // is scaled by about 0.26 across and 0.37 down.
        shrunk->draw(*frame,
                     platform::display::Matrix::box(double(PICTURE_WIDTH) / frame->width(),
                                                    double(PICTURE_HEIGHT) / frame->height(), 0, 0, 0),
                     true);
        _picture->setBitmapData(shrunk);
    }
    show();
}

// --- the book of memories ---

std::string BookOfMemoriesDialogUI::pageKey(int part) {
    // 0 and below give the plain key; 1 gives ui_tooltip_memories_book2.
    return part > 0 ? TEXT_KEY + std::to_string(part + 1) : TEXT_KEY;
}

BookOfMemoriesDialogUI::BookOfMemoriesDialogUI() : MessageDialogUI(Images::PANEL_SCREENSHOT_BACKGROUND) {}

void BookOfMemoriesDialogUI::addContent(PanelUI& panel) {
    const int body = static_cast<int>(panel.width());
    _titleLabel = parts::title(panel, Text::getValue("ui_lbl_book_memories"), 240, 15, 0xFFFFFF, body);
    _messageLabel = parts::message(panel, 48, 485, 14);
    // Centres the 485 wide text on the whole panel: a width of 535 would put it at 25.
    _messageLabel->setX((body - 485) / 2);
    _messageLabel->setText(Text::getValue(TEXT_KEY));
}

// Replaces the text only; it does not show the dialog.
void BookOfMemoriesDialogUI::updateBookText(int part) { _messageLabel->setText(Text::getValue(pageKey(part))); }

}  // namespace tessaly
