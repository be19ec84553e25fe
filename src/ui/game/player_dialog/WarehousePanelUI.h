#pragma once
#include <memory>
#include <vector>

#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/base/PanelUI.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class WarehouseInventory;

// One cell of the warehouse grid: a slot that shows the warehouse entry the cell is bound to.
class WarehouseListItemUI final : public ListBoxItemUI {
public:
    ItemViewerUI& viewer() const { return *_viewer; }

protected:
    void init() override;
    void addChildren() override;
    void dataChanged(const std::any& data) override;

private:
    std::shared_ptr<ItemViewerUI> _viewer;
};

// The warehouse's entry numbers in 56 cells, seven to a row; one step of the scroll bar or the
// wheel moves the grid by a row.
class WarehouseListUI final : public ListBoxUI {
public:
    static constexpr int COLUMNS = 7;
    static constexpr int ROWS = 8;
    static constexpr int X0 = 22;
    static constexpr int Y0 = 46;
    static constexpr int PITCH = 34;

    WarehouseListItemUI& cell(int i) const;

protected:
    void init() override;
    void addChildren() override;
};

// The warehouse beside the inventory. Stacks can only be taken out: the player lifts them onto
// the pointer, nothing goes in. Emptied entries stay while the window is open; when the panel
// goes, the empty entries at the warehouse's end go with it.
class WarehousePanelUI final : public PanelUI, public IInventoryUI {
public:
    bool canSetItem(ItemViewerUI&, const ItemStackPtr&) override { return false; }
    void setItem(ItemViewerUI& view, ItemStackPtr stack) override;
    ItemStackPtr getItem(int index) const override;

    // Shows the warehouse's entries as they are now, from the first row.
    void setWarehouse(WarehouseInventory* warehouse);
    void dispose() override;

    WarehouseListUI& list() const { return *_warehouseList; }
    BrownScrollBarUI& scrollBar() const { return *_scrollBar; }

protected:
    void init() override;
    void addChildren() override;

private:
    WarehouseInventory* _warehouse = nullptr;
    std::vector<ItemStackPtr>* _items = nullptr;
    // What the list shows: the entry numbers.
    std::vector<int> _entries;
    std::shared_ptr<BrownScrollBarUI> _scrollBar;
    std::shared_ptr<WarehouseListUI> _warehouseList;
    std::shared_ptr<LabelUI> _discriptionLabel;
};

}  // namespace tessaly
