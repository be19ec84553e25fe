#include "ui/game/player_dialog/FurnacePanelUI.h"

#include <gtest/gtest.h>

#include "ui/game/player_dialog/SidePanelTestSupport.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {
namespace {

class FurnacePanelUITest : public test::SidePanelFixture {
protected:
    FurnaceTileEntity furnace;
    std::vector<std::string> hints;

    FurnacePanelUI& open() {
        openWith([&](PlayerDialogUI& w) { w.showFurnacePanel(&furnace); });
        auto& p = panel<FurnacePanelUI>();
        p.showHintSignal().add(this, [this](const std::string& h) { hints.push_back(h); });
        return p;
    }
    ItemStackPtr& ingredient() { return furnace.items[FurnaceTileEntity::INGREDIENT_ITEM_INDEX]; }
    ItemStackPtr& fuel() { return furnace.items[FurnaceTileEntity::FUEL_ITEM_INDEX]; }
    ItemStackPtr& result() { return furnace.items[FurnaceTileEntity::RESULT_ITEM_INDEX]; }
    // The world's tile tick, which steps a furnace while the world runs.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) furnace.update(i);
    }
};

TEST_F(FurnacePanelUITest, TheSlotsTakeIngredientsAndFuelsByItemWithAHintAndTheResultTakesNothing) {
    auto& p = open();
    EXPECT_EQ(window->secondCaption().text(), "Furnace");
    EXPECT_EQ(p.slot(0).x(), 58);
    EXPECT_EQ(p.slot(0).y(), 92);
    EXPECT_EQ(p.slot(1).x(), 58);
    EXPECT_EQ(p.slot(1).y(), 232);
    EXPECT_EQ(p.slot(2).x(), 208);
    EXPECT_EQ(p.slot(2).y(), 163);
    struct Case {
        int slot;
        const Item* item;
        bool taken;
        const char* hint;
    };
    const Case cases[] = {
        {0, Item::IRON_ORE, true, ""},
        {0, Item::SAND, true, ""},
        {0, Item::MEAT, true, ""},
        {0, Item::COAL, false, "That cannot be smelted."},
        {0, Item::IRON_SWORD, false, "That cannot be smelted."},
        {1, Item::COAL, true, ""},
        {1, Item::WOOD, true, ""},
        {1, Item::IRON_ORE, false, "That does not burn as fuel."},
        {2, Item::GLASS, false, ""},
        {2, Item::IRON_ORE, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name + " on slot " + std::to_string(c.slot));
        hints.clear();
        EXPECT_EQ(p.canSetItem(p.slot(c.slot), stack(c.item)), c.taken);
        EXPECT_EQ(hints, c.hint[0] ? std::vector<std::string>{c.hint} : std::vector<std::string>{});
    }
}

TEST_F(FurnacePanelUITest, TheWindowPutsWhatFitsRefusesTheRestAndTakesTheWholeResult) {
    const auto ore = inventory.items[0] = stack(Item::IRON_ORE, 5);
    inventory.items[1] = stack(Item::GLASS, 4);
    const auto glass = result() = stack(Item::GLASS, 7);
    auto& p = open();

    // Ore on the fuel slot: refused with the hint, still in hand.
    clickAndDraw(inventorySlot(0));
    clickAndDraw(p.slot(1));
    EXPECT_EQ(fuel(), nullptr);
    EXPECT_EQ(window->heldStack(), ore);
    EXPECT_EQ(hintText(), "That does not burn as fuel.");
    clickAndDraw(p.slot(0));
    EXPECT_EQ(ingredient(), ore);
    EXPECT_FALSE(window->itemMoving());

    // Glass onto the glass result: refused without a hint, no merge.
    clickAndDraw(inventorySlot(1));
    hints.clear();
    clickAndDraw(p.slot(2));
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(result(), glass);
    EXPECT_EQ(glass->count, 7);
    clickAndDraw(inventorySlot(1));

    // With an empty hand the result comes off whole.
    clickAndDraw(p.slot(2));
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(window->heldStack(), glass);
}

