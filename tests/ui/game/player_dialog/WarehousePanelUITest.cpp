/*
 * Tests the warehouse panel, a scrolling grid over a list of stacks from which the player can take
 * but into which nothing can be put. Each test fills the warehouse, opens the window on it and
 * then compares the grid's cells with the list. Cells are fixed places on the grid, while entries
 * are positions in the list, and scrolling changes which entry a cell shows. Emptied entries stay
 * in the list until the window is disposed, and then only those at the end are dropped.
 */
#include "ui/game/player_dialog/WarehousePanelUI.h"

#include <gtest/gtest.h>

#include "inventories/WarehouseInventory.h"
#include "ui/game/player_dialog/SidePanelTestSupport.h"

namespace tessaly {
namespace {

class WarehousePanelUITest : public test::SidePanelFixture {
protected:
    WarehouseInventory warehouse;

    // Entry i holds i + 1 stones, so counts tell entries apart. The returned panel belongs to the
    // window opened here; after a dispose, fetch the panel again.
    WarehousePanelUI& open(int entries) {
        warehouse.items.clear();
        for (int i = 0; i < entries; ++i) warehouse.items.push_back(stack(Item::STONE, i + 1));
        openWith([&](PlayerDialogUI& w) { w.showWarehousePanel(&warehouse); });
        return panel<WarehousePanelUI>();
    }
    // Takes the place on the grid, not the entry: after scrolling one row, cell 0 shows entry 7.
    ItemViewerUI& cell(WarehousePanelUI& p, int i) { return p.list().cell(i).viewer(); }
    // The entry each visible cell shows, -1 for a hidden cell.
    std::vector<int> shown(WarehousePanelUI& p) {
        std::vector<int> out;
        for (int i = 0; i < WarehouseListUI::COLUMNS * WarehouseListUI::ROWS; ++i)
            out.push_back(p.list().cell(i).visible() ? cell(p, i).index() : -1);
        return out;
    }
    // Both ends are included, and the hidden cells follow as -1: range(0, 2, 53) gives 3 + 53 = 56
    // values, one for each cell.
    static std::vector<int> range(int from, int to, int hidden = 0) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        out.insert(out.end(), size_t(hidden), -1);
        return out;
    }
};

TEST_F(WarehousePanelUITest, SixtyEntriesFillTheFiftySixCellsAndScrollOneRowOfSeven) {
    auto& p = open(60);
    EXPECT_EQ(window->secondCaption().text(), "Warehouse");
    EXPECT_EQ(p.list().cell(0).x(), 22);
    EXPECT_EQ(p.list().cell(0).y(), 46);
    // Cell 55 is column 6 of row 7, as 55 = 7 * 7 + 6, with 34 from one cell to the next.
    EXPECT_EQ(p.list().cell(55).x(), 22 + 6 * 34);
    EXPECT_EQ(p.list().cell(55).y(), 46 + 7 * 34);
    EXPECT_EQ(shown(p), range(0, 55));
    EXPECT_EQ(cell(p, 10).itemStack(), warehouse.items[10]);
    // Counts the steps beyond the first view, not the views: 60 entries need 9 rows, 8 are
    // visible, so 1 step remains.
    EXPECT_EQ(p.list().pageCount(), 1);
    EXPECT_EQ(p.scrollBar().scrollBar().maximum(), 1);
    // One notch of the wheel over the grid is one row.
    const auto at = centreOf(cell(p, 20));
    move(at.x, at.y);
    platform::PointerNotice wheel;
    wheel.kind = platform::PointerKind::WHEEL;
    wheel.stageX = at.x;
    wheel.stageY = at.y;
    wheel.wheelDelta = -1;
    stage.handlePointer(wheel);
    frame();
    EXPECT_EQ(p.list().currentPage(), 1);
    EXPECT_EQ(p.scrollBar().scrollBar().value(), 1);
    // The last row has only the entries 56 to 59, so its other three cells are hidden.
    EXPECT_EQ(shown(p), range(7, 59, 3));
    EXPECT_EQ(cell(p, 0).itemStack(), warehouse.items[7]);
}

TEST_F(WarehousePanelUITest, ThreeEntriesShowThreeCellsAndNoScrollRange) {
    auto& p = open(3);
    EXPECT_EQ(shown(p), range(0, 2, 53));
    EXPECT_EQ(p.list().pageCount(), 0);
}

TEST_F(WarehousePanelUITest, StacksComeOutButNothingGoesInNotEvenAMerge) {
    inventory.items[0] = stack(Item::STONE, 4);
    auto& p = open(3);
    const auto first = warehouse.items[0], second = warehouse.items[1];

    clickAndDraw(inventorySlot(0));
    // 4 and 2 stones would easily fit one stack, so the refusal comes from the panel and not from
    // the stack limit.
    clickAndDraw(cell(p, 1));  // the same item: no merge, no swap
    EXPECT_EQ(warehouse.items[1], second);
    EXPECT_EQ(second->count, 2);
    EXPECT_TRUE(window->itemMoving());
    EXPECT_EQ(window->heldStack()->count, 4);
    // The refused stack goes back first, since the next steps need an empty hand to take anything.
    clickAndDraw(inventorySlot(0));

    // Half of a stack by the right button, the whole by the left.
    warehouse.items[2]->count = 5;
    rightClickOn(cell(p, 2));
    frame();
    EXPECT_EQ(window->heldStack()->count, 2);
    EXPECT_EQ(warehouse.items[2]->count, 3);
    clickAndDraw(inventorySlot(5));
    clickAndDraw(cell(p, 0));
    EXPECT_EQ(window->heldStack(), first);
    EXPECT_EQ(warehouse.items[0], nullptr);
    // An emptied cell stays in its place while the window is open, and takes nothing back.
    clickAndDraw(cell(p, 0));
    EXPECT_EQ(warehouse.items[0], nullptr);
    EXPECT_TRUE(p.list().cell(0).visible());
    clickAndDraw(inventorySlot(6));

    // Closing keeps the empty entry between stacks.
    window->dispose();
    // The list is now empty, full, full. Only trailing empties are trimmed, so the leading one
    // survives and the size stays 3.
    EXPECT_EQ(warehouse.items.size(), 3u);
}

// Entries are taken from the back, each put away before the next click because a cell accepts
// nothing from the hand. One stack remains, so two of three entries are trimmed.
TEST_F(WarehousePanelUITest, ClosingTrimsTheEmptyEntriesAtTheEnd) {
    auto& p = open(3);
    clickAndDraw(cell(p, 2));
    clickAndDraw(inventorySlot(0));
    clickAndDraw(cell(p, 1));
    clickAndDraw(inventorySlot(1));
    window->dispose();
    EXPECT_EQ(warehouse.items.size(), 1u);
    open(1);
    // The earlier reference belongs to the disposed window, so the panel is asked for anew. The
    // stack then goes to slot 2, as slots 0 and 1 are still occupied.
    clickAndDraw(cell(panel<WarehousePanelUI>(), 0));
    clickAndDraw(inventorySlot(2));
    window->dispose();
    EXPECT_TRUE(warehouse.items.empty());
}

}  // namespace
}  // namespace tessaly
