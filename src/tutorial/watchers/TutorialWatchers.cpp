/*
 * Decides when each tutorial step is done and keeps its arrow, item count and interface guides
 * current while it is shown. Showing a step makes its arrow or guide, update aims the arrow again
 * and refreshes the count, and deactivate takes them away. The isDone checks read the game itself
 * and not the displayed count, so their answer does not wait for an update. Parts of the game are
 * reached through pointers checked for null before use, and a missing part usually means "not
 * done" or "no target".
 */
#include "tutorial/watchers/TutorialWatchers.h"

#include "Game.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Key.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "ui/game/tutorial/TutorialWatcherUI.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

using namespace tutorial_targets;

// --- shared pieces ---

void TileArrowGuide::point(const std::optional<TileTarget>& target, int ms) {
    // There is an arrow only between start and stop; outside that time the call does nothing.
    if (!_arrow) return;
    _arrow->active = target.has_value();
    // The tile is set before the arrow's update, so a new target already applies in the same step.
    // Without a target the arrow is hidden but still updated.
    if (target) _arrow->setTileTarget(target->x, target->y);
    _arrow->update(ms);
}

void TileArrowGuide::render(SpriteBatch& batch) const {
    if (_arrow) _arrow->render(batch);
}

// A null item or a missing inventory counts as 0, so a step that needs at least one item stays
// open.
int GameWatcher::held(const Item* item) const { return item && _game.inventory ? _game.inventory->count(item) : 0; }

void GameWatcher::showItem(TutorialQuestItems& items, const Item* item, int required) {
    // Assigning a new list leaves the old record alive for whoever still shares it. The count
    // starts at 0 and is right only after the first refreshCount.
    items = {std::make_shared<TutorialQuestItem>(TutorialQuestItem{item, 0, required})};
}

void GameWatcher::refreshCount(TutorialQuestItems& items) const {
    for (const auto& record : items) record->currentCount = held(record->item);
}

TileView GameWatcher::view() const {
    const KazruScreen* s = _game.screen;
    // Without a screen the rectangle is empty, so the view searches find nothing and the arrow is
    // hidden.
    return s ? TileView{s->tileX, s->tileY, s->endTileX, s->endTileY} : TileView{};
}

Point GameWatcher::playerPosition() const { return _game.player ? _game.player->position : Point{}; }

// --- conditions ---

bool LeftRightMoveWatcher::isDone() {
    const Input* in = _game.input;
    return (in && (in->keyDown(Key::A) || in->keyDown(Key::D))) || _completeTurotial;
}

bool JumpWatcher::isDone() { return _game.input && _game.input->keyDown(Key::SPACE); }

// No starting value is remembered, so a count above 0 finishes the step even if it has not been
// shown yet.
bool DestroyBlockWatcher::isDone() { return _game.statistics && _game.statistics->destroyedItemCount > 0; }

void DestroyBlockWatcher::update(int ms) {
    _guide.point(_game.world ? digTarget(*_game.world, playerPosition()) : std::nullopt, ms);
}

bool PlaceBlockWatcher::isDone() { return _game.statistics && _game.statistics->placedItemCount > 0; }

void PlaceBlockWatcher::update(int ms) {
    _guide.point(_game.world ? buildTarget(*_game.world, playerPosition()) : std::nullopt, ms);
}

void MiningTreeWatcher::activate() {
    showItem(items, Item::WOOD, REQUIRED);
    _guide.start(TutorialArrow::MOUSE_LEFT_ICON_TYPE);
}

void MiningTreeWatcher::deactivate() {
    items.clear();
    _guide.stop();
}

void MiningTreeWatcher::update(int ms) {
    _guide.point(_game.world ? treeTarget(*_game.world, view(), playerPosition()) : std::nullopt, ms);
    refreshCount(items);
}

// What counts is the wood held now, not the wood gathered: 12 collected with 5 spent leaves 7, and
// the step stays open.
bool MiningTreeWatcher::isDone() { return held(Item::WOOD) >= REQUIRED; }

bool PlaceWorkbenchWatcher::isDone() { return _game.statistics && _game.statistics->workbenchBeenPlaced; }

void MiningStoneWatcher::activate() {
    showItem(items, Item::COBBLESTONE, REQUIRED);
    _activated = true;
}

void MiningStoneWatcher::deactivate() {
    items.clear();
    _activated = false;
}

bool MiningStoneWatcher::isDone() {
    // Enough cobblestone finishes the step whether or not it is shown.
    if (held(Item::COBBLESTONE) >= REQUIRED) return true;
    // isDone is also asked while the step is hidden, so the flag keeps a worn-out pickaxe from
    // finishing it then. Once the step is shown, a wooden pickaxe in the slots at durability 0 is
    // enough, even with no cobblestone.
    if (!_activated || !_game.inventory || !Item::WOOD_PICKAXE) return false;
    for (const ItemStackPtr& stack : _game.inventory->items)
        if (stack && stack->item == Item::WOOD_PICKAXE && stack->durability() == 0) return true;
    return false;
}

