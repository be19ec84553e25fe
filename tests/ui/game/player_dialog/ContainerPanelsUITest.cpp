/*
 * Opens the player window with a chest, small chest, burner or robot panel beside the inventory,
 * and checks the slot grids, the moving of stacks and what each panel's button does. The
 * containers belong to the fixture and are handed over by address, so a click in the window
 * changes the very entries the tests read. Stacks are mostly compared by identity, which shows
 * that the same object moved. Input goes through the stage and is followed by a frame, so checks
 * see the redrawn window.
 */
#include "ui/game/player_dialog/ContainerPanelsUI.h"

#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "ui/game/player_dialog/SidePanelTestSupport.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {
namespace {

class ContainerPanelsUITest : public test::SidePanelFixture {
protected:
    ChestTileEntity chest;
    TreasureChestTileEntity treasure;
    BurnerTileEntity burner;
    RobotPanelTileEntity robot;

    const Item* stone() { return Item::STONE; }
    // The widget's place in its panel.
    static void expectAt(const UI& o, double x, double y) {
        EXPECT_EQ(o.x(), x);
        EXPECT_EQ(o.y(), y);
    }
    // Sends both the press and the release, as a real key stroke does, then draws a frame so that
    // a closed question or window is settled before the checks.
    void pressExitKey() {
        key(DialogUI::E_KEY, true);
        keyUp(DialogUI::E_KEY);
        frame();
    }
    void clickButton(ButtonUI& button) {
        clickOn(button);
        frame();
    }
};

TEST_F(ContainerPanelsUITest, AChestShowsThirtySixOfItsFortyEntriesInASixBySixGridAtItsCorner) {
    // Fills all forty entries, each with a count of its own, so the last four are present though
    // no slot shows them.
    for (int i = 0; i < ChestTileEntity::SLOTS; ++i) chest.items[size_t(i)] = stack(stone(), i + 1);
    openWith([&](PlayerDialogUI& w) { w.showChestPanel(&chest.items); });
    auto& p = panel<ChestPanelUI>();
    EXPECT_EQ(window->secondCaption().text(), "Chest");
    EXPECT_EQ(p.x(), PlayerDialogUI::SIDE_PANEL_X);
    EXPECT_EQ(p.y(), PlayerDialogUI::SIDE_PANEL_Y);
    // Beneath the body's captions, titles and close button.
    EXPECT_EQ(window->backgroundPanel().getChildIndex(&p), 0);
    ASSERT_EQ(p.slotCount(), 36);
    expectAt(p.slot(0), 49, 76);
    expectAt(p.slot(5), 49 + 5 * 34, 76);
    expectAt(p.slot(6), 49, 76 + 34);
    // Slot 35 is column 5 of row 5: 49 + 170 = 219 across and 76 + 170 = 246 down.
    expectAt(p.slot(35), 49 + 5 * 34, 76 + 5 * 34);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(p.slot(i).index(), i);
        EXPECT_EQ(p.slot(i).itemStack(), chest.items[size_t(i)]) << i;
    }
    expectAt(p.button(), 92, 373);
    EXPECT_EQ(p.button().text(), "Take all");
}

TEST_F(ContainerPanelsUITest, TakeAllTakesWhatFitsWholeInEntryOrderTheHiddenEntriesIncluded) {
    // Every inventory slot full but one, which has room for 5 more stone.
    for (int i = 0; i < 44; ++i) inventory.items[size_t(i)] = stack(Item::IRON_SWORD);
    // Together with the 44 swords this fills all 45 slots, leaving room for exactly 5 stone.
    inventory.items[44] = stack(stone(), stone()->maxStackSize - 5);
    const auto sword = chest.items[0] = stack(Item::IRON_SWORD);      // no slot left for it
    // The order of entries decides the outcome. Entry 3 uses up the room for 5; had entry 37 gone
    // first, only 3 would be left and these five would stay behind.
    const auto five = chest.items[3] = stack(stone(), 5);              // fits whole
    const auto more = chest.items[37] = stack(stone(), 2);             // the room is gone by then
    const auto arrows = chest.items[39] = stack(Item::ARROW, 30);      // the ammunition slots take it
    openWith([&](PlayerDialogUI& w) { w.showChestPanel(&chest.items); });
    auto& p = panel<ChestPanelUI>();
    int changed = 0;
    // Counts the signals: one click must give one, however many stacks move.
    p.itemsChangedSignal().add(this, [&changed] { ++changed; });
    clickButton(p.button());

    EXPECT_EQ(changed, 1);
    EXPECT_EQ(chest.items[0], sword);
    EXPECT_EQ(chest.items[3], nullptr);
    EXPECT_EQ(chest.items[37], more);
    // A stack that does not fit whole is not split, so its count is untouched.
    EXPECT_EQ(more->count, 2);
    EXPECT_EQ(chest.items[39], nullptr);
    EXPECT_EQ(inventory.items[44]->count, stone()->maxStackSize);
    // The very stack from the chest now lies in the inventory. Entry 39 has no slot in the panel,
    // so this also shows that hidden entries are taken.
    EXPECT_EQ(inventory.projectiles[0], arrows);
    // The window redrew the inventory at once.
    EXPECT_EQ(window->inventoryPanel().slot(56).itemStack(), arrows);
    EXPECT_EQ(inventorySlot(44).itemStack(), inventory.items[44]);
    EXPECT_EQ(p.slot(3).itemStack(), nullptr);
}

