/*
 * Drives the inventory window through real pointer and key input and checks three things after
 * each step: the inventory's lists, the stack in the hand and what the widgets show. A test first
 * writes stacks into the inventory, then opens the window, then clicks slots by index. Stacks are
 * shared pointers and are mostly compared by identity, so a passing check means the very same
 * stack moved and not an equal copy. Tests that open the window more than once dispose the former
 * one first. The last tests cover the tooltip, the scaling to the stage and the link to a side
 * panel.
 */
#include "ui/game/player_dialog/PlayerDialogUI.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/base/DialogEvent.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// Adds slot access by index and a record of refusal hints to the shared fixture. Slot numbers used
// throughout: 0 to 44 general, 50 to 52 armour, 53 to 55 clothing, 56 to 58 projectiles.
class PlayerDialogUITest : public test::PlayerDialogFixture {
protected:
    // Null until open() runs; the slot helpers dereference it, so they are usable only after that.
    std::shared_ptr<PlayerDialogUI> window;
    // Grows over the whole test; a test that counts hints per step has to clear it before each
    // step.
    std::vector<std::string> hints;

    // Call it after the inventory has been filled. The hints are taken from the panel's own
    // signal, so canSetItem can be tested without looking at the hint widget.
    void open() {
        window = openWindow();
        window->inventoryPanel().showHintSignal().add(this, [this](const std::string& h) { hints.push_back(h); });
    }
    ItemViewerUI& slot(int index) { return window->inventoryPanel().slot(index); }
    // The frame after the click lets the window settle, so the checks that follow read the state
    // as drawn.
    void clickSlot(int index) {
        clickOn(slot(index));
        frame();
    }
    void rightClickSlot(int index) {
        rightClickOn(slot(index));
        frame();
    }
    // Looked up at each call, which works because the fixture's first base has built the catalogue
    // by then. The merge cases below rest on this item's stack limit of 50.
    const Item* stone() { return Item::ITEMS[259]; }
    // The stacks lying in the world.
    std::vector<ItemStackPtr> thrown() {
        std::vector<ItemStackPtr> out;
        // The order is that of the world's list, and the throwing test relies on it when it
        // expects the first thrown stack before the second.
        for (auto& e : world.entitiesOnGround)
            if (auto* item = dynamic_cast<ItemEntity*>(e.get())) out.push_back(item->itemStack);
        return out;
    }
};

// Writes straight into the lists, so stones can lie in armour slots that would refuse them by
// hand. Together that is 45 + 3 * 3 = 54 stacks, each a separate object.
TEST_F(PlayerDialogUITest, FiftyFourSlotsMapOntoTheFourInventoryLists) {
    std::vector<ItemStackPtr> placed;
    for (int i = 0; i < 45; ++i) inventory.items[size_t(i)] = placed.emplace_back(stack(stone(), i + 1));
    for (int k = 0; k < 3; ++k) {
        inventory.armors[size_t(k)] = placed.emplace_back(stack(stone(), 100 + k));
        inventory.socialArmors[size_t(k)] = placed.emplace_back(stack(stone(), 200 + k));
        inventory.projectiles[size_t(k)] = placed.emplace_back(stack(stone(), 300 + k));
    }
    open();
    // A set drops duplicates, so a size of 54 also proves that no two slots share an index.
    std::set<int> indices;
    for (ItemViewerUI* s : window->inventoryPanel().slots()) indices.insert(s->index());
    EXPECT_EQ(indices.size(), 54u);
    // The indices 45 to 49 are a gap between the general slots and the armour; code that walks the
    // slots by number has to skip them.
    for (int i = 45; i < 50; ++i) EXPECT_FALSE(indices.count(i)) << i;
    for (int i = 0; i < 45; ++i) EXPECT_EQ(slot(i).itemStack(), inventory.items[size_t(i)]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slot(50 + k).itemStack(), inventory.armors[size_t(k)]);
        EXPECT_EQ(slot(53 + k).itemStack(), inventory.socialArmors[size_t(k)]);
        EXPECT_EQ(slot(56 + k).itemStack(), inventory.projectiles[size_t(k)]);
    }
    // The hotbar row lies under the four general rows.
    EXPECT_GT(slot(0).y(), slot(44).y());
    // The five rows of 45 slots hold nine each, so 36 begins the last general row, which lies
    // directly above the hotbar.
    EXPECT_EQ(slot(0).y() - slot(36).y(), 32 + 8);
}

