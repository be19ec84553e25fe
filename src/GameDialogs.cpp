// The running game's dialog road, its bubbles and its banners.
#include <algorithm>
#include <cmath>

#include "App.h"
#include "Context.h"
#include "CreatureTooltipManager.h"
#include "Game.h"
#include "GameProcess.h"
#include "KazruScreen.h"
#include "Text.h"
#include "achievs/Achiev.h"
#include "assets/Images.h"
#include "inventories/WarehouseInventory.h"
#include "platform/GpuSurface.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "quests/Quest.h"
#include "rewards/Reward.h"
#include "rewards/RewardItems.h"
#include "rewards/RewardsList.h"
#include "games/GameItemsInteract.h"
#include "ui/game/GameScreenUI.h"
#include "Statistics.h"
#include "tutorial/Tutorial.h"
#include "ui/base/DialogEvent.h"
#include "ui/game/CreatureHintUI.h"
#include "ui/game/dialogs/BookShadowsDialogUI.h"
#include "ui/game/dialogs/BookTravelerDialogUI.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"
#include "ui/game/dialogs/DeviceDialogs.h"
#include "ui/game/dialogs/PauseDialogUI.h"
#include "ui/game/dialogs/RewardDialogUI.h"
#include "ui/game/dialogs/ShopExchangeDialogUI.h"
#include "ui/game/dialogs/SmallGameDialogs.h"
#include "ui/game/player_dialog/FurnacePanelUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"
#include "worlds/Recipe.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

namespace {
// The crafting window and the traveller's book fill a wide stage at 2.2 times, centred.
void scaleForStage(DialogUI& dialog) {
    auto* stage = dialog.stage();
    // A dialog that is not on a stage, or a stage up to and including 800 wide, keeps its own size
    // and place; only a wider stage is scaled for.
    if (!stage || stage->stageWidth() <= Game::SCALE_DIALOGS_ABOVE_WIDTH) return;
    dialog.setScaleX(Game::DIALOG_SCALE);
    dialog.setScaleY(Game::DIALOG_SCALE);
    // The scale is already set here, so the centring counts on width() and height() giving the
    // unscaled size. On a 1600 wide stage a 500 wide dialog covers 500 * 2.2 = 1100 and lands at
    // (1600 - 1100) / 2 = 250.
    dialog.setX((stage->stageWidth() - dialog.width() * Game::DIALOG_SCALE) / 2);
    dialog.setY((stage->stageHeight() - dialog.height() * Game::DIALOG_SCALE) / 2);
}

// Makes a dialog of type T on the parent and lets `fill` prepare it before it is shown.
template <class T, class Fill>
Game::DialogFactory dialogOf(Fill fill) {
    // The factory owns its copy of the fill, so whatever the fill captured by value lives as long
    // as the factory. The dialog gets its parent before the fill runs, which lets a fill such as
    // scaleForStage ask for the stage.
    return [fill = std::move(fill)](platform::display::DisplayObjectContainer* parent) {
        auto dialog = UI::create<T>(parent);
        fill(*dialog);
        return std::static_pointer_cast<DialogUI>(dialog);
    };
}
}  // namespace