TEST_F(ContainerPanelsUITest, StacksMovedByTheWindowLandInTheContainerAtOnce) {
    const auto gold = inventory.items[2] = stack(Item::GOLD_BAR, 12);
    openWith([&](PlayerDialogUI& w) { w.showSmallChestPanel("Treasure chest", &treasure.items); });
    auto& p = panel<SmallChestPanelUI>();
    EXPECT_EQ(window->secondCaption().text(), "Treasure chest");
    ASSERT_EQ(p.slotCount(), 20);
    expectAt(p.slot(0), 84, 100);
    // This grid is four wide: slot 19 is column 3 of row 4, so 84 + 102 = 186 across and 100 + 136
    // = 236 down.
    expectAt(p.slot(19), 84 + 3 * 34, 100 + 4 * 34);

    // The first click lifts the stack onto the pointer, the second sets it down.
    clickAndDraw(inventorySlot(2));
    clickAndDraw(p.slot(7));
    EXPECT_EQ(treasure.items[7], gold);
    EXPECT_EQ(inventory.items[2], nullptr);
    // Taken back out, and still held when the window closes: it goes into the world, not back.
    clickAndDraw(p.slot(7));
    EXPECT_EQ(treasure.items[7], nullptr);
    pressExitKey();
    // Closing by key is reported as "no"; the robot panel's button below reports "ok".
    EXPECT_EQ(closes, std::vector<std::string>{"no"});
    EXPECT_EQ(treasure.items[7], nullptr);
    EXPECT_EQ(inventory.items[2], nullptr);
    EXPECT_FALSE(world.entitiesOnGround.empty());
}

TEST_F(ContainerPanelsUITest, BurnAllAsksFirstAndThenBurnsAllFortyEntriesButNotTheHeldStack) {
    burner.items[0] = stack(stone(), 3);
    burner.items[36] = stack(stone(), 4);  // out of sight
    burner.items[39] = stack(Item::IRON_SWORD);
    const auto held = burner.items[1] = stack(Item::GOLD_BAR, 2);
    openWith([&](PlayerDialogUI& w) { w.showBurnerPanel(&burner); });
    auto& p = panel<BurnerPanelUI>();
    EXPECT_EQ(window->secondCaption().text(), "Burner");
    EXPECT_EQ(p.button().text(), "Burn all");
    int changed = 0;
    p.itemsChangedSignal().add(this, [&changed] { ++changed; });
    // Lifting empties entry 1, so the gold is no part of the burner when the question is asked.
    // Stacks 0, 36 and 39 remain: three, of which 36 and 39 have no slot, hence "2 of them" in the
    // text.
    clickAndDraw(p.slot(1));  // the gold in hand
    ASSERT_TRUE(window->itemMoving());

    // The question tells how much burns and that some of it is out of sight; no answers nothing.
    clickButton(p.button());
    ASSERT_NE(p.confirmDialog(), nullptr);
    EXPECT_TRUE(p.confirmDialog()->visible());
    EXPECT_EQ(p.confirmDialog()->messageLabel().text(),
              "Stacks in the burner: 3, 2 of them in places the panel does not show. Burn them all? They are gone for "
              "good.");
    clickButton(p.confirmDialog()->cancelButton());
    EXPECT_EQ(p.confirmDialog(), nullptr);
    EXPECT_NE(burner.items[0], nullptr);
    EXPECT_NE(burner.items[36], nullptr);
    // Neither asking nor declining may signal a change.
    EXPECT_EQ(changed, 0);

    // The exit key while asked closes the question only; the window waits.
    clickButton(p.button());
    ASSERT_NE(p.confirmDialog(), nullptr);
    pressExitKey();
    EXPECT_EQ(p.confirmDialog(), nullptr);
    EXPECT_TRUE(window->visible());
    // Had the same key stroke also reached the window, a closing would be recorded here.
    EXPECT_TRUE(closes.empty());
    EXPECT_NE(burner.items[39], nullptr);

    // Each answer drops the question, so every click on the button has to make a new one.
    clickButton(p.button());
    ASSERT_NE(p.confirmDialog(), nullptr);
    clickButton(p.confirmDialog()->confirmButton());
    EXPECT_EQ(p.confirmDialog(), nullptr);
    // Goes over the container itself rather than the slots, since entries 36 to 39 cannot be seen
    // in the panel.
    for (const auto& entry : burner.items) EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(window->heldStack(), held);
    EXPECT_EQ(held->count, 2);

    // An empty burner has nothing to ask about.
    clickAndDraw(p.slot(1));  // the gold goes back in, then burns with a plain question
    clickButton(p.button());
    ASSERT_NE(p.confirmDialog(), nullptr);
    // One stack, and in a visible slot, so the part about hidden places is left out.
    EXPECT_EQ(p.confirmDialog()->messageLabel().text(), "Stacks in the burner: 1. Burn them all? They are gone for good.");
    clickButton(p.confirmDialog()->confirmButton());
    // The burner was emptied just before, so this click brings up no question.
    clickButton(p.button());
    EXPECT_EQ(p.confirmDialog(), nullptr);
}

