#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "GamePause.h"
#include "utils/Connection.h"
#include "GameComponent.h"
#include "GameType.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

class Achiev;
class AchievManager;
class BurnerTileEntity;
class Controller;
class CharacterInventory;
class CreatureEntity;
class CreatureHintUI;
class CreatureTooltipManager;
class CreepyEffect;
class DialogUI;
class EntityHintUI;
class FurnaceTileEntity;
class GameHintManager;
class GameItemsInteract;
class GameProcess;
class GameScreenUI;
class Item;
class ItemStack;
class MarkerTileEntity;
class PlayerDialogUI;
class PlayerEntity;
class Quest;
class QuestManager;
class RewardsList;
class RobotPanelTileEntity;
class SpriteBatch;
class Statistics;
class TrapTileEntity;
class Tutorial;
struct TutorialQuestItem;
class UI;
class WarehouseInventory;
struct GameData;
struct PlayerRecord;
namespace platform {
struct Image;
}
namespace platform::display {
class BitmapData;
class DisplayObjectContainer;
class Shape;
class Stage;
class Tween;
}  // namespace platform::display

// One period of play on one planet, from the start of the game loop to the return to the lobby.
// It owns the player, the controller, the inventories, the statistics and the interface layers,
// runs the three phases of every fixed step, draws the world, opens every in-game dialog and
// bubble, turns the player's death into a timed respawn and starts the saves.
//
// Made in two phases: the constructor takes the services from the game process, init() builds
// what the game owns and runs the kind's own setup. A game made without a process is a bare
// holder of service pointers that its user fills (tests, tools); it owns nothing.
//
// What a pause stops. While an in-game dialog is open or a save behind the saving screen runs,
// the game process's loop runs no fixed step, no variable step and no drawing: the world, the
// controller, the clock, spawning and the tile ticks stand still (the inventory window included).
// Tweens, timers, the interface's per-frame work and the savers' sliced work run in the frame's
// other phases (platform::FramePhase) and go on, so whatever must move during a pause (the black
// screen's fade, the effects volume rise, the saving caption) is a tween or a timer, never
// a counter of the fixed step. The pause ends only when the last dialog the game opened has
// closed and no paused save runs; releasing it frees every key and button, so the release
// that closed a dialog never reaches the game.
class Game : public IDisposable, public WorldNotices {
public:
    static constexpr int AUTOSAVE_TIME = 600'000;
    static constexpr int SAVING_COOLDOWN = 30'000;
    static constexpr int WAREHOUSE_NOTIFICATION_TIME = 5'000;
    static constexpr int HIGHSCORES_TIME = 60'000;
    static constexpr double DIALOG_SCALE = 2.2;
    static constexpr int SCALE_DIALOGS_ABOVE_WIDTH = 800;
    static constexpr int BLACK_SCREEN_SIZE = 3000;
    static constexpr double BLACK_SCREEN_FADE_SECONDS = 0.8;
    static constexpr double EFFECTS_VOLUME_RISE_SECONDS = 8;
    static constexpr int TILE_TOOLTIP_GAP = 10;

    Game();
    Game(int type, GameProcess& process);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The second phase of construction; a kind extends it after the base's work.
    virtual void init();

    // --- lifecycle ---
    // The game loop has started: the world and the player are made ready, the interface is built
    // and the kind's start runs (the survival kind plays the intro).
    virtual void run();
    virtual void stop();
    // The interface layers and everything in them; once.
    void dispose() override;

    // --- one fixed step, in this order, then one drawing per displayed frame ---
    virtual void preUpdate(int /*ms*/) {}
    virtual void update(int ms);
    virtual void postUpdate(int /*ms*/) {}
    virtual void render(SpriteBatch& batch);

    // --- pause ---
    bool gameLoopPause() const;
    // Direct control of the loop's pause (the save-and-quit road); the dialog road and paused
    // saves go through holdPause and releasePause instead.
    void setGameLoopPause(bool value);
    // How many dialogs the game opened are open now.
    int openDialogs() const { return _pause.holds(GamePause::Reason::DIALOG); }
    const GamePause& pause() const { return _pause; }

