/*
 * Shows a container's own stacks in a grid of slots and lets one big button act on the whole
 * container. Binding sets the vector of stacks, and getItem and setItem look an entry up by slot
 * index on each call, so no copy can go stale. An action that goes through ends in itemsChanged,
 * which redraws the slots before it raises the signal. The burner and robot panels also hold a
 * handle to their tile entity and do nothing once it reads as empty.
 */
#include "ui/game/player_dialog/ContainerPanelsUI.h"

#include "Context.h"
#include "Game.h"
#include "Text.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/DialogEvent.h"
#include "ui/base/UIStyle.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "utils/Fonts.h"
#include "worlds/Item.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {
constexpr double TAKE_ALL_TEXT_SIZE = 16;
constexpr double BURN_TEXT_SIZE = 15;
constexpr double TURN_ON_TEXT_SIZE = 15;
constexpr double NEED_BATTERY_TEXT_SIZE = 12;
}  // namespace

// --- the common panel ---

void ContainerPanelUI::init() {
    PanelUI::init();
    setImage(*_layout.background);
}

void ContainerPanelUI::addChildren() {
    PanelUI::addChildren();
    const int count = _layout.columns * _layout.rows;
    _itemsViewers.reserve(static_cast<size_t>(count));
    // Slots fill row by row. With 6 columns starting at 49, 76, slot 8 falls in column 2 of row 1,
    // at x = 49 + 34 * 2 = 117 and y = 76 + 34 = 110.
    for (int i = 0; i < count; ++i)
        _itemsViewers.push_back(ItemViewerUI::bound(this, i, _layout.x0 + SLOT_PITCH * (i % _layout.columns),
                                                    _layout.y0 + SLOT_PITCH * (i / _layout.columns)));
    _button = game_dialog_parts::bigButton(*this, BUTTON_X, BUTTON_Y, *_layout.buttonStrip, "");
    setButtonText(_layout.buttonKey, _layout.buttonTextSize);
}

void ContainerPanelUI::addEventListeners() {
    PanelUI::addEventListeners();
    onClicked(*_button, [this] { onButton(); });
}

void ContainerPanelUI::setButtonText(const char* key, double size) {
    _button->setTextFont(Fonts::ZANTROKE, size, 0xFFFFFF);
    _button->setText(Text::getValue(key));
}

void ContainerPanelUI::bind(std::vector<ItemStackPtr>* items, TileEntityHandle<> owner) {
    _items = items;
    // Remembers that an owner was given. Without it items() could not tell a panel bound with no
    // owner, whose pointer is used as it is, from one whose owner has gone.
    _owned = static_cast<bool>(owner);
    _owner = owner;
    for (auto& viewer : _itemsViewers) viewer->updateNow();
    invalidate();
}

void ContainerPanelUI::setItem(ItemViewerUI& view, ItemStackPtr stack) {
    if (ItemStackPtr* entry = slotEntry(items(), view.index())) *entry = std::move(stack);
}

ItemStackPtr ContainerPanelUI::getItem(int index) const {
    const ItemStackPtr* entry = slotEntry(items(), index);
    return entry ? *entry : nullptr;
}

void ContainerPanelUI::itemsChanged() {
    for (auto& viewer : _itemsViewers) viewer->updateNow();
    _itemsChangedSignal.dispatch();
}

// --- chests ---

void ChestTakeAllPanelUI::takeAll() {
    CharacterInventory* inventory = Context::game ? Context::game->inventory : nullptr;
    std::vector<ItemStackPtr>* entries = items();
    if (!entries || !inventory) return;
    // Space is tested afresh for each stack, since those already taken use it up, and a refusal
    // does not end the loop: a later stack may still fit. Taken entries become null instead of
    // being erased, so the others keep their slots.
    for (auto& entry : *entries) {
        if (!entry || !inventory->canAdd(*entry)) continue;
        // Taken whole, so nothing is left; should the inventory still keep some back, those stay.
        if (inventory->add(entry) == 0) entry = nullptr;
    }
    itemsChanged();
}

ChestPanelUI::ChestPanelUI()
    : ChestTakeAllPanelUI({&Images::CHEST_BACKGROUND, 6, 6, 49, 76, &Images::BUTTON_GAME_INVENTORY_GREEN_BIG,
                           "ui_btn_take_all", TAKE_ALL_TEXT_SIZE}) {}

