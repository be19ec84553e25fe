#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/Resources.h"
#include "platform/Timer.h"
#include "platform/display/TextField.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "records/Damage.h"
#include "main/PlanetDecoder.h"
#include "support/DefaultPlanet.h"
#include "worlds/World.h"
#include "worlds/Item.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "utils/zlib/ZlibEncoder.h"
#include "support/ProgramFixture.h"
#include "platform/LocalStore.h"
#include "ui/general/ConfirmDialogUI.h"
#include "ui/general/ErrorDialogUI.h"
#include "ui/lobby/LobbyArt.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string deflated(const std::string& raw) {
    auto out = ZlibEncoder().encode(std::vector<uint8_t>(raw.begin(), raw.end()));
    return {out.begin(), out.end()};
}

// Bad records and bad resource files as a hostile disk or a careless player leaves them: what
// the player sees, and what stays on disk.
class AppRecordsTest : public test::ProgramFixture {
protected:
    void TearDown() override {
        ProgramFixture::TearDown();
        if (!assetCopy.empty()) {
            // The catalogues read pixels and samples at first use from the folder they were
            // bound to: bind them to the real one before the copy goes.
            platform::Resources::setRoot(realAssets);
            Images::bind();
            Sounds::bind();
            fs::remove_all(assetCopy);
        }
    }

    // Every text on the stage, the error screens and the dialogs included.
    bool stageShows(const std::string& text) const {
        std::function<bool(const platform::display::DisplayObject*)> search = [&](const auto* o) {
            if (auto* field = dynamic_cast<const platform::display::TextField*>(o))
                if (field->text().find(text) != std::string::npos) return true;
            if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(o))
                for (int i = 0; i < c->numChildren(); ++i)
                    if (search(c->getChildAt(i))) return true;
            return false;
        };
        return search(&program->stage());
    }
    template <typename T>
    T* onApp() const {
        for (int i = 0; i < app()->numChildren(); ++i)
            if (auto* found = dynamic_cast<T*>(app()->getChildAt(i))) return found;
        return nullptr;
    }
    // The resource folder as built, but with `file` holding `bytes`; the rest are links.
    void damageResource(const std::string& file, const std::string& bytes) {
        if (realAssets.empty()) realAssets = platform::Resources::root();
        assetCopy = store.string() + "-assets";
        for (const auto& e : fs::recursive_directory_iterator(realAssets)) {
            fs::path to = assetCopy / fs::relative(e.path(), realAssets);
            if (e.is_directory())
                fs::create_directories(to);
            else if (e.path() != realAssets / file)
                fs::create_symlink(e.path(), to);
        }
        std::ofstream(assetCopy / file, std::ios::binary) << bytes;
        platform::Resources::setRoot(assetCopy);
    }
    void startSurvival() {
        app()->startGame();
        ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    }

    fs::path realAssets, assetCopy;
};

