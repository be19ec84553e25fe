/*
 * Drives a real survival game on an empty planet and checks its timing, dialogs, rewards, saves
 * and player life. The fixture builds runtime, process, world and game in that order and takes
 * them down from the game backwards. Time moves in hand-made steps of 16 ms, so limits are tested
 * as step counts, while timers and tweens run on a separate frame clock that the steps leave
 * alone. Input is sent through the runtime's events, and the game loop reads the key edges in the
 * next step. Dialogs are closed by clicks dispatched to their own buttons.
 */
#include "games/SurvivalGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

#include "Camera.h"
#include "Controller.h"
#include "Context.h"
#include "GameProcess.h"
#include "Hotkeys.h"
#include "Input.h"
#include "KazruScreen.h"
#include "PlanetType.h"
#include "Text.h"
#include "WorldPreview.h"
#include "assets/Sounds.h"
#include "inventories/WarehouseInventory.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Runtime.h"
#include "platform/Timer.h"
#include "platform/display/Tween.h"
#include "sounds/SoundChannelWrapper.h"
#include "sounds/SoundManager.h"
#include "support/PassQueue.h"
#include "ui/game/dialogs/BookShadowsDialogUI.h"
#include "ui/game/dialogs/BookTravelerDialogUI.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"
#include "ui/game/dialogs/ShopExchangeDialogUI.h"
#include "ui/game/dialogs/PauseDialogUI.h"
#include "ui/game/dialogs/RewardDialogUI.h"
#include "ui/game/dialogs/SmallGameDialogs.h"
#include "ui/game/dialogs/TrapDialogUI.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"
#include "ui/game/CompletePanelUI.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/TutorialQuestPanelUI.h"
#include "ui/game/WarehouseInfoPanelUI.h"
#include "lighting/LightManager.h"
#include "Statistics.h"
#include "quests/QuestManager.h"
#include "rewards/RewardsList.h"
#include "ui/game/CreatureHintUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "support/Catalogues.h"
#include "worlds/FlyShip.h"
#include "worlds/Item.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

// A survival game whose autosave requests are counted, and whose dialog road tests can drive.
class ProbeGame : public SurvivalGame {
public:
    using SurvivalGame::SurvivalGame;
    // Counts requests, including those that start no save.
    int autosaveRequests = 0;
    bool autosaveStarts = true;
    bool requestAutosave() override {
        ++autosaveRequests;
        // Marks the autosave as running, and nothing here ends it. The test has to call
        // saveEnded(false), which lets it play a slow save of any length.
        if (autosaveStarts) saveStarted(false);
        return autosaveStarts;
    }
    void setBookTravelerArrow(std::shared_ptr<UI> arrow) { _bookTravelerArrow = std::move(arrow); }
    bool bookTravelerArrowShown() const { return _bookTravelerArrow != nullptr; }
    // A dialog of the road, told apart by the kind of trap it edits.
    void openTrapDialog(TrapTileEntity& trap, std::function<void()> followUp = nullptr) {
        // The dialog keeps a pointer to the trap, so the trap must outlive it. The follow-up is
        // handed to openDialog and runs when this dialog closes.
        openDialog(
            [&trap](auto* parent) {
                auto dialog = UI::create<TrapDialogUI>(parent);
                dialog->showTrap(&trap);
                return std::static_pointer_cast<DialogUI>(dialog);
            },
            std::move(followUp));
    }
};

