/*
 * Drives the tutorial guides through real clicks and checks what their arrow points at. The first
 * fixture opens a player dialog on its crafting panel, puts a guide on it and hands the guide the
 * dialog's controls by name; each click is followed by frames, after which the arrow's target,
 * side and visibility are read. The second fixture works on the HUD, where tutorial steps put a
 * guide over a bottom-panel button while active and the game shows an arrow when the tutorial
 * completes. Its tests count the screen's children or hold the old arrow to prove that nothing is
 * left behind.
 */
#include "ui/game/tutorial/TutorialWatcherUI.h"

#include <gtest/gtest.h>

#include "Statistics.h"
#include "tutorial/watchers/TutorialWatchers.h"
#include "ui/game/BottomPanelUI.h"
#include "ui/game/HudTestSupport.h"
#include "ui/game/player_dialog/CraftingPanelUI.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Recipe.h"

namespace tessaly {
namespace {

class TutorialWatcherUITest : public test::CraftingWindowFixture {
protected:
    // The guide is a child of the window, and the local shared pointer ends with this call, so the
    // returned reference is good while the window keeps the guide. The window is replaced on each
    // call.
    template <class Guide, class Arg>
    Guide& openWithGuide(Arg arg) {
        window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::WORKBENCH_UTILITY);
        auto guide = UI::create<Guide>(window.get(), 0, 0, arg);
        TutorialWatcherUI::Elements elements;
        // The window must fill the map before the guide receives it, and the guide needs its
        // elements before the first frame runs.
        window->setElementsForTutorial(elements);
        guide->setElements(elements);
        frame();
        return *guide;
    }
    CraftingPanelUI& panel() { return *window->craftingPanel(); }
    void clickTab(int category) {
        clickOn(panel().categoryTab(category));
        frame();
    }
    // Searches the views the list has at the moment, so a recipe that was paged away gives null
    // even though the panel still has its row. Views without recipe data are skipped, and items
    // are matched by pointer.
    const ListBoxItemUI* rowView(const Item* result) {
        for (const auto& row : panel().recipeList().listItems())
            if (const auto* data = row->dataAs<RecipeListDataPtr>(); data && *data && (*data)->craftedItem->item == result)
                return row.get();
        return nullptr;
    }
    using DisplayObject = UI::DisplayObject;
    // A hidden arrow counts as pointing at nothing, so a target left over from an earlier step
    // cannot satisfy a check.
    static const DisplayObject* pointed(TutorialWatcherUI& guide) {
        return guide.arrow().visible() ? guide.arrow().target() : nullptr;
    }
};

TEST_F(TutorialWatcherUITest, TheWorkbenchGuideLeadsFromTheDecorTabToTheRowTheButtonAndTheCloseButton) {
    // The wood has to cover the workbench's cost, because the test later crafts it with a real
    // click and asserts that it arrived in the inventory.
    inventory.items[0] = stack(Item::WOOD, 20);
    auto& guide = openWithGuide<CraftWorkbenchWatcherUI>(static_cast<const CharacterInventory*>(&inventory));
    clickTab(Recipe::CONSUMABLES_CATEGORY);
    EXPECT_EQ(pointed(guide), &panel().categoryTab(Recipe::DECORS_CATEGORY));
    EXPECT_EQ(guide.arrow().orientation(), TutorialArrowUI::TOP_ORIENTATION);

    clickTab(Recipe::DECORS_CATEGORY);
    const ListBoxItemUI* row = rowView(Item::WORKBENCH);
    ASSERT_NE(row, nullptr);
    if (row->selected()) {  // the tab chose its first row: another row first, to see the row step
        // Row 0 gives way to row 1, and a later row gives way to row 0, so the clicked row is
        // never the workbench's own.
        clickOn(*panel().recipeList().listItems()[row->index() == 0 ? 1 : 0]);
        frame();
    }
    frame();
    EXPECT_EQ(pointed(guide), row);
    EXPECT_EQ(guide.arrow().orientation(), TutorialArrowUI::LEFT_ORIENTATION);

    clickOn(*row);
    frame();
    frame();
    EXPECT_EQ(pointed(guide), &panel().craftButton());

    clickOn(panel().craftButton());
    frame();
    frame();
    ASSERT_TRUE(inventory.contains(Item::WORKBENCH));
    // A fresh map is enough here: it is filled by the same window, so its close button is the one
    // the guide was given.
    TutorialWatcherUI::Elements elements;
    window->setElementsForTutorial(elements);
    EXPECT_EQ(pointed(guide), elements["closeButton"]);
    EXPECT_EQ(guide.arrow().orientation(), TutorialArrowUI::LEFT_ORIENTATION);
}

TEST_F(TutorialWatcherUITest, APagedAwayRowHidesTheArrowWhileItsTabIsChosen) {
    inventory.items[0] = stack(Item::WOOD, 20);
    auto& guide = openWithGuide<CraftWorkbenchWatcherUI>(static_cast<const CharacterInventory*>(&inventory));
    clickTab(Recipe::DECORS_CATEGORY);
    const auto& rows = panel().recipeRows();
    // With a page or less of rows the workbench could not be scrolled out of view, and the test
    // would have nothing to check.
    ASSERT_GT(int(rows.size()), RecipeListUI::ROWS) << "the decor tab needs more rows than a page";
    int at = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->craftedItem->item == Item::WORKBENCH) at = int(i);
    ASSERT_GE(at, 0);
    // A page that does not hold the workbench's row.
    const int first = at >= RecipeListUI::ROWS ? 0 : int(rows.size()) - RecipeListUI::ROWS;
    panel().recipeList().setSelection({first, -1});
    frame();
    // The last page starts at size - ROWS, so it misses the workbench just when its index is lower
    // than that. This stops the test if the chosen page still holds the row.
    ASSERT_EQ(rowView(Item::WORKBENCH), nullptr);
    frame();
    EXPECT_FALSE(guide.arrow().visible());
}

