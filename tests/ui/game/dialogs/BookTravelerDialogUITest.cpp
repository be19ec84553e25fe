/*
 * Checks the book of quests: a scrolled list of eighteen entries that fold open, completion marks
 * and a row of three reward pictures. The fixture links a quest manager and statistics to the
 * game, and the book reads completion from there when it opens. Opening or closing an entry
 * changes the list's content height, which sets the scroll bar's range, and the bar's value moves
 * the list's scroll rectangle. Tests work the list through toggles, clicks and wheel notices sent
 * to the stage.
 */
#include "ui/game/dialogs/BookTravelerDialogUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Statistics.h"
#include "quests/Quest.h"
#include "quests/QuestManager.h"
#include "ui/SceneChecks.h"
#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/DialogEvent.h"
#include "ui/base/ScrollBarUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Item.h"

namespace tessaly {
namespace {

class BookTravelerDialogUITest : public test::PlayerDialogFixture {
protected:
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        // The quest table is static and outlives a single test, so it is filled just once.
        if (Quest::QUESTS.empty()) Quest::staticInit();
        statistics.setQuestManager(&quests);
        game.statistics = &statistics;
    }
    void TearDown() override {
        closeBook();
        // The game must not keep a pointer to the fixture's statistics, which are destroyed with
        // the fixture. The book is closed before the link is cut.
        game.statistics = nullptr;
        PlayerDialogFixture::TearDown();
    }
    BookTravelerDialogUI& openBook() {
        closeBook();
        book = test::dialogs::showDialog<BookTravelerDialogUI>(app.get(), closes);
        frame();
        return *book;
    }
    void closeBook() { test::dialogs::closeDialog(book); }
    // Goes through the current book on each call, so it stays right after a reopening. The outer
    // bar wraps the one that holds value and maximum.
    ScrollBarUI& bar() { return book->scrollBar().scrollBar(); }
    // Sends the notice straight to the stage at the middle of the given element, so the stage
    // decides who receives it. A negative delta scrolls down the list.
    void wheel(const UI& over, int delta) {
        auto at = centreOf(over);
        platform::PointerNotice n;
        n.kind = platform::PointerKind::WHEEL;
        n.stageX = at.x;
        n.stageY = at.y;
        n.wheelDelta = delta;
        stage.handlePointer(n);
    }