// The running game on a created, empty planet, its steps driven by hand with the frame clock
// stopped, so every count of steps is exact.
class SurvivalGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
    void SetUp() override {
        // Set before anything that might read the time is built, and removed last in TearDown,
        // because the clock is a member of the fixture.
        platform::Clock::use(&clock);
        KazruScreen::resetStatics();
        Text::init(R"({"warehouse_has_new_item": "New!", "ui_lbl_level_up": "Level up", "achiev_levelup": "Level {0}"})");
        platform::WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<platform::Runtime>(config);
        // The worker made by this factory returns at once, so no background work runs beside the
        // test.
        process = std::make_unique<GameProcess>(nullptr, *runtime, [] { return [](platform::WorkerScope&) {}; });
        bool ready = false;
        process->initCompletedSignal.addOnce(this, [&ready] { ready = true; });
        process->init();
        // Init finishes through a signal while frames run. The limit of 100 frames turns a start
        // that never completes into a failure instead of a hang.
        for (int i = 0; i < 100 && !ready; ++i) runtime->runFrame();
        ASSERT_TRUE(ready);
        process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
        // An empty planet: these tests place what they need themselves.
        test::PassQueue::install(*Context::world);
        bool created = false;
        process->createNewWorld(std::nullopt, [&created] { created = true; });
        for (int i = 0; i < 5 && !created; ++i) runtime->runFrame();
        ASSERT_TRUE(created);
        world = Context::world;
        // The tile where the player is put back after death; the resurrection test expects it in
        // pixels.
        world->spawnPlayerX = 10;
        world->spawnPlayerY = 14;
        game = std::make_unique<ProbeGame>(GameType::SURVIVAL, *process);
        game->init();
        // The clock answers in milliseconds: 100 * 3,600,000 is hour 100, the same hour as the
        // last visit set below, so the day counts as already visited.
        game->statistics->clock = [] { return 100.0 * 3'600'000; };
        game->statistics->rewardLastEnteranceHours = 100;
        Context::provideGame(game.get());
        input = Context::input;
    }
    void TearDown() override {
        // The game goes first because it was built on the process, and the process holds a
        // reference to the runtime. Swapping these resets would leave destructors working with
        // freed objects.
        game.reset();
        Context::provideGame(nullptr);
        process.reset();
        runtime.reset();
        platform::Clock::use(nullptr);
    }
    // One fixed step as the loop runs it: the release edges are seen by this step only.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            game->preUpdate(16);
            game->update(16);
            game->postUpdate(16);
            // Clears the edges after all three phases have run. Without it, one key release would
            // be seen again by each later step and a toggle would flip back.
            input->release();
        }
    }
    void release(int code) {
        // Press and release go out together. Listeners on the events react at once, but keys read
        // by the game loop have no effect until the next step().
        platform::KeyNotice down{code, 0, true};
        runtime->events().keys.dispatch(down);
        platform::KeyNotice up{code, 0, false};
        runtime->events().keys.dispatch(up);
    }
    // Started and the intro skipped by a key: the player is in the world. Unless the day is new,
    // today's visit was counted already and no daily bonus opens.
    void play(bool newDay = false) {
        // Not a number stands for a visit never made, so the bonus dialog of the first day opens.
        if (newDay) game->statistics->rewardLastEnteranceHours = std::nan("");
        game->run();
        release(Key::ENTER);
        step();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_FALSE(game->cutsceneMode());
    }
    GameScreenUI& hud() const { return *game->_gameScreen; }
    // The close cross of the dialog on top.
    void closeDialog() {
        // Works for trap dialogs alone; tests with other kinds of dialog click the button of that
        // dialog themselves.
        auto* dialog = dynamic_cast<TrapDialogUI*>(game->currentDialog());
        ASSERT_NE(dialog, nullptr);
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        dialog->closeButton().dispatchEvent(click);
    }
    // Whether the dialog on top shows the duration row, as for a fire trap only.
    bool topDialogShowsDuration() const {
        auto* d = dynamic_cast<TrapDialogUI*>(game->currentDialog());
        return d && d->row(TrapDialogUI::DURATION_ROW).visible();
    }

    // Stands still unless a test advances it, so timers do not fire by themselves however many
    // steps run.
    platform::ManualClock clock{1000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<ProbeGame> game;
    World* world = nullptr;
    Input* input = nullptr;
};

TEST_F(SurvivalGameTest, PositionalSoundIsHeardAtThePlayerUntilTheGameGoes) {
    // The sound manager holds the address of a field inside the player, so it must be cleared when
    // the game frees that player.
    EXPECT_EQ(Context::sounds->hearer, &game->player->center);
    game.reset();
    EXPECT_EQ(Context::sounds->hearer, nullptr) << "nobody hears through a player that is gone";
}