void KillHareWatcher::activate() { showItem(items, Item::LEATHER_SHEEP, REQUIRED); }

bool KillHareWatcher::isDone() { return held(Item::LEATHER_SHEEP) >= REQUIRED; }

namespace {
// A guide made on the root whose controls it reads, and handed those controls.
template <class Guide, class Root, class... Args>
std::shared_ptr<TutorialWatcherUI> guideOn(Root& root, Args... args) {
    auto guide = UI::create<Guide>(&root, 0, 0, args...);
    TutorialWatcherUI::Elements elements;
    // The root fills in the elements before the guide receives them; in the other order the guide
    // would get an empty set.
    root.setElementsForTutorial(elements);
    guide->setElements(elements);
    return guide;
}
}  // namespace

// Covers a watcher destroyed while its step is still shown. After a deactivate the guide is
// already gone and this does nothing.
GameInterfaceWatcher::~GameInterfaceWatcher() { removeScreenGuide(); }

void GameInterfaceWatcher::deactivate() {
    removeScreenGuide();
    _gameScreen = nullptr;
}

void GameInterfaceWatcher::setGameScreen(GameScreenUI* screen) {
    // The old guide goes first, so repeated calls leave at most one on display, and a null screen
    // leaves none.
    removeScreenGuide();
    _gameScreen = screen;
    if (screen) _screenGuide = addScreenGuide(*screen);
}

// The screen may have gone first, disposing its children with it: dispose runs once.
void GameInterfaceWatcher::removeScreenGuide() {
    if (_screenGuide) _screenGuide->dispose();
    _screenGuide.reset();
}

// The window keeps its guide as a child; the step only makes it.
void GameInterfaceWatcher::setPlayerDialog(PlayerDialogUI& dialog) { addWindowGuide(dialog); }

bool SaveWatcher::isDone() { return _game.statistics && _game.statistics->savedPlanet; }

std::shared_ptr<TutorialWatcherUI> SaveWatcher::addScreenGuide(GameScreenUI& screen) {
    return guideOn<SaveWatcherUI>(screen);
}

CraftWorkbenchWatcher::CraftWorkbenchWatcher(Game& game) : GameInterfaceWatcher(game) {
    showItem(items, Item::WORKBENCH, 1);
}

bool CraftWorkbenchWatcher::isDone() { return held(Item::WORKBENCH) >= 1; }

std::shared_ptr<TutorialWatcherUI> CraftWorkbenchWatcher::addScreenGuide(GameScreenUI& screen) {
    return guideOn<InventoryWatcherUI>(screen);
}

std::shared_ptr<TutorialWatcherUI> CraftWorkbenchWatcher::addWindowGuide(PlayerDialogUI& window) {
    // The cast makes the deduced argument a pointer to const, so the guide can read the inventory
    // but not change it through this pointer.
    return guideOn<CraftWorkbenchWatcherUI>(window, static_cast<const CharacterInventory*>(_game.inventory));
}

void CraftPickaxeWatcher::activate() {
    showItem(items, Item::WOOD_PICKAXE, 1);
    _guide.start(TutorialArrow::MOUSE_RIGHT_ICON_TYPE);
}

void CraftPickaxeWatcher::deactivate() {
    // The override replaces the base version, so it must be called by name. This step adds no
    // screen guide, but without the call _gameScreen would keep pointing at the display after the
    // step ends.
    GameInterfaceWatcher::deactivate();
    items.clear();
    _guide.stop();
}

void CraftPickaxeWatcher::update(int ms) {
    // Uses the view search, so a workbench outside the visible tiles gets no arrow.
    _guide.point(_game.world ? workbenchTarget(*_game.world, view(), playerPosition()) : std::nullopt, ms);
    refreshCount(items);
}

bool CraftPickaxeWatcher::isDone() { return held(Item::WOOD_PICKAXE) >= 1; }

std::shared_ptr<TutorialWatcherUI> CraftPickaxeWatcher::addWindowGuide(PlayerDialogUI& window) {
    return guideOn<CraftPickaxeWatcherUI>(window, static_cast<const CharacterInventory*>(_game.inventory));
}

bool RepairPickaxeWatcher::isDone() { return _game.statistics && _game.statistics->repairedItem; }

std::shared_ptr<TutorialWatcherUI> RepairPickaxeWatcher::addScreenGuide(GameScreenUI& screen) {
    return guideOn<InventoryWatcherUI>(screen);
}

std::shared_ptr<TutorialWatcherUI> RepairPickaxeWatcher::addWindowGuide(PlayerDialogUI& window) {
    return guideOn<RepairPickaxeWatcherUI>(window, static_cast<const Statistics*>(_game.statistics));
}

}  // namespace tessaly
