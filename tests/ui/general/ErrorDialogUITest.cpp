/*
 * Checks that the error dialog shows a report unchanged, copies it to the clipboard, and closes
 * with the right result. The focus decides where a key goes: the message box keeps the exit key
 * while it is focused, and the dialog gets it again once the focus is gone.
 */
#include "ui/general/ErrorDialogUI.h"

#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

class ErrorDialogUITest : public test::GeneralUIFixture {
protected:
    // The line breaks, angle brackets and ampersand would be lost or altered if the text were read
    // as markup or cut to one line.
    const std::string message = "Saving failed.\nError id: 22\nError message: <disk full> & more";

    ErrorDialogUI& openError() {
        return open<ErrorDialogUI>([this](ErrorDialogUI& d) { d.showError(message); });
    }
};

TEST_F(ErrorDialogUITest, ShowsTheWholeMessageAsWrittenUnderItsCaption) {
    auto& dialog = openError();
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.captionLabel().text(), "Error");
    EXPECT_EQ(dialog.messageTextBox().textField().text(), message);
    EXPECT_EQ(dialog.copyMessageButton().text(), "Copy text");
    EXPECT_EQ(dialog.closeErrorButton().text(), "Close");
}

TEST_F(ErrorDialogUITest, CopyPutsTheWholeMessageOnTheClipboardAndCanBePressedAgain) {
    auto& dialog = openError();
    // Other text is put there first, so a match afterwards can come from the button alone.
    platform::setClipboardText("something else");
    clickOn(dialog.copyMessageButton());
    EXPECT_EQ(platform::clipboardText(), message);
    EXPECT_TRUE(dialog.visible());
    EXPECT_TRUE(closes.empty());

    // Emptied again, or the second check would pass on the first copy.
    platform::setClipboardText("");
    clickOn(dialog.copyMessageButton());
    EXPECT_EQ(platform::clipboardText(), message);
    EXPECT_TRUE(dialog.visible());
}

TEST_F(ErrorDialogUITest, BothCloseButtonsGiveTrueAndTheExitKeyFalse) {
    expectCloses<ErrorDialogUI>([this](ErrorDialogUI& d) { d.showError(message); }, {
        {"close-error button", clicking(&ErrorDialogUI::closeErrorButton), true},
        {"close button", clicking(&ErrorDialogUI::closeButton), true},
        {"E", releasing<ErrorDialogUI>(69), false},
    });
}

TEST_F(ErrorDialogUITest, WhileTheMessageBoxHasTheFocusTheExitKeyStaysThere) {
    auto& dialog = openError();
    clickOn(dialog.messageTextBox());
    // Without the focus in the text field the E key would close the dialog and the rest would test
    // nothing.
    ASSERT_EQ(stage.focus(), &dialog.messageTextBox().textField());
    EXPECT_TRUE(keyUp(69));
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(dialog.visible());
    // The player cannot change the report.
    platform::TextNotice typed;
    typed.text = "x";
    stage.handleText(typed);
    EXPECT_EQ(dialog.messageTextBox().textField().text(), message);

    // Clicking beside the box takes the focus away; then E closes.
    click(20, 20);
    keyUp(69);
    // Exactly one entry: the E released while the box had the focus added none.
    EXPECT_EQ(closes, std::vector<bool>{false});
}

}  // namespace
}  // namespace tessaly