// Every in-game dialog comes this way: the world's step stops while it is open (see the class
// comment), the dialog lies over the whole game on the application's root, and when it closes
// it is disposed, its follow-up runs, the pause ends unless another dialog of the road is still
// open (a follow-up may open the next one), and the item interaction that waited for it ends.
void Game::openDialog(const DialogFactory& make, std::function<void()> beforeAfterClose,
                      std::function<void()> afterClose, bool playerDialog) {
    platform::display::DisplayObjectContainer* parent = app;
    if (!parent) parent = _mainUiLayer;
    if (!parent) return;  // a bare game has nowhere to show one
    // Each dialog takes one hold, and only after a parent is found, so the early return above has
    // nothing to give back. A factory that returns null has its hold released at once; otherwise
    // the closing handler releases it. Missing either release would leave the world standing
    // still.
    holdPause(GamePause::Reason::DIALOG);
    std::shared_ptr<DialogUI> dialog = make(parent);
    if (!dialog) {
        releasePause(GamePause::Reason::DIALOG);
        return;
    }
    // The list holds weak pointers and keeps no dialog alive. The entry goes in before the player
    // dialog hook runs, so currentDialog() already answers with this dialog inside the hook.
    _dialogs.push_back(dialog);
    if (playerDialog) onOpenPlayerDialog(*dialog);
    // The handler is kept by the dialog itself, so a strong pointer captured in it would form a
    // cycle and the dialog would never be freed.
    std::weak_ptr<DialogUI> weak = dialog;
    // Listening starts only after the factory has returned, so a factory must hand back a dialog
    // that is still open: a close during its making would not reach this handler and its hold
    // would stay.
    dialog->on<DialogEvent>(DialogEvent::CLOSED, [this, weak, beforeAfterClose, afterClose](DialogEvent&) {
        // The strong pointer keeps the dialog alive to the end of the handler, even if dispose()
        // drops the other references to it.
        auto closed = weak.lock();
        if (!closed) return;
        std::erase_if(_dialogs, [&](const std::weak_ptr<DialogUI>& d) { return d.expired() || d.lock() == closed; });
        closed->dispose();
        if (beforeAfterClose) beforeAfterClose();
        // A dialog opened by beforeAfterClose takes its hold before this one is released, so the
        // count goes 1, 2, 1 and the world makes no step between the two. One opened by afterClose
        // comes after the release, so the count can touch 0 first.
        releasePause(GamePause::Reason::DIALOG);
        if (_itemsInteract) _itemsInteract->onUiClose();
        if (afterClose) afterClose();
    });
}

DialogUI* Game::currentDialog() const {
    // Searches from the newest entry back and skips dialogs that are already gone. With A opened
    // before B the answer is B, and A again once B has closed. The pointer returned does not own
    // the dialog.
    for (auto it = _dialogs.rbegin(); it != _dialogs.rend(); ++it)
        if (auto d = it->lock()) return d.get();
    return nullptr;
}

void Game::showInventory() { showInventory_Crafting(Recipe::HAND_UTILITY); }

void Game::showInventory_Crafting(int utility) {
    // The panel is put in before the window scales itself, and both happen before the tutorial
    // hook, which the final true asks for, so the tutorial meets a finished window. The scaling is
    // the window's own method, not the helper at the top.
    openDialog(dialogOf<PlayerDialogUI>([utility](PlayerDialogUI& window) {
        window.showCraftingPanel(utility);
        window.scaleForStage();
    }), nullptr, nullptr, true);
}

// The storage windows: each opens only for a container that is there to show.
void Game::openStorageWindow(const std::function<void(PlayerDialogUI&)>& show, std::function<void()> afterClose) {
    openDialog(dialogOf<PlayerDialogUI>(show), nullptr, std::move(afterClose), true);
}

void Game::showInventory_Chest(std::vector<std::shared_ptr<ItemStack>>* items) {
    if (!items) return;
    // Only the address of the container's list is captured, so the list must still exist while the
    // window uses it.
    openStorageWindow([items](PlayerDialogUI& window) { window.showChestPanel(items); });
}

void Game::showInventory_TreasureChest(std::vector<std::shared_ptr<ItemStack>>* items) {
    if (!items) return;
    openStorageWindow([items](PlayerDialogUI& window) {
        window.showSmallChestPanel(Text::getValue("ui_lbl_treasure_chest"), items);
    });
}

void Game::showInventory_Warehouse() {
    if (!warehouseInventory) return;
    openStorageWindow([warehouse = warehouseInventory](PlayerDialogUI& window) { window.showWarehousePanel(warehouse); },
                      [this] {
                          // This runs when the window closes, long after the guard above, so the
                          // warehouse is looked up again through the member. Opening the window
                          // counts as seeing the new items: the notification timer and the
                          // new-item mark are both cleared.
                          _warehouseNotificationTimer = 0;
                          if (warehouseInventory) {
                              warehouseInventory->hasNewItem = false;
                              warehouseInventory->checkEmpty();
                          }
                      });
}

