/*
 * Clicks, resizes and runs simulated time on a lobby built by the shared fixture, then checks
 * which page shows, what reached the test application and Context, which language frame the art is
 * on and how loud the music is. Most tests use the fixture directly; the music tests derive from
 * it and add a SoundManager. Context is global state shared by the tests, so a test sets what the
 * lobby reads before opening it and puts replaced pointers back. Positions and pictures are read
 * after a frame, because a change on the stage is followed there.
 */
#include "ui/lobby/LobbyScreenUI.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "assets/Sounds.h"
#include "platform/AudioMixer.h"
#include "platform/Browser.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "sounds/SoundManager.h"
#include "ui/lobby/LobbyArt.h"
#include "ui/lobby/LobbyTestSupport.h"

namespace tessaly {
namespace {

using LobbyScreenUITest = test::LobbyFixture;

// Which page shows, and that exactly that one is active.
const UI* shownPage(const LobbyScreenUI& lobby) {
    const UI* pages[] = {lobby._homePage.get(), lobby._characterPage.get(), &lobby.creditsPage()};
    const UI* shown = nullptr;
    for (const UI* page : pages) {
        // A page that is hidden but still active, or shown but inactive, fails here whichever page
        // the caller expects.
        EXPECT_EQ(page->visible(), page->active());
        if (page->visible()) {
            EXPECT_EQ(shown, nullptr) << "two pages shown";
            shown = page;
        }
    }
    // Null when no page is visible, which then fails the caller's comparison with a page's
    // address.
    return shown;
}

TEST_F(LobbyScreenUITest, StartsOnTheHomePageAndTheBottomBarSwitchesPages) {
    auto lobby = openLobby();
    EXPECT_EQ(shownPage(*lobby), lobby->_homePage.get());
    EXPECT_FALSE(lobby->backButton().visible());

    clickOn(lobby->creditsButton());
    EXPECT_EQ(shownPage(*lobby), &lobby->creditsPage());
    EXPECT_TRUE(lobby->backButton().visible());

    clickOn(lobby->backButton());
    EXPECT_EQ(shownPage(*lobby), lobby->_homePage.get());
    EXPECT_FALSE(lobby->backButton().visible());

    // The character button loads the record, then the application's lobby shows the page.
    clickOn(*lobby->_homePage->mainScreen().part(MainScreenArt::CHARACTER));
    // Exactly one load: the earlier trip to the credits and back must not have asked for the
    // record.
    EXPECT_EQ(app->loadPlayerDataCalls, 1);
    EXPECT_EQ(Context::savingType, SavingType::LOCAL);
    EXPECT_EQ(shownPage(*lobby), lobby->_characterPage.get());
    EXPECT_TRUE(lobby->backButton().visible());
}

TEST_F(LobbyScreenUITest, LeavingTheCharacterPageStoresTheLookAndNothingElseDoes) {
    // With viaCharacter false the first click opens the credits instead, so the third case leaves
    // a page that has no look to store.
    struct Case {
        const char* name;
        bool viaCharacter;
        bool leaveByCredits;
        bool stored;
    };
    for (const Case& c : {Case{"character, back", true, false, true}, Case{"character, credits", true, true, true},
                          Case{"credits, back", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The value outlives each lobby. Without the reset the credits case would still see what
        // the case before it stored.
        Context::savedCustomize.reset();
        auto lobby = openLobby();
        clickOn(c.viaCharacter ? static_cast<const platform::display::DisplayObject&>(
                                     *lobby->_homePage->mainScreen().part(MainScreenArt::CHARACTER))
                               : lobby->creditsButton());
        // Leaving by the credits button never touches the back button, so the store has to belong
        // to leaving the page and not to one button.
        clickOn(c.leaveByCredits ? lobby->creditsButton() : lobby->backButton());
        ASSERT_EQ(Context::savedCustomize.has_value(), c.stored);
        if (c.stored) {  // nothing was changed: the default new player's look
            EXPECT_EQ(*Context::savedCustomize,
                      (nlohmann::json{{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}}));
        }
        lobby->dispose();
    }
}

TEST_F(LobbyScreenUITest, TheNewPlanetButtonShowsOnlyInALobbyBuiltAfterAGameWasLoaded) {
    auto first = openLobby();
    EXPECT_FALSE(first->_homePage->restartButton().visible());
    Context::gameWasLoaded = true;  // a game was loaded while this lobby stands
    // Gives the standing lobby a frame in which it could react to the flag; the button must stay
    // hidden all the same.
    frame();
    EXPECT_FALSE(first->_homePage->restartButton().visible());
    first->dispose();

    auto later = openLobby();
    ButtonUI& restart = later->_homePage->restartButton();
    ASSERT_TRUE(restart.visible());
    EXPECT_EQ(restart.toolTipTextKey(), "ui_tooltip_create_new_planet");

    clickOn(restart);
    EXPECT_EQ(app->confirmCaption, "Create");
    EXPECT_EQ(app->confirmMessage, Text::getValue("ui_confirm_recreate_msg"));
    ASSERT_TRUE(app->confirmCallback);
    // The test answers the question itself. A refusal must leave the count at 0, and the same
    // callback called again with true brings it to 1.
    app->confirmCallback(false);
    EXPECT_EQ(app->startNewGameCalls, 0);
    app->confirmCallback(true);
    EXPECT_EQ(app->startNewGameCalls, 1);
}

TEST_F(LobbyScreenUITest, StartSetsLocalSavingBeforeItStartsTheGame) {
    // Notes the saving type at the moment startGame is entered. Reading Context after the click
    // would show LOCAL even if it had been set too late.
    struct RecordingApp : test::TestApp {
        SavingType seen = SavingType::NONE;
        void startGame() override {
            seen = Context::savingType;
            TestApp::startGame();
        }
    };
    auto recording = std::make_shared<RecordingApp>();
    stage.addChild(recording);
    // Context holds a plain pointer and the recording application is local to this test, so the
    // fixture's application has to be put back before the test returns.
    Context::app = recording.get();
    auto lobby = UI::create<LobbyScreenUI>(recording.get());
    frame();
    clickOn(*lobby->_homePage->mainScreen().part(MainScreenArt::START));
    EXPECT_EQ(recording->seen, SavingType::LOCAL);
    EXPECT_EQ(recording->startGameCalls, 1);
    EXPECT_EQ(recording->startNewGameCalls, 0);
    lobby->dispose();
    Context::app = app.get();
}

TEST_F(LobbyScreenUITest, TheLanguageControlOpensTheDialogAndTheArtFollowsTheLanguage) {
    struct Case {
        const char* code;
        int frame;
    };
    // Frames count from 1 in the order of the languages. An unknown code, an empty one and one in
    // the wrong case all fall back to frame 1, the English one.
    for (const Case& c : {Case{"en", 1}, Case{"ru", 2}, Case{"fr", 3}, Case{"es", 4}, Case{"vi", 5}, Case{"ti", 6},
                          Case{"zh", 7}, Case{"de", 1}, Case{"", 1}, Case{"ZH", 1}})
        EXPECT_EQ(LobbyScreenUI::languageFrame(c.code), c.frame) << c.code;

    // Set before the lobby opens, so the parts must already stand on frame 3 without any call to
    // updateLanguageLogo.
    app->_choosedLanguage = "fr";
    auto lobby = openLobby();
    MainScreenArt& art = lobby->_homePage->mainScreen();
    const char* parts[] = {MainScreenArt::LANGUAGE, MainScreenArt::START, MainScreenArt::CHARACTER, MainScreenArt::QUIT};
    for (const char* name : parts) {
        EXPECT_EQ(art.part(name)->totalFrames(), 7) << name;
        EXPECT_EQ(art.part(name)->currentFrame(), 3) << name;
    }

    clickOn(*art.part(MainScreenArt::LANGUAGE));
    EXPECT_EQ(app->showLanguageDialogCalls, 1);
    // The dialog's choice comes back through the application.
    lobby->updateLanguageLogo("ti");
    for (const char* name : parts) EXPECT_EQ(art.part(name)->currentFrame(), 6) << name;
    // An unknown code must move the parts from frame 6 back to 1, not leave them on the last
    // language.
    lobby->updateLanguageLogo("xx");
    for (const char* name : parts) EXPECT_EQ(art.part(name)->currentFrame(), 1) << name;
}

// A frame of the art is drawn when its language is first shown. Whatever language the lobby
// opened in and whichever order the player goes through the others, each frame shows, byte for
// byte, the picture that drawing every frame at once before the lobby opened gives.
TEST_F(LobbyScreenUITest, AFrameDrawnWhenItsLanguageIsFirstShownIsThePictureDrawnBeforeTheLobby) {
    // Pairs a part of the home page with the frames it is drawn from. atOnce holds the expected
    // pictures, indexed like the languages from 0.
    struct Control {
        const char* name;
        const LobbyArt::Frames& frames;
        std::vector<LobbyArt::Picture> atOnce;
    } controls[] = {{MainScreenArt::START, LobbyArt::startButton(), {}},
                    {MainScreenArt::CHARACTER, LobbyArt::characterButton(), {}},
                    {MainScreenArt::QUIT, LobbyArt::quitButton(), {}},
                    {MainScreenArt::LANGUAGE, LobbyArt::languageButton(), {}}};
    // Has to run before openLobby, so that the expected pictures can't depend on the order in
    // which the lobby shows the languages.
    for (Control& c : controls)
        for (size_t f = 0; f < Languages::COUNT; ++f) c.atOnce.push_back(c.frames.draw(f));
    // Compares row by row over the width only: the two bitmaps may have different strides, and
    // what lies between the end of a row and the next is no part of the picture.
    auto samePixels = [](const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        a.surface(), b.surface();
        for (int y = 0; y < a.height(); ++y)
            if (!std::equal(a.data() + y * a.stridePixels(), a.data() + y * a.stridePixels() + a.width(),
                            b.data() + y * b.stridePixels()))
                return false;
        return true;
    };

    app->_choosedLanguage = "vi";
    auto lobby = openLobby();
    MainScreenArt& art = lobby->_homePage->mainScreen();
    bool opened = true;
    // Covers all seven languages and comes back to "vi" once, so a frame that was already drawn is
    // checked a second time after others were shown.
    for (const char* code : {"vi", "en", "zh", "ru", "ti", "vi", "fr", "es"}) {
        SCOPED_TRACE(code);
        // True only on the first turn, when "vi" is on show because the lobby opened in it. From
        // the second turn on the language is switched by the call.
        if (!std::exchange(opened, false)) lobby->updateLanguageLogo(code);
        frame();
        for (const Control& c : controls) {
            SCOPED_TRACE(c.name);
            // The cast is unchecked: it relies on the picture being the part's first child.
            const auto& shown = static_cast<platform::display::Bitmap&>(*art.part(c.name)->getChildAt(0));
            const LobbyArt::Picture& expected = c.atOnce[Languages::indexOf(code)];
            ASSERT_TRUE(shown.bitmapData());
            EXPECT_TRUE(samePixels(*shown.bitmapData(), *expected.bitmap));
            // The bitmap is shifted back by its anchor, which puts the anchor point on the part's
            // own origin. Languages with pictures of different sizes therefore stay in place.
            EXPECT_EQ(shown.x(), -expected.anchorX);
            EXPECT_EQ(shown.y(), -expected.anchorY);
        }
    }
}

// The game's name keeps, byte for byte, the picture it had when this fingerprint was taken:
// drawing it faster must not change one of its pixels.
TEST_F(LobbyScreenUITest, TheTitleKeepsItsExactPixels) {
    const platform::display::BitmapData& title = *LobbyArt::title().bitmap;
    title.surface();
    // Each pixel is mixed in by an exclusive or and a multiplication that wraps at 64 bits, so the
    // order of the pixels counts too. The start value and the multiplier belong to the expected
    // result: changing either changes the fingerprint of an unchanged picture.
    uint64_t fingerprint = 1469598103934665603ull;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            fingerprint ^= title.data()[y * title.stridePixels() + x];
            fingerprint *= 1099511628211ull;
        }
    EXPECT_EQ(title.width(), 640);
    EXPECT_EQ(title.height(), 220);
    EXPECT_EQ(fingerprint, 0x4fceaf0323ccb92full);
}

TEST_F(LobbyScreenUITest, QuitAsksTheApplicationToEnd) {
    auto lobby = openLobby();
    clickOn(*lobby->_homePage->mainScreen().part(MainScreenArt::QUIT));
    EXPECT_TRUE(platform::Browser::quitRequested());
    // The event queue is shared by the whole process, so a quit event left in it could reach a
    // later test. The guard skips the flush when SDL's events were never started.
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_FlushEvent(SDL_QUIT);
}

TEST_F(LobbyScreenUITest, TheSoundToggleShowsAndSwitchesTheSetting) {
    app->setSoundEnabled(false);
    // Drops anything the call above recorded, so that the list at the end holds the two clicks and
    // nothing else.
    app->soundSettings.clear();
    auto lobby = openLobby();
    EXPECT_FALSE(lobby->soundButton().selected());
    EXPECT_EQ(lobby->soundButton().toolTipDirection(), UI::TOP_TOOLTIP_DIRECTION);
    clickOn(lobby->soundButton());
    EXPECT_TRUE(lobby->soundButton().selected());
    clickOn(lobby->soundButton());
    EXPECT_EQ(app->soundSettings, (std::vector<bool>{true, false}));
}

TEST_F(LobbyScreenUITest, TheBarAndEverythingAnchoredToAnEdgeFollowEveryResize) {
    auto lobby = openLobby();
    auto at = [](const UI& b) { return std::pair{b.x(), b.y()}; };
    // Measured before the first resize, as the width that the bar's scale multiplies; reading it
    // again inside the loop would count the scale twice.
    const double barWidth = lobby->bottomBar().width();
    // Into full screen, out again and to a narrower window: each page keeps to the edges.
    for (auto [w, h] : {std::pair{1280, 800}, {800, 640}, {640, 480}, {1024, 768}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        stage.setSize(w, h);
        frame();
        EXPECT_EQ(std::pair(lobby->width(), lobby->height()), std::pair(double(w), double(h)));
        // At 1280 x 800 the bar lies at y 764 and its buttons at y 770, with x 5 for back, 1180
        // for full screen, 1215 for credits and 1250 for sound.
        EXPECT_EQ(at(lobby->bottomBar()), std::pair(0.0, h - 36.0));
        EXPECT_DOUBLE_EQ(lobby->bottomBar().scaleX() * barWidth, w);
        EXPECT_EQ(at(lobby->backButton()), std::pair(5.0, h - 30.0));
        EXPECT_EQ(at(lobby->fullscreenButton()), std::pair(w - 100.0, h - 30.0));
        EXPECT_EQ(at(lobby->creditsButton()), std::pair(w - 65.0, h - 30.0));
        EXPECT_EQ(at(lobby->soundButton()), std::pair(w - 30.0, h - 30.0));
        for (UI* page : {static_cast<UI*>(lobby->_homePage.get()), static_cast<UI*>(lobby->_characterPage.get()),
                         static_cast<UI*>(&lobby->creditsPage())})
            EXPECT_EQ(std::pair(page->width(), page->height()), std::pair(double(w), double(h)));
        EXPECT_EQ(std::pair(lobby->creditsPage().textLabel().width(), lobby->creditsPage().textLabel().height()),
                  std::pair(double(w), double(h)));
    }

    // The home art: s = min(1024 / 800, 768 / 640) = 1.2, S = 1.28.
    MainScreenArt& art = lobby->_homePage->mainScreen();
    // The loop ended at 1024 x 768, and the figures below hold for that size only.
    auto placed = [](const platform::display::DisplayObject& o) { return std::tuple{o.x(), o.y(), o.scaleX()}; };
    EXPECT_EQ(placed(*art.part(MainScreenArt::GAME_NAME)), std::tuple(512.0, 0.0, 1.2));
    EXPECT_EQ(placed(*art.part(MainScreenArt::START)), std::tuple(512.0, 516.0, 1.2));
    // The gaps grow with s: 108 is 90 * 1.2 and 96 is 80 * 1.2, and likewise 168 is 140 * 1.2 and
    // 24 is 20 * 1.2 for the restart button.
    EXPECT_EQ(placed(*art.part(MainScreenArt::CHARACTER)), std::tuple(512.0, 516.0 + 108, 1.2));
    EXPECT_EQ(placed(*art.part(MainScreenArt::QUIT)), std::tuple(512.0, 516.0 + 108 + 96, 1.2));
    EXPECT_EQ(placed(lobby->_homePage->restartButton()), std::tuple(512.0 + 168, 516.0 - 24, 1.2));
    EXPECT_EQ(art.part(MainScreenArt::LANGUAGE)->x(), 1024 - 38);
    // S is the larger of the two ratios, 1024 / 800, where the other art takes the smaller. The
    // comparison is exact, so the scale is written as a product and not as a rounded number.
    EXPECT_EQ(placed(*art.part(MainScreenArt::BACKGROUND)), std::tuple(512.0, 384.0, 1.05 * 1.28));
    EXPECT_FALSE(art.part(MainScreenArt::BACKGROUND)->visible());
}

TEST_F(LobbyScreenUITest, TheFullScreenButtonSwitchesTheWindowBackAndForth) {
    platform::WindowConfig config;
    config.hidden = true;
    platform::Runtime runtime(config);
    stage.attach(runtime);
    auto lobby = openLobby();
    platform::Window& window = runtime.window();
    ASSERT_FALSE(window.fullScreen());
    clickOn(lobby->fullscreenButton());
    EXPECT_TRUE(window.fullScreen());
    clickOn(lobby->fullscreenButton());
    EXPECT_FALSE(window.fullScreen());
    lobby->dispose();
    // The stage belongs to the fixture and outlives the runtime, which is destroyed at the end of
    // this test, so it must let go of it first.
    stage.detach();
}

// Adds a SoundManager to the lobby fixture, so that channels, volumes and starts can be read from
// the mixer.
class LobbyMusicTest : public test::LobbyFixture {
protected:
    static void SetUpTestSuite() {
        LobbyFixture::SetUpTestSuite();
        // The 0 keeps a driver already chosen in the environment. This has to come before SetUp,
        // which expects the mixer to be open.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!Sounds::MAIN_THEME.bound()) Sounds::bind();
    }
    void SetUp() override {
        LobbyFixture::SetUp();
        sounds = std::make_unique<SoundManager>();
        ASSERT_TRUE(platform::AudioMixer::isOpen());
        // The mixer is shared by the tests, so each one starts with no channel playing.
        platform::AudioMixer::haltAll();
        Context::sounds = sounds.get();
    }
    void TearDown() override {
        // The fixture is taken down while Context still points at the manager. The pointer is
        // cleared afterwards, before the member that owns the manager is destroyed.
        LobbyFixture::TearDown();
        platform::AudioMixer::haltAll();
        Context::sounds = nullptr;
    }
    std::unique_ptr<SoundManager> sounds;
};

TEST_F(LobbyMusicTest, TheMusicRisesToFourTenthsAndFadesOutOverThreeSecondsAfterTheDispose) {
    auto lobby = openLobby();
    // Kept apart from the lobby, because the volume and the channel are still read after the lobby
    // is gone.
    auto music = lobby->lobbyMusicChannel();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->channel.isPlaying());
    EXPECT_LT(music->volume(), 0.01);
    run(5000);
    EXPECT_NEAR(music->volume(), 0.2, 0.01);  // halfway along the sine rise
    run(5100);
    EXPECT_NEAR(music->volume(), LobbyScreenUI::MUSIC_VOLUME, 1e-9);

    lobby->dispose();
    app->lobby.reset();
    // The application's reference and the test's own are both dropped, so the fade has to go on
    // without either of them holding the lobby.
    lobby.reset();
    run(1500);
    // Half of the three seconds has passed, so half of 0.4 is left. The next run brings the total
    // to 3100 ms, just past the end.
    EXPECT_NEAR(music->volume(), 0.2, 0.01);
    EXPECT_TRUE(music->channel.isPlaying());
    run(1600);
    EXPECT_FALSE(music->channel.isPlaying());
}

TEST_F(LobbyMusicTest, ADisposeDuringTheRiseFadesFromWhereTheRiseHadGot) {
    auto lobby = openLobby();
    auto music = lobby->lobbyMusicChannel();
    ASSERT_TRUE(music);
    run(2000);
    const double reached = music->volume();
    // The rise takes about ten seconds, so after two of them a sine curve has reached roughly 0.4
    // * (1 - cos(0.2 * pi)) / 2 = 0.038.
    EXPECT_GT(reached, 0.01);
    lobby->dispose();
    run(100);
    EXPECT_LT(music->volume(), reached);  // the rise no longer pulls it up
    run(3000);
    EXPECT_FALSE(music->channel.isPlaying());
}

TEST_F(LobbyMusicTest, WithSoundOffTheMusicPlaysUnderTheSilentMixer) {
    sounds->setEnabled(false);
    auto lobby = openLobby();
    EXPECT_FALSE(lobby->soundButton().selected());
    ASSERT_TRUE(lobby->lobbyMusicChannel());
    run(10100);
    // The channel rises to its full volume as usual; the silence comes from the master volume
    // alone. That is why the click below makes the music heard without starting it again.
    EXPECT_NEAR(lobby->lobbyMusicChannel()->volume(), 0.4, 1e-9);
    EXPECT_EQ(platform::AudioMixer::masterVolume(), 0);
    clickOn(lobby->soundButton());
    EXPECT_EQ(platform::AudioMixer::masterVolume(), 1);
    EXPECT_TRUE(lobby->lobbyMusicChannel()->channel.isPlaying());
}

TEST_F(LobbyMusicTest, TheDrawnButtonsClickAndTheLanguageControlIsSilent) {
    auto lobby = openLobby();
    // Counted by starts: the click is over in 11 ms, sooner than a loaded machine looks.
    auto clickHeard = [&](const char* part) {
        auto before = platform::AudioMixer::timesStarted(*Sounds::BUTTON_CLICK.clip());
        auto r = lobby->_homePage->mainScreen().part(part)->getBounds(&stage);
        click(r.x + r.width / 2, r.y + r.height / 2);
        return platform::AudioMixer::timesStarted(*Sounds::BUTTON_CLICK.clip()) == before + 1;
    };
    EXPECT_FALSE(clickHeard(MainScreenArt::LANGUAGE));
    EXPECT_TRUE(clickHeard(MainScreenArt::START));
    EXPECT_TRUE(clickHeard(MainScreenArt::QUIT));
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_FlushEvent(SDL_QUIT);
    // Comes last because it leaves the home page, where the other controls are.
    EXPECT_TRUE(clickHeard(MainScreenArt::CHARACTER));
}

}  // namespace
}  // namespace tessaly
