/*
 * Checks the message dialog's texts, its centring, the way it shields the layer below, its closing
 * results and its handling of markup characters.
 */
#include "ui/general/OkDialogUI.h"

#include <gtest/gtest.h>

#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

using OkDialogUITest = test::GeneralUIFixture;

TEST_F(OkDialogUITest, ShowsTheMessageOnACentredPanelOverTheDimmedStage) {
    auto& dialog = open<OkDialogUI>([](OkDialogUI& d) { d.showOk("The world was saved."); });
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.messageLabel().text(), "The world was saved.");
    EXPECT_EQ(dialog.okButton().text(), "OK");
    auto* panel = dialog.getChildAt(0);
    // On the 800 x 640 stage the 411 x 215 panel starts at (194.5, 212.5); the half pixels are
    // kept, not rounded.
    EXPECT_DOUBLE_EQ(panel->x(), (800 - 411) / 2.0);
    EXPECT_DOUBLE_EQ(panel->y(), (640 - 215) / 2.0);
    EXPECT_EQ(dialog.blurTarget(), layer.get());
    // This point is outside the panel but on the dimmed stage: the dialog must swallow the click
    // without closing.
    click(20, 20);
    EXPECT_EQ(layerClicks, 0);
    EXPECT_TRUE(closes.empty());
}

TEST_F(OkDialogUITest, BothButtonsCloseWithOkAndTheExitKeyWithout) {
    expectCloses<OkDialogUI>([](OkDialogUI& d) { d.showOk("Done"); }, {
        {"OK button", clicking(&OkDialogUI::okButton), true},
        {"close button", clicking(&OkDialogUI::closeButton), true},
        {"E", releasing<OkDialogUI>(69), false},
    });
}

TEST_F(OkDialogUITest, AMessageThatLooksLikeMarkupShowsAsWritten) {
    // Read as markup, this would lose its tags and show just the words between them.
    const std::string message = "<font color=\"#FF0000\">save</font> & <b>load</b>";
    auto& dialog = open<OkDialogUI>([&](OkDialogUI& d) { d.showOk(message); });
    EXPECT_EQ(dialog.messageLabel().textField().text(), message);
}

}  // namespace
}  // namespace tessaly
