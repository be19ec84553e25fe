#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Languages.h"
#include "platform/PngEncoder.h"
#include "ui/SceneChecks.h"
#include "ui/general/StarBackgroundUI.h"
#include "ui/lobby/LobbyTestSupport.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The lobby's three pages over the star background, drawn as the player sees them and kept as
// pictures beside the build. Each picture is checked for what it must show.
class LobbySceneTest : public test::LobbyFixture {
protected:
    std::shared_ptr<StarBackgroundUI> background;
    std::shared_ptr<LobbyScreenUI> lobby;

    void SetUp() override {
        LobbyFixture::SetUp();
        background = UI::create<StarBackgroundUI>(app.get());
    }

    // Saves the picture; the backdrop covers it, and the bar with its visible buttons lies on it
    // in the buttons' own colours.
    void keep(const std::string& name) {
        SCOPED_TRACE(name);
        frame();
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, name)));
        for (int y = 0; y < 640; y += 20)
            for (int x = 0; x < 800; x += 20) ASSERT_EQ(stage.pixel(x, y) >> 24, 0xFFu) << "a hole at " << x << ", " << y;
        scene::expectOnStage(stage, lobby->bottomBar(), "the bar");
        for (ButtonUI* b : {&lobby->backButton(), &lobby->fullscreenButton(), &lobby->creditsButton(),
                            static_cast<ButtonUI*>(&lobby->soundButton())})
            if (b->visible()) expectShowsItsFrame(*b);
    }
    void expectShowsItsFrame(const ButtonUI& b) { scene::expectShowsItsFrame(stage, b); }
    // Every part of the home art lies on the stage; the parts the pointer is not on show the
    // frame of the language, whose caption differs from every other language's.
    void expectHomeArtIn(const std::string& code, const platform::display::DisplayObject* hovered = nullptr) {
        SCOPED_TRACE(code);
        MainScreenArt& art = lobby->_homePage->mainScreen();
        const size_t language = Languages::indexOf(code);
        struct Part {
            const char* name;
            const LobbyArt::Frames& frames;
        } parts[] = {{MainScreenArt::START, LobbyArt::startButton()},
                     {MainScreenArt::CHARACTER, LobbyArt::characterButton()},
                     {MainScreenArt::QUIT, LobbyArt::quitButton()},
                     {MainScreenArt::LANGUAGE, LobbyArt::languageButton()}};
        scene::expectOnStage(stage, *art.part(MainScreenArt::GAME_NAME), "the title");
        const auto& title = LobbyArt::title();
        auto* name = art.part(MainScreenArt::GAME_NAME);
        EXPECT_GT(scene::shownShare(stage, *title.bitmap, {0, 0, double(title.bitmap->width()), double(title.bitmap->height())},
                                    name->x() - title.anchorX, name->y() - title.anchorY),
                  0.9);
        for (const Part& p : parts) {
            SCOPED_TRACE(p.name);
            ArtPart& part = *art.part(p.name);
            scene::expectOnStage(stage, part, p.name);
            EXPECT_EQ(part.currentFrame(), int(language) + 1);
            if (&part == hovered) continue;
            auto share = [&](size_t f) {
                const auto& pic = p.frames[f];
                return scene::shownShare(stage, *pic.bitmap, {0, 0, double(pic.bitmap->width()), double(pic.bitmap->height())},
                                         part.x() - pic.anchorX, part.y() - pic.anchorY);
            };
            // A tooltip may cover a corner of a part.
            EXPECT_GT(share(language), 0.9);
            for (size_t f = 0; f < Languages::COUNT; ++f)
                if (f != language) {
                    EXPECT_LT(share(f), share(language) - 0.01) << "the frame of " << Languages::ALL[f].code;
                }
        }
    }
    void hover(const platform::display::DisplayObject& o) {
        auto r = o.getBounds(&stage);
        move(r.x + r.width / 2, r.y + r.height / 2);
        frame();
    }
};

TEST_F(LobbySceneTest, HomePagesInEnglishRussianThaiAndChinese) {
    lobby = openLobby();
    hover(*lobby->_homePage->mainScreen().part(MainScreenArt::START));
    keep("lobby-home-en.png");
    expectHomeArtIn("en", lobby->_homePage->mainScreen().part(MainScreenArt::START));
    EXPECT_FALSE(lobby->_homePage->restartButton().visible());
    lobby->dispose();

    Context::gameWasLoaded = true;  // the lobby after a game: the new-planet button shows
    useLanguage("ru");
    lobby = openLobby();
    hover(lobby->_homePage->restartButton());
    run(600);
    keep("lobby-home-ru.png");
    expectHomeArtIn("ru");
    expectShowsItsFrame(lobby->_homePage->restartButton());
    EXPECT_EQ(lobby->_homePage->restartButton().currentFrame(), ButtonUI::OVER_FRAME);
    // The hovered button's tooltip, in Russian.
    EXPECT_EQ(scene::expectTextsShown(stage, *lobby), 1);
    lobby->dispose();

    useLanguage("ti");
    lobby = openLobby();
    hover(lobby->soundButton());
    run(600);
    keep("lobby-home-ti.png");
    expectHomeArtIn("ti");
    EXPECT_EQ(lobby->soundButton().currentFrame(), ToggleButtonUI::SELECTED_OVER_FRAME);
    EXPECT_EQ(scene::expectTextsShown(stage, *lobby), 1);
    lobby->dispose();

    useLanguage("zh");
    lobby = openLobby();
    keep("lobby-home-zh.png");
    expectHomeArtIn("zh");
}

