/*
 * Shows a warehouse's entries as a scrolled grid of slots. The list is fed entry numbers, not
 * stacks: each cell hands its number to an ItemViewerUI, and getItem and setItem turn such a
 * number into an entry of the warehouse's own vector. The panel keeps plain pointers to the
 * warehouse, which must therefore live until another is set or dispose has finished.
 */
#include "ui/game/player_dialog/WarehousePanelUI.h"

#include <numeric>

#include "Text.h"
#include "assets/Images.h"
#include "inventories/WarehouseInventory.h"
#include "ui/game/player_dialog/SidePanelParts.h"

namespace tessaly {

// --- a cell ---

void WarehouseListItemUI::init() {
    ListBoxItemUI::init();
    setSize(ItemViewerUI::SIZE, ItemViewerUI::SIZE);
    setMouseChildren(true);
}

void WarehouseListItemUI::addChildren() {
    ListBoxItemUI::addChildren();
    _viewer = UI::create<ItemViewerUI>(this);
}

void WarehouseListItemUI::dataChanged(const std::any& data) {
    if (auto* entry = std::any_cast<int>(&data)) _viewer->setIndex(*entry);
}

// --- the grid ---

void WarehouseListUI::init() {
    _pageSize = COLUMNS;
    ListBoxUI::init();
    setSelectable(false);
    // The grid, and the gaps between its cells, take the wheel.
    setHitAreaRect(X0, Y0, COLUMNS * PITCH - 2, ROWS * PITCH - 2);
}

void WarehouseListUI::addChildren() {
    // Cells fill row by row: cell 9 is column 2 of row 1, at x 22 + 68 = 90 and y 46 + 34 = 80.
    for (int i = 0; i < COLUMNS * ROWS; ++i)
        _listItems.push_back(UI::create<WarehouseListItemUI>(this, X0 + PITCH * (i % COLUMNS), Y0 + PITCH * (i / COLUMNS)));
}

WarehouseListItemUI& WarehouseListUI::cell(int i) const {
    // The cast holds because addChildren puts only this cell type in the list; at throws for an
    // index outside the pool.
    return static_cast<WarehouseListItemUI&>(*_listItems.at(static_cast<size_t>(i)));
}

// --- the panel ---

void WarehousePanelUI::init() {
    PanelUI::init();
    setImage(Images::WAREHOUSE_BACKGROUND);
}

void WarehousePanelUI::addChildren() {
    PanelUI::addChildren();
    _scrollBar = UI::create<BrownScrollBarUI>(this, 274, 32);
    _scrollBar->setDownButtonY(278);
    _warehouseList = UI::create<WarehouseListUI>(this);
    _warehouseList->setScroll(&_scrollBar->scrollBar());

    _discriptionLabel = side_panel_parts::descriptionLabel(this, 13, 330, 274, Text::getValue("ui_lbl_warehouse_desc"));
}

void WarehousePanelUI::setWarehouse(WarehouseInventory* warehouse) {
    _warehouse = warehouse;
    _items = warehouse ? &warehouse->items : nullptr;
    // The size is read only here, so setWarehouse must run again if the number of entries changes.
    // Without a warehouse the list gets an empty source.
    _entries.resize(_items ? _items->size() : 0);
    std::iota(_entries.begin(), _entries.end(), 0);
    _warehouseList->setItemsSource(&_entries);
}

void WarehousePanelUI::setItem(ItemViewerUI& view, ItemStackPtr stack) {
    if (ItemStackPtr* entry = slotEntry(_items, view.index())) *entry = std::move(stack);
}

ItemStackPtr WarehousePanelUI::getItem(int index) const {
    const ItemStackPtr* entry = slotEntry(_items, index);
    return entry ? *entry : nullptr;
}

void WarehousePanelUI::dispose() {
    // The members are cleared first, so slot lookups no longer reach the warehouse while the
    // children go. It is resized last, after the base class has finished, and a second call finds
    // null and skips that step.
    WarehouseInventory* warehouse = _warehouse;
    _warehouse = nullptr;
    _items = nullptr;
    PanelUI::dispose();
    if (warehouse) warehouse->resize();
}

}  // namespace tessaly