TEST_F(TutorialWatcherUITest, TheRepairGuidePointsAtTheRepairTabThenThePickaxeRowAndClosesAfterAnyRepair) {
    auto worn = stack(Item::WOOD_PICKAXE, 1);
    // One point of durability left makes the pickaxe repairable. The same stack is kept in a
    // variable, to be recognised later in the row's data.
    worn->setDurability(1);
    inventory.items[0] = worn;
    inventory.items[1] = stack(Item::WOOD, 20);
    // The guide gets a pointer to the fixture's statistics, so the flag set further down reaches
    // it without another call.
    auto& guide = openWithGuide<RepairPickaxeWatcherUI>(static_cast<const Statistics*>(&statistics));
    clickTab(Recipe::TOOLS_CATEGORY);
    EXPECT_EQ(pointed(guide), &panel().categoryTab(CraftingPanelUI::REPAIR_CATEGORY));

    clickTab(CraftingPanelUI::REPAIR_CATEGORY);
    frame();
    const UI::DisplayObject* row = pointed(guide);
    ASSERT_NE(row, nullptr);
    const auto* view = dynamic_cast<const ListBoxItemUI*>(row);
    ASSERT_NE(view, nullptr);
    // Compares the stack itself and not just its item, so another wooden pickaxe would not pass.
    EXPECT_EQ((*view->dataAs<RepairListDataPtr>())->repairedItem, worn);

    statistics.repairedItem = true;  // any repair, not only the pickaxe's
    frame();
    TutorialWatcherUI::Elements elements;
    window->setElementsForTutorial(elements);
    EXPECT_EQ(pointed(guide), elements["closeButton"]);
}

class TutorialScreenGuideTest : public test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        game.statistics = &statistics;
    }
    // The statistics are a member of this fixture and are destroyed before the base's game, so the
    // game's pointer is cleared first.
    void TearDown() override {
        game.statistics = nullptr;
        HudFixture::TearDown();
    }
    // Asks the HUD anew on each call. An unknown key gives null through the map's operator[],
    // which the test asserts against before using the control.
    UI* control(const char* key) {
        std::map<std::string, UI*> elements;
        hud->setElementsForTutorial(elements);
        return elements[key];
    }
    Statistics statistics;
};

// Each interface step shows its guide over its bottom-panel button while shown, and takes it
// away when it ends; the pickaxe step has none on the display.
TEST_F(TutorialScreenGuideTest, InterfaceStepsPointAtTheirButtonWhileShown) {
    auto& screen = makeHud();
    SaveWatcher save(game);
    CraftWorkbenchWatcher workbench(game);
    CraftPickaxeWatcher pickaxe(game);
    RepairPickaxeWatcher repair(game);
    // A null button marks a step that must leave the screen untouched.
    struct Case {
        GameInterfaceWatcher* step;
        const char* button;
    } cases[] = {{&save, "saveButton"}, {&workbench, "inventoryButton"}, {&pickaxe, nullptr}, {&repair, "inventoryButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "none");
        // Taken before the step starts: the same count after deactivate() shows that the guide
        // left the display tree and was not merely forgotten by the step.
        const int before = screen.numChildren();
        c.step->activate();
        c.step->setGameScreen(&screen);
        frame();
        if (!c.button) {
            EXPECT_EQ(c.step->screenGuide(), nullptr);
            EXPECT_EQ(screen.numChildren(), before);
        } else {
            ASSERT_NE(c.step->screenGuide(), nullptr);
            ASSERT_NE(control(c.button), nullptr);
            EXPECT_TRUE(c.step->screenGuide()->arrow().visible());
            EXPECT_EQ(c.step->screenGuide()->arrow().target(), control(c.button));
            EXPECT_EQ(c.step->screenGuide()->arrow().orientation(), TutorialArrowUI::TOP_ORIENTATION);
        }
        c.step->deactivate();
        EXPECT_EQ(c.step->screenGuide(), nullptr);
        EXPECT_EQ(screen.numChildren(), before);
    }
}

TEST_F(TutorialScreenGuideTest, TheTutorialsEndPointsAtTheTravellersBookFromTheLeft) {
    auto& screen = makeHud();
    EXPECT_EQ(game.bookTravelerArrow(), nullptr);
    game.tutorial_OnComplete();
    auto* arrow = dynamic_cast<TutorialArrowUI*>(game.bookTravelerArrow());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), &screen);
    EXPECT_EQ(arrow->target(), &screen.bookTravelerButton());
    EXPECT_EQ(arrow->orientation(), TutorialArrowUI::LEFT_ORIENTATION);
    // Holding the first arrow keeps disposed() callable after the game drops it. It also keeps the
    // address occupied, so the second arrow cannot compare equal by reusing it.
    const auto first = arrow->shared_from_this();  // the game lets it go
    game.tutorial_OnComplete();  // never two
    EXPECT_TRUE(arrow->disposed());
    EXPECT_NE(game.bookTravelerArrow(), arrow);
}

}  // namespace
}  // namespace tessaly
