#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/PngEncoder.h"
#include "ui/general/StarBackgroundUI.h"
#include "ui/lobby/LobbyTestSupport.h"

namespace tessaly {
namespace {

// The lobby's three pages over the star background, drawn as the player sees them and kept as
// pictures beside the build.
class LobbySceneTest : public test::LobbyFixture {
protected:
    std::shared_ptr<StarBackgroundUI> background;
    std::shared_ptr<LobbyScreenUI> lobby;

    void SetUp() override {
        LobbyFixture::SetUp();
        background = UI::create<StarBackgroundUI>(app.get());
    }

    void keep(const std::string& name) {
        frame();
        auto png = platform::encodePng(stage.snapshot()->toImage());
        auto path = std::filesystem::path(TESSALY_ASSET_DIR).parent_path() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        EXPECT_TRUE(std::filesystem::exists(path));
        // Nothing is left transparent: the backdrop covers every corner.
        for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 639}, {799, 639}, {400, 320}})
            EXPECT_EQ(stage.pixel(x, y) >> 24, 0xFFu) << name << " at " << x << ", " << y;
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
    lobby->dispose();

    Context::gameWasLoaded = true;  // the lobby after a game: the new-planet button shows
    useLanguage("ru");
    lobby = openLobby();
    hover(lobby->_homePage->restartButton());
    run(600);
    keep("lobby-home-ru.png");
    lobby->dispose();

    useLanguage("ti");
    lobby = openLobby();
    hover(lobby->soundButton());
    run(600);
    keep("lobby-home-ti.png");
    lobby->dispose();

    useLanguage("zh");
    lobby = openLobby();
    keep("lobby-home-zh.png");
}

TEST_F(LobbySceneTest, CharacterPageWithEquipmentAndProgress) {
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

    clickOn(page.femaleButton());
    clickOn(*page.customizeList().listItems()[4]);
    hover(page.showHelmetButton());
    run(600);
    keep("lobby-character-female.png");
}

TEST_F(LobbySceneTest, CreditsPage) {
    lobby = openLobby();
    clickOn(lobby->creditsButton());
    keep("lobby-credits.png");
    EXPECT_NE(lobby->creditsPage().textLabel().text().find("WenQuanYi Micro Hei"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