// Asks canSetItem directly, without clicks, so each case tests the rule alone and no stack moves
// between cases.
TEST_F(PlayerDialogUITest, SlotsAcceptByKindThenLevelAndOnlyTheFirstFailingTestSpeaks) {
    HeadArmorItem demandingHelmet(4010);
    demandingHelmet.setDurability(100);
    demandingHelmet.requiredLevel = 10;
    HeadArmorItem demandingHat(4011);
    demandingHat.setIsClothing();
    demandingHat.requiredLevel = 10;
    // Counts as clothing: slot 50 refuses it as head armour while slot 53 takes it. The reverse
    // does not hold, since the clothing slot also takes a real helmet.
    const Item* hat = Item::GNOME_GLASSES;
    open();
    // The required level is inclusive: with 10 demanded, level 9 is refused and level 10 accepted.
    // General slots ask for neither kind nor level, which the last row shows with a level 1 player
    // and the demanding helmet in slot 0.
    struct Case {
        int slot;
        const Item* item;
        int level;
        const char* hint;  // null: accepted
    } cases[] = {
        {0, Item::IRON_SWORD, 1, nullptr},
        {44, Item::ARROW, 1, nullptr},
        {50, Item::LEATHER_HELMET, 1, nullptr},
        {50, hat, 1, "ui_hint_only_head_armor"},
        {50, Item::LEATHER_GREAVES, 1, "ui_hint_only_head_armor"},
        {51, Item::LEATHER_HELMET, 1, "ui_hint_only_body_armor"},
        {52, Item::LEATHER_GREAVES, 1, nullptr},
        {52, Item::LEATHER_CHAINMAIL, 1, "ui_hint_only_legs_armor"},
        {53, Item::LEATHER_HELMET, 1, nullptr},
        {53, hat, 1, nullptr},
        {54, hat, 1, "ui_hint_only_body_clothing"},
        {55, Item::LEATHER_CHAINMAIL, 1, "ui_hint_only_legs_clothing"},
        {56, Item::ARROW, 1, nullptr},
        {57, Item::IRON_SWORD, 1, "ui_hint_only_projectiles"},
        {50, &demandingHelmet, 9, "ui_hint_short_level"},
        {50, &demandingHelmet, 10, nullptr},
        {53, &demandingHat, 9, "ui_hint_short_level"},
        {53, &demandingHat, 10, nullptr},
        {51, &demandingHelmet, 1, "ui_hint_only_body_armor"},  // the kind speaks, not the level
        {0, &demandingHelmet, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.item->name + " at level " + std::to_string(c.level));
        // The window was opened at level 1, so these cases also show that the level is read when
        // the question is asked.
        player.level = c.level;
        hints.clear();
        EXPECT_EQ(window->inventoryPanel().canSetItem(slot(c.slot), stack(c.item)), c.hint == nullptr);
        if (c.hint) {
            // An assertion that ends the test, because the next line reads the first hint and must
            // not do so on an empty list.
            ASSERT_EQ(hints.size(), 1u);
            EXPECT_EQ(hints[0], Text::getValue(c.hint));
        } else {
            EXPECT_TRUE(hints.empty());
        }
    }
}

TEST_F(PlayerDialogUITest, PickUpAndPutDown) {
    // The extra pointer keeps the stack's identity, so the later checks can tell a moved stack
    // from a copied one.
    auto wood = inventory.items[3] = stack(stone(), 12);
    open();
    clickSlot(3);
    EXPECT_EQ(window->heldStack(), wood);
    EXPECT_TRUE(window->movingItemViewer().visible());
    EXPECT_FALSE(inventory.items[3]);
    EXPECT_FALSE(slot(3).itemStack());
    clickSlot(20);
    EXPECT_FALSE(window->heldStack());
    EXPECT_FALSE(window->movingItemViewer().visible());
    EXPECT_EQ(inventory.items[20], wood);
    EXPECT_EQ(wood->count, 12);
    // An empty hand on an empty slot changes nothing.
    clickSlot(3);
    EXPECT_FALSE(window->heldStack());
    EXPECT_FALSE(inventory.items[3]);
}