TEST_F(AppRecordsTest, BadStoredRecordsNeverStopTheStartAndAreKeptAside) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        bool toldThePlayer;
        std::function<void(const fs::path&)> check;
    } cases[] = {
        {"settings cannot be written: a folder in its place",
         [](const fs::path& s) { fs::create_directories(s / "settings.json" / "x"); }, false,
         [&](const fs::path& s) {
             EXPECT_TRUE(app()->soundEnabled());
             EXPECT_TRUE(consoleHas("'settings' could not be written"));
             fs::remove_all(s / "settings.json");
             app()->setSoundEnabled(false);  // the next write goes through
             EXPECT_EQ(slurp(s / "settings.json"), R"({"sound":false})");
         }},
        {"the game's folder is a plain file",
         [](const fs::path& s) {
             fs::remove_all(s);
             std::ofstream(s) << "not a folder";
         },
         false,
         [](const fs::path& s) { EXPECT_EQ(slurp(s), "not a folder"); }},
        {"200,000 nested arrays as the language record",
         [](const fs::path& s) { std::ofstream(s / "test.json") << std::string(200000, '['); }, true,
         [](const fs::path& s) {
             EXPECT_EQ(slurp(s / "test.json.corrupt"), std::string(200000, '['));
             EXPECT_FALSE(fs::exists(s / "test.json"));
         }},
        {"truncated player record",
         [](const fs::path& s) { std::ofstream(s / "player.json") << R"({"gender":false,"hair":)"; }, true,
         [&](const fs::path& s) {
             app()->loadPlayerData(nullptr);
             EXPECT_EQ((*Context::cachedPlayerData)["hair"], 1) << "the default look";
             EXPECT_EQ(slurp(s / "player.json.corrupt"), R"({"gender":false,"hair":)");
         }},
        // The language record is only ever written by the player's choice, so nothing of it is
        // lost: it is read past without a word.
        {"a language record of the wrong type",
         [](const fs::path& s) { std::ofstream(s / "test.json") << R"({"_choosedLanguage": 5})"; }, false,
         [](const fs::path&) { EXPECT_EQ(Fonts::ZANTROKE, "zantroke"); }},
        // Well-formed numbers past a double's range: the reader cannot hold them, so the file is
        // none of ours.
        {"a sound switch past a double's range",
         [](const fs::path& s) { std::ofstream(s / "settings.json") << R"({"sound": 1e999})"; }, true,
         [&](const fs::path& s) {
             EXPECT_TRUE(Context::sounds->enabled());
             EXPECT_EQ(slurp(s / "settings.json.corrupt"), R"({"sound": 1e999})");
         }},
        {"a language record past a double's range",
         [](const fs::path& s) { std::ofstream(s / "test.json") << R"({"_choosedLanguage": -1e999})"; }, true,
         [](const fs::path& s) { EXPECT_EQ(slurp(s / "test.json.corrupt"), R"({"_choosedLanguage": -1e999})"); }},
        // The sound switch is written at every start: the original goes aside first, and is told.
        {"a sound switch that is no switch",
         [](const fs::path& s) { std::ofstream(s / "settings.json") << R"({"sound": "no"})"; }, true,
         [&](const fs::path& s) {
             EXPECT_TRUE(Context::sounds->enabled());
             EXPECT_EQ(slurp(s / "settings.json.corrupt"), R"({"sound": "no"})");
             EXPECT_EQ(slurp(s / "settings.json"), R"({"sound":true})");
             EXPECT_TRUE(stageShows(Text::getValue("repair_changed", Text::getValue("repair_what_sound"), "\"no\"",
                                                   Text::getValue("repair_on"))));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        fs::remove_all(store);
        fs::create_directories(store);
        c.prepare(store);
        Console::getInstance().clear();  // lines of earlier runs must not count
        startProgram();
        ASSERT_TRUE(reachLobby());
        c.check(store);
        frames(2);
        EXPECT_EQ(app()->errorDialogOpen(), c.toldThePlayer);
        EXPECT_EQ(stageShows(".corrupt"), c.toldThePlayer);
        EXPECT_FALSE(consoleHas("Uncaught error"));
    }
}

// The dialog says why in the player's words, with the console shut, and never the reader's own
// words ("End of file was encountered.", the library's, an object's type number).
TEST_F(AppRecordsTest, BadStoredWorldsAreRefusedKeptAsideAndTheNextStartPlays) {
    std::string full = deflated("whole world");
    // The default planet with one object of a kind no object has, in front of its others.
    std::string planet;
    for (uint8_t b : test::defaultPlanetFile()) planet.push_back(char(b));
    const size_t objects = World::HEADER_BYTES + World::CELLS_BYTES;
    std::string unknownObject = planet.substr(0, objects) + std::string("\0\0\0\1\0\x28\0\1\0\1", 10) +
                                planet.substr(objects + 4);
    const std::tuple<const char*, std::string, const char*> worlds[] = {
        {"not a zlib stream", "definitely not a zlib stream", damage::NOT_THE_GAMES},
        {"cut short", full.substr(0, full.size() / 2), damage::ENDS_EARLY},
        // Inflates well, but is no world file: the world's reader refuses it.
        {"not a world", full, damage::ENDS_EARLY},
        {"an object of an unknown kind", deflated(unknownObject), damage::UNKNOWN_OBJECT},
        // A few hundred kilobytes that would inflate to more than any world can be.
        {"inflates beyond any world", deflated(std::string(PlanetDecoder::MAX_WORLD_FILE + 1, '\0')),
         damage::INFLATES_TOO_LARGE},
    };
    // The world is inflated a piece a frame: the largest takes at most that many frames to be refused.
    constexpr int DECODE_FRAMES = int(PlanetDecoder::MAX_WORLD_FILE / PlanetDecoder::DECODER_BUFFER_SIZE) + START_FRAMES;
    for (const auto& [what, bytes, reason] : worlds) {
        SCOPED_TRACE(what);
        program.reset();
        fs::remove_all(store);
        fs::create_directories(store);
        writeRecord("world.bin", bytes);
        startProgram();
        ASSERT_TRUE(reachLobby());
        app()->startGame();
        ASSERT_TRUE(runUntil([&] { return app()->lobby && app()->errorDialogOpen(); }, DECODE_FRAMES, "told in the lobby")) << "stuck on the caption";
        EXPECT_FALSE(app()->gameProcess->gameLoopRuns);
        EXPECT_TRUE(stageShows("world.bin.corrupt"));
        EXPECT_TRUE(stageShows(Text::getValue(reason))) << "the reason is not in the dialog";
        for (const char* raw : {"End of file", "inflate", "TileEntity", "type 40", "The world file is damaged"})
            EXPECT_FALSE(stageShows(raw)) << raw;
        EXPECT_FALSE(Console::getInstance().enabled()) << "the console opened over the dialog";
        frames(5);
        saveStage("e2e_world_kept_aside.png");
        EXPECT_EQ(slurp(store / "world.bin.corrupt"), bytes);
        EXPECT_FALSE(fs::exists(store / "world.bin"));
        startSurvival();  // the default planet
    }
}

TEST_F(AppRecordsTest, FailedSaveSaysSoKeepsThePreviousSaveAndOffersRetryOrLeave) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    // A player already counted today, so no daily bonus saves over the record first.
    const double hoursNow = double(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count()) /
                            3'600'000;
    writeRecord("player.json", R"({ "level": 1, "another_data": { "reward_day_counter": 1, "reward_last_enterance_hours": )" +
                                   std::to_string(hoursNow) + " } }");
    const std::string previous = slurp(store / "player.json");
    for (const char* choice : {"play on", "leave unsaved", "retry"}) {
        SCOPED_TRACE(choice);
        if (!app()->gameProcess->gameLoopRuns) {
            app()->startGame();
            ASSERT_TRUE(enterGame());
        }
        // A folder where the world record goes: the save cannot be completed.
        fs::remove_all(store / "world.bin");
        fs::create_directories(store / "world.bin" / "x");
        ASSERT_TRUE(saveAndQuitToLobby());
        ASSERT_TRUE(frameUntil([&] { return onApp<ConfirmDialogUI>() != nullptr; }, "asked")) << "the failure was silent";
        auto* dialog = onApp<ConfirmDialogUI>();
        EXPECT_EQ(dialog->confirmButton().text(), Text::getValue("ui_btn_retry"));
        EXPECT_EQ(dialog->cancelButton().text(), Text::getValue("ui_btn_leave_unsaved"));
        EXPECT_NE(dialog->messageLabel().text().find("world.bin"), std::string::npos) << dialog->messageLabel().text();
        const std::string kept = Text::getValue("error_save_failed", "");
        EXPECT_NE(dialog->messageLabel().text().find(kept.substr(kept.find('\n'))), std::string::npos);
        EXPECT_EQ(slurp(store / "player.json"), previous) << "the previous save is kept whole";
        EXPECT_TRUE(app()->gameProcess->gameLoopRuns);
        frames(5);
        saveStage("e2e_save_failed.png");

        if (std::string(choice) == "retry") fs::remove_all(store / "world.bin");
        clickOn(std::string(choice) == "play on" ? dialog->closeButton()
                : std::string(choice) == "retry" ? dialog->confirmButton()
                                                 : dialog->cancelButton());
        frames(3);
        EXPECT_EQ(onApp<ConfirmDialogUI>(), nullptr);
        if (std::string(choice) == "play on") {
            EXPECT_TRUE(app()->gameProcess->gameLoopRuns);
            fs::remove_all(store / "world.bin");
            ASSERT_TRUE(saveAndQuitToLobby());  // and the player can try again
            ASSERT_TRUE(frameUntil([&] { return app()->lobby != nullptr; }, "back in the lobby"));
            writeRecord("player.json", previous);
            continue;
        }
        ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
        if (std::string(choice) == "retry")
            EXPECT_NE(slurp(store / "player.json"), previous);
        else
            EXPECT_EQ(slurp(store / "player.json"), previous);
    }
}

