/*
 * Exercises the app around the game: language choice, stored settings, the error report and
 * dialog, and the ways into and out of a game. The plain TEST cases call static functions and
 * start no program. The AppTest cases write their records into the store first, then call
 * startProgram and wait for the lobby, since the stored values are looked for at the start. Fonts,
 * Text and Context are reached as shared static state, so a language change shows there as well as
 * in the lobby's art.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Languages.h"
#include "Text.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "worlds/World.h"
#include "support/ProgramFixture.h"
#include "ui/lobby/HomePageUI.h"
#include "ui/lobby/LobbyScreenUI.h"
#include "ui/lobby/MainScreenArt.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

using AppTest = test::ProgramFixture;

TEST(AppLanguageTest, SystemLanguagesAndTheirRows) {
    struct Case {
        const char* system;
        // The row code is not simply the system code cut short: "th" maps to "ti", "zh-CN" and
        // "zh-TW" fold into "zh", and "pt", which has no row, gives "en".
        const char* code;
    } cases[] = {{"ru", "ru"}, {"fr", "fr"}, {"es", "es"}, {"vi", "vi"}, {"th", "ti"},
                 {"zh-CN", "zh"}, {"zh-TW", "zh"}, {"pt", "en"}, {"en", "en"}, {"", "en"}};
    for (const auto& c : cases) EXPECT_EQ(App::languageFromSystem(c.system), c.code) << c.system;
    // Every code the system mapping gives has its own row; any other code reads English's.
    for (const auto& c : cases) EXPECT_STREQ(Languages::of(c.code).code, c.code);
    EXPECT_STREQ(Languages::of("ru").titleFont, "zantrokeRuFrEs");
    EXPECT_STREQ(Languages::of("fr").bodyFont, "AvdiraFrEs");
    EXPECT_STREQ(Languages::of("xx").code, "en");
    // Compares addresses: an unknown code must lead to the English text table itself.
    EXPECT_EQ(Languages::of("xx").texts, &General::ENG_TEXT);
}

TEST(AppReportTest, UncaughtReportKeepsBracesOfTheTraceAsTheyStand) {
    // The message holds "{1}" on purpose: text from a trace must not be taken for a placeholder
    // when the report is put together.
    std::string report = App::uncaughtReport("bad {1} thing");
    // rfind with position 0 can match only at the start, so this is a starts-with test: the
    // message must open the report.
    EXPECT_EQ(report.rfind("Uncaught error: bad {1} thing", 0), 0u);
    EXPECT_NE(report.find("\nGame version: 1.31\n"), std::string::npos);
    EXPECT_NE(report.find("Player type: tessaly-platform\n"), std::string::npos);
    EXPECT_NE(report.find("Player Version: SDL "), std::string::npos);
    // The report has a line ending in "MB" with a blank line after it.
    EXPECT_NE(report.find("MB\n\n"), std::string::npos);
}

TEST_F(AppTest, StoredLanguageWinsOverTheSystemsAndFirstStartStoresSoundOn) {
    // Set before the program starts, so that the system asks for Russian while the record below
    // asks for English; the two must differ for the test to show which one wins.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    writeRecord("test.json", R"({"_choosedLanguage": "en"})");
    startProgram();
    ASSERT_TRUE(reachLobby());
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run after this one.
    unsetenv("LC_ALL");
    EXPECT_EQ(app()->_choosedLanguage, "en");
    EXPECT_EQ(Fonts::ZANTROKE, "zantroke");
    // No settings.json was written beforehand, so this is the default and not a value read back.
    EXPECT_TRUE(app()->soundEnabled());
    std::ifstream settings(store / "settings.json");
    std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"sound\":true"), std::string::npos) << text;
}

TEST_F(AppTest, UnknownStoredCodeGivesEnglishAndKeepsTheCode) {
    writeRecord("test.json", R"({"_choosedLanguage": "xx"})");
    writeRecord("settings.json", R"({"sound": false})");
    startProgram();
    ASSERT_TRUE(reachLobby());
    // The fallback to English is applied to fonts and texts but not written over the chosen code,
    // which stays "xx".
    EXPECT_EQ(app()->_choosedLanguage, "xx");
    EXPECT_EQ(Fonts::AVDIRA, "Avdira");
    EXPECT_EQ(Text::getValue("ui_btn_ok"), "OK");
    EXPECT_FALSE(app()->soundEnabled());
}

TEST_F(AppTest, LanguageChosenInTheLobbyIsStored) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->changeLanguage("ru", true);
    EXPECT_EQ(Fonts::ZANTROKE, "zantrokeRuFrEs");
    app()->changeLanguage("fr");  // the running game's button: not stored
    EXPECT_EQ(Fonts::AVDIRA, "AvdiraFrEs");
    std::ifstream record(store / "test.json");
    std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // French was the last language applied, yet the record must still name Russian: only the call
    // with true as its second argument reaches the store.
    EXPECT_NE(text.find("\"ru\""), std::string::npos) << text;
}

TEST_F(AppTest, SecondErrorDialogOnlyWritesToTheConsole) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->showErrorDialog("first");
    EXPECT_TRUE(app()->errorDialogOpen());
    app()->showErrorDialog("second");
    EXPECT_TRUE(consoleHas("Error dialog: second"));
    // The first message must not be in the console: it went to the dialog, and the console is the
    // way out for a message that comes while the dialog is open.
    EXPECT_FALSE(consoleHas("Error dialog: first"));
}

TEST_F(AppTest, LoadRoadAppliesThePendingLookAndNewPlanetKeepsIt) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    nlohmann::json look = {{"gender", false}, {"hair", 3}, {"head", 2}, {"hair_color", 4}};
    // Set before both starts, so the same pending look meets first the new-planet road and then
    // the load road.
    Context::savedCustomize = look;
    app()->startNewGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    EXPECT_TRUE(Context::savedCustomize.has_value()) << "the new-planet road must leave the look pending";
    app()->quitGame();
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    EXPECT_FALSE(Context::savedCustomize.has_value());
    // Taken after the second start, so that the data read belongs to the game just loaded.
    auto& player = Context::game->playerData();
    for (const char* key : {"gender", "hair", "head", "hair_color"}) EXPECT_EQ(player[key], look[key]) << key;
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST_F(AppTest, LanguageChangeSwitchesTheLobbyArtAndTexts) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    auto& home = app()->lobby->_homePage->mainScreen();
    // The start and language parts keep their languages in the same frame order, so one number
    // serves for both.
    for (auto [code, frame] : {std::pair{"ti", 6}, std::pair{"zh", 7}, std::pair{"ru", 2}, std::pair{"en", 1}}) {
        app()->changeLanguage(code, true);
        // No frame runs between the change and this check: the art must have switched by the time
        // changeLanguage returns.
        EXPECT_EQ(home.part(MainScreenArt::START)->currentFrame(), frame) << code;
        EXPECT_EQ(home.part(MainScreenArt::LANGUAGE)->currentFrame(), frame) << code;
    }
    app()->changeLanguage("zh", true);
    EXPECT_EQ(Fonts::ZANTROKE, "ZantrokeZh");
    EXPECT_NE(Text::getValue("ui_btn_ok"), "OK");
    frames(5);
    saveStage("e2e_lobby_zh.png");
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST_F(AppTest, GenerationThatGivesUpShowsTheErrorAndReturnsToTheLobby) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startNewGame();
    EXPECT_EQ(app()->lobby, nullptr);
    // Sent by hand in place of a real failure. The lobby is checked right after it without a
    // frame, so the handlers must do their work inside dispatch.
    Context::world->worldFailedSignal.dispatch(std::string("the caves would not settle"));
    EXPECT_NE(app()->lobby, nullptr);
    EXPECT_TRUE(app()->errorDialogOpen());
    frames(5);
    // Checked after some frames, so that a game loop starting late behind the error dialog would
    // be noticed.
    EXPECT_FALSE(app()->gameProcess->gameLoopRuns);
}

}  // namespace
}  // namespace tessaly
