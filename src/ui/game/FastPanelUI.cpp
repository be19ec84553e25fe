/*
 * Mirrors the first inventory slots as a hotbar and frames the selected one. The panel serves as
 * the inventory its slots read from: each slot asks getItem() every frame and redraws itself on a
 * change, while the panel redraws only when the controller's selected index moves.
 */
#include "ui/game/FastPanelUI.h"

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/UIBitmaps.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/Item.h"

namespace tessaly {

// ---- a slot ----

void FastPanelItemUI::init() {
    ItemViewerUI::init();
    setToolTipDirection(BOTTOM_TOOLTIP_DIRECTION);
    _dynamiclyUpdateEnabled = true;
}

// The hotbar is read at a glance in play: its counts are larger and bold, and stand inside the
// slot's frame instead of on it.
void FastPanelItemUI::addChildren() {
    // The base creates the count label, so it has to run before the label is restyled.
    ItemViewerUI::addChildren();
    LabelUI& count = countLabel();
    count.setPosition(COUNT_X, COUNT_Y);
    count.setSize(COUNT_WIDTH, COUNT_HEIGHT);
    count.setSystemFont("Verdana", COUNT_SIZE, 0xFFFFFF);
    count.setFontBold(true);
}

void FastPanelItemUI::dynamiclyUpdate(int /*elapsed*/) {
    if (!_iInventoryUi) return;
    ItemStackPtr stack = _iInventoryUi->getItem(_index);
    bool redraw = false;
    if (stack != _itemStack) {
        _itemStack = stack;
        setToolTipEnabled(stack != nullptr);
        redraw = true;
    }
    // A stack can change in place while staying the same object, as when its count goes from 64 to
    // 63, so comparing the pointer is not enough.
    if (stack && (stack->count != _itemCount || int(stack->itemData) != _itemData)) {
        _itemCount = stack->count;
        _itemData = int(stack->itemData);
        redraw = true;
    }
    // On the frame of the change: a block placed from the slot shows its new count at once.
    if (redraw) updateNow();
}

void FastPanelItemUI::initToolTip(ToolTipUI& tooltip) {
    tooltip.setText(_itemStack && _itemStack->item ? _itemStack->item->name : std::string());
}

// ---- the hotbar ----

void FastPanelUI::init() {
    // Without a game the pointers stay null: every slot then reads as empty and no selection is
    // drawn.
    if (Game* game = Context::game) {
        _player = game->player;
        _inventory = game->inventory;
        _controller = game->controller;
    }
    _width = WIDTH;
    _height = HEIGHT;
    UI::init();
    _dynamiclyUpdateEnabled = true;
}

void FastPanelUI::addChildren() {
    // Slot 2 stands at x = 40 * 2 + 3 = 83.
    for (int i = 0; i < SLOTS; ++i)
        _items[i] = ItemViewerUI::bound<FastPanelItemUI>(this, i, SLOT_STEP * i + SLOT_OFFSET, SLOT_OFFSET);
}

void FastPanelUI::addEventListeners() {
    if (_player) _levelUp = _player->levelUpSignal.connect(this, &FastPanelUI::player_OnLevelUp);
}

void FastPanelUI::dispose() {
    _levelUp.disconnect();
    UI::dispose();
}

ItemStackPtr FastPanelUI::getItem(int index) const {
    // The inventory may hold fewer items than the bar has slots; an index past its end gives an
    // empty slot.
    if (!_inventory || index < 0 || index >= SLOTS || index >= int(_inventory->items.size())) return nullptr;
    return _inventory->items[index];
}

void FastPanelUI::player_OnLevelUp(int /*level*/) {
    // A level-up changes no stack, so the slots' own polling would not notice it.
    for (auto& item : _items) item->updateNow();
}

void FastPanelUI::dynamiclyUpdate(int /*elapsed*/) {
    const int index = _controller ? _controller->selectedItemIndex : -1;
    if (index == _selectedItemIndex) return;
    _selectedItemIndex = index;
    updateNow();
}

void FastPanelUI::draw() {
    clearGraphics();
    if (_selectedItemIndex < 0 || _selectedItemIndex >= SLOTS) return;
    // The frame starts SLOT_OFFSET left of its slot: for slot 2, at 83 - 3 = 80.
    drawImage(UIBitmaps::of(Images::PANEL_TOP_SELECTED_ITEM), _items[_selectedItemIndex]->x() - SLOT_OFFSET, 0);
}

}  // namespace tessaly