// Three outcomes of putting a stack on one of the same item with a limit of 50. 30 onto 40 makes
// 70, so 50 lie and 20 stay in hand; 10 onto 40 fits exactly and empties the hand; 10 onto a full
// 50 changes places.
TEST_F(PlayerDialogUITest, MergeFillsTheSlotToItsLimitAndKeepsTheRestInHand) {
    struct Case {
        int held, lying;
        int slotAfter, handAfter;  // hand 0: empty
    } cases[] = {{30, 40, 50, 20}, {10, 40, 50, 0}, {10, 50, 10, 50}};  // the last swaps: the slot was full
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " onto " + std::to_string(c.lying));
        inventory.items[0] = stack(stone(), c.held);
        auto lying = inventory.items[1] = stack(stone(), c.lying);
        open();
        clickSlot(0);
        clickSlot(1);
        // Ends the test if the slot is empty, since its count is read next.
        ASSERT_TRUE(inventory.items[1]);
        EXPECT_EQ(inventory.items[1]->count, c.slotAfter);
        if (c.handAfter) {
            ASSERT_TRUE(window->heldStack());
            EXPECT_EQ(window->heldStack()->count, c.handAfter);
        } else {
            EXPECT_FALSE(window->heldStack());
            EXPECT_EQ(inventory.items[1], lying);  // merged in place
        }
        EXPECT_FALSE(inventory.items[0]);
        window->dispose();
        // The slot is emptied and the window disposed so that the next case starts from its own
        // two stacks.
        inventory.items[1] = nullptr;
    }
}

// 5 and 5 would fit well within the limit of 50, so the differing data alone is what prevents the
// merge here.
TEST_F(PlayerDialogUITest, StacksWhoseDataDifferSwapInsteadOfMerging) {
    const Item* sword = Item::IRON_SWORD;
    // A stackable item with data of its own: two stones marked differently.
    auto marked = inventory.items[0] = stack(stone(), 5, 1);
    auto plain = inventory.items[1] = stack(stone(), 5, 0);
    auto worn1 = inventory.items[2] = worn(sword, 10);
    open();
    clickSlot(0);
    clickSlot(1);
    EXPECT_EQ(inventory.items[1], marked);
    EXPECT_EQ(window->heldStack(), plain);
    EXPECT_EQ(marked->count, 5);
    EXPECT_EQ(marked->itemData, 1);
    EXPECT_EQ(plain->count, 5);
    // Another item swaps too, and the taken stack follows the pointer.
    clickSlot(2);
    EXPECT_EQ(inventory.items[2], plain);
    EXPECT_EQ(window->heldStack(), worn1);
    auto at = centreOf(slot(30));
    move(at.x, at.y);
    // Bounds are taken in stage coordinates to compare with the pointer. The stack was grabbed at
    // its slot's centre, so its own centre has to follow the pointer; one unit is left for
    // rounding.
    auto held = window->movingItemViewer().getBounds(&stage);
    EXPECT_NEAR(held.x + held.width / 2, at.x, 1);
    EXPECT_NEAR(held.y + held.height / 2, at.y, 1);
}

