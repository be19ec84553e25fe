/*
 * Checks the tutorial's quest panel: its layout with an icon or with items, its slide in and out,
 * and the count shown beside an item. Each test hands the panel a step through setQuestWithIcon or
 * setQuestWithItems and compares positions with the measured size of the text label. Setting a
 * step also folds the panel away, so show has to come after it.
 */
#include "ui/game/TutorialQuestPanelUI.h"

#include <gtest/gtest.h>

#include "Text.h"
#include "assets/Images.h"
#include "platform/display/Bitmap.h"
#include "support/Catalogues.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/general/GeneralUISupport.h"
#include "worlds/Item.h"

namespace tessaly {
namespace {

class TutorialQuestPanelUITest : public test::GeneralUIFixture {
protected:
    // Runs once before the first test of the suite, since the tests use Item::WORKBENCH and its
    // id.
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
    void SetUp() override {
        GeneralUIFixture::SetUp();
        frame();  // the stage's clock starts: the next frame's tweens see its time
        panel = UI::create<TutorialQuestPanelUI>(app.get(), 800, 300);
    }
    // Every entry is an object of its own, starting at none held of one required. The pointers are
    // shared with the panel, so a test can change a count after handing the list over.
    std::vector<std::shared_ptr<TutorialQuestItem>> items(int n) {
        std::vector<std::shared_ptr<TutorialQuestItem>> list;
        for (int i = 0; i < n; ++i) list.push_back(std::make_shared<TutorialQuestItem>(TutorialQuestItem{Item::WORKBENCH, 0, 1}));
        return list;
    }
    // Label sizes are cut to whole pixels before the margins are added, and the expected sizes
    // below rely on the same cut.
    int labelW() { return int(panel->textLabel().width()); }
    int labelH() { return int(panel->textLabel().height()); }
    std::shared_ptr<TutorialQuestPanelUI> panel;
};

TEST_F(TutorialQuestPanelUITest, WithAnIconTheIconStandsCentredUnderTheText) {
    const auto& icon = Images::get(Images::TUTORIAL_TASKS_ICONS, std::string_view("tutor_save"));
    panel->setQuestWithIcon("Save your planet with the save button", &icon.image());
    EXPECT_EQ(panel->contentPanel().width(), labelW() + 80);
    EXPECT_EQ(panel->contentPanel().height(), labelH() + 16 + icon.height + 8);
    EXPECT_TRUE(panel->iconBitmap().visible());
    // For a label 200 wide and an icon 50 wide this gives 100 - 25 + 8 = 83.
    EXPECT_EQ(panel->iconBitmap().x(), std::floor(labelW() / 2.0 - icon.width / 2.0 + 8));
    EXPECT_EQ(panel->iconBitmap().y(), labelH() + 14);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(panel->itemViewer(i).visible());
}

TEST_F(TutorialQuestPanelUITest, ItemsStand84PixelsApartTheRowCentredUnderTheTextAtMostThree) {
    struct Case {
        int given;
        int shown;
    };
    // The last case gives four items to three viewers: the fourth is dropped and the row is laid
    // out as for three.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{4, 3}}) {
        SCOPED_TRACE(c.given);
        panel->setQuestWithItems("Craft a workbench", items(c.given));
        const int row = c.shown * 64 + (c.shown - 1) * 20;
        // Three items make a row of 3 × 64 + 2 × 20 = 232. Under a label 300 wide it starts at 150
        // - 116 + 8 = 42, with the next items at 126 and 210. The floor comes before the cast
        // because a row wider than the text can start below zero, where a cast alone would round
        // the other way.
        const int start = int(std::floor(labelW() / 2.0 - row / 2.0 + 8));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->itemViewer(i).visible(), i < c.shown) << i;
            if (i < c.shown) {
                EXPECT_EQ(panel->itemViewer(i).x(), start + 84 * i);
                EXPECT_EQ(panel->itemViewer(i).y(), labelH() + 14);
            } else {
                EXPECT_EQ(panel->itemViewer(i).tutorialItem(), nullptr);
            }
        }
        EXPECT_FALSE(panel->iconBitmap().visible());
    }
}

TEST_F(TutorialQuestPanelUITest, ShowSlidesTheContentInBesideTheEdgeAndHideOutBeyondIt) {
    // A null icon is accepted: the step then has text alone.
    panel->setQuestWithIcon("Jump", nullptr);
    EXPECT_FALSE(panel->shown());
    panel->show();
    EXPECT_TRUE(panel->shown());
    run(304);
    // The content slides to negative x: a panel 200 wide comes to rest at -192.
    EXPECT_DOUBLE_EQ(panel->contentPanel().x(), -panel->contentPanel().width() + 8);
    panel->hide();
    // Stops the way out before it ends, so the next show starts from a place between the two ends.
    run(150);
    EXPECT_LT(panel->contentPanel().x(), 0);
    panel->show();  // from wherever it stands
    run(304);
    EXPECT_DOUBLE_EQ(panel->contentPanel().x(), -panel->contentPanel().width() + 8);
    panel->setQuestWithIcon("Another step", nullptr);
    EXPECT_EQ(panel->contentPanel().x(), 0) << "a new step starts folded away";
    EXPECT_FALSE(panel->shown());
}

TEST_F(TutorialQuestPanelUITest, ACountReadsHeldOfRequiredOrangeThenRequiredOfRequiredGreen) {
    auto list = items(1);
    list[0]->requiredCount = 3;
    panel->setQuestWithItems("Gather wood", list);
    frame();
    auto& viewer = panel->itemViewer(0);
    EXPECT_EQ(viewer.countLabel().text(), "0/3");
    EXPECT_EQ(viewer.countLabel().fontColor(), TutorialItemViewerUI::MISSING_COLOR);
    // More are held than required; the label caps the first number at 3 and does not read 5/3.
    list[0]->currentCount = 5;
    // The viewer picks up the changed count on a frame, not at the assignment.
    frame();
    EXPECT_EQ(viewer.countLabel().text(), "3/3");
    EXPECT_EQ(viewer.countLabel().fontColor(), TutorialItemViewerUI::DONE_COLOR);
    EXPECT_EQ(viewer.width(), int(viewer.countLabel().width()) + 2 + Images::get(Images::ITEMS, Item::WORKBENCH->id).width);
    EXPECT_TRUE(viewer.toolTipEnabled());
    EXPECT_EQ(viewer.toolTipDirection(), UI::BOTTOM_TOOLTIP_DIRECTION);
}

}  // namespace
}  // namespace tessaly