TEST_F(SurvivalGameTest, ADeadPlayerComesBackAfterFiveSecondsAtTheSpawnPointWithHalfItsFullHealth) {
    play();
    PlayerEntity& player = *game->player;
    // Half of the full health is rounded down: 125 / 2 gives 62, not 62.5. The even value alone
    // would not show that.
    for (auto [full, back] : {std::pair{150, 75}, std::pair{125, 62}}) {
        SCOPED_TRACE(full);
        player.setMaxHealth(full);
        player.health = full;
        // Far above either full health, so one hit kills.
        player.trapDamage(100000);
        step();
        EXPECT_FALSE(world->hasCreature(&player));
        EXPECT_FALSE(hud().visible()) << "the interface hides while dead";
        step(SurvivalGame::TIME_PLAYER_RESURRECT / 16);  // 4,992 ms
        EXPECT_FALSE(world->hasCreature(&player)) << "back too early";
        // The 313th step brings the count to 5,008 ms, the first multiple of 16 past 5,000.
        step();
        ASSERT_TRUE(world->hasCreature(&player));
        EXPECT_TRUE(player.alive);
        EXPECT_EQ(player.health, back);
        // Spawn column 10 times 32 pixels a tile, so 320.
        EXPECT_EQ(player.position.x, 10 * 32);
        EXPECT_TRUE(hud().visible());
    }
}

// The game owns its player, and what reads the player goes before it: bagpipes still playing
// when the game goes are stopped by its controller while the player is there, and the world
// lists no freed player afterwards.
TEST_F(SurvivalGameTest, AGameThatGoesWhileTheBagpipesPlayStopsThemWithItsPlayerStillThere) {
    CharacterEntity::guitarIsPlaying = false;  // the process's own flag
    play();
    game->inventory->items[0] = std::make_shared<ItemStack>(Item::BAGPIPES, 0, 1);
    // Set directly and never let go, so the bagpipes are still in use when the game is destroyed.
    input->mouseDown = true;
    step();
    ASSERT_EQ(game->controller->action(), Controller::BAGPIPES_ACTION);
    // The hands shake while the tune plays, and only then: whether it can start depends on
    // what the process has loaded.
    auto probe = Context::sounds->playMusic(Sounds::BAGPIPES);
    // The probe plays the same tune to learn whether sound can start here. If it cannot, the flag
    // has to stay false, and the test holds in both settings.
    EXPECT_EQ(CharacterEntity::guitarIsPlaying, probe != nullptr);
    if (probe) probe->channel.stop();
    // Used after the reset purely as an address to look up; the player behind it is freed by then
    // and must not be dereferenced.
    const CreatureEntity* lent = game->player;
    game.reset();
    EXPECT_FALSE(CharacterEntity::guitarIsPlaying);
    // Lent to the world, the player left it before it was freed.
    EXPECT_FALSE(world->hasCreature(lent));
    EXPECT_EQ(world->player, nullptr);
}

TEST_F(SurvivalGameTest, WhileDeadTheInventoryAndInterfaceKeysDoNothingButEscapeStillPauses) {
    play();
    game->player->trapDamage(100000);
    step();
    ASSERT_FALSE(game->player->alive);
    release(Hotkeys::INVENTORY);
    release(Hotkeys::INTERFACE);
    step();
    // Both keys were released before the one step, so neither a window nor the interface may have
    // come back from it.
    EXPECT_EQ(game->openDialogs(), 0);
    EXPECT_FALSE(hud().visible());
    release(Hotkeys::PAUSE1);
    step();
    EXPECT_NE(dynamic_cast<PauseDialogUI*>(game->currentDialog()), nullptr);
    EXPECT_TRUE(game->gameLoopPause());
}

TEST_F(SurvivalGameTest, TheInterfaceKeyTogglesTheInterfaceAndTheInventoryKeyOpensTheCraftingWindow) {
    play();
    release(Hotkeys::INTERFACE);
    step();
    EXPECT_FALSE(hud().visible());
    release(Hotkeys::INTERFACE);
    step();
    EXPECT_TRUE(hud().visible());
    release(Hotkeys::INVENTORY);
    step();
    EXPECT_NE(dynamic_cast<PlayerDialogUI*>(game->currentDialog()), nullptr);
    EXPECT_TRUE(game->gameLoopPause());
}