    // --- the player record and the world ---
    virtual void read(const GameData& data);
    // A stored record that needed repairs is set aside and stored repaired (the player is told).
    virtual void readPlayerData(const nlohmann::json& data);
    // The player record of this moment.
    virtual nlohmann::json savePlayer();
    // The record last read (null for none).
    const nlohmann::json& playerData() const;

    // --- saves: the one seam the save road fills ---
    // Whether a manual save may start now; a refusal is said in the player's bubble.
    virtual bool canSave();
    // The heads-up display's save button.
    virtual void save();
    // The daily bonus's reward: the player record alone.
    virtual void saveOnlyPlayer();
    // The heads-up display's lobby button: saves, then returns to the lobby.
    virtual void saveAndQuit();
    // The save road reports here: a save started (paused behind the saving screen, or the
    // autosave beside play) and that save ended (whether it succeeded). The end restarts the
    // autosave count and the cooldown; the pause ends with the last paused save.
    void saveStarted(bool paused);
    void saveEnded(bool paused);
    // Asks for an autosave now (the 10-minute count does); false when it cannot start.
    virtual bool requestAutosave();
    bool saving() const { return _pause.heldBy(GamePause::Reason::SAVE) || _autosaving; }
    bool autosaving() const { return _autosaving; }
    int autosaveTimer() const { return _timerAutosave; }
    int savingCooldownTimer() const { return _savingCooldownTimer; }

    // --- presentation ---
    double blackScreenAlpha() const;
    void setBlackScreenAlpha(double alpha);
    bool blackScreenShown() const { return _blackScreen != nullptr; }
    void setBackgroundColor(uint32_t color) override;
    // Dims the fire lights and the game sounds over `fade` seconds, holds them dark for `hold`
    // seconds and brings them back; a second call while it runs starts nothing.
    void runCreepyEffect(double fade, double hold) override;
    virtual void showInterface();
    virtual void hideInterface();
    bool cutsceneMode() const { return _isCutsceneMode; }

    // --- dialogs (each pauses the game while it is open) ---
    void showInventory();
    void showInventory_Crafting(int utility);
    void showInventory_Chest(std::vector<std::shared_ptr<ItemStack>>* items);
    void showInventory_TreasureChest(std::vector<std::shared_ptr<ItemStack>>* items);
    void showInventory_Warehouse();
    void showInventory_Burner(BurnerTileEntity* burner);
    void showInventory_Robot(RobotPanelTileEntity* robot);
    void showInventory_Furnace(FurnaceTileEntity* furnace);
    void showTrap(TrapTileEntity* trap);
    void showPause();
    // The player has died; only its buttons close it.
    void showRevive();
    // One of the account notices, kind 0 to 2 (another kind shows no message).
    void showNotification(int kind = 0);
    // Opens one of the running game's notices for a look at it in the chosen language: 0 the
    // daily bonus of the last day, 1 of the first, 2 to 4 the notification kinds, 5 the revive.
    void languageChecker(int which);
    // The page about cloud saves, asked for by a button of the heads-up display.
    void showCloud(UI* button);
    // Asks for the next drawn frame and shows it in the screenshot dialog when it comes.
    void showScreenshot();
    void showBookShadows();
    void showbookOfMemories(int part);
    void showBookTraveler();
    void showMarker(int tileX, int tileY, MarkerTileEntity* marker);
    void showShopExchange();
    void showRewardPublication();
    // The day's item of the ten-day bonus track (days outside 1 to 10 take the nearest end).
    static const Item* dailyBonusItem(int day);
    // The daily bonus dialog's get button: the day's item into the warehouse, then the player saved.
    void takeDailyBonus(int day);
    // The dialog on screen that the game opened last, or null.
    DialogUI* currentDialog() const;