TEST_F(AppRecordsTest, AFailedFirstSaveDoesNotSpeakOfAPreviousOne) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    // Folders where both records go; the first save of a new player is the daily bonus's.
    fs::create_directories(store / "player.json" / "x");
    fs::create_directories(store / "world.bin" / "x");
    app()->startGame();
    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(frameUntil([&] { return onApp<ConfirmDialogUI>() != nullptr; }, "asked"));
    const std::string shown = onApp<ConfirmDialogUI>()->messageLabel().text();
    const std::string none = Text::getValue("error_save_failed_none_kept", "");
    EXPECT_NE(shown.find(none.substr(none.find('\n'))), std::string::npos) << shown;
    EXPECT_FALSE(fs::is_regular_file(store / "player.json"));
}

TEST_F(AppRecordsTest, ADamagedOrOversizedPlayerRecordIsToldBeforePlayGoesOn) {
    const std::pair<const char*, std::string> records[] = {
        {"damaged", R"({"gender":false,"hair":)"},
        {"oversized", "{\"a\":[" + std::string(platform::LocalStoreRecord::MAX_OBJECT_BYTES, '1') + "]}"},
        {"past_a_double", R"({"gender":false,"another_data":{"health":1e999}})"},
    };
    for (const auto& [what, bytes] : records) {
        SCOPED_TRACE(what);
        program.reset();
        fs::remove_all(store);
        fs::create_directories(store);
        writeRecord("player.json", bytes);
        startProgram();
        ASSERT_TRUE(reachLobby());
        EXPECT_FALSE(app()->errorDialogOpen());
        app()->startGame();
        ASSERT_TRUE(runUntil([&] { return app()->errorDialogOpen(); }, START_FRAMES, "told")) << "not told";
        EXPECT_FALSE(app()->gameProcess->gameLoopRuns) << "play went on before the player was told";
        EXPECT_TRUE(stageShows("player.json.corrupt"));
        if (std::string(what) == "oversized") {
            EXPECT_TRUE(stageShows(" MB"));
        }
        frames(3);
        saveStage(std::string("e2e_player_record_") + what + ".png");
        EXPECT_EQ(slurp(store / "player.json.corrupt"), bytes);
        auto* dialog = onApp<ErrorDialogUI>();
        ASSERT_NE(dialog, nullptr);
        clickOn(dialog->closeButton());
        ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way")) << "the game never began";
        EXPECT_FALSE(app()->errorDialogOpen());
    }
}

