#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Languages.h"
#include "platform/PngEncoder.h"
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

// The Latin, Thai and Chinese scripts.
const std::vector<Language> LANGUAGES = {Languages::of("en"), Languages::of("ti"), Languages::of("zh")};

// Every text on the screen is drawn with real glyphs and fits the box it was laid out in.
void expectReadable(const UI& root) {
    std::function<void(const platform::display::DisplayObject&)> walk = [&](const platform::display::DisplayObject& o) {
        if (!o.visible()) return;
        if (auto* field = dynamic_cast<const platform::display::TextField*>(&o)) {
            if (field->text().empty()) return;
            SCOPED_TRACE(field->text());
            EXPECT_EQ(field->unknownGlyphCount(), 0);
            EXPECT_LE(field->textWidth(), field->width());
            EXPECT_LE(field->textHeight(), field->height());
        }
        if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
    };
    walk(root);
}

class GeneralUISceneTest : public test::GeneralUIFixture {
protected:
    std::string titleFont = Fonts::ZANTROKE, bodyFont = Fonts::AVDIRA;
    std::shared_ptr<StarBackgroundUI> background;

    void SetUp() override {
        GeneralUIFixture::SetUp();
        static const bool registered = General::registerFonts();
        ASSERT_TRUE(registered);
        layer->setVisible(false);
    }
    void TearDown() override {
        Fonts::ZANTROKE = titleFont;
        Fonts::AVDIRA = bodyFont;
        GeneralUIFixture::TearDown();
    }

    void useLanguage(const Language& language) {
        app->_choosedLanguage = language.code;
        Fonts::ZANTROKE = language.titleFont;
        Fonts::AVDIRA = language.bodyFont;
        Text::init(language.texts->text());
        if (background) background->dispose();
        background = UI::create<StarBackgroundUI>(app.get());
    }

    void save(const std::string& name) {
        frame();
        auto png = platform::encodePng(stage.snapshot()->toImage());
        auto path = std::filesystem::path(TESSALY_ASSET_DIR).parent_path() / (name + ".png");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

TEST_F(GeneralUISceneTest, EveryDialogOverTheStarBackgroundInEnglishThaiAndChinese) {
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.code);
        const std::string suffix = std::string("-") + language.code;
        useLanguage(language);

        auto& ok = open<OkDialogUI>([](OkDialogUI& d) { d.showOk(Text::getValue("ui_background_generate_planet_hint")); });
        expectReadable(ok);
        save("dialog-ok" + suffix);
        clickOn(ok.okButton());

        auto& confirm = open<ConfirmDialogUI>([](ConfirmDialogUI& d) {
            d.showConfirm(Text::getValue("ui_confirm_recreate"), Text::getValue("ui_confirm_recreate_msg"));
        });
        expectReadable(confirm);
        // The pointer rests on the confirm button: it shows its over frame.
        auto p = centreOf(confirm.confirmButton());
        move(p.x, p.y);
        save("dialog-confirm" + suffix);
        keyUp(69);

        auto& error = open<ErrorDialogUI>([](ErrorDialogUI& d) {
            d.showError(Text::getValue("error_game_init") + "\n\nError id: 3\nError message: no GPU context");
        });
        expectReadable(error);
        save("dialog-error" + suffix);
        clickOn(error.closeErrorButton());

        auto& languages = open<LanguageDialogUI>([](LanguageDialogUI& d) { d.showLanguage(); });
        expectReadable(languages);
        save("dialog-language" + suffix);
        clickOn(languages.closeButton());
        EXPECT_EQ(closes.size(), 4u);
        closes.clear();

        background->setCaptionText(Text::getValue("ui_background_generate_planet")).setCaptionVisible(true);
        background->setHintText(Text::getValue("ui_background_generate_planet_hint")).setHintVisible(true);
        frame();
        expectReadable(*background);
        save("star-background" + suffix);

        background->setCaptionVisible(false);
        background->setHintVisible(false);
        auto waiting = UI::create<WaitingScreenUI>(app.get());
        waiting->show(Text::getValue("ui_background_saving"));
        frame();
        expectReadable(*waiting);
        save("waiting-screen" + suffix);
        waiting->hide();
        waiting->dispose();
    }
    // The backdrop covers the stage.
    frame();
    EXPECT_EQ(stage.pixel(2, 2) >> 24, 0xFFu);
    EXPECT_EQ(stage.pixel(797, 637) >> 24, 0xFFu);
}

}  // namespace
}  // namespace tessaly
