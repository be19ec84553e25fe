#include "Game.h"

#include <algorithm>

#include "Camera.h"
#include "Context.h"
#include "Controller.h"
#include "CreatureTooltipManager.h"
#include "GameData.h"
#include "GameProcess.h"
#include "Hotkeys.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Statistics.h"
#include "Text.h"
#include "achievs/AchievManager.h"
#include "data/LocalDataProvider.h"
#include "main/PlayerRecord.h"
#include "main/saver/PlanetSaver.h"
#include "quests/QuestManager.h"
#include "rewards/RewardsList.h"
#include "tutorial/GameHintManager.h"
#include "tutorial/Tutorial.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "other/CreepyEffect.h"
#include "platform/ByteBuffer.h"
#include "platform/GpuSurface.h"
#include "platform/Timer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "sounds/SoundManager.h"
#include "games/GameItemsInteract.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/TutorialArrowUI.h"
#include "ui/base/DialogUI.h"
#include "ui/game/CreatureHintUI.h"
#include "utils/console/Console.h"
#include "utils/zlib/ZlibEncoder.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// What a running game owns; a bare holder owns nothing. Members go in reverse order, so what
// the others point at comes first: the player and its inventories outlive the controller, the
// managers and the interface, which all read them until they go.
struct Game::Owned {
    std::unique_ptr<CharacterInventory> inventory;
    std::unique_ptr<WarehouseInventory> warehouse;
    std::unique_ptr<PlayerEntity> player;
    std::unique_ptr<GameItemsInteract> itemsInteract;
    std::unique_ptr<Controller> controller;
    std::unique_ptr<Statistics> statistics;
    std::unique_ptr<Tutorial> tutorial;
    std::unique_ptr<GameHintManager> hints;
    std::unique_ptr<AchievManager> achievs;
    std::unique_ptr<QuestManager> quests;
    std::unique_ptr<RewardsList> rewards;
    std::shared_ptr<UI> tooltipsLayer, backLayer, middleLayer, topLayer;
    std::shared_ptr<GameScreenUI> gameScreen;
    std::shared_ptr<EntityHintUI> tileTooltip;
    std::shared_ptr<CreatureHintUI> playerTooltip;
    nlohmann::json playerData;
};

Game::Game() : _creepyEffect(std::make_unique<CreepyEffect>()) {}

Game::Game(int kind, GameProcess& process)
    : type(kind), gameProcess(&process), _creepyEffect(std::make_unique<CreepyEffect>()) {
    app = Context::app;
    stage = process.stage();
    gpuView = process.gpuSurface;
    input = Context::input;
    atlases = Context::atlases;
    lighting = Context::lighting;
    sounds = Context::sounds;
    effects = Context::effects;
    screen = Context::screen;
    camera = Context::camera;
    world = Context::world;
    _mainUiLayer = &process;
}

Game::~Game() {
    Context::withdraw(Context::notices, this);
    if (sounds && player && sounds->hearer == &player->center) sounds->hearer = nullptr;
    stopFade();
    if (_owned && _owned->player) {
        _owned->player->levelUpSignal.removeAll();
        _owned->player->killedCreatureSignal.removeAll();
    }
    dispose();
    // The player is only lent to the world: it leaves before it is freed, so that no walk of the
    // world's creatures meets it freed. A world no longer provided has gone already.
    if (_owned && _owned->player && world && world == Context::world) {
        world->removeCreature(player);
        if (world->player == player) world->setPlayer(nullptr);
    }
}

void Game::init() {
    _owned = std::make_unique<Owned>();
    Owned& o = *_owned;
    o.controller = createController();
    o.statistics = createStatistics();
    o.player = std::make_unique<PlayerEntity>();
    o.player->active = false;  // not in the world until it is spawned
    o.inventory = createPlayerInventory();
    o.warehouse = std::make_unique<WarehouseInventory>();
    // Their texts are resolved now, in the language of this moment.
    o.tutorial = std::make_unique<Tutorial>(*this);
    o.hints = std::make_unique<GameHintManager>(*this);
    o.achievs = std::make_unique<AchievManager>(*this);
    o.quests = std::make_unique<QuestManager>(*this);
    o.rewards = std::make_unique<RewardsList>();
    o.statistics->setTutorial(o.tutorial.get());
    o.statistics->setAchievManager(o.achievs.get());
    o.statistics->setQuestManager(o.quests.get());
    tutorial = o.tutorial.get();
    hints = o.hints.get();
    achievs = o.achievs.get();
    quests = o.quests.get();
    rewardsList = o.rewards.get();
    _creaturesHints = std::make_unique<CreatureTooltipManager>(*this);
    _timerAutosave = AUTOSAVE_TIME;
    controller = o.controller.get();
    statistics = o.statistics.get();
    player = o.player.get();
    inventory = o.inventory.get();
    warehouseInventory = o.warehouse.get();
    controller->setInventory(inventory);
    player->setInventory(inventory);
    if (sounds) sounds->hearer = &player->center;
    _subscriptions += player->levelUpSignal.connect(this, &Game::player_OnLevelUp);
    _subscriptions += player->killedCreatureSignal.connect(this, &Game::player_OnKilledCreature);
    _subscriptions += tutorial->completeSignal.connect(this, &Game::tutorial_OnComplete);
}