TEST_F(ContainerPanelsUITest, AQuestionStillOpenGoesWithTheWindow) {
    burner.items[5] = stack(stone(), 3);
    openWith([&](PlayerDialogUI& w) { w.showBurnerPanel(&burner); });
    auto& p = panel<BurnerPanelUI>();
    clickButton(p.button());
    // A weak pointer watches the question without keeping it alive; a shared one would stop it
    // from ever expiring.
    auto question = p.confirmDialog()->weak_from_this();
    ASSERT_FALSE(question.expired());
    window->dispose();
    // Drops the test's own reference, so that nothing here keeps the window or its question in
    // memory.
    window.reset();
    EXPECT_TRUE(question.expired());
    // Going away with the window does not count as a yes.
    EXPECT_NE(burner.items[5], nullptr);
}

// The slot accepts any item, but only a battery enables the button, and the button follows the
// slot at once each time something is put in or lifted out.
TEST_F(ContainerPanelsUITest, TheRobotPanelSwitchesOnOnlyWithABatteryAndUsesUpTheWholeStack) {
    const auto batteries = inventory.items[0] = stack(Item::BATTERY, 3);
    inventory.items[1] = stack(stone(), 1);
    openWith([&](PlayerDialogUI& w) { w.showRobotPanel(&robot); });
    auto& p = panel<RobotPanelUI>();
    EXPECT_EQ(window->secondCaption().text(), "Control panel");
    ASSERT_EQ(p.slotCount(), 1);
    expectAt(p.slot(0), 138, 166);
    // Empty: the button waits for a battery.
    EXPECT_FALSE(p.button().enabled());
    EXPECT_EQ(p.button().text(), "Needs a battery");

    clickAndDraw(inventorySlot(1));
    clickAndDraw(p.slot(0));  // stone in the slot
    EXPECT_FALSE(p.button().enabled());
    // The stone returns to the inventory so that the pointer is empty before the batteries are
    // lifted.
    clickAndDraw(p.slot(0));  // and out again
    clickAndDraw(inventorySlot(1));

    clickAndDraw(inventorySlot(0));
    clickAndDraw(p.slot(0));
    EXPECT_EQ(robot.items[0], batteries);
    EXPECT_TRUE(p.button().enabled());
    EXPECT_EQ(p.button().text(), "Switch on");
    clickAndDraw(p.slot(0));
    EXPECT_FALSE(p.button().enabled());
    clickAndDraw(p.slot(0));
    ASSERT_TRUE(p.button().enabled());

    clickButton(p.button());
    EXPECT_EQ(robot.items[0], nullptr);
    EXPECT_EQ(closes, std::vector<std::string>{"ok"});
    EXPECT_FALSE(window->visible());
    // All three batteries are gone, not just one: none is left in the slot or handed back to the
    // inventory.
    EXPECT_EQ(inventory.count(Item::BATTERY), 0);
}

TEST_F(ContainerPanelsUITest, ABurnerTheWorldLetGoShowsNothingAndBurnsNothing) {
    burner.items[0] = stack(stone(), 4);
    openWith([&](PlayerDialogUI& w) { w.showBurnerPanel(&burner); });
    auto& p = panel<BurnerPanelUI>();
    ASSERT_EQ(p.getItem(0), burner.items[0]);
    // Only the token ends; the burner is still in memory, so its entries can be checked
    // afterwards.
    burner.lifeToken().end();  // as the world does when it lets the burner go
    EXPECT_EQ(p.getItem(0), nullptr);
    // Called directly, without the button, so that the panel's own check is what keeps the
    // question from opening.
    p.burnAll();
    EXPECT_EQ(p.confirmDialog(), nullptr);
    EXPECT_NE(burner.items[0], nullptr);
}

}  // namespace
}  // namespace tessaly