// The hand gets count / 2 rounded down and the slot keeps the rest: 5 splits into 2 taken and 3
// left, while 1 gives 0, so a single item stays where it is.
TEST_F(PlayerDialogUITest, RightClickSplitsOffTheSmallerHalf) {
    struct Case {
        int count, taken;
    } cases[] = {{5, 2}, {3, 1}, {2, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto lying = inventory.items[4] = stack(stone(), c.count, 7);
        open();
        rightClickSlot(4);
        EXPECT_EQ(inventory.items[4], lying);
        EXPECT_EQ(lying->count, c.count - c.taken);
        if (c.taken) {
            ASSERT_TRUE(window->heldStack());
            // The slot keeps its original object with a reduced count and the hand gets a new
            // stack, which has to carry the same data.
            EXPECT_NE(window->heldStack(), lying);
            EXPECT_EQ(window->heldStack()->count, c.taken);
            EXPECT_EQ(window->heldStack()->itemData, 7);
            // With a stack in hand a right click does nothing.
            rightClickSlot(4);
            EXPECT_EQ(lying->count, c.count - c.taken);
        } else {
            EXPECT_FALSE(window->heldStack());
        }
        window->dispose();
    }
}

// Two ways for a held stack to leave the inventory: a click outside the body, and closing the
// window while holding it. In both the stack itself ends up on the ground, so nothing is lost.
TEST_F(PlayerDialogUITest, ThrowingAwayAndClosingWithAStackInHandLeaveItInTheWorld) {
    auto a = inventory.items[0] = stack(stone(), 8);
    auto b = inventory.items[1] = stack(Item::IRON_SWORD);
    open();
    std::vector<ItemStackPtr> removed;
    window->itemRemovedSignal().add(this, [&](const ItemStackPtr& s) { removed.push_back(s); });
    // The dimmed area with nothing held does nothing.
    click(10, 600);
    EXPECT_TRUE(thrown().empty());
    clickSlot(0);
    click(10, 600);
    EXPECT_FALSE(window->heldStack());
    EXPECT_EQ(thrown(), std::vector<ItemStackPtr>{a});
    EXPECT_EQ(removed, std::vector<ItemStackPtr>{a});
    EXPECT_FALSE(inventory.items[0]);

    bool closed = false;
    window->addEventListener(DialogEvent::CLOSED, [&](platform::display::Event&) { closed = true; });
    clickSlot(1);
    // The window is closed by this key release while the sword is still in hand.
    keyUp(69);
    EXPECT_TRUE(closed);
    EXPECT_EQ(thrown(), (std::vector<ItemStackPtr>{a, b}));
    EXPECT_FALSE(inventory.items[1]);
}

// Both slots are occupied, so a swap would be possible if the kind test did not come first. The
// refused stack stays in the hand and does not return to slot 0.
TEST_F(PlayerDialogUITest, RefusedPutShowsTheHintAndKeepsBothStacksWhereTheyWere) {
    auto boots = inventory.items[0] = worn(Item::LEATHER_GREAVES);
    auto helmet = inventory.armors[0] = worn(Item::LEATHER_HELMET);
    open();
    clickSlot(0);
    clickSlot(50);
    EXPECT_EQ(window->heldStack(), boots);
    EXPECT_EQ(inventory.armors[0], helmet);
    EXPECT_EQ(window->hint().textLabel().text(), Text::getValue("ui_hint_only_head_armor"));
    run(400);
    EXPECT_GT(window->hint().alpha(), 0.9);
}

// The piece in general slot k belongs in armour slot 50 + k, so each turn of the loop picks one up
// and puts it on, leaving the hand empty for the next.
TEST_F(PlayerDialogUITest, DefenceTurnsToTheSetColourWithTheThirdPieceAndBack) {
    inventory.items[0] = worn(Item::LEATHER_HELMET);
    inventory.items[1] = worn(Item::LEATHER_CHAINMAIL);
    inventory.items[2] = worn(Item::LEATHER_GREAVES);
    open();
    auto& defence = window->inventoryPanel().defenseCountLabel();
    EXPECT_EQ(defence.text(), "0");
    for (int k = 0; k < 3; ++k) {
        clickSlot(k);
        clickSlot(50 + k);
    }
    EXPECT_TRUE(inventory.hasSet());
    // Compared with the inventory's own sum, so changed armour values in the catalogue do not
    // break the test.
    EXPECT_EQ(defence.text(), std::to_string(inventory.getDefense()));
    EXPECT_EQ(defence.fontColor(), InventoryPanelUI::SET_DEFENSE_COLOR);
    EXPECT_EQ(window->inventoryPanel().playerViewer().headArmor(), inventory.armors[0]);
    // Taking armour off is never refused.
    clickSlot(51);
    EXPECT_FALSE(inventory.armors[1]);
    EXPECT_EQ(defence.fontColor(), InventoryPanelUI::DEFENSE_COLOR);
    EXPECT_FALSE(window->inventoryPanel().playerViewer().bodyArmor());
}

// The field and the signal's argument both say 5, so this does not settle which of the two the
// label reads; keep them equal when raising the level.
TEST_F(PlayerDialogUITest, LevelTextAndLevelFramesFollowTheLevelWhileOpen) {
    open();
    EXPECT_EQ(window->inventoryPanel().levelLabel().text(), "1");
    player.level = 5;
    player.levelUpSignal.dispatch(5);
    EXPECT_EQ(window->inventoryPanel().levelLabel().text(), "5");
    window->dispose();
    player.levelUpSignal.dispatch(6);  // the disposed window listens no more
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// The pointer does not move between a click and the check, so the tooltip has to be refreshed by
// the change of the slot's content and not only by entering a slot.
TEST_F(PlayerDialogUITest, TooltipFollowsWhatASlotHoldsAfterAClick) {
    inventory.items[0] = stack(Item::IRON_SWORD);
    open();
    clickSlot(0);
    EXPECT_FALSE(window->toolTip().visible());  // the slot is empty now
    clickSlot(5);                              // the pointer stays on the slot that took the sword
    ASSERT_TRUE(window->toolTip().visible());
    EXPECT_EQ(window->toolTip().currentTarget(), &slot(5));
    // Searches for the name within the text, so the tooltip may add something around it.
    EXPECT_NE(window->toolTip().itemName().text().find(Item::IRON_SWORD->name), std::string::npos);
}

TEST_F(PlayerDialogUITest, OnAWideStageTheWindowGrowsAboutTheCentreButStaysOnIt) {
    inventory.items[0] = stack(stone(), 9);
    stage.setSize(1600, 1280);
    open();
    // The stage is resized before the window exists, and the scale is then applied by this
    // explicit call.
    window->scaleForStage();
    frame();
    EXPECT_DOUBLE_EQ(window->scaleX(), PlayerDialogUI::LARGE_STAGE_SCALE);
    // The body's own box (its character picture reaches a little above it).
    auto corners = [&] {
        // Both corners are converted to stage coordinates, so their midpoint can be compared with
        // the stage's centre, 800 and 640.
        auto& body = window->backgroundPanel();
        return std::pair{body.localToGlobal({0, 0}), body.localToGlobal({body.width(), body.height()})};
    };
    auto [topLeft, bottomRight] = corners();
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, 800, 1);
    EXPECT_NEAR((topLeft.y + bottomRight.y) / 2, 640, 1);
    // Picked up off the slot's centre, the stack keeps that grab point under the pointer.
    auto corner = slot(0).localToGlobal({4, 6});
    click(corner.x, corner.y);
    move(corner.x + 100, corner.y - 50);
    auto held = window->movingItemViewer().localToGlobal({4, 6});
    EXPECT_NEAR(held.x, corner.x + 100, 3);
    EXPECT_NEAR(held.y, corner.y - 50, 3);
    window->dispose();

    // A stage too small for 2.2 takes the largest scale that keeps the body whole.
    stage.setSize(1000, 800);
    open();
    window->scaleForStage();
    frame();
    EXPECT_LT(window->scaleX(), PlayerDialogUI::LARGE_STAGE_SCALE);
    EXPECT_GT(window->scaleX(), 1.0);
    // Half a unit of slack on each side allows for rounding when the body exactly fills the stage
    // in one direction.
    auto shown = window->backgroundPanel().getBounds(&stage);
    EXPECT_GE(shown.x, -0.5);
    EXPECT_GE(shown.y, -0.5);
    EXPECT_LE(shown.right(), 1000.5);
    EXPECT_LE(shown.bottom(), 800.5);
    window->dispose();

    // Here the scale is exactly 1. The first stage is twice this size yet gives 2.2, so the scale
    // is not simply the ratio of the stages.
    stage.setSize(800, 640);
    open();
    window->scaleForStage();
    EXPECT_DOUBLE_EQ(window->scaleX(), 1.0);
}

// A side panel as the container panels and crafting make theirs: reports of its own changes and
// its hints.
class ReportingPanel final : public PanelUI {
public:
    // Carries no data, so whoever listens has to read the stacks again.
    Signal<> itemsChanged;
    // Carries the finished text, not a key: the test's words appear in the hint unchanged.
    Signal<std::string> hints;
};

TEST_F(PlayerDialogUITest, ASidePanelSitsRightOfTheInventoryBeneathTheBodyAndIsHeard) {
    inventory.items[0] = stack(stone(), 9);
    open();
    auto panel = window->addSidePanel<ReportingPanel>();
    window->listenToSidePanel(&panel->itemsChanged, &panel->hints);
    EXPECT_EQ(window->sidePanel(), panel.get());
    EXPECT_EQ(panel->parent(), &window->backgroundPanel());
    // Index 0 puts the panel before its siblings in drawing order, so the body's other children
    // cover it where they overlap. Its position is relative to the body, its parent.
    EXPECT_EQ(window->backgroundPanel().getChildIndex(panel.get()), 0);
    EXPECT_EQ(panel->x(), PlayerDialogUI::SIDE_PANEL_X);
    EXPECT_EQ(panel->y(), PlayerDialogUI::SIDE_PANEL_Y);

    // Stacks the panel changed by its own buttons show at once.
    inventory.items[0]->count = 4;
    panel->itemsChanged.dispatch();
    EXPECT_EQ(slot(0).countLabel().text(), "4");
    panel->hints.dispatch("no room");
    EXPECT_EQ(window->hint().textLabel().text(), "no room");
    window->setSecondCaption("Chest");
    EXPECT_EQ(window->secondCaption().text(), "Chest");

    // Gone with the window, the panel's reports reach nobody.
    window->dispose();
    // The test's own pointer outlasts the window's use of the panel, which allows the last
    // dispatch to show that a disposed window is no longer called.
    EXPECT_TRUE(panel->disposed());
    panel->itemsChanged.dispatch();
}

}  // namespace
}  // namespace tessaly