    QuestManager quests{game};
    Statistics statistics;
    std::shared_ptr<BookTravelerDialogUI> book;
    std::vector<bool> closes;
};

TEST_F(BookTravelerDialogUITest, EighteenClosedQuestsScrollBy420AndAnOpenedOneLengthensTheRangeAtOnce) {
    auto& d = openBook();
    auto& list = d.questsContainer();
    ASSERT_EQ(d.questItems().size(), 18u);
    EXPECT_EQ(list.width(), 520);
    EXPECT_EQ(list.height(), 334);
    // 18 × 40 + 17 × 2 = 754 pixels of content in a window of 334 leave 420 to scroll. An entry
    // and its gap take 42, hence the step below.
    EXPECT_EQ(list.contentHeight(), 18 * 40 + 17 * 2);
    EXPECT_EQ(bar().maximum(), 420);
    for (size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(d.questItems()[i]->y(), 42.0 * double(i));
        EXPECT_EQ(d.questItems()[i]->header().titleLabel().text(), Text::getValue("quest_" + Quest::QUESTS[i]->id));
    }
    // The last quest opened: the entries below the first keep their places, the range grows.
    auto& last = *d.questItems()[17];
    last.toggle();
    EXPECT_TRUE(last.opened());
    EXPECT_FALSE(last.header().showsDownArrow());
    EXPECT_TRUE(last.descriptionLabel().visible());
    EXPECT_EQ(last.taskLabel().y(), 44 + last.descriptionLabel().height() + 4);
    EXPECT_EQ(last.picture().y(), last.taskLabel().y() + last.taskLabel().height() + 12);
    const int open = int(last.height());
    // The parts add up from the header down. With a description of 30, a task of 15 and a picture
    // of 60, the task is at 78, the picture at 105 and the height is 175, which leaves 10 pixels
    // under the picture.
    EXPECT_EQ(open, int(44 + last.descriptionLabel().height() + 4 + last.taskLabel().height() + 6 +
                        Images::get(Images::QUESTS, Quest::QUESTS[17]->pictureName()).height + 16));
    EXPECT_EQ(list.contentHeight(), 17 * 40 + open + 17 * 2);
    // The range must have grown as soon as toggle returns; no frame runs before this check. An
    // entry 200 high would make the content 914 and the maximum 580.
    EXPECT_EQ(bar().maximum(), list.contentHeight() - 334);
    // Scrolled to the end, closing it pulls the value back to the shorter range.
    bar().setValue(bar().maximum());
    last.toggle();
    EXPECT_TRUE(last.header().showsDownArrow());
    EXPECT_FALSE(last.descriptionLabel().visible());
    EXPECT_EQ(last.height(), 40);
    EXPECT_EQ(bar().maximum(), 420);
    EXPECT_EQ(bar().value(), 420);
    // The list itself must follow the reduced value, or it would stay scrolled past its end.
    EXPECT_EQ(list.scrollRectPanel().scrollRect()->y, 420);
}

TEST_F(BookTravelerDialogUITest, TheWheelScrollsTenPixelsANotchWithinTheRangeAndAHeaderClickOpensItsEntry) {
    auto& d = openBook();
    auto& list = d.questsContainer();
    // One notch is a delta of 3.
    wheel(list, -1);
    EXPECT_EQ(bar().value(), 30);
    EXPECT_EQ(list.scrollRectPanel().scrollRect()->y, 30);
    // From 30 the first step up reaches 0 and the second must stop there.
    wheel(list, 1);
    wheel(list, 1);
    EXPECT_EQ(bar().value(), 0);
    // Twenty steps of 30 would be 600, so the value has to stop at 420. The single delta of 100
    // then goes far past the top and stops at 0.
    for (int i = 0; i < 20; ++i) wheel(list, -1);
    EXPECT_EQ(bar().value(), 420);
    wheel(list, 100);
    EXPECT_EQ(bar().value(), 0);
    frame();
    clickOn(d.questItems()[0]->header());
    EXPECT_TRUE(d.questItems()[0]->opened());
    // The second entry is pushed down from its usual 42 and must return there when the first is
    // closed.
    EXPECT_GT(d.questItems()[1]->y(), 42);
    clickOn(d.questItems()[0]->header());
    EXPECT_FALSE(d.questItems()[0]->opened());
    EXPECT_EQ(d.questItems()[1]->y(), 42);
}

TEST_F(BookTravelerDialogUITest, MarksShowTheQuestsAsTheyStoodWhenTheBookOpened) {
    // Loads two quests as done, so the loop can expect the other sixteen to read as uncompleted.
    quests.load(nlohmann::json{{"quests", {{"first_night", true}, {"pet", true}}}});
    auto& d = openBook();
    for (size_t i = 0; i < 18; ++i) {
        const std::string& id = Quest::QUESTS[i]->id;
        SCOPED_TRACE(id);
        const bool done = id == "first_night" || id == "pet";
        auto& header = d.questItems()[i]->header();
        EXPECT_EQ(header.completedMarkShown(), done);
        EXPECT_EQ(header.completionLabel().text(), Text::getValue(done ? "ui_lbl_completed" : "ui_lbl_uncompleted"));
        EXPECT_EQ(header.completionLabel().fontColor(),
                  done ? QuestItemHeaderUI::COMPLETED_COLOR : QuestItemHeaderUI::UNCOMPLETED_COLOR);
        EXPECT_EQ(d.questItems()[i]->taskLabel().text(), Text::getValue("quest_" + id + "_task"));
    }
    // Completes the quest of entry 7 while the book is open. The frame must not change its mark;
    // the book opened afterwards shows it.
    quests.load(nlohmann::json{{"quests", {{"gardener", true}}}});
    frame();
    EXPECT_FALSE(d.questItems()[7]->header().completedMarkShown());
    EXPECT_TRUE(openBook().questItems()[7]->header().completedMarkShown());
}

TEST_F(BookTravelerDialogUITest, TheRewardRowPicturesTheCrownTheThroneRaisedInTheMiddleAndTheGuard) {
    auto& d = openBook();
    const auto& icons = d.rewardIcons();
    ASSERT_EQ(icons.size(), 3u);
    const Item* items[] = {Item::GRINDOL_CROWN, Item::THRONE, Item::MECHANICAL_GUARD};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(icons[i]->bitmapData(), UIBitmaps::of(Images::get(Images::ITEMS, items[i]->id))) << i;
    EXPECT_LT(icons[0]->x(), icons[1]->x());
    EXPECT_LT(icons[1]->x(), icons[2]->x());
    // Each icon centred in its frame; the middle frame is 10 pixels larger and stands 10 higher.
    const auto& small = Images::DB_DAY_FRAME_2;
    const auto& large = Images::DB_DAY_FRAME_3;
    EXPECT_EQ(large.height - small.height, 10);
    // The middle frame's top is 10 higher, but centring in a frame 10 taller lowers the icon by 5,
    // so the icons differ by 10 - 5 = 5.
    EXPECT_EQ(icons[0]->y() - icons[1]->y(), (large.height - small.height) - (large.height - small.height) / 2.0);
    EXPECT_EQ(d.rewardLabel().text(), Text::getValue("ui_lbl_book_traveler_reward"));
    EXPECT_GT(d.rewardLabel().y(), icons[1]->y());
    clickOn(d.closeButton());
    EXPECT_EQ(closes, std::vector<bool>{true});
    openBook();
    key(69, true);
    key(69, false);
    // The list was not emptied in between: the cross added true, the key false, and the reopening
    // itself added nothing.
    EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

// The book as the player sees it in every language, its first quest open.
TEST_F(BookTravelerDialogUITest, PicturesInEveryLanguage) {
    test::dialogs::DialogLanguage language(*app);
    quests.load(nlohmann::json{{"quests", {{"first_night", true}}}});
    for (const char* code : {"en", "vi", "ru", "ti", "zh", "fr", "es"}) {
        SCOPED_TRACE(code);
        language.use(code);
        auto& d = openBook();
        // The entry has to be opened again in each round, because a new book starts with its
        // entries closed.
        clickOn(d.questItems()[0]->header());
        move(4, 4);
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-book-traveler-") + code + ".png");
        test::scene::expectOnStage(stage, *d.getChildAt(0), "the book");
        EXPECT_GE(test::scene::expectTextsShown(stage, d.rewardLabel(), 2), 1);
        EXPECT_GE(test::dialogs::expectTextsReadable(stage, d), 8);
        // Goes to the end of the list for a second picture. The list is laid out again before the
        // frame, so that the picture and the text check see the last entries.
        bar().setValue(bar().maximum());
        d.questsContainer().layout();
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-book-traveler-end-") + code + ".png");
        EXPECT_GE(test::dialogs::expectTextsReadable(stage, d), 8);
    }
}

}  // namespace
}  // namespace tessaly