// The tutorial's end points the player at the traveller's book, once; closing the book takes the
// arrow away. A tutorial complete before the game began never signals, so it makes none.
void Game::tutorial_OnComplete() {
    if (!_gameScreen) return;
    if (_bookTravelerArrow) _bookTravelerArrow->dispose();
    auto arrow = UI::create<TutorialArrowUI>(_gameScreen);
    arrow->setTarget(&_gameScreen->bookTravelerButton(), TutorialArrowUI::LEFT_ORIENTATION);
    _bookTravelerArrow = arrow;
}

std::unique_ptr<Controller> Game::createController() { return std::make_unique<Controller>(); }
std::unique_ptr<Statistics> Game::createStatistics() { return std::make_unique<Statistics>(); }
std::unique_ptr<CharacterInventory> Game::createPlayerInventory() { return std::make_unique<CharacterInventory>(); }
std::shared_ptr<GameScreenUI> Game::createGameScreen(UI* parent) { return UI::create<GameScreenUI>(parent); }

void Game::setItemsInteract(std::unique_ptr<GameItemsInteract> interact) {
    _itemsInteract = interact.get();
    if (controller) controller->setItemsInteract(_itemsInteract);
    if (_owned) _owned->itemsInteract = std::move(interact);
}

// --- lifecycle ---

void Game::run() {
    runned = true;
    // From here the planet's clock colours the frame: black but for the dawn and the dusk.
    setBackgroundColor(0);
    if (world) {
        world->init();
        world->setPlayer(player);
        world->prepareToGame();
    }
    createInterface();
    if (sounds) sounds->effectsVolume = 0;
    afterRun();
}

void Game::stop() {
    runned = false;
    // A save still running would report to a game that is gone; the lobby road's own save has
    // stored before it stops the game.
    cancelSaves();
    afterStop();
}

void Game::stopFade() {
    if (_fadeTimer) platform::Timers::shared().clear(_fadeTimer);
    _fadeTimer = 0;
    if (_blackScreenTween) _blackScreenTween->kill();
    if (_volumeTween) _volumeTween->kill();
    _blackScreenTween.reset();
    _volumeTween.reset();
}

void Game::dispose() {
    if (_disposed || !_owned) return;
    _disposed = true;
    // The sounds are cleared after the game: a rise still running must not undo that.
    stopFade();
    Owned& o = *_owned;
    for (auto& weak : _dialogs)
        if (auto dialog = weak.lock()) dialog->dispose();
    _dialogs.clear();
    for (auto* layer : {o.topLayer.get(), o.middleLayer.get(), o.backLayer.get(), o.tooltipsLayer.get()})
        if (layer) layer->dispose();
    if (_blackScreen && _blackScreen->parent()) _blackScreen->parent()->removeChild(_blackScreen.get());
    _blackScreen.reset();
    _gameScreen = nullptr;
    _tileTooltip = nullptr;
    _playerTooltip = nullptr;
    tooltipsUiLayer = backUiLayer = middleUiLayer = topUiLayer = nullptr;
}

void Game::createInterface() {
    if (!_owned || !_mainUiLayer) return;
    Owned& o = *_owned;
    o.tooltipsLayer = UI::create<UI>(_mainUiLayer);
    o.backLayer = UI::create<UI>(_mainUiLayer);
    o.middleLayer = UI::create<UI>(_mainUiLayer);
    o.topLayer = UI::create<UI>(_mainUiLayer);
    tooltipsUiLayer = o.tooltipsLayer.get();
    backUiLayer = o.backLayer.get();
    middleUiLayer = o.middleLayer.get();
    topUiLayer = o.topLayer.get();
    o.gameScreen = createGameScreen(topUiLayer);
    _gameScreen = o.gameScreen.get();
    if (tutorial) tutorial->setGameScreen(_gameScreen);
    // Over every layer until the intro has ended; it always covers the stage.
    _blackScreen = std::make_shared<platform::display::Shape>();
    auto* s = _mainUiLayer->stage();
    const int side = std::max({BLACK_SCREEN_SIZE, s ? s->stageWidth() : 0, s ? s->stageHeight() : 0});
    _blackScreen->graphics().beginFill(0x000000, 1);
    _blackScreen->graphics().drawRect(0, 0, side, side);
    _blackScreen->graphics().endFill();
    if (gpuView) {
        _blackScreen->setX(gpuView->x);
        _blackScreen->setY(gpuView->y);
    }
    _mainUiLayer->addChild(_blackScreen);
    o.tileTooltip = UI::create<EntityHintUI>(backUiLayer);
    o.playerTooltip = UI::create<CreatureHintUI>(backUiLayer);
    _tileTooltip = o.tileTooltip.get();
    _playerTooltip = o.playerTooltip.get();
    _playerTooltip->setTarget(player);
}