TEST_F(SurvivalGameTest, TheIntroRunsTwoSecondsFifteenOfFlightAndFiveOfFadeThenSpawnsThePlayer) {
    game->run();
    WorldPreview* intro = game->worldPreview();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(std::pair(Context::screen->x, Context::screen->y), std::pair(6624, 1120));
    // The cast holds because SetUp prepares the planet as EARTH. The two ships take turns: the
    // small one is active in the intro, the other one after it.
    auto* earth = static_cast<EarthWorld*>(world);
    EXPECT_FALSE(earth->flyShip->active);
    EXPECT_TRUE(earth->smallFlyShip->active);
    EXPECT_FALSE(world->gameTimeEnabled);
    EXPECT_FALSE(world->spawnMobsEnabled);
    EXPECT_FALSE(game->player->active);
    EXPECT_DOUBLE_EQ(Context::sounds->effectsVolume, 0);
    // 124 steps are 1,984 ms, just short of the two seconds; the next step makes exactly 2,000 and
    // starts the flight.
    step(124);
    EXPECT_EQ(intro->state(), WorldPreview::State::WAITING);
    EXPECT_DOUBLE_EQ(game->blackScreenAlpha(), 1);
    step();
    EXPECT_EQ(intro->state(), WorldPreview::State::FLYING);
    const int startX = Context::screen->x;
    // 15,000 / 16 is 937.5, so the flight needs 938 steps. The screen moves by MOVE_SPEED in each,
    // which the distance check below counts.
    step(938);
    EXPECT_EQ(intro->state(), WorldPreview::State::FADING);
    EXPECT_DOUBLE_EQ(game->blackScreenAlpha(), 0);
    EXPECT_EQ(Context::screen->x - startX, 938 * WorldPreview::MOVE_SPEED);
    // 312 steps give 4,992 ms of the 5,000 ms fade, so the cutscene is still on and one more step
    // ends it.
    step(312);
    EXPECT_TRUE(game->cutsceneMode());
    step();
    EXPECT_FALSE(game->cutsceneMode());
    // The fade has just reached full black; clearing it again is left to a tween, which steps do
    // not advance.
    EXPECT_DOUBLE_EQ(game->blackScreenAlpha(), 1);
    EXPECT_TRUE(world->hasCreature(game->player));
    EXPECT_TRUE(earth->flyShip->active);
    EXPECT_FALSE(earth->smallFlyShip->active);
    EXPECT_FALSE(Context::camera->free);
    EXPECT_TRUE(world->gameTimeEnabled && world->spawnMobsEnabled);
}

TEST_F(SurvivalGameTest, AnyReleaseSkipsTheIntroInEachStateAndTheBlackScreenFadesFromWhereItStood) {
    struct Case {
        int steps;
        double alpha;
    };
    // Waiting (black), flying (clear), fading (part way to black).
    for (Case c : {Case{10, 1.0}, Case{125 + 100, 0.0}, Case{125 + 938 + 157, 157 * 16 / 5000.0}}) {
        SCOPED_TRACE(c.steps);
        // A skipped intro cannot be rewound, so each case gets a fresh game. The first round
        // discards the one gtest has just set up.
        TearDown();
        SetUp();
        game->run();
        step(c.steps);
        release(Key::ESCAPE);
        step();
        EXPECT_FALSE(game->cutsceneMode());
        EXPECT_FALSE(Context::camera->free) << "the camera follows the player from the same step";
        EXPECT_TRUE(world->hasCreature(game->player));
        // In the last case 157 fading steps are 2,512 ms, and 2,512 / 5,000 leaves the screen at
        // 0.5024. A jump to full black or clear would fail here.
        EXPECT_NEAR(game->blackScreenAlpha(), c.alpha, 1e-9);
        EXPECT_EQ(game->openDialogs(), 0) << "the release that skipped reached the keys";
        // The fade starts 1 ms later and runs on the frame clock, whatever the game's step does.
        clock.advance(2);
        // The clock has moved 2 ms, past the 1 ms delay, so this poll starts the fade. Advancing
        // the tweens before it would move nothing.
        platform::Timers::shared().poll();
        platform::display::Tweens::shared().advance(Game::BLACK_SCREEN_FADE_SECONDS * 1000 + 1);
        EXPECT_FALSE(game->blackScreenShown());
        // The effects were silent during the intro and rise by their own tween, so it also has to
        // be run to its end.
        platform::display::Tweens::shared().advance(Game::EFFECTS_VOLUME_RISE_SECONDS * 1000);
        EXPECT_DOUBLE_EQ(Context::sounds->effectsVolume, 1);
    }
}