// A player record that parses but holds what play cannot use loads repaired: its original goes
// aside, the repaired record takes its place at once, and the player hears once what changed.
TEST_F(AppRecordsTest, APlayerRecordWithWrongValuesIsRepairedKeptAsideAndToldOnce) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    const std::string original = R"({"gender": true, "hair": 1, "head": 1, "hair_color": 0, "level": 2147483647,
        "another_data": {"health": "full", "items": [[)" + std::to_string(Item::WOOD->id) + R"(, 0, 2147483647]],
        "reward_day_counter": 1, "reward_last_enterance_hours": "yesterday"}})";
    writeRecord("player.json", original);
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->errorDialogOpen(); }, START_FRAMES, "the repairs told")) << "repaired without a word";
    EXPECT_FALSE(app()->gameProcess->gameLoopRuns) << "play went on before the player was told";
    const auto changed = [](const char* what, const std::string& was, const std::string& now) {
        return Text::getValue("repair_changed", Text::getValue(what), was, now);
    };
    EXPECT_TRUE(stageShows("player.json.corrupt"));
    EXPECT_TRUE(stageShows(changed("repair_what_level", "2147483647", "1")));
    EXPECT_TRUE(stageShows(changed("repair_what_health", "\"full\"", "100")));
    EXPECT_TRUE(stageShows(Text::getValue("repair_what_stack", Item::WOOD->name) + ": 2147483647"));
    EXPECT_FALSE(Console::getInstance().enabled());
    frames(3);
    saveStage("e2e_player_record_repaired.png");
    EXPECT_EQ(slurp(store / "player.json.corrupt"), original);
    const auto repaired = nlohmann::json::parse(slurp(store / "player.json"));
    EXPECT_EQ(repaired["level"], 1);
    EXPECT_EQ(repaired["another_data"]["health"], 100);
    EXPECT_EQ(repaired["another_data"]["items"][0][2], 50);

    auto* dialog = onApp<ErrorDialogUI>();
    ASSERT_NE(dialog, nullptr);
    clickOn(dialog->closeButton());
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns && Context::game; }, START_FRAMES, "the game under way"));
    frames(2);
    key(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(runUntil([&] { return !Context::game->cutsceneMode() && Context::game->player->active; }, STEP_FRAMES, "the intro skipped"));
    frames(2);
    EXPECT_EQ(dynamic_cast<DailyBonusDialogUI*>(Context::game->currentDialog()), nullptr)
        << "the day's bonus of a record that lost its last visit";

    // Told once: the repaired record loads as it is.
    app()->quitGame();
    ASSERT_TRUE(runUntil([&] { return app()->lobby != nullptr; }, LOBBY_FRAMES, "the lobby open"));
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    EXPECT_FALSE(app()->errorDialogOpen());
    EXPECT_FALSE(fs::exists(store / "player.json.corrupt.1"));
}