    // --- bubbles and banners ---
    virtual void showTileTooltip(double x, double y, const std::string& text);
    virtual void hideTileTooltip();
    virtual bool playerTooltipShown() const;
    // A catalogue picture lives for the run; the bubble keeps only its address.
    virtual void showPlayerTooltip(const std::string& text, const platform::Image* icon = nullptr);
    virtual void hidePlayerTooltip();
    // The step's text in the bubble at once; when that bubble closes, the heads-up display's task
    // panel shows it with the step's picture or its items and their live counts.
    virtual void showTutorialQuest(const std::string& text, const platform::Image* icon,
                                   const std::vector<std::shared_ptr<TutorialQuestItem>>& items = {});
    virtual void hideTutorialQuest();
    // A banner, and the achievement's or the quest's reward queued under its name.
    virtual void showAchievUnlock(const Achiev& achiev);
    void showLevelUp(int level);
    virtual void showQuestDone(const Quest& quest);
    // Queues the reward at the front and shows the reward button; an id without a reward row
    // queues nothing.
    virtual void addReward(const std::string& rewardId, const std::string& title);
    bool creatureTooltipShown(const CreatureEntity* creature) const;
    void showCreatureTooltip(CreatureEntity* creature, const std::string& text);

    // --- what the world tells the game: counted by the statistics, the aim set on the controller ---
    void addCraftedItem(const Item& item, int count) override;
    void addMeltedItem(const Item& item) override;
    void addPickedUpItem(const Item& item) override;
    void addRangedKilledMob(const MobEntity& mob) override;
    void addGrownFlower() override;
    void addGrownTree() override;
    void foundCrystalLife(int x, int y) override;
    void selectCreature(CreatureEntity& creature) override;
    bool survivalGame() const override { return type == GameType::SURVIVAL; }
    bool running() const override { return runned; }

    // --- what everyone reads ---
    // A GameType; water and magma turn to stone only in a survival game.
    int type = GameType::SURVIVAL;
    bool runned = false;
    App* app = nullptr;
    platform::display::Stage* stage = nullptr;
    platform::GpuSurface* gpuView = nullptr;
    GameProcess* gameProcess = nullptr;
    Input* input = nullptr;
    AtlasManager* atlases = nullptr;
    LightManager* lighting = nullptr;
    SoundManager* sounds = nullptr;
    EffectManager* effects = nullptr;
    KazruScreen* screen = nullptr;
    Camera* camera = nullptr;
    World* world = nullptr;

    Controller* controller = nullptr;
    Statistics* statistics = nullptr;
    // Progression, polled by the kind's post-update; none in a bare holder.
    Tutorial* tutorial = nullptr;
    GameHintManager* hints = nullptr;
    AchievManager* achievs = nullptr;
    QuestManager* quests = nullptr;
    // The pending rewards, newest first.
    RewardsList* rewardsList = nullptr;
    PlayerEntity* player = nullptr;
    CharacterInventory* inventory = nullptr;
    WarehouseInventory* warehouseInventory = nullptr;

    UI* tooltipsUiLayer = nullptr;
    UI* backUiLayer = nullptr;
    UI* middleUiLayer = nullptr;
    UI* topUiLayer = nullptr;
    // The heads-up display.
    GameScreenUI* _gameScreen = nullptr;
    // The tutorial's last step ended: an arrow on the display points at the traveller's book.
    void tutorial_OnComplete();
    UI* bookTravelerArrow() const { return _bookTravelerArrow.get(); }

    // Makes and shows one dialog under the given parent.
    using DialogFactory = std::function<std::shared_ptr<DialogUI>(platform::display::DisplayObjectContainer* parent)>;

protected:
    // Each dialog of the road: made on the application's root, disposed when it closes;
    // `beforeAfterClose` runs before the pause ends, `afterClose` after it.
    void openDialog(const DialogFactory& make, std::function<void()> beforeAfterClose = nullptr,
                    std::function<void()> afterClose = nullptr, bool playerDialog = false);
    // The inventory window for one container, shown by `show`.
    void openStorageWindow(const std::function<void(PlayerDialogUI&)>& show, std::function<void()> afterClose = nullptr);