void Game::showInventory_Burner(BurnerTileEntity* burner) {
    if (!burner) return;
    openStorageWindow([burner](PlayerDialogUI& window) { window.showBurnerPanel(burner); });
}

void Game::showInventory_Robot(RobotPanelTileEntity* robot) {
    if (!robot) return;
    openStorageWindow([robot](PlayerDialogUI& window) { window.showRobotPanel(robot); });
}

void Game::showInventory_Furnace(FurnaceTileEntity* furnace) {
    if (!furnace) return;
    openStorageWindow([this, furnace](PlayerDialogUI& window) {
        window.showFurnacePanel(furnace);
        // The cast gives null when the side panel is of another type, and then nothing is set. The
        // panel receives a question rather than a value, so it learns the pause state at the
        // moment it asks, not the state at opening.
        if (auto* panel = dynamic_cast<FurnacePanelUI*>(window.sidePanel()))
            panel->worldStandsStill = [this] { return gameLoopPause(); };
    });
}

void Game::showTrap(TrapTileEntity* trap) {
    if (!trap) return;
    // showTrapDialog makes and shows the dialog itself, so dialogOf is not needed. If it returns
    // null, openDialog gives the hold back.
    openDialog([trap](auto* parent) { return showTrapDialog(parent, trap); });
}

void Game::showPause() {
    openDialog(dialogOf<PauseDialogUI>([](PauseDialogUI& dialog) { dialog.showPause(); }));
}

void Game::showRevive() {
    openDialog(dialogOf<ReviveDialogUI>([](ReviveDialogUI& dialog) { dialog.showRevive(); }));
}

void Game::showNotification(int kind) {
    openDialog(dialogOf<NotificationDialogUI>([kind](NotificationDialogUI& dialog) { dialog.showNotification(kind); }));
}

void Game::showCloud(UI* /*button*/) {
    openDialog(dialogOf<CloudDialogUI>([](CloudDialogUI& dialog) { dialog.showCloud(); }));
}

void Game::languageChecker(int which) {
    // Any number outside 0 to 5 opens nothing. The notices are shifted by two, so 3 opens kind 1.
    // The bonus dialogs are the working ones, get button included.
    if (which == 0 || which == 1) {
        openDailyBonus(which == 0 ? DailyBonusDialogUI::MAX_DAYS : 1);
    } else if (which >= 2 && which <= 4) {
        showNotification(which - 2);
    } else if (which == 5) {
        showRevive();
    }
}

void Game::showScreenshot() {
    if (!gameProcess) return;
    std::weak_ptr<bool> alive = _alive;
    gameProcess->requestScreenshot([this, alive](std::shared_ptr<platform::display::BitmapData> frame) {
        // The frame arrives later, when the game may be gone. The weak pointer is a local capture
        // and must be tested first, because reading _disposed goes through the game itself.
        if (alive.expired() || _disposed) return;
        openDialog(dialogOf<ScreenshotDialogUI>([frame](ScreenshotDialogUI& dialog) {
            dialog.showScreenshot(frame);
        }));
    });
}

void Game::showBookShadows() {
    openDialog(dialogOf<BookShadowsDialogUI>([](BookShadowsDialogUI& dialog) { dialog.show(); }));
}

void Game::showbookOfMemories(int part) {
    openDialog(dialogOf<BookOfMemoriesDialogUI>([part](BookOfMemoriesDialogUI& dialog) {
        dialog.show();
        dialog.updateBookText(part);
    }));
}

void Game::showBookTraveler() {
    openDialog(dialogOf<BookTravelerDialogUI>([](BookTravelerDialogUI& dialog) {
        dialog.show();
        scaleForStage(dialog);
    }), nullptr, [this] {
        // The arrow the tutorial's end pointed at the book's button has done its work.
        if (_bookTravelerArrow) _bookTravelerArrow->dispose();
        _bookTravelerArrow.reset();
    });
}