// A stored world that reads only with values changed is treated as a player record is: it loads
// repaired, its original goes aside, the repaired world takes its place, and the player is told.
TEST_F(AppRecordsTest, AStoredWorldWithWrongValuesIsRepairedKeptAsideAndToldOnce) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    // What an edited save holds: a chest's stack and a spawner's timer no play could make.
    auto chest = std::make_unique<TreasureChestTileEntity>();
    chest->items[0] = std::make_shared<ItemStack>(Item::GOLD_BAR, 0, 2147483647);
    Context::world->addTileEntity(5, 5, std::move(chest));
    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    const std::string original = slurp(store / "world.bin");
    ASSERT_FALSE(original.empty());

    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->errorDialogOpen(); }, START_FRAMES, "the repairs told")) << "repaired without a word";
    EXPECT_FALSE(app()->gameProcess->gameLoopRuns) << "play went on before the player was told";
    EXPECT_TRUE(stageShows("world.bin.corrupt"));
    EXPECT_TRUE(stageShows(Text::getValue("repair_what_stack", Item::GOLD_BAR->name) + ": 2147483647"));
    EXPECT_FALSE(Console::getInstance().enabled());
    frames(3);
    saveStage("e2e_world_repaired.png");
    EXPECT_EQ(slurp(store / "world.bin.corrupt"), original);
    const std::string repaired = slurp(store / "world.bin");
    EXPECT_FALSE(repaired.empty());
    EXPECT_NE(repaired, original);

    auto* dialog = onApp<ErrorDialogUI>();
    ASSERT_NE(dialog, nullptr);
    clickOn(dialog->closeButton());
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns && Context::game; }, START_FRAMES, "the game under way"));
    auto* loaded = static_cast<TreasureChestTileEntity*>(Context::world->getTileEntity(5, 5, TreasureChestTileEntity::TYPE));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->items[0], nullptr);
    EXPECT_EQ(loaded->items[0]->count, Item::GOLD_BAR->maxStackSize);

    // Told once: the repaired world loads as it is.
    app()->quitGame();
    ASSERT_TRUE(runUntil([&] { return app()->lobby != nullptr; }, LOBBY_FRAMES, "the lobby open"));
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    EXPECT_FALSE(app()->errorDialogOpen());
    EXPECT_FALSE(fs::exists(store / "world.bin.corrupt.1"));
}

TEST_F(AppRecordsTest, ASettingTheDiskRefusesIsSaidAndStillHolds) {
    fs::create_directories(store / "settings.json" / "x");
    startProgram();
    ASSERT_TRUE(reachLobby());
    EXPECT_FALSE(app()->errorDialogOpen()) << "the player asked for nothing yet";
    app()->setSoundEnabled(false);
    frames(2);
    EXPECT_TRUE(app()->errorDialogOpen());
    const std::string told = Text::getValue("error_setting_not_stored", "");
    EXPECT_TRUE(stageShows(told.substr(told.find('\n') + 1)));
    EXPECT_FALSE(app()->soundEnabled());
}

