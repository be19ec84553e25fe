/*
 * Opens the confirm dialog with the recreate question and checks its texts, its wrapping and the
 * result it closes with. The fixture records the ok of each CLOSED event in closes, which the
 * tests compare with the expected answer.
 */
#include "ui/general/ConfirmDialogUI.h"

#include <gtest/gtest.h>

#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

// The lobby's question before a new planet.
void showRecreate(ConfirmDialogUI& dialog) {
    dialog.showConfirm(Text::getValue("ui_confirm_recreate"), Text::getValue("ui_confirm_recreate_msg"));
}

class ConfirmDialogUITest : public test::GeneralUIFixture {
protected:
    ConfirmDialogUI& openRecreate() { return open<ConfirmDialogUI>(showRecreate); }
};

TEST_F(ConfirmDialogUITest, ShowsTheCallersCaptionAndMessage) {
    auto& dialog = openRecreate();
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.confirmButton().text(), "Create");
    EXPECT_EQ(dialog.cancelButton().text(), "Cancel");
    EXPECT_EQ(dialog.messageLabel().text(), Text::getValue("ui_confirm_recreate_msg"));
    // The message wraps inside its box rather than running off the panel.
    EXPECT_GT(dialog.messageLabel().textField().numLines(), 1);
    EXPECT_LE(dialog.messageLabel().textField().textWidth(), 386);
}

// Each case runs on a newly opened dialog. Confirming is the single way here to get true;
// cancelling, the close button and the E key all count as a refusal.
TEST_F(ConfirmDialogUITest, OnlyTheConfirmButtonGivesTrue) {
    expectCloses<ConfirmDialogUI>(showRecreate, {
        {"confirm", clicking(&ConfirmDialogUI::confirmButton), true},
        {"cancel", clicking(&ConfirmDialogUI::cancelButton), false},
        {"close", clicking(&ConfirmDialogUI::closeButton), false},
        {"E", releasing<ConfirmDialogUI>(69), false},
    });
}

TEST_F(ConfirmDialogUITest, OtherKeysAndAPressThatLeavesTheButtonCloseNothing) {
    auto& dialog = openRecreate();
    keyUp(27);
    keyUp(80);
    auto p = centreOf(dialog.confirmButton());
    // A click needs press and release on the same button. Releasing at (20, 20), away from it,
    // must therefore not confirm.
    press(p.x, p.y);
    release(20, 20);
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(dialog.visible());
}

}  // namespace
}  // namespace tessaly