TEST_F(SurvivalGameTest, ALeftOrRightButtonReleaseSkipsTheIntroToo) {
    game->run();
    step(5);
    // The press is sent before the release, as a real click would arrive. Five steps are 80 ms, so
    // the intro is still in its black wait.
    platform::PointerNotice down{platform::PointerKind::LEFT_DOWN, 100, 100};
    runtime->events().pointer.dispatch(down);
    platform::PointerNotice up{platform::PointerKind::LEFT_UP, 100, 100};
    runtime->events().pointer.dispatch(up);
    step();
    EXPECT_FALSE(game->cutsceneMode());
}

TEST_F(SurvivalGameTest, TheCreepyEffectDimsOverItsFadeHoldsAndComesBack) {
    play();
    game->runCreepyEffect(2.5, 4.5);
    LightManager& light = *Context::lighting;
    SoundManager& sound = *Context::sounds;
    // The rise after the intro runs on tweens that this test never advances, so full volume is set
    // by hand to give the dimming a known start.
    sound.effectsVolume = 1;
    int steps = 0;
    while (light.fireLigthnessFactor > 0.1 && steps < 1000) {
        step();
        ++steps;
    }
    // 2.5 s is 2,500 / 16 = 156.25 steps, rounded up to 157. The limit of 1,000 in the loop stops
    // a fade that never arrives from hanging the test.
    EXPECT_EQ(steps, 157);
    EXPECT_DOUBLE_EQ(light.fireLigthnessFactor, 0.1);
    EXPECT_DOUBLE_EQ(sound.effectsVolume, 0.1);
    game->runCreepyEffect(1, 1);  // a second voice while it runs starts nothing
    // 4.5 s is 281.25 steps, so the hold lasts 282 and the return begins on the step after. Had
    // the second call restarted the effect with its shorter times, these counts would differ.
    step(282);
    EXPECT_DOUBLE_EQ(light.fireLigthnessFactor, 0.1) << "still held";
    steps = 0;
    while (light.fireLigthnessFactor < 1 && steps < 1000) {
        step();
        ++steps;
    }
    EXPECT_EQ(steps, 157);
    EXPECT_DOUBLE_EQ(light.fireLigthnessFactor, 1);
    EXPECT_DOUBLE_EQ(sound.effectsVolume, 1);
}

TEST_F(SurvivalGameTest, ACreepyVoiceDuringTheIntroDimsNothingUntilTheIntroEnds) {
    game->run();
    game->runCreepyEffect(2.5, 4.5);
    // 800 ms into the intro's black wait, the request is kept but the light has not moved.
    step(50);
    EXPECT_DOUBLE_EQ(Context::lighting->fireLigthnessFactor, 1);
    release(Key::SPACE);
    step(2);
    EXPECT_LT(Context::lighting->fireLigthnessFactor, 1);
}

TEST_F(SurvivalGameTest, TheWarehouseButtonShowsAtOnceAndTheNoticeFiveSecondsAfterTheLastArrival) {
    play();
    game->warehouseInventory->add(std::make_shared<ItemStack>(Item::COAL, 0, 1));
    step();
    EXPECT_TRUE(hud().warehouseInfoShown());
    // 187 steps, or 2,992 ms, so the first notice is still waiting when the second item arrives.
    step(3000 / 16);
    game->warehouseInventory->add(std::make_shared<ItemStack>(Item::COAL, 0, 1));
    // 312 steps are 4,992 ms since the second arrival but 8,000 ms since the first, so an empty
    // label proves that the wait was restarted. The step after it reaches 5,008 ms.
    step(5000 / 16);
    ASSERT_NE(hud().warehouseInfoPanel(), nullptr);
    EXPECT_EQ(hud().warehouseInfoPanel()->textLabel().text(), "") << "a second arrival restarts the 5,000 ms";
    step();
    EXPECT_EQ(hud().warehouseInfoPanel()->textLabel().text(), "New!");
}

