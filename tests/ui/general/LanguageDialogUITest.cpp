/*
 * Checks the language dialog: a language button switches and stores its language and closes the
 * dialog, the current language is marked, and leaving by the close button or the E key changes
 * nothing. The application records each switch in languageChanges, and the fixture records each
 * close in closes.
 */
#include "ui/general/LanguageDialogUI.h"

#include <gtest/gtest.h>

#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

using LanguageDialogUITest = test::GeneralUIFixture;

TEST_F(LanguageDialogUITest, EachButtonSwitchesToItsLanguageAndStoresItThenCloses) {
    // The order matters: position k is the index passed to languageButton().
    const std::vector<std::string> codes = {"en", "ru", "fr", "es", "vi", "ti", "zh"};
    for (size_t k = 0; k < codes.size(); ++k) {
        SCOPED_TRACE(codes[k]);
        // Both lists are emptied per round, since each round expects exactly one entry in them.
        app->languageChanges.clear();
        closes.clear();
        auto& dialog = open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
        auto& button = dialog.languageButton(k);
        EXPECT_DOUBLE_EQ(button.x(), 45);
        // The buttons stand in one column, 48 apart: for k = 2 ("fr") y is 41 + 96 = 137.
        EXPECT_DOUBLE_EQ(button.y(), 41 + 48.0 * double(k));
        clickOn(button);
        // The language already active ("en" at first) is stored and reloaded all the same.
        EXPECT_EQ(app->languageChanges, (std::vector<std::pair<std::string, bool>>{{codes[k], true}}));
        EXPECT_EQ(app->_choosedLanguage, codes[k]);
        // A choice also closes with false; the new language is reported through the application
        // and not through ok.
        EXPECT_EQ(closes, std::vector<bool>{false});
        EXPECT_FALSE(dialogOpen());
    }
}

TEST_F(LanguageDialogUITest, TheLanguageInUseIsMarked) {
    for (const char* code : {"en", "ti"}) {
        // Set before the dialog opens, because the mark is expected for the language in use at
        // that time.
        app->_choosedLanguage = code;
        auto& dialog = open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
        EXPECT_EQ(dialog.markedLanguage(), Languages::indexOf(code));
        EXPECT_FALSE(dialog.languageButton(Languages::indexOf(code)).filters().empty());
        // Looks at one other button, 1 when the marked one is 0 and otherwise 0, to see that it
        // carries no filter.
        EXPECT_TRUE(dialog.languageButton(Languages::indexOf(code) == 0 ? 1 : 0).filters().empty());
        clickOn(dialog.closeButton());
    }
}

TEST_F(LanguageDialogUITest, TheCloseButtonAndTheExitKeyCloseWithoutAChoice) {
    auto& first = open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
    EXPECT_EQ(first.titleLabel().text(), "Language");
    clickOn(first.closeButton());
    open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
    keyUp(69);
    EXPECT_EQ(closes, (std::vector<bool>{false, false}));
    EXPECT_TRUE(app->languageChanges.empty());
    EXPECT_EQ(app->_choosedLanguage, "en");
}

}  // namespace
}  // namespace tessaly
