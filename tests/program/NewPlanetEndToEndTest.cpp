#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Game.h"
#include "Text.h"
#include "platform/display/TextField.h"
#include "support/ProgramFixture.h"
#include "ui/general/ConfirmDialogUI.h"
#include "ui/lobby/HomePageUI.h"
#include "ui/lobby/LobbyScreenUI.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class NewPlanetEndToEndTest : public test::ProgramFixture {
protected:
    // The first text on the stage that holds `part`, or "".
    std::string stageText(const std::string& part) const {
        std::string found;
        std::function<bool(const platform::display::DisplayObject*)> search = [&](const auto* o) {
            if (!o->visible()) return false;
            if (auto* field = dynamic_cast<const platform::display::TextField*>(o))
                if (field->text().find(part) != std::string::npos) {
                    found = field->text();
                    return true;
                }
            if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(o))
                for (int i = 0; i < c->numChildren(); ++i)
                    if (search(c->getChildAt(i))) return true;
            return false;
        };
        search(&program->stage());
        return found;
    }
    template <typename T>
    T* onApp() const {
        for (int i = 0; i < app()->numChildren(); ++i)
            if (auto* found = dynamic_cast<T*>(app()->getChildAt(i))) return found;
        return nullptr;
    }
    std::string storedWorld() const {
        std::ifstream in(store / "world.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The cells as the world file keeps them (flowing liquid is spread again from the sources).
    std::vector<int32_t> cells() const {
        std::vector<int32_t> words;
        for (const Tile& t : Context::world->tiles) words.push_back(World::packStoredCell(t));
        return words;
    }
};

TEST_F(NewPlanetEndToEndTest, TheLobbysNewPlanetMakesAPlanetThePlayerLandsOnAndPlayLoadsItAgain) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    const std::string former = storedWorld();
    ASSERT_FALSE(former.empty());

    auto& restart = app()->lobby->_homePage->restartButton();
    ASSERT_TRUE(restart.visible()) << "a lobby after a loaded game offers a new planet";
    clickOn(restart);
    ASSERT_TRUE(runUntil([&] { return onApp<ConfirmDialogUI>() != nullptr; }, STEP_FRAMES, "asked to confirm"));
    clickOn(onApp<ConfirmDialogUI>()->confirmButton());
    EXPECT_EQ(app()->lobby, nullptr);
    EXPECT_FALSE(stageText(Text::getValue("ui_background_generate_planet")).empty());

    // The caption counts the pass calls while the program keeps drawing.
    std::vector<std::string> counts;
    ASSERT_TRUE(runUntil(
        [&] {
            if (std::string shown = stageText(" / "); !shown.empty() && (counts.empty() || counts.back() != shown)) {
                counts.push_back(shown);
                if (counts.size() == 2) saveStage("e2e_new_planet_caption.png");
            }
            return app()->gameProcess->gameLoopRuns;
        },
        START_FRAMES, "the game under way"));
    // The confirming click's own frames ran the first calls.
    ASSERT_GE(counts.size(), 3u);
    for (size_t i = 0; i < counts.size(); ++i) {
        // Every caption counts towards the one total of the queue's calls.
        EXPECT_EQ(counts[i].substr(counts[i].find(" / ")), counts[0].substr(counts[0].find(" / "))) << counts[i];
        // It rises, but for a restart (about one attempt in three meets a spent site search),
        // which counts again from the first calls.
        if (i && std::stoi(counts[i]) <= std::stoi(counts[i - 1])) {
            EXPECT_LE(std::stoi(counts[i]), 3) << counts[i];
        }
    }
    EXPECT_EQ(storedWorld(), former) << "nothing is stored over the former planet until a save";

    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(runUntil([&] { return standing(); }, INTRO_FRAMES, "standing"));
    World& world = *Context::world;
    EXPECT_EQ(world.spawnPlayerX, 300);
    EXPECT_EQ(world.tileAt(299, world.spawnPlayerY).blockId(), Block::SPACE_SHIP->id) << "beside the ship";
    const int feet = int((player().position.y + player().height) / 32);
    EXPECT_EQ(feet, world.spawnPlayerY + 2) << "on the generated ground";
    EXPECT_NEAR(player().position.x / 32, 300, 2);
    ASSERT_TRUE(runUntil([&] { return !Context::game->blackScreenShown(); }, INTRO_FRAMES, "the black cover gone"));
    frames(30);
    saveWindowFrame("e2e_new_planet_start.png", 800, 640);

    const auto generated = cells();
    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    EXPECT_NE(storedWorld(), former);
    app()->startGame();
    ASSERT_TRUE(enterGame());
    // The frames of play before the save may grow a plant or two; nothing more may differ.
    const auto loaded = cells();
    ASSERT_EQ(loaded.size(), generated.size());
    size_t differing = 0;
    for (size_t i = 0; i < loaded.size(); ++i) differing += loaded[i] != generated[i];
    EXPECT_LT(differing, 50u) << "Play loads the planet that was made";
}

// Every frame from the press to the hand-over is drawn with the caption and its count, the last
// with the count complete, in the first game of a process as in a later one.
TEST_F(NewPlanetEndToEndTest, EveryFrameUpToTheHandOverShowsTheCaptionAndItsCount) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    const std::string caption = Text::getValue("ui_background_generate_planet");
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game ? "a later game" : "the first game of the process");
        if (game) {
            app()->quitGame();
            ASSERT_TRUE(runUntil([&] { return app()->lobby != nullptr; }, LOBBY_FRAMES, "the lobby open"));
        }
        app()->startNewGame();
        std::string last;
        int drawn = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                if (app()->gameProcess->gameLoopRuns) return true;
                ++drawn;
                EXPECT_FALSE(stageText(caption).empty()) << "frame " << drawn << " after " << last;
                const std::string count = stageText(" / ");
                EXPECT_FALSE(count.empty()) << "frame " << drawn << " after " << last;
                if (count.empty()) return false;
                last = count;
                const size_t of = count.find(" / ");
                if (game == 0 && of != std::string::npos && count.substr(0, of) == count.substr(of + 3))
                    saveStage("e2e_new_planet_count_complete.png");
                return false;
            },
            START_FRAMES, "the game under way"));
        ASSERT_NE(last.find(" / "), std::string::npos);
        const std::string total = last.substr(last.find(" / ") + 3);
        EXPECT_EQ(last, total + " / " + total) << "the last pass's count is never drawn";
    }
}

}  // namespace
}  // namespace tessaly