TEST_F(SurvivalGameTest, TheAutosaveWaitsForAFirstSaveAndAsksOncePerPeriodEvenWhileAnotherSaveRuns) {
    play();
    // The division rounds down, so one step is added to be sure that this many steps pass the full
    // period.
    const int period = Game::AUTOSAVE_TIME / 16 + 1;
    step(period);
    EXPECT_EQ(game->autosaveRequests, 0) << "a player who never saved";
    game->statistics->savedPlanet = true;
    game->saveStarted(true);  // a manual save runs meanwhile
    // Longer than a whole period, yet the running manual save holds back the request.
    step(period + 100);
    EXPECT_EQ(game->autosaveRequests, 0);
    game->saveEnded(true);
    EXPECT_FALSE(game->gameLoopPause());
    // Two steps short of a period counted from saveEnded. Had the time under the manual save
    // counted, the request would have come already.
    step(period - 2);
    EXPECT_EQ(game->autosaveRequests, 0) << "the count starts again from the end of that save";
    step(2);
    EXPECT_EQ(game->autosaveRequests, 1);
    step(200);  // the autosave is slow: still one request
    EXPECT_EQ(game->autosaveRequests, 1);
    // Ending the save sets both timers back to their full values, so the next autosave is a whole
    // period away.
    game->saveEnded(false);
    EXPECT_EQ(game->autosaveTimer(), Game::AUTOSAVE_TIME);
    EXPECT_EQ(game->savingCooldownTimer(), Game::SAVING_COOLDOWN);
}

TEST_F(SurvivalGameTest, TheLastDialogToCloseEndsThePauseAndASaveEndingUnderADialogDoesNot) {
    play();
    // A follow-up that opens the next dialog keeps the pause for it.
    SpikesTrapTileEntity first;
    // Both traps are locals that outlive their dialogs, since the test closes the second one
    // before it returns.
    FireTrapTileEntity second;
    // The follow-up opens the second dialog while the first is closing. If the pause ended before
    // the follow-up ran, the game would move on under the new dialog.
    game->openTrapDialog(first, [&] { game->openTrapDialog(second); });
    ASSERT_TRUE(game->gameLoopPause());
    EXPECT_FALSE(topDialogShowsDuration());
    closeDialog();
    ASSERT_NE(game->currentDialog(), nullptr);
    EXPECT_TRUE(topDialogShowsDuration()) << "the follow-up's dialog is on top";
    EXPECT_TRUE(game->gameLoopPause());
    // An autosave that ends under the dialog leaves it paused.
    game->saveStarted(false);
    // The end of a save must look at the open dialogs before lifting the pause; one is still open
    // here.
    game->saveEnded(false);
    EXPECT_TRUE(game->gameLoopPause());
    closeDialog();
    EXPECT_EQ(game->currentDialog(), nullptr);
    EXPECT_EQ(game->openDialogs(), 0);
    EXPECT_FALSE(game->gameLoopPause());
}

TEST_F(SurvivalGameTest, TheExchangeAndBothBooksPauseWhileOpenAndTheTravellersBookTakesTheTutorialArrowAway) {
    play();
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    game->showShopExchange();
    auto* exchange = dynamic_cast<ShopExchangeDialogUI*>(game->currentDialog());
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(game->gameLoopPause());
    // The click closes the dialog within this call, so the raw pointer must not be used after it.
    exchange->closeButton().dispatchEvent(click);
    EXPECT_EQ(game->currentDialog(), nullptr);
    EXPECT_FALSE(game->gameLoopPause());

    game->showBookShadows();
    auto* shadows = dynamic_cast<BookShadowsDialogUI*>(game->currentDialog());
    ASSERT_NE(shadows, nullptr);
    EXPECT_TRUE(game->gameLoopPause());
    shadows->closeButton().dispatchEvent(click);
    EXPECT_FALSE(game->gameLoopPause());

    // The test keeps its own share of the arrow, so it can still ask whether it was disposed once
    // the game has let go of it.
    auto arrow = UI::create<UI>(nullptr);
    game->setBookTravelerArrow(arrow);
    game->showBookTraveler();
    auto* traveler = dynamic_cast<BookTravelerDialogUI*>(game->currentDialog());
    ASSERT_NE(traveler, nullptr);
    // Opening the book leaves the arrow in place; closing it takes the arrow away.
    EXPECT_TRUE(game->bookTravelerArrowShown());
    traveler->closeButton().dispatchEvent(click);
    EXPECT_FALSE(game->bookTravelerArrowShown());
    EXPECT_TRUE(arrow->disposed());
    EXPECT_FALSE(game->gameLoopPause());
    EXPECT_EQ(game->openDialogs(), 0);
}