TEST_F(FurnacePanelUITest, WhileTheWorldRunsThePanelOnlyShowsTheFurnaceAndItsTimerRedrawsWhatTheTickDid) {
    ingredient() = stack(Item::IRON_ORE, 10);
    fuel() = stack(Item::COAL, 1);
    const size_t timersBefore = platform::Timers::shared().pending();
    auto& p = open();
    EXPECT_EQ(platform::Timers::shared().pending(), timersBefore + 1);
    // Cold: neither bar.
    EXPECT_EQ(p.fireShare(), 0);
    EXPECT_EQ(p.progressShare(), 0);

    // Open for a while, and nothing smelts unless the world ticks.
    p.worldStandsStill = [] { return false; };
    run(5000);
    EXPECT_EQ(furnace.timerFuelBurn, 0);
    ASSERT_NE(ingredient(), nullptr);
    EXPECT_EQ(ingredient()->count, 10);
    ASSERT_NE(fuel(), nullptr);
    EXPECT_EQ(fuel()->count, 1);

    tick();
    EXPECT_EQ(p.fireShare(), 1);
    EXPECT_DOUBLE_EQ(p.progressShare(), 0.1);
    tick(9);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->item, Item::IRON_BAR);
    // The slot shows it once the panel's timer has come round, with no redraw asked for.
    EXPECT_EQ(p.slot(2).itemStack(), nullptr);
    run(1000);
    EXPECT_EQ(p.slot(2).itemStack(), result());
    ASSERT_NE(p.slot(0).itemStack(), nullptr);
    EXPECT_EQ(p.slot(0).itemStack()->count, 9);
    EXPECT_DOUBLE_EQ(p.fireShare(), 71.0 / 80);

    // The coal runs out after eight bars: both bars go, two ore stay.
    tick(70);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->count, 8);
    ASSERT_NE(ingredient(), nullptr);
    EXPECT_EQ(ingredient()->count, 2);
    EXPECT_EQ(furnace.timerFuelBurn, 1);
    tick();
    EXPECT_EQ(p.fireShare(), 0);
    EXPECT_EQ(p.progressShare(), 0);

    window->dispose();
    EXPECT_EQ(platform::Timers::shared().pending(), timersBefore);
}

// Under the window the world stands still: the panel's second takes the tick's place, so the
// furnace smelts at the world's speed while watched, and never twice in one second.
TEST_F(FurnacePanelUITest, WhileTheWorldStandsStillThePanelStepsTheFurnaceOnceASecond) {
    ingredient() = stack(Item::IRON_ORE, 10);
    fuel() = stack(Item::COAL, 1);
    auto& p = open();
    bool still = true;
    p.worldStandsStill = [&] { return still; };
    // Ten seconds open: ten steps, one bar, as ten tile ticks would make.
    run(10000);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->item, Item::IRON_BAR);
    EXPECT_EQ(result()->count, 1);
    EXPECT_EQ(p.slot(2).itemStack(), result());
    ASSERT_NE(p.slot(0).itemStack(), nullptr);
    EXPECT_EQ(p.slot(0).itemStack()->count, 9);
    EXPECT_DOUBLE_EQ(p.fireShare(), 71.0 / 80);

    still = false;  // the world runs again: only its tick smelts
    const int smelt = furnace.timerSmelt;
    run(3000);
    EXPECT_EQ(furnace.timerSmelt, smelt);
}

TEST_F(FurnacePanelUITest, AFurnaceTheWorldLetGoIsNeitherShownNorStepped) {
    ingredient() = stack(Item::IRON_ORE, 10);
    fuel() = stack(Item::COAL, 1);
    auto& p = open();
    p.worldStandsStill = [] { return true; };
    run(1000);
    ASSERT_GT(furnace.timerSmelt, 0);
    const int smelt = furnace.timerSmelt;
    furnace.lifeToken().end();  // as the world does when it lets the furnace go
    run(3000);
    EXPECT_EQ(furnace.timerSmelt, smelt);
    EXPECT_EQ(p.furnace(), nullptr);
    EXPECT_EQ(p.getItem(0), nullptr);
    EXPECT_EQ(p.fireShare(), 0);
}

}  // namespace
}  // namespace tessaly
