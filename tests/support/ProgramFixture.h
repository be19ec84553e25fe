#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "App.h"
#include "Context.h"
#include "Core.h"
#include "Game.h"
#include "GameProcess.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Program.h"
#include "inventories/CharacterInventory.h"
#include "platform/AudioMixer.h"
#include "platform/GpuContext.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"
#include "platform/PngEncoder.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "pre/Preloader.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "ui/game/BottomPanelUI.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/dialogs/PauseDialogUI.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItem.h"
#include "utils/Fonts.h"
#include "utils/console/Console.h"
#include "support/WaitUntil.h"

namespace tessaly::test {

namespace fs = std::filesystem;

// The real program, headless: splash, lobby, a game, save and quit, lobby again, exit.
//
// Its clock moves one frame's time with every frame, so a wait for what the game does on its
// frames is a count of frames that means the same on a loaded machine as on an idle one: the game
// steps once a frame, and its timers and tweens see a sixtieth of a second go by. What runs on a
// thread of its own (a save's store, the resources read) takes the time the machine gives it,
// however few or many frames that is: those waits are bounded by real time (frameUntil).
class ProgramFixture : public ::testing::Test {
protected:
    using Result = ::testing::AssertionResult;

    // Bounds of the waits that recur, in frames. What follows at once from a key, a click or a
    // call: a dialog opening or closing, the intro skipped.
    static constexpr int STEP_FRAMES = 60;
    // The lobby once the resources are read: the loading screen's least frames, then the lobby.
    static constexpr int LOBBY_FRAMES = Preloader::MIN_FRAMES + 60;
    // A game under way from the lobby's start: the planet made or read, the atlases decoded.
    static constexpr int START_FRAMES = 360;
    // The intro's black cover faded, or the player come down on the ground at the spawn point.
    static constexpr int INTRO_FRAMES = 180;

    void SetUp() override {
        store = fs::temp_directory_path() / ("tessaly-e2e-" + std::to_string(getpid()));
        fs::remove_all(store);
        fs::create_directories(store);
        platform::LocalStore::setRoot(store);
        // The shared console outlives every program: each starts with it closed and empty.
        Console::getInstance().close();
        Console::getInstance().clear();
    }
    // Stored records can be put in place first; the program starts here. Headless, a shown
    // window takes the full-screen request as a display without a window manager does.
    void startProgram(bool shown = false) {
        platform::WindowConfig config = Program::defaultConfig();
        config.hidden = !shown;
        startProgram(config);
    }
    void startProgram(const platform::WindowConfig& config) {
        platform::Clock::use(&clock);
        program = std::make_unique<Program>(config);
        resourcesRead();
    }
    // A hidden window of the given size.
    void startSized(int w, int h) {
        platform::WindowConfig config = Program::defaultConfig();
        config.hidden = true;
        config.width = w;
        config.height = h;
        startProgram(config);
    }
    Result reachLobby() { return runUntil([&] { return app() && app()->lobby; }, LOBBY_FRAMES, "the lobby open"); }
    void writeRecord(const std::string& file, const std::string& bytes) {
        std::ofstream(store / file, std::ios::binary) << bytes;
    }
    void TearDown() override {
        program.reset();
        platform::Clock::use(nullptr);
        // A run that switched sound off leaves the shared mixer silent; the next test hears it whole.
        platform::AudioMixer::setMasterVolume(1);
        fs::remove_all(store);
        platform::LocalStore::setRoot({});
        // The language a program loaded names the fonts; the next test starts from the defaults.
        Fonts::ZANTROKE = titleFont;
        Fonts::AVDIRA = bodyFont;
        // Errors a run logs open the shared console; the next test starts without them.
        Console::getInstance().close();
        Console::getInstance().clear();
        // The view's sizes a run published (a wide window's, say) go back to the defaults.
        KazruScreen::resetStatics();
    }

    App* app() const { return static_cast<App*>(Context::app); }
    PlayerEntity& player() const { return *Context::game->player; }
    bool standing() const { return player().onGround && player().velocity.y == 0; }