void Game::showMarker(int tileX, int tileY, MarkerTileEntity* marker) {
    if (!marker) return;
    openDialog([tileX, tileY, marker](auto* parent) { return showMarkerDialog(parent, tileX, tileY, marker); });
}

void Game::showShopExchange() {
    openDialog(dialogOf<ShopExchangeDialogUI>([](ShopExchangeDialogUI& dialog) { dialog.show(); }));
}

void Game::showRewardPublication() {
    Reward* reward = rewardsList ? rewardsList->getCurrent() : nullptr;
    if (!reward) return;
    // Given and taken off the list in one step, before anything is shown: no save or crash
    // while the dialog is open can give it twice.
    if (reward->rewardItem && warehouseInventory) reward->rewardItem->give(*warehouseInventory);
    rewardsList->removeCurrent();
    // Stays empty for a reward that is not made of items, and the dialog then shows the title with
    // no stacks.
    std::vector<ItemStackPtr> stacks;
    if (auto* items = dynamic_cast<const RewardItems*>(reward->rewardItem.get())) stacks = items->itemsStacks();
    openDialog(dialogOf<RewardDialogUI>([title = reward->title, stacks](RewardDialogUI& dialog) {
        dialog.showReward(title, stacks);
    }), [this] {
        // The reward button goes only with the last reward: with two pending, closing the first
        // dialog leaves one and the button stays.
        if (rewardsList && rewardsList->rewardCount() == 0 && _gameScreen) _gameScreen->hideRewards();
    });
}

void Game::checkDailyBonus() {
    if (!statistics) return;
    // The day count is brought up to date first, since both the day and the new-day mark are read
    // from it below. A day of 0 or one past MAX_DAYS opens no dialog.
    statistics->setCounterDays();
    const int day = statistics->rewardDayCounter;
    if (!statistics->newDay || day < 1 || day > DailyBonusDialogUI::MAX_DAYS) return;
    openDailyBonus(day);
}

// Its get button gives the day's item and saves the player; the pause that save holds outlasts
// the dialog and ends with the save, whether it succeeds or fails.
void Game::openDailyBonus(int day) {
    openDialog(dialogOf<DailyBonusDialogUI>([this, day](DailyBonusDialogUI& dialog) {
        dialog.onGet = [this, day] { takeDailyBonus(day); };
        dialog.showDailyBonus(day);
    }));
}

const Item* Game::dailyBonusItem(int day) {
    const Item* track[] = {Item::HEALING_POTION,       Item::BOWLER_HAT,          Item::RUDE_MACE,
                           Item::HORSE_MASK,           Item::DAMZAN_EAGLE,        Item::BOOK_OF_MEMORIES,
                           Item::SPACE_MARINE_GREAVES, Item::SPACE_MARINE_CHESTPLATE, Item::SPACE_MARINE_HELMET,
                           Item::HERO_STATUE};
    // Day 3 gives index 2, the mace; day 0 is clamped to index 0, the potion, and day 14 to index
    // 9, the statue. The bounds must follow the table's length if it changes.
    return track[std::clamp(day - 1, 0, 9)];
}

void Game::takeDailyBonus(int day) {
    if (const Item* item = dailyBonusItem(day); item && warehouseInventory)
        warehouseInventory->add(std::make_shared<ItemStack>(item, 0, 1));
    // The item is added before the save is asked for, and the save is asked for even when there is
    // no warehouse to take the item.
    saveOnlyPlayer();
}

// --- bubbles ---