// --- the fixed step ---

void Game::update(int ms) {
    const bool alive = player && player->alive;
    if (!_isCutsceneMode && input) {
        if (input->keyUp(Hotkeys::INTERFACE) && alive) {
            if (_gameScreen && _gameScreen->visible())
                hideInterface();
            else
                showInterface();
        }
        updateCommands();
    }
    if (camera) camera->update(player ? &player->position : nullptr);
    if (screen) screen->update();
    if (!_isCutsceneMode) {
        if (_tileTooltip && _tileTooltip->shown()) hideTileTooltip();
        if (controller) controller->update(ms);
    }
    if (world && world->created) world->update(ms);
    updatePlayer(ms);
    if (_isCutsceneMode) return;
    if (_creaturesHints) _creaturesHints->update(ms);
    if (_playerTooltip && _playerTooltip->updateHint(ms) && _needShowTutorialQuest) {
        _needShowTutorialQuest = false;
        if (_gameScreen) _gameScreen->showTutorialQuest(_tutorialQuestText, _tutorialQuestIcon, _tutorialQuestItems);
    }
    updateSaveTimers(ms);
    if (_warehouseEnabled) updateWarehouse(ms);
    if (_creepyEffect->active) _creepyEffect->update(ms);
    updateHighscores(ms);
}

void Game::updateSaveTimers(int ms) {
    if (!_saveEnabled) return;
    _savingCooldownTimer = std::max(0, _savingCooldownTimer - ms);
    // The count stands while any save runs: the end of that save starts it again from the full
    // period, so one elapsed period asks for one autosave.
    if (saving() || !statistics || !statistics->savedPlanet) return;
    _timerAutosave -= ms;
    if (_timerAutosave > 0) return;
    if (!requestAutosave()) _timerAutosave = AUTOSAVE_TIME;
}

void Game::updateWarehouse(int ms) {
    if (!warehouseInventory) return;
    WarehouseInventory& w = *warehouseInventory;
    if (!_warehouseShown && !w.empty) {
        _warehouseShown = true;
        if (_gameScreen) _gameScreen->showWarehouseInfo();
    } else if (_warehouseShown && w.empty) {
        _warehouseShown = false;
        if (_gameScreen) _gameScreen->hideWarehouseInfo();
    }
    if (w.hasNewItem) {
        w.hasNewItem = false;
        _warehouseNotificationTimer = WAREHOUSE_NOTIFICATION_TIME;
    }
    if (_warehouseNotificationTimer <= 0) return;
    _warehouseNotificationTimer -= ms;
    if (_warehouseNotificationTimer > 0) return;
    _warehouseNotificationTimer = 0;
    if (_gameScreen) _gameScreen->showWarehouseNotification(Text::getValue("warehouse_has_new_item"));
}

void Game::updateHighscores(int ms) {
    _timerHighscores += ms;
    if (_timerHighscores < HIGHSCORES_TIME) return;
    _timerHighscores = 0;
    const int experience = player ? player->experience() : 0;
    if (experience == _lastHighscores) return;
    _lastHighscores = experience;
    if (Context::console) Context::console->writeResult("submit highscore: " + std::to_string(experience));
}

void Game::render(SpriteBatch& batch) {
    if (world) world->render(batch);
    if (controller) controller->render(batch);
    if (tutorial && !tutorial->completed) tutorial->render(batch);
}

// --- pause ---

bool Game::gameLoopPause() const { return gameProcess && gameProcess->gameLoopPause(); }

void Game::setGameLoopPause(bool value) {
    if (_gameScreen) {
        _gameScreen->setActive(!value);
        _gameScreen->setEnabled(!value);
        _gameScreen->onPaused(value);
    }
    if (gameProcess) gameProcess->setGameLoopPause(value);
}

void Game::holdPause(GamePause::Reason reason) {
    _pause.hold(reason);
    if (!gameLoopPause()) setGameLoopPause(true);
}

void Game::releasePause(GamePause::Reason reason) {
    _pause.release(reason);
    releasePause();
}

void Game::releasePause() {
    if (_pause.held()) return;
    if (gameLoopPause()) setGameLoopPause(false);
}

// --- presentation ---

double Game::blackScreenAlpha() const { return _blackScreen ? _blackScreen->alpha() : 0; }

