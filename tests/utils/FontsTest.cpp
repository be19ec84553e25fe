#include <gtest/gtest.h>

#include "App.h"
#include "Languages.h"
#include "Text.h"
#include "assets/General.h"
#include "platform/display/FontRegistry.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

// Loading a language gives the interface that language's title and body fonts; each name is a
// font the game embedded, so no text falls back to whatever the system has. The console's font
// never changes.
TEST(FontsTest, EveryLanguageNamesEmbeddedFamiliesAndTheConsoleKeepsItsOwn) {
    ASSERT_TRUE(General::registerFonts());
    const std::string startTitle = Fonts::ZANTROKE, startBody = Fonts::AVDIRA;
    struct Case {
        const char* code;
        const char* title;
        const char* body;
    } cases[] = {{"en", "zantroke", "Avdira"},       {"ru", "zantrokeRuFrEs", "Avdira"},
                 {"fr", "zantrokeRuFrEs", "AvdiraFrEs"}, {"es", "zantrokeRuFrEs", "AvdiraFrEs"},
                 {"vi", "zantrokeVi", "AvdiraVi"},     {"ti", "ZantrokeTi", "AvdiraTi"},
                 {"zh", "ZantrokeZh", "AvdiraZh"},     {"pt", "zantroke", "Avdira"}};
    auto& fonts = platform::display::FontRegistry::shared();
    {
        App app(false);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            app.changeLanguage(c.code);
            EXPECT_EQ(Fonts::ZANTROKE, c.title);
            EXPECT_EQ(Fonts::AVDIRA, c.body);
            EXPECT_TRUE(fonts.isRegistered(Fonts::ZANTROKE));
            EXPECT_TRUE(fonts.isRegistered(Fonts::AVDIRA));
            EXPECT_EQ(Fonts::IFLASH, "iFlash");
            EXPECT_TRUE(fonts.isRegistered(Fonts::IFLASH));
        }
    }
    Fonts::ZANTROKE = startTitle;
    Fonts::AVDIRA = startBody;
    Text::init(Languages::of("en").texts->text());
}

}  // namespace
}  // namespace tessaly