TEST_F(AppRecordsTest, BadResourceFilesAreNamedOnScreenAndOnStderr) {
    struct Case {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"lang/en.json", R"({"ui_btn_ok": )"},
        {"images/ACHIEVEMENT_FRAME_CLASS.png", "\x89PNG but no more"},
        {"sounds/ALCHEMICAL_TABLE_0_CLASS.wav", "RIFF"},
        {"atlases/TILES.xml", "<TextureAtlas><SubTexture"},
        {"atlases/TILES.png", "not a picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        program.reset();
        if (!assetCopy.empty()) fs::remove_all(assetCopy);
        damageResource(c.file, c.bytes);
        testing::internal::CaptureStderr();
        startProgram();
        runUntil([&] { return stageShows(c.file); }, LOBBY_FRAMES, "the file named");
        frames(2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(stageShows(c.file)) << "the file is not named on screen";
        EXPECT_NE(err.find(c.file), std::string::npos) << err;
        EXPECT_FALSE(stageShows("drawing context"));
        EXPECT_FALSE(app() && app()->lobby);
    }
}

TEST_F(AppRecordsTest, ABrokenLanguageTableFallsBackToEnglishAndIsNotStored) {
    // The lobby art reads a language's table once per process, when it first draws one of its
    // frames: draw them all while the tables are whole, so the broken one cannot stay in that
    // cache for the tests that follow; and with the game's own faces, as the lobby draws them, or
    // the first test of the process would leave them drawn in a fallback face.
    ASSERT_TRUE(General::registerFonts());
    for (size_t f = 0; f < Languages::COUNT; ++f) LobbyArt::startButton()[f];
    damageResource("lang/ru.json", "{");
    writeRecord("test.json", R"({"_choosedLanguage": "fr"})");
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->changeLanguage("ru", true);
    frames(2);
    EXPECT_EQ(app()->_choosedLanguage, "en");
    EXPECT_EQ(Text::getValue("ui_btn_ok"), "OK");
    EXPECT_TRUE(app()->errorDialogOpen());
    EXPECT_TRUE(stageShows("lang/ru.json"));
    EXPECT_EQ(slurp(store / "test.json"), R"({"_choosedLanguage": "fr"})") << "a table that failed is not stored";
    app()->changeLanguage("es", true);
    EXPECT_NE(slurp(store / "test.json").find("es"), std::string::npos);

    // A stored choice whose table is broken starts in English and says so.
    writeRecord("test.json", R"({"_choosedLanguage": "ru"})");
    program.reset();
    startProgram();
    ASSERT_TRUE(reachLobby());
    frames(2);
    EXPECT_EQ(app()->_choosedLanguage, "en");
    EXPECT_EQ(Fonts::ZANTROKE, "zantroke");
    EXPECT_TRUE(stageShows("lang/ru.json"));
}

TEST_F(AppRecordsTest, ASecondCopyIsRefusedWithAClearMessage) {
    platform::LocalStoreLock::Result result;
    std::string reason;
    auto other = platform::LocalStoreLock::acquire(store, result, reason);
    ASSERT_EQ(result, platform::LocalStoreLock::LOCKED);
    testing::internal::CaptureStderr();
    startProgram();
    frames(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(program->preloader(), nullptr);
    EXPECT_EQ(app(), nullptr);
    EXPECT_TRUE(stageShows("already running"));
    EXPECT_NE(err.find("already running"), std::string::npos) << err;
}

TEST_F(AppRecordsTest, UncaughtErrorsAlsoGoToStderr) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    testing::internal::CaptureStderr();
    platform::Timers::shared().setTimeout(0, [] { throw std::runtime_error("a fault nobody caught"); });
    frames(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Uncaught error: a fault nobody caught"), std::string::npos) << err;
    EXPECT_TRUE(consoleHas("Uncaught error: a fault nobody caught"));
}

}  // namespace
}  // namespace tessaly