TEST_F(SurvivalGameTest, TheScreenshotOpensWithTheNextFrameTheGameDraws) {
    play();
    game->showScreenshot();
    EXPECT_EQ(game->currentDialog(), nullptr) << "nothing opens before a frame is drawn";
    EXPECT_FALSE(game->gameLoopPause());
    // The call above only leaves a request. The picture is taken from a drawn frame, and step()
    // draws none, so the frame is run here.
    process->onFrame();
    auto* shot = dynamic_cast<ScreenshotDialogUI*>(game->currentDialog());
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(shot->picture().bitmapData());
    EXPECT_EQ(shot->picture().bitmapData()->width(), ScreenshotDialogUI::PICTURE_WIDTH);
    EXPECT_TRUE(game->gameLoopPause());
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    shot->closeButton().dispatchEvent(click);
    EXPECT_EQ(game->currentDialog(), nullptr);
    EXPECT_FALSE(game->gameLoopPause());
}

TEST_F(SurvivalGameTest, RewardsShowNewestFirstOneDialogPerPressAndTheButtonHidesAfterTheLast) {
    play();
    game->addReward("quest_shop", "Queen of the Nest");
    game->addReward("quest_kill_shadows", "Master of Shadows");
    game->addReward("no_such_reward", "Nothing");
    EXPECT_TRUE(hud().rewardsShown());
    // Two of the three ids have a row. The unknown one is dropped without disturbing the others.
    EXPECT_EQ(game->rewardsList->rewardCount(), 2) << "an id without a row queues nothing";
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    for (const char* title : {"Master of Shadows", "Queen of the Nest"}) {
        // Each call takes one reward from the newest end, so the second one added is shown first.
        game->showRewardPublication();
        auto* dialog = dynamic_cast<RewardDialogUI*>(game->currentDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->messageLabel().text(), Text::getValue("ui_lbl_reward_message", title));
        EXPECT_FALSE(dialog->slots().empty());
        // Given and off the list while its dialog still shows, so a save now cannot give it twice.
        EXPECT_TRUE(hud().rewardsShown());
        dialog->closeButton().dispatchEvent(click);
    }
    // The button outlives the list: it stayed visible under the last dialog, when nothing was
    // queued, and goes as that dialog closes.
    EXPECT_FALSE(hud().rewardsShown());
    EXPECT_EQ(game->rewardsList->rewardCount(), 0);
    EXPECT_TRUE(game->warehouseInventory->contains(Item::FLAMETHROWER));
    EXPECT_TRUE(game->warehouseInventory->contains(Item::SHOP_EXCHANGE));
}

TEST_F(SurvivalGameTest, ALevelAboveOneShowsItsBannerAndATaskWaitsForThePlayersBubbleToEnd) {
    // A player who has done every quest: the west edge, where the player stands, raises none.
    game->quests->load({{"quests", {{"all_quests_completed", true}}}});
    play();
    game->player->levelUpSignal.dispatch(2);
    ASSERT_NE(hud().completePanel(), nullptr);
    EXPECT_EQ(hud().completePanel()->queued(), 1u);
    EXPECT_EQ(hud().completePanel()->headerLabel().text(), "Level up");
    // The template "Level {0}" from SetUp filled with 2.
    EXPECT_EQ(hud().completePanel()->messageLabel().text(), "Level 2");
    // Level 1 is where a player starts, so it adds no banner and the queue stays at one.
    game->player->levelUpSignal.dispatch(1);
    EXPECT_EQ(hud().completePanel()->queued(), 1u);

    game->showTutorialQuest("Dig", nullptr);
    EXPECT_TRUE(game->playerTooltipShown());
    // One step short of the shortest display time, so the text is still in the player's bubble;
    // two more steps cross the limit and move it to the panel.
    step(CreatureHintUI::MIN_DISPLAY_TIME / 16 - 1);
    EXPECT_FALSE(hud().tutorialQuestShown());
    step(2);
    EXPECT_FALSE(game->playerTooltipShown());
    EXPECT_TRUE(hud().tutorialQuestShown());
    EXPECT_EQ(hud().tutorialQuestPanel()->textLabel().text(), "Dig");
}