SmallChestPanelUI::SmallChestPanelUI()
    : ChestTakeAllPanelUI({&Images::CHEST_SMALL_BACKGROUND, 4, 5, 84, 100, &Images::BUTTON_GAME_INVENTORY_GREEN_BIG,
                           "ui_btn_take_all", TAKE_ALL_TEXT_SIZE}) {}

// --- the burner ---

BurnerPanelUI::BurnerPanelUI()
    : ContainerPanelUI({&Images::CHEST_BACKGROUND, 6, 6, 49, 76, &Images::BUTTON_GAME_INVENTORY_RED_BIG,
                        "ui_btn_burn_all", BURN_TEXT_SIZE}) {}

void BurnerPanelUI::setBurner(BurnerTileEntity* burner) {
    bindTo(_burner, burner);
}

// The button destroys for good, the entries the grid does not show as well: the player is told
// how many stacks burn, and how many of them are out of sight, and agrees first.
void BurnerPanelUI::burnAll() {
    if (!_burner || _confirm) return;
    int stacks = 0, hidden = 0;
    // Walks the container and not the grid: with 36 slots, stacks in entries 0, 5 and 37 give
    // stacks = 3 and hidden = 1.
    for (size_t i = 0; i < _burner->items.size(); ++i) {
        if (!_burner->items[i]) continue;
        ++stacks;
        if (static_cast<int>(i) >= slotCount()) ++hidden;
    }
    if (stacks == 0) return;
    // Over the window, on what the window stands on, so it dims and blurs the window itself.
    auto* window = findEventTarget<DialogUI>(parent());
    Container* host = window && window->parent() ? window->parent() : static_cast<Container*>(parent());
    _confirm = UI::create<ConfirmDialogUI>(host);
    _confirm->on<DialogEvent>(DialogEvent::CLOSED, [this](DialogEvent& e) {
        // Read before closeConfirm, which disposes the dialog that raised this event.
        const bool ok = e.ok;
        closeConfirm();
        // The tile entity may have gone while the question stood open, so the handle is tested
        // again.
        if (!ok || !_burner) return;
        _burner->clear();
        itemsChanged();
    });
    const std::string message = hidden > 0 ? Text::getValue("ui_confirm_burn_all_hidden", stacks, hidden)
                                           : Text::getValue("ui_confirm_burn_all", stacks);
    _confirm->showConfirm(Text::getValue("ui_btn_burn_all"), message);
}

void BurnerPanelUI::closeConfirm() {
    // Moving the pointer out empties _confirm before dispose runs, so a nested or repeated call
    // finds nothing to close.
    if (auto confirm = std::move(_confirm)) confirm->dispose();
}

void BurnerPanelUI::dispose() {
    // The question usually hangs on the window's parent, outside this panel, and its handler uses
    // this panel, so it must go first.
    closeConfirm();
    ContainerPanelUI::dispose();
}

// --- the robot panel ---

RobotPanelUI::RobotPanelUI()
    : ContainerPanelUI({&Images::ROBOT_PANEL_BACKGROUND, 1, 1, 138, 166, &Images::BUTTON_GAME_INVENTORY_GREEN_BIG,
                        "ui_btn_turn_on", TURN_ON_TEXT_SIZE}) {}

void RobotPanelUI::setBurner(RobotPanelTileEntity* robot) {
    bindTo(_robot, robot);
}

ItemStackPtr RobotPanelUI::getItem(int index) const {
    updateButton();
    return ContainerPanelUI::getItem(index);
}

void RobotPanelUI::updateButton() const {
    // Calls the base version by name: the override calls updateButton and would recurse without
    // end.
    const ItemStackPtr battery = ContainerPanelUI::getItem(0);
    // The middle test keeps a stack without an item from matching an unset Item::BATTERY.
    const bool putted = battery && Item::BATTERY && battery->item == Item::BATTERY;
    _battaryPutted = putted;
    _button->setEnabled(putted);
    _button->setTextFont(Fonts::ZANTROKE, putted ? TURN_ON_TEXT_SIZE : NEED_BATTERY_TEXT_SIZE, 0xFFFFFF);
    _button->setText(Text::getValue(putted ? "ui_btn_turn_on" : "ui_btn_need_battery"));
}

void RobotPanelUI::turnOn() {
    if (!_robot || !_battaryPutted) return;
    _robot->clear();
    itemsChanged();
    // Comes last, so no member is used after the window was told to close.
    if (_dialogueUI) _dialogueUI->specialClose();
}

}  // namespace tessaly