void Game::showTileTooltip(double x, double y, const std::string& text) {
    if (!_tileTooltip) return;
    // The text goes in before the bubble is placed, because the position below depends on the
    // bubble's width and height.
    _tileTooltip->showHint(text);
    const double zoom = KazruScreen::currentZoom;
    const double vx = gpuView ? gpuView->x : 0, vy = gpuView ? gpuView->y : 0;
    const double sx = screen ? screen->x : 0, sy = screen ? screen->y : 0;
    // Takes the screen's offset off the world position, adds the view's, then zooms; the bubble's
    // own size is not zoomed. With x 500, screen x 300, view x 0, zoom 2 and a 100 wide bubble,
    // the left edge is 200 * 2 - 50 = 350, which centres it over the point.
    _tileTooltip->setX((x - sx + vx) * zoom - _tileTooltip->width() / 2);
    _tileTooltip->setY((y - sy + vy) * zoom - (_tileTooltip->height() + TILE_TOOLTIP_GAP));
}

void Game::hideTileTooltip() {
    if (_tileTooltip) _tileTooltip->hideHint();
}

bool Game::playerTooltipShown() const { return _playerTooltip && _playerTooltip->shown(); }

void Game::showPlayerTooltip(const std::string& text, const platform::Image* icon) {
    if (!_playerTooltip) return;
    _playerTooltip->setTarget(player);
    _playerTooltip->showHint(text, icon);
}

void Game::hidePlayerTooltip() {
    if (_playerTooltip) _playerTooltip->hideHint();
}

void Game::showTutorialQuest(const std::string& text, const platform::Image* icon,
                             const std::vector<std::shared_ptr<TutorialQuestItem>>& items) {
    showPlayerTooltip(text, icon);
    _tutorialQuestText = text;
    _tutorialQuestIcon = icon;
    // The list is copied but the items in it are shared, so counts changed later are seen through
    // this copy too.
    _tutorialQuestItems = items;
    _needShowTutorialQuest = true;
}

void Game::hideTutorialQuest() {
    // Lowering the mark also drops a step still waiting for its bubble to close. The bubble itself
    // is not hidden here.
    _needShowTutorialQuest = false;
    _tutorialQuestItems.clear();
    if (_gameScreen) _gameScreen->hideTutorialQuest();
}

bool Game::creatureTooltipShown(const CreatureEntity* creature) const {
    return _creaturesHints && _creaturesHints->tooltipShown(creature);
}

void Game::showCreatureTooltip(CreatureEntity* creature, const std::string& text) {
    if (_creaturesHints) _creaturesHints->showTooltip(creature, text);
}

// --- banners and rewards ---

void Game::showAchievUnlock(const Achiev& achiev) {
    if (_gameScreen)
        _gameScreen->showComplete(Text::getValue("ui_lbl_achiev_unlocked"), achiev.name,
                                  &Images::get(Images::ACHIEVEMENTS, achiev.id).image());
    // The reward does not depend on the banner: without a heads-up display it is still queued.
    if (!achiev.rewardId.empty()) addReward(achiev.rewardId, achiev.name);
}

void Game::showLevelUp(int level) {
    if (_gameScreen)
        _gameScreen->showComplete(Text::getValue("ui_lbl_level_up"), Text::getValue("achiev_levelup", level),
                                  &Images::LEVELUP.image());
}

void Game::showQuestDone(const Quest& quest) {
    const std::string title = quest.title();
    if (_gameScreen) _gameScreen->showComplete(Text::getValue("ui_lbl_quest_complete"), title, &Images::QUEST.image());
    if (quest.hasReward()) addReward(quest.rewardId, title);
}

void Game::addReward(const std::string& rewardId, const std::string& title) {
    if (!rewardsList) return;
    Reward* reward = rewardsList->add(rewardId);
    if (!reward) return;
    // The title is set only after the list has accepted the reward; showRewardPublication later
    // shows it as the dialog's heading.
    reward->title = title;
    if (_gameScreen) _gameScreen->showRewards();
}

void Game::onOpenPlayerDialog(DialogUI& dialog) {
    if (!tutorial || tutorial->completed) return;
    // The hook receives the base dialog type, so the cast picks out the inventory window; other
    // dialogs leave the tutorial untouched.
    if (auto* window = dynamic_cast<PlayerDialogUI*>(&dialog)) tutorial->setPlayerDialog(*window);
}

}  // namespace tessaly