// The page's texts are drawn, its buttons in their own colours, the character on its podium,
// and nothing reaches past the stage.
void expectCharacterPageIn(const platform::display::Stage& stage, CharacterPageUI& page,
                           const std::function<void(const ButtonUI&)>& expectShowsItsFrame) {
    // The achievement caption and one title and progress line for each of the five rows.
    EXPECT_GE(scene::expectTextsShown(stage, page), 6);
    for (const ButtonUI* b : {static_cast<const ButtonUI*>(&page.maleButton()), static_cast<const ButtonUI*>(&page.femaleButton()),
                              static_cast<const ButtonUI*>(&page.showHelmetButton())})
        expectShowsItsFrame(*b);
    for (int tab = 0; tab < 3; ++tab)
        if (page.customizeTab(tab).visible()) expectShowsItsFrame(page.customizeTab(tab));
    scene::expectOnStage(stage, page.podium(), "the podium");
    scene::expectOnStage(stage, page.characterViewer(), "the character");
    scene::expectOnStage(stage, page.achievList(), "the achievements");
    // The character is drawn: a good part of the viewer's box is covered by something opaque
    // that is not the night sky behind it.
    auto box = page.characterViewer().getBounds(&stage);
    int drawn = 0;
    for (int y = int(box.y); y < int(box.bottom()); y += 2)
        for (int x = int(box.x); x < int(box.right()); x += 2)
            if (uint32_t p = stage.pixel(x, y); ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 200) ++drawn;
    EXPECT_GT(drawn, 400);
}

TEST_F(LobbySceneTest, CharacterPageWithEquipmentAndProgress) {
    auto expectCharacterPage = [&](CharacterPageUI& page) {
        expectCharacterPageIn(stage, page, [&](const ButtonUI& b) { expectShowsItsFrame(b); });
    };
    app->storedPlayerData = nlohmann::json{
        {"gender", true}, {"hair", 2}, {"head", 0}, {"hair_color", 3},
        {"another_data",
         {{"armors", {{1074, 200, 1}, {1079, 200, 1}, {1084, 200, 1}}},
          {"social_armors", {nullptr, nullptr, nullptr}},
          {"achievs",
           {{"hero", {{"open", true}, {"value", 512}}},
            {"auror", {{"open", false}, {"value", 4}}},
            {"traveler", {{"open", true}, {"value", 1}}},
            {"digger", {{"open", false}, {"value", 1875}}},
            {"alchemist", {{"open", false}, {"value", 12}}}}}}}};
    lobby = openLobby();
    clickOn(*lobby->_homePage->mainScreen().part(MainScreenArt::CHARACTER));
    CharacterPageUI& page = *lobby->_characterPage;
    clickOn(page.showHelmetButton());
    clickOn(page.customizeTab(CharacterPageUI::HAIR_CUSTOMIZE));
    hover(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE));
    keep("lobby-character.png");
    expectCharacterPage(page);
    EXPECT_EQ(page.showHelmetButton().currentFrame(), ToggleButtonUI::SELECTED_FRAME);
    EXPECT_EQ(page.customizeTab(CharacterPageUI::HAIR_CUSTOMIZE).currentFrame(), TabButtonUI::SELECTED_FRAME);
    EXPECT_EQ(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE).currentFrame(), TabButtonUI::OVER_FRAME);

    clickOn(page.femaleButton());
    clickOn(*page.customizeList().listItems()[4]);
    hover(page.showHelmetButton());
    run(600);
    keep("lobby-character-female.png");
    expectCharacterPage(page);
    EXPECT_EQ(page.femaleButton().currentFrame(), ToggleButtonUI::SELECTED_FRAME);
}

TEST_F(LobbySceneTest, CreditsPage) {
    lobby = openLobby();
    clickOn(lobby->creditsButton());
    keep("lobby-credits.png");
    EXPECT_NE(lobby->creditsPage().textLabel().text().find("WenQuanYi Micro Hei"), std::string::npos);
    EXPECT_EQ(scene::expectTextsShown(stage, lobby->creditsPage(), 200), 1);
    // Centred: below the moon and the planet, the columns that hold text (more white pixels than
    // any star gives) reach as far left of the middle as right of it.
    int first = -1, last = -1;
    for (int x = 0; x < 800; ++x)
        if (scene::pixelsNear(stage, {double(x), 240, 1, 240}, 0xFFFFFF) >= 12) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(first + last, 800, 12) << first << " to " << last;
}

}  // namespace
}  // namespace tessaly