    // Frames until the condition holds, at most `bound` of them; a failure names the condition
    // and the frames run.
    Result runUntil(const std::function<bool()>& done, int bound, const std::string& what) {
        for (int i = 0; i < bound; ++i) {
            frame();
            if (done()) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "not " << what << " after " << bound << " frames";
    }
    // Frames until the condition holds, for what ends on another thread (a save's records are
    // stored on one, polled once a frame): bounded by real time, not by a count of frames.
    Result frameUntil(const std::function<bool()>& done, const std::string& what) {
        if (waitUntil(done, WAIT_BOUND, [&] {
                frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not " << what << " after " << WAIT_BOUND.count() << " s";
    }
    void frame() {
        worldPicturesDecoded();
        program->runtime().runFrame();
        clock.advance(Core::FRAME_RATE);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The loading screen reads every resource file on a thread of its own, as fast as the disk
    // goes; the program's frames start once it has, so that how many it takes is the program's
    // own. The limit only keeps a reader that hangs from holding the suite.
    void resourcesRead() {
        Preloader* preloader = program->preloader();
        if (!preloader) return;
        if (!waitUntil([&] { return preloader->arrived(); })) ADD_FAILURE() << "the resources were never read";
    }
    // A prepared world's pictures decode on threads of their own, and the game starts on the
    // first frame after they are done: the frames wait for them as for the resource files.
    void worldPicturesDecoded() {
        const World* world = Context::world;
        if (!world || world->readyToInit()) return;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!world->readyToInit() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!world->readyToInit()) ADD_FAILURE() << "the world's pictures were never decoded";
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void clickAt(double x, double y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(x);
        e.motion.y = int(y);
        push(e);
        frames(2);
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(x);
        e.button.y = int(y);
        push(e);
        e.type = SDL_MOUSEBUTTONUP;
        push(e);
        frames(2);
    }
    // A click on the middle of what is shown.
    void clickOn(const platform::display::DisplayObject& o) {
        auto p = o.localToGlobal({o.width() / 2, o.height() / 2});
        clickAt(p.x, p.y);
    }
    // The pointer over a world point; the view is not zoomed.
    void pointAt(double wx, double wy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(wx - Context::screen->x);
        e.motion.y = int(wy - Context::screen->y);
        push(e);
    }
    // A mouse button pressed or released where the pointer is.
    void button(bool down, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = which;
        e.button.x = int(Context::input->mouseX);
        e.button.y = int(Context::input->mouseY);
        push(e);
    }
    void key(SDL_Scancode sc) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        push(e);
        e.type = SDL_KEYUP;
        push(e);
    }
    void hold(SDL_Scancode sc, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        push(e);
    }
    // How far across the creature's middle is from the player's.
    double gap(const CreatureEntity& c) const { return std::abs(c.center.x - player().center.x); }
    // Removes every creature but the player (and `keep`) within `tiles` of him across: what a
    // test shows with one creature is then not taken by another the planet put nearby.
    void sendAwayCreaturesNear(int tiles, const CreatureEntity* keep = nullptr) {
        World& world = *Context::world;
        std::vector<CreatureEntity*> near;
        for (const auto& c : world.creatures)
            if (c && c.get() != &player() && c.get() != keep && gap(*c) < tiles * 32.0) near.push_back(c.get());
        for (CreatureEntity* c : near) world.removeCreature(c);
    }
    // Clicks on the creature, a blow at a time with the pointer following it, until the test
    // holds; with `chase`, the player runs after it between the blows.
    Result strike(const Handle<CreatureEntity>& target, const std::function<bool()>& done, int bound, bool chase = false) {
        SDL_Scancode held = SDL_SCANCODE_UNKNOWN;
        auto walk = [&](SDL_Scancode key) {
            if (key == held) return;
            if (held != SDL_SCANCODE_UNKNOWN) hold(held, false);
            if (key != SDL_SCANCODE_UNKNOWN) hold(key, true);
            held = key;
        };
        Result result = ::testing::AssertionFailure() << "the blows never told";
        for (int i = 0; i < bound; ++i) {
            if (done()) {
                result = ::testing::AssertionSuccess();
                break;
            }
            if (CreatureEntity* c = target.get()) {
                pointAt(c->center.x, c->center.y);
                if (chase) walk(gap(*c) < 24 ? SDL_SCANCODE_UNKNOWN : c->center.x > player().center.x ? SDL_SCANCODE_D : SDL_SCANCODE_A);
            }
            if (i % 24 == 1) button(true);
            if (i % 24 == 13) button(false);
            frame();
        }
        button(false);
        walk(SDL_SCANCODE_UNKNOWN);
        return result;
    }
    // The game has started and its intro is skipped by a key, as a player would: true once the
    // player stands in the world with the interface back, the day's bonus taken when one came.
    // From the program's start to the player standing in play.
    Result playing() {
        startProgram();
        if (auto r = reachLobby(); !r) return r;
        app()->startGame();
        if (auto r = enterGame(); !r) return r;
        if (auto r = runUntil([&] { return standing(); }, INTRO_FRAMES, "standing"); !r) return r;
        levelBesideSpawn();
        return ::testing::AssertionSuccess();
    }
    // The planet's ground beside the landing ship rolls and is grown over with plants and trees;
    // what the tests do there wants a plain patch: soil level with the feet over the twelve
    // columns right of the ship, open above, with the player set down in its middle, clear of
    // the ship on either hand.
    void levelBesideSpawn() {
        World& world = *Context::world;
        PlayerEntity& player = *Context::game->player;
        const int feetRow = int((player.position.y + player.height) / 32);
        const int px = int(player.position.x / 32);
        for (int x = px + 1; x <= px + 12; ++x)
            for (int y = feetRow - 6; y <= feetRow + 4; ++y) {
                Tile& tile = world.tileAt(x, y);
                tile.setBlockId(y < feetRow ? 0 : y == feetRow ? Block::GRASS->id : Block::DIRT->id);
                tile.setBlockData(0);
                tile.setLiquidId(0);
            }
        player.setPosition(player.position.x + PATCH_STEP * 32, player.position.y);
        frames(2);
    }
    static constexpr int PATCH_STEP = 5;
    Result enterGame() {
        if (auto r = runUntil([&] { return app()->gameProcess->gameLoopRuns && Context::game; }, START_FRAMES,
                              "the game under way");
            !r)
            return r;
        frames(2);
        key(SDL_SCANCODE_RETURN);
        if (auto r = runUntil([&] { return !Context::game->cutsceneMode() && Context::game->player->active; },
                              STEP_FRAMES, "the intro skipped");
            !r)
            return r;
        frames(2);
        if (!takeDailyBonus()) return ::testing::AssertionSuccess();
        return frameUntil([&] { return !Context::game->gameLoopPause(); }, "the bonus's save done");
    }
    // Clicks the daily bonus's get button; false when no bonus is open.
    bool takeDailyBonus() {
        auto* bonus = Context::game ? dynamic_cast<DailyBonusDialogUI*>(Context::game->currentDialog()) : nullptr;
        if (!bonus) return false;
        clickOn(bonus->getButton());
        return true;
    }
    // The heads-up display's lobby button saves and leaves for the lobby; clicked once the
    // intro's black cover has gone, as a player sees it.
    Result saveAndQuitToLobby() {
        Game* game = Context::game;
        if (!game) return ::testing::AssertionFailure() << "no game to leave";
        if (auto r = runUntil([&] { return !game->blackScreenShown(); }, INTRO_FRAMES, "the black cover gone"); !r)
            return r;
        auto* hud = game->_gameScreen;
        auto* panel = hud ? dynamic_cast<SurvivalBottomPanelUI*>(hud->bottomPanel()) : nullptr;
        if (!panel || !hud->visible()) return ::testing::AssertionFailure() << "no lobby button shown";
        clickOn(panel->lobbyButton());
        return ::testing::AssertionSuccess();
    }
    // A free spot on the ground within reach of the player, left of it or right of it, where the
    // block item can stand; false when there is none.
    bool freeSpotFor(BlockItem& item, int& x, int& y) const {
        const PlayerEntity& player = *Context::game->player;
        const int feetRow = int((player.position.y + player.height) / 32);
        const int px = int(player.position.x / 32);
        for (int dx : {-3, 2, -4, 3, 4, 5})
            for (int row = feetRow - 3; row <= feetRow + 1; ++row)
                if (item.canPlaceDir(px + dx, row, Direction::LEFT)) {
                    x = px + dx;
                    y = row;
                    return true;
                }
        return false;
    }
    // Places the item from the first hotbar slot on the tile, as the player does; true once it
    // stands there and the hand is free again.
    Result placeFromHotbar(const Item* item, int x, int y, const std::function<bool()>& placed) {
        Context::game->inventory->items[0] = std::make_shared<ItemStack>(item);
        key(SDL_SCANCODE_1);
        frames(3);
        pointAt(x * 32 + 16, y * 32 + 16);
        frames(2);
        button(true);
        auto r = runUntil(placed, 120, "placed");
        button(false);
        if (r) r = runUntil([&] { return !Context::game->player->handBusy; }, STEP_FRAMES, "the hand free again");
        if (!r) return r;
        frames(5);
        return r;
    }
    // A right click on the tile, which uses what stands there.
    void useTile(int x, int y) {
        pointAt(x * 32 + 16, y * 32 + 16);
        frames(2);
        button(true, SDL_BUTTON_RIGHT);
        frames(1);
        button(false, SDL_BUTTON_RIGHT);
    }
    // The world's view with the interface laid over it, as the window of w x h shows them, in
    // the build folder.
    void saveWindowFrame(const std::string& name, int w, int h) {
        std::vector<uint32_t> argb = Context::gpuContext->readBackBuffer();
        ASSERT_GE(argb.size(), size_t(w) * h);
        const platform::Image overlay = program->stage().snapshot()->toImage();
        platform::Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const double a = overlay.rgba[i * 4 + 3] / 255.0;
            for (int c = 0; c < 3; ++c) {
                const double world = double((argb[i] >> (16 - 8 * c)) & 0xFF);
                image.rgba[i * 4 + c] = uint8_t(std::lround(overlay.rgba[i * 4 + c] * a + world * (1 - a)));
            }
            image.rgba[i * 4 + 3] = 255;
        }
        auto png = platform::encodePng(image);
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    void saveStage(const std::string& name) {
        auto image = program->stage().snapshot()->toImage();
        auto png = platform::encodePng(image);
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    // The view the game drew, without the interface over it, as a PNG; false when the back buffer
    // is not the view's size.
    bool saveFrame(const std::string& name) {
        std::vector<uint32_t> argb = Context::gpuContext->readBackBuffer();
        const int w = KazruScreen::WIDTH, h = KazruScreen::HEIGHT;
        if (argb.size() < size_t(w) * h) return false;
        platform::Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            image.rgba[i * 4] = uint8_t(argb[i] >> 16);
            image.rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
            image.rgba[i * 4 + 2] = uint8_t(argb[i]);
            image.rgba[i * 4 + 3] = 255;
        }
        auto png = platform::encodePng(image);
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        return true;
    }
    bool consoleHas(const std::string& text) const {
        for (const auto& e : Console::getInstance().entries())
            for (const auto& line : e.lines)
                if (line.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path store;
    // Made before the program and gone after it, which reads it to its end.
    platform::ManualClock clock{10'000};
    std::unique_ptr<Program> program;
    const std::string titleFont = Fonts::ZANTROKE;
    const std::string bodyFont = Fonts::AVDIRA;
};

}  // namespace tessaly::test