TEST_F(SurvivalGameTest, ANewDayOpensTheDailyBonusThatOnlyItsButtonClosesGivingTheDaysItem) {
    play(true);
    auto* bonus = dynamic_cast<DailyBonusDialogUI*>(game->currentDialog());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->day(), 1);
    EXPECT_TRUE(game->gameLoopPause());
    // This dialog gives an item, so a key that closed it would lose the day's bonus.
    for (int code : {Key::E, Key::ESCAPE}) release(code);
    EXPECT_EQ(game->currentDialog(), bonus);
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    bonus->getButton().dispatchEvent(click);
    EXPECT_EQ(game->currentDialog(), nullptr);
    EXPECT_EQ(game->warehouseInventory->count(Item::HEALING_POTION), 1);
    // The same day again (the interface key twice) opens nothing; the tenth day is the statue.
    release(Key::H);
    step();
    release(Key::H);
    step();
    EXPECT_EQ(game->currentDialog(), nullptr);
    // Asked straight from the static lookup, which counts days from 1, so ten days need not be
    // played.
    EXPECT_EQ(Game::dailyBonusItem(10), Item::HERO_STATUE);
}

TEST_F(SurvivalGameTest, TheSecondMemoryBookOpensItsOwnPageAndEEndsThePause) {
    play();
    // Books are counted from zero, so 1 is the second book and its text key ends in 2.
    game->showbookOfMemories(1);
    auto* book = dynamic_cast<BookOfMemoriesDialogUI*>(game->currentDialog());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->pageLabel().text(), Text::getValue("ui_tooltip_memories_book2"));
    EXPECT_TRUE(game->gameLoopPause());
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    book->closeButton().dispatchEvent(click);
    EXPECT_EQ(game->currentDialog(), nullptr);
    EXPECT_FALSE(game->gameLoopPause());
}

TEST_F(SurvivalGameTest, TheLanguageCheckerOpensEachNoticeWhichNoKeyClosesAndItsCrossDoes) {
    play();
    struct Case {
        int which;
        // Several numbers open the same dialog class, so the check also looks at the day or the
        // text.
        std::function<bool(DialogUI*)> is;
    };
    const std::vector<Case> cases = {
        {0, [](DialogUI* d) { auto* b = dynamic_cast<DailyBonusDialogUI*>(d); return b && b->day() == 10; }},
        {1, [](DialogUI* d) { auto* b = dynamic_cast<DailyBonusDialogUI*>(d); return b && b->day() == 1; }},
        {3, [](DialogUI* d) {
             auto* n = dynamic_cast<NotificationDialogUI*>(d);
             return n && n->messageLabel().text() == Text::getValue("ui_tooltip_notification2_tips");
         }},
        {5, [](DialogUI* d) { return dynamic_cast<ReviveDialogUI*>(d) != nullptr; }},
    };
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        game->languageChecker(c.which);
        ASSERT_TRUE(c.is(game->currentDialog()));
        for (int code : {Key::E, Key::ESCAPE, Key::P}) release(code);
        // Exactly one rules out two faults at once: a key that closed the notice, and a pause
        // window opened on top of it.
        EXPECT_EQ(game->openDialogs(), 1);
        // The daily bonus is closed by the button that hands out its item, the other two kinds by
        // their cross.
        if (auto* bonus = dynamic_cast<DailyBonusDialogUI*>(game->currentDialog()))
            bonus->getButton().dispatchEvent(click);
        else if (auto* revive = dynamic_cast<ReviveDialogUI*>(game->currentDialog()))
            revive->closeButton().dispatchEvent(click);
        else
            static_cast<NotificationDialogUI*>(game->currentDialog())->closeButton().dispatchEvent(click);
        EXPECT_EQ(game->openDialogs(), 0);
        EXPECT_FALSE(game->gameLoopPause());
    }
    // A number that stands for no notice is ignored.
    game->languageChecker(9);
    EXPECT_EQ(game->openDialogs(), 0);
}

TEST_F(SurvivalGameTest, AKilledMobIsCountedOnceAndOtherCreaturesNotAtAll) {
    play();
    MobEntity mob;
    mob.empty = true;  // no orb to drop
    game->player->onKilledCreature(mob);
    CreatureEntity other;
    // A plain creature goes through the same call, so the count of 1 shows that the kind of
    // creature is checked.
    game->player->onKilledCreature(other);
    EXPECT_EQ(game->statistics->killedMobCount, 1);
}

}  // namespace
}  // namespace tessaly