void Game::setBlackScreenAlpha(double alpha) {
    if (!_blackScreen) return;
    _blackScreen->setAlpha(alpha);
    // A clear screen is left out of the interface's drawing altogether.
    _blackScreen->setVisible(alpha > 0);
}

void Game::setBackgroundColor(uint32_t color) {
    if (gameProcess) gameProcess->backgroundColor = color;
}

void Game::runCreepyEffect(double fade, double hold) { _creepyEffect->run(fade, hold); }

// --- what the world tells the game ---

void Game::addCraftedItem(const Item& item, int count) {
    if (statistics) statistics->addCraftedItem(item, count);
}

void Game::addMeltedItem(const Item& item) {
    if (statistics) statistics->addMeltedItem(item);
}

void Game::addPickedUpItem(const Item& item) {
    if (statistics) statistics->addPickedUpItem(item);
}

void Game::addRangedKilledMob(const MobEntity& mob) {
    if (statistics) statistics->addRangedKilledMob(mob);
}

void Game::addGrownFlower() {
    if (statistics) statistics->addGrownFlower();
}

void Game::addGrownTree() {
    if (statistics) statistics->addGrownTree();
}

void Game::foundCrystalLife(int x, int y) {
    if (statistics) statistics->foundCrystalLife(x, y);
}

void Game::selectCreature(CreatureEntity& creature) {
    if (controller) controller->selectedCreature = &creature;
}

void Game::showInterface() {
    if (_gameScreen) _gameScreen->setVisible(true);
    checkDailyBonus();
}

void Game::hideInterface() {
    if (_gameScreen) _gameScreen->setVisible(false);
}

void Game::setCutsceneMode(bool on) {
    _isCutsceneMode = on;
    if (on) {
        hideInterface();
        hidePlayerTooltip();
    } else {
        showInterface();
    }
}

void Game::runed() { fadeBlackscreen(); }

void Game::fadeBlackscreen() {
    // Tweens and timers run from the application's per-frame notice, not from the fixed step,
    // so the fade and the volume rise go on under a dialog opened as the intro ends.
    if (_fadeTimer) platform::Timers::shared().clear(_fadeTimer);
    _fadeTimer = platform::Timers::shared().setTimeout(1, [this] {
        _fadeTimer = 0;
        if (_blackScreen) {
            platform::display::TweenVars vars;
            vars.alpha = 0;
            vars.onComplete = [this] {
                if (_blackScreen && _blackScreen->parent()) _blackScreen->parent()->removeChild(_blackScreen.get());
                _blackScreen.reset();
            };
            _blackScreenTween = platform::display::Tween::to(_blackScreen.get(), BLACK_SCREEN_FADE_SECONDS, std::move(vars));
        }
        if (sounds) {
            SoundManager* s = sounds;
            platform::display::TweenVars volume;
            volume.property([s] { return s->effectsVolume; }, [s](double v) { s->effectsVolume = v; }, 1);
            _volumeTween = platform::display::Tween::to(EFFECTS_VOLUME_RISE_SECONDS, std::move(volume));
        }
    });
}

// --- the player record and the world ---

void Game::read(const GameData& data) {
    RecordRepairs worldRepairs;
    if (world) {
        platform::ByteBuffer file(data.world);
        world->load(file, &worldRepairs);
    }
    // As for the player record: the stored original goes aside, the repaired world takes its
    // place at once (a later start must not find the repairs again), and the player is told.
    // The default planet is the game's own file: nothing of it is stored.
    if (world && data.storedWorld && !worldRepairs.empty()) {
        platform::ByteBuffer repaired;
        world->save(repaired);
        LocalDataProvider::keepWorldRepaired(ZlibEncoder(PlanetSaver::ENCODER_BUFFER_SIZE).encode(repaired.bytes()),
                                             worldRepairs.describe());
    }
    readPlayerData(data.player);
}

const nlohmann::json& Game::playerData() const {
    static const nlohmann::json NONE;
    return _owned ? _owned->playerData : NONE;
}

void Game::readPlayerData(const nlohmann::json& data) {
    if (!_owned || !player) return;
    _owned->playerData = data;
    // A stored record read only with repairs is damage, though it loads: its original goes
    // aside, the repaired one takes its place, and the player hears once what was changed.
    if (const RecordRepairs repairs = record().load(data); !repairs.empty())
        LocalDataProvider::keepPlayerRepaired(savePlayer(), repairs.describe());
}

nlohmann::json Game::savePlayer() {
    if (!_owned || !player) return nlohmann::json::object();
    return record().save();
}

PlayerRecord Game::record() {
    Owned& o = *_owned;
    return {*inventory, *warehouseInventory, *statistics, *player,   *controller,
            *o.tutorial, *o.hints,           *o.achievs,  *o.quests, *o.rewards};
}

}  // namespace tessaly
