/*
 * Draws each general dialog, the star background and the waiting screen in three languages, saves
 * a picture of each and checks the drawn result. For each language the fonts and texts are
 * switched first, then the dialogs are opened, inspected and closed one after another, so each has
 * the stage to itself. The saved pictures are checked for existence; the scene helpers check the
 * texts and button frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Languages.h"
#include "platform/PngEncoder.h"
#include "ui/SceneChecks.h"
#include "ui/general/ConfirmDialogUI.h"
#include "ui/general/ErrorDialogUI.h"
#include "ui/general/GeneralUISupport.h"
#include "ui/general/LanguageDialogUI.h"
#include "ui/general/OkDialogUI.h"
#include "ui/general/StarBackgroundUI.h"
#include "ui/general/WaitingScreenUI.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The Latin, Thai and Chinese scripts.
const std::vector<Language> LANGUAGES = {Languages::of("en"), Languages::of("ti"), Languages::of("zh")};

class GeneralUISceneTest : public test::GeneralUIFixture {
protected:
    // Copied when the fixture is constructed, before a test switches language, so TearDown can put
    // the shared fonts back.
    std::string titleFont = Fonts::ZANTROKE, bodyFont = Fonts::AVDIRA;
    std::shared_ptr<StarBackgroundUI> background;

    void SetUp() override {
        GeneralUIFixture::SetUp();
        // The static local registers the fonts once per process, while its result is still
        // asserted for each test.
        static const bool registered = General::registerFonts();
        ASSERT_TRUE(registered);
        // The fixture's blue layer would otherwise lie among the pictures.
        layer->setVisible(false);
    }
    // The font names are static and outlive the test; left changed, they would reach tests that
    // run later in the same process.
    void TearDown() override {
        Fonts::ZANTROKE = titleFont;
        Fonts::AVDIRA = bodyFont;
        GeneralUIFixture::TearDown();
    }

    // Fonts and texts are switched before the background is made, since it is built from them. The
    // old background is disposed first, so just one stands on the root.
    void useLanguage(const Language& language) {
        app->_choosedLanguage = language.code;
        Fonts::ZANTROKE = language.titleFont;
        Fonts::AVDIRA = language.bodyFont;
        Text::init(language.texts->text());
        if (background) background->dispose();
        background = UI::create<StarBackgroundUI>(app.get());
    }

    // The dialog's texts are drawn where they belong (the caption, the message and the button
    // texts it has), its panel lies on the stage and its button shows its frame.
    void expectDialogShown(const DialogUI& dialog, int texts, const ButtonUI& button) {
        EXPECT_EQ(scene::expectTextsShown(stage, dialog), texts);
        ASSERT_GT(dialog.numChildren(), 0);
        scene::expectOnStage(stage, *dialog.getChildAt(0), "the panel");
        scene::expectShowsItsFrame(stage, button, 0.6);
    }

    void save(const std::string& name) {
        // Draws the latest state before the picture is taken; the checks that follow a save rely
        // on this frame too.
        frame();
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, name + ".png")));
    }
};

TEST_F(GeneralUISceneTest, EveryDialogOverTheStarBackgroundInEnglishThaiAndChinese) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        const std::string suffix = std::string("-") + language.code;
        useLanguage(language);

        auto& ok = open<OkDialogUI>([](OkDialogUI& d) { d.showOk(Text::getValue("ui_background_generate_planet_hint")); });
        save("dialog-ok" + suffix);
        // Two texts: the message and the button's label.
        expectDialogShown(ok, 2, ok.okButton());
        clickOn(ok.okButton());

        auto& confirm = open<ConfirmDialogUI>([](ConfirmDialogUI& d) {
            d.showConfirm(Text::getValue("ui_confirm_recreate"), Text::getValue("ui_confirm_recreate_msg"));
        });
        // The pointer rests on the confirm button: it shows its over frame.
        auto p = centreOf(confirm.confirmButton());
        move(p.x, p.y);
        save("dialog-confirm" + suffix);
        EXPECT_EQ(confirm.confirmButton().currentFrame(), ButtonUI::OVER_FRAME);
        expectDialogShown(confirm, 3, confirm.confirmButton());
        // The E key closes the question with false, so the next dialog opens on a free stage.
        keyUp(69);

        auto& error = open<ErrorDialogUI>([](ErrorDialogUI& d) {
            d.showError(Text::getValue("error_game_init") + "\n\nError id: 3\nError message: no GPU context");
        });
        save("dialog-error" + suffix);
        // Four texts: the caption, the message and the labels of the copy and close buttons.
        expectDialogShown(error, 4, error.closeErrorButton());
        clickOn(error.closeErrorButton());

        auto& languages = open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
        save("dialog-language" + suffix);
        expectDialogShown(languages, 1, languages.closeButton());
        for (size_t k = 0; k < Languages::COUNT; ++k) scene::expectShowsItsFrame(stage, languages.languageButton(k));
        clickOn(languages.closeButton());
        // One CLOSED from each of the four dialogs. The list is cleared so that the next language
        // counts from zero.
        EXPECT_EQ(closes.size(), 4u);
        closes.clear();

        background->setCaptionText(Text::getValue("ui_background_generate_planet")).setCaptionVisible(true);
        background->setHintText(Text::getValue("ui_background_generate_planet_hint")).setHintVisible(true);
        save("star-background" + suffix);
        EXPECT_EQ(scene::expectTextsShown(stage, *background), 2);

        // Both texts are hidden again, so they do not show through behind the waiting screen.
        background->setCaptionVisible(false);
        background->setHintVisible(false);
        auto waiting = UI::create<WaitingScreenUI>(app.get());
        waiting->show(Text::getValue("ui_background_saving"));
        save("waiting-screen" + suffix);
        EXPECT_EQ(scene::expectTextsShown(stage, *waiting), 1);
        waiting->hide();
        waiting->dispose();
    }
    // The backdrop covers the stage.
    frame();
    // The top byte of a pixel is its alpha; 0xFF near two opposite corners of the 800 x 640 stage
    // means the backdrop is opaque there.
    EXPECT_EQ(stage.pixel(2, 2) >> 24, 0xFFu);
    EXPECT_EQ(stage.pixel(797, 637) >> 24, 0xFFu);
}

}  // namespace
}  // namespace tessaly