    virtual std::unique_ptr<Controller> createController();
    virtual std::unique_ptr<Statistics> createStatistics();
    virtual std::unique_ptr<CharacterInventory> createPlayerInventory();
    virtual std::shared_ptr<GameScreenUI> createGameScreen(UI* parent);
    void setItemsInteract(std::unique_ptr<GameItemsInteract> interact);

    virtual void afterRun() {}
    virtual void afterStop() {}
    virtual void updateCommands() {}
    virtual void updatePlayer(int /*ms*/) {}
    // The end of the intro: the black screen fades.
    void runed();
    void fadeBlackscreen();
    void stopFade();
    virtual void setCutsceneMode(bool on);
    // The tutorial may put a guide into an inventory window with a crafting panel.
    virtual void onOpenPlayerDialog(DialogUI& dialog);
    virtual void player_OnLevelUp(int /*level*/) {}
    virtual void player_OnKilledCreature(CreatureEntity* /*creature*/) {}
    void createInterface();
    // Pauses for a dialog or a paused save; the pause ends when every hold is released. Without
    // a reason, only ends a pause that nothing holds (the save-and-quit road's own).
    void holdPause(GamePause::Reason reason);
    void releasePause(GamePause::Reason reason);
    void releasePause();
    // The daily bonus, when a new day is counted.
    void checkDailyBonus();
    // Ends every save not yet ended, unstored and unheard.
    void cancelSaves();
    void openDailyBonus(int day);

    void updateWarehouse(int ms);
    void updateHighscores(int ms);
    void updateSaveTimers(int ms);
    // The pieces of the player record; the game must own them (init has run).
    PlayerRecord record();

    bool _isCutsceneMode = false;
    bool _saveEnabled = false;
    bool _warehouseEnabled = false;
    bool _autosaving = false;
    // The open dialogs and the saves behind the saving screen.
    GamePause _pause;
    // A save-and-lobby is under way: a second click adds nothing.
    bool _savingToLobby = false;
    int _timerAutosave = AUTOSAVE_TIME;
    int _savingCooldownTimer = 0;
    bool _warehouseShown = false;
    int _warehouseNotificationTimer = 0;
    int _timerHighscores = 0;
    int _lastHighscores = 0;
    bool _needShowTutorialQuest = false;
    std::string _tutorialQuestText;
    const platform::Image* _tutorialQuestIcon = nullptr;
    std::vector<std::shared_ptr<TutorialQuestItem>> _tutorialQuestItems;
    // The arrow at the heads-up book button once the tutorial is done; closing the traveller's
    // book takes it away.
    std::shared_ptr<UI> _bookTravelerArrow;
    // Gone with the game, so that a frame asked for by a game that has gone opens nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    platform::display::DisplayObjectContainer* _mainUiLayer = nullptr;
    std::shared_ptr<platform::display::Shape> _blackScreen;
    std::shared_ptr<platform::display::Tween> _blackScreenTween;
    std::shared_ptr<platform::display::Tween> _volumeTween;
    uint32_t _fadeTimer = 0;
    EntityHintUI* _tileTooltip = nullptr;
    CreatureHintUI* _playerTooltip = nullptr;
    std::unique_ptr<CreepyEffect> _creepyEffect;
    std::unique_ptr<CreatureTooltipManager> _creaturesHints;
    GameItemsInteract* _itemsInteract = nullptr;

private:
    struct Owned;
    std::unique_ptr<Owned> _owned;
    // The dialogs the game opened that are still open, the last opened last.
    std::vector<std::weak_ptr<DialogUI>> _dialogs;
    bool _disposed = false;
    // Last, so that they end before the rest of the game goes.
    Connections _subscriptions;
};

}  // namespace tessaly
