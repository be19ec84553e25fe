/*
 * Opens the in-game dialogs one after another on the fixture's stage and drives them as a player
 * would, with released keys and clicked buttons. The fixture's open() makes and shows a dialog,
 * and closes gathers the ok of the CLOSED events, so a test learns from that list both that a
 * dialog closed and how. Because the list outlives a single dialog, tests that open several clear
 * it before they compare it again. The remaining checks read texts, filters, positions and pixels
 * from the dialogs, and the last test draws them in two languages and saves the pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "GameInfo.h"
#include "Languages.h"
#include "platform/Browser.h"
#include "platform/display/BitmapData.h"
#include "support/Catalogues.h"
#include "ui/SceneChecks.h"
#include "ui/base/UIStyle.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/dialogs/PauseDialogUI.h"
#include "ui/game/dialogs/RewardDialogUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "ui/game/dialogs/SmallGameDialogs.h"
#include "ui/general/GeneralUISupport.h"
#include "utils/Fonts.h"
#include "worlds/Item.h"

namespace tessaly {
namespace {

namespace scene = test::scene;
using platform::display::DisplayObject;

// Key codes as keyUp takes them; the two letters are their upper-case ASCII values, 'E' being 69
// and 'P' 80.
constexpr int E = 69, ESCAPE = 27, P = 80;

class GameDialogsUITest : public test::GeneralUIFixture {
protected:
    // Runs once before the first test of the suite: the daily bonus and reward tests read entries
    // such as Item::RUDE_MACE, which must exist by then.
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
    void TearDown() override {
        // A test's opener may hold references to that test's local variables, which are gone by
        // now, so it is taken off before the fixture itself is torn down.
        platform::Browser::setOpener(nullptr);
        GeneralUIFixture::TearDown();
    }
    // Each key released over the dialog leaves it open; it is closed afterwards by `button`.
    template <class T>
    void expectKeysLeaveOpen(T& dialog, ButtonUI& button) {
        // The closes list must be empty on entry, so callers that reuse the fixture clear it
        // first. The keys go before the click, since a click that closed the dialog would leave
        // nothing for them to act on; the comparison with a list of a single true then also rules
        // out a second CLOSED event.
        for (int code : {E, ESCAPE, P}) keyUp(code);
        EXPECT_TRUE(closes.empty());
        EXPECT_TRUE(dialog.visible());
        clickOn(button);
        EXPECT_EQ(closes, std::vector<bool>{true});
        EXPECT_FALSE(dialogOpen());
    }
};

// The last value of each row is the ok expected with the closing: true for the two buttons, false
// for the three keys. A listener can thus tell a button from a key, though both end the pause.
TEST_F(GameDialogsUITest, ThePauseClosesOnceByEachButtonWithOkAndByEscapePOrEWithout) {
    auto show = [](PauseDialogUI& d) { d.showPause(); };
    expectCloses<PauseDialogUI>(show, {
        {"resume button", clicking(&PauseDialogUI::resumeButton), true},
        {"close button", clicking(&PauseDialogUI::closeButton), true},
        {"E", releasing<PauseDialogUI>(E), false},
        {"Escape", releasing<PauseDialogUI>(ESCAPE), false},
        {"P", releasing<PauseDialogUI>(P), false},
    });
    // Another key leaves it open.
    closes.clear();
    // The table's opener is used once more, so the dialog that ignores the other key is set up
    // exactly as those that closed.
    auto& pause = open<PauseDialogUI>(show);
    keyUp(32);
    EXPECT_TRUE(pause.visible());
    EXPECT_EQ(pause.titleLabel().text(), "Paused");
    EXPECT_TRUE(closes.empty());
}

// Revive has two buttons that close it, and a closed dialog cannot show what its second button
// does, so it is opened anew for each. The list is cleared in between because the helper expects
// to start with an empty one.
TEST_F(GameDialogsUITest, ReviveAndNotificationCloseOnlyByTheirButtons) {
    auto& revive = open<ReviveDialogUI>([](ReviveDialogUI& d) { d.showRevive(); });
    expectKeysLeaveOpen(revive, revive.reviveButton());
    closes.clear();
    auto& again = open<ReviveDialogUI>([](ReviveDialogUI& d) { d.showRevive(); });
    expectKeysLeaveOpen(again, again.closeButton());
    closes.clear();
    auto& notice = open<NotificationDialogUI>([](NotificationDialogUI& d) { d.showNotification(); });
    expectKeysLeaveOpen(notice, notice.closeButton());
}

TEST_F(GameDialogsUITest, TheNotificationShowsItsKindsMessageAndAnyOtherKindNone) {
    struct Case {
        int kind;
        std::string key;
    };
    // The number in the key is the kind plus one: kind 0 reads notification1, kind 2 reads
    // notification3. Kinds 5 and -1 lie on either side of that range and must give an empty
    // message rather than a neighbour's text.
    for (const Case& c : {Case{0, "ui_tooltip_notification1_tips"}, Case{1, "ui_tooltip_notification2_tips"},
                          Case{2, "ui_tooltip_notification3_tips"}, Case{5, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.kind);
        auto& notice = open<NotificationDialogUI>([&](NotificationDialogUI& d) { d.showNotification(c.kind); });
        EXPECT_EQ(notice.messageLabel().text(), c.key.empty() ? "" : Text::getValue(c.key));
        // If the lookup echoed a key it does not know, both sides of the comparison above would
        // agree on the bare key; this check catches such a missing entry. The kinds without a
        // message have no key to look up and skip it.
        if (!c.key.empty()) {
            EXPECT_NE(notice.messageLabel().text(), c.key) << "no text in the table";
        }
        EXPECT_EQ(notice.messageLabel().fontSize(), 13);
        clickOn(notice.closeButton());
    }
    // The language code is set before the dialog is opened, and it alone changes here, not the
    // texts or fonts. The larger size, 15 instead of 13, therefore follows from the code.
    app->_choosedLanguage = "ti";
    auto& thai = open<NotificationDialogUI>([](NotificationDialogUI& d) { d.showNotification(); });
    EXPECT_EQ(thai.messageLabel().fontSize(), 15);
}

TEST_F(GameDialogsUITest, ThePortalButtonOpensTheGameplayLinkAndLeavesTheNoticeOpen) {
    std::vector<std::string> opened;
    // The opener stands in for the browser, so no page is opened: it records the address and
    // answers true, as for a page that did open. It writes into a local list by reference, which
    // is why TearDown removes it.
    platform::Browser::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto& notice = open<NotificationDialogUI>([](NotificationDialogUI& d) { d.showNotification(); });
    clickOn(notice.portalButton());
    // Comparing the whole list also proves that one click opens one page.
    EXPECT_EQ(opened, std::vector<std::string>{GameInfo::getGameplayLogoLink()});
    // The comparison above would hold for any link as long as the button and GameInfo agree on it;
    // this one pins the campaign parameters the link must carry.
    EXPECT_NE(opened[0].find("utm_medium=g_gameplay&utm_campaign=tessaly"), std::string::npos);
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(notice.visible());
}

TEST_F(GameDialogsUITest, EachMemoryBookShowsItsOwnPageAndEClosesIt) {
    EXPECT_EQ(BookOfMemoriesDialogUI::pageKey(0), "ui_tooltip_memories_book");
    EXPECT_EQ(BookOfMemoriesDialogUI::pageKey(1), "ui_tooltip_memories_book2");
    for (int part : {0, 1}) {
        SCOPED_TRACE(part);
        // The page is chosen after show(), and the label is read once both calls are done.
        auto& book = open<BookOfMemoriesDialogUI>([&](BookOfMemoriesDialogUI& d) {
            d.show();
            d.updateBookText(part);
        });
        const std::string page = Text::getValue(BookOfMemoriesDialogUI::pageKey(part));
        EXPECT_NE(page, BookOfMemoriesDialogUI::pageKey(part)) << "no page in the table";
        EXPECT_EQ(book.pageLabel().text(), page);
        // E must close the book in each round, or the next part would be opened over the one
        // before.
        keyUp(E);
        EXPECT_FALSE(dialogOpen());
    }
}

TEST_F(GameDialogsUITest, TheDailyBonusTrackShowsTheDaysReachedAndOnlyItsGetButtonClosesIt) {
    struct Case {
        int day;
        int progress;  // the day's icon x + its width - 17 + 3; the whole bar on the last day
        const char* secondLine;
    };
    // An icon 60 wide at x 160, the one of day 3, ends the bar at 160 + 60 - 14 = 206, where 14 is
    // the 17 taken off less the 3 added. Day 9 gives 646 by the same sum; day 10 leaves the sum
    // for the full 736 and also takes the other second line.
    for (const Case& c : {Case{1, 20 + 50 - 14, "ui_lbl_daily_bonus_message_2"},
                          Case{3, 160 + 60 - 14, "ui_lbl_daily_bonus_message_2"},
                          Case{9, 600 + 60 - 14, "ui_lbl_daily_bonus_message_2"},
                          Case{10, 736, "ui_lbl_daily_bonus_message_3"}}) {
        SCOPED_TRACE(c.day);
        // Each round expects exactly one closing, so those of the round before are dropped.
        closes.clear();
        int gets = 0;
        auto& bonus = open<DailyBonusDialogUI>([&](DailyBonusDialogUI& d) {
            // The callback is set before the dialog is shown and counts separately from the CLOSED
            // event: a click on the button must cause one of each.
            d.onGet = [&] { ++gets; };
            d.showDailyBonus(c.day);
        });
        EXPECT_EQ(bonus.progressShown(), c.progress);
        for (int d = 1; d <= DailyBonusDialogUI::MAX_DAYS; ++d) {
            const auto& filters = bonus.dayIcon(d).filters();
            // Days already past carry no filter, while today and the days to come carry one each.
            // On day 3, icons 1 and 2 are plain, 3 has a filter and those from 4 on have the
            // black-and-white one; which filter marks today is left open here.
            EXPECT_EQ(filters.size(), d > c.day || d == c.day ? 1u : 0u) << "day " << d;
            if (d > c.day && !filters.empty()) {
                EXPECT_EQ(filters[0], UIStyle::BLACK_WHITE_FILTER);
            }
            EXPECT_EQ(bonus.dayIcon(d).item(), Game::dailyBonusItem(d));
        }
        EXPECT_EQ(bonus.rewardTile().reward(), Game::dailyBonusItem(c.day));
        EXPECT_EQ(bonus.messageLine(1).text(), Text::getValue("ui_lbl_daily_bonus_message_1", c.day));
        EXPECT_EQ(bonus.messageLine(2).text(), Text::getValue(c.secondLine));
        // The keys are tried while the dialog is still open, so the single true below can come
        // only from the button.
        for (int code : {E, ESCAPE, P}) keyUp(code);
        EXPECT_TRUE(closes.empty());
        clickOn(bonus.getButton());
        EXPECT_EQ(gets, 1);
        EXPECT_EQ(closes, std::vector<bool>{true});
        EXPECT_FALSE(dialogOpen());
    }
    // The loop compares the dialog with the bonus table itself and would accept any table; this
    // pins one of its entries.
    EXPECT_EQ(Game::dailyBonusItem(3), Item::RUDE_MACE);
}

TEST_F(GameDialogsUITest, TheRewardsStacksFormOneCentredRowShownWholeAndEOrTheCrossClosesIt) {
    // Each slot added to the row moves its start left by half of the 40-pixel step. Two slots more
    // than one shift it by 40, from 174 to 134, and the middle of the row stays where it was.
    EXPECT_EQ(RewardDialogUI::firstSlotX(380, 1), 174);
    EXPECT_EQ(RewardDialogUI::firstSlotX(380, 3), 134);
    // A worn mace, a crown and a throne: three slots 40 pixels apart, the mace shown whole while
    // the stack handed in keeps its wear.
    auto mace = std::make_shared<ItemStack>(Item::RUDE_MACE, 0, 1);
    // The wear has to differ from a full durability, or the two durability checks further down
    // could not tell a restored mace from an untouched one.
    mace->setDurability(3);
    const std::vector<ItemStackPtr> stacks = {mace, std::make_shared<ItemStack>(Item::GRINDOL_CROWN, 0, 1),
                                              std::make_shared<ItemStack>(Item::THRONE, 0, 1)};
    auto& reward = open<RewardDialogUI>([&](RewardDialogUI& d) { d.showReward("Explorer", stacks); });
    EXPECT_EQ(reward.messageLabel().text(), Text::getValue("ui_lbl_reward_message", "Explorer"));
    // An assertion that ends the test, because the loop and the durability check index the slots.
    ASSERT_EQ(reward.slots().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reward.slots()[i]->x(), 134 + 40 * double(i));
        EXPECT_EQ(reward.slots()[i]->y(), RewardDialogUI::SLOTS_TOP);
        EXPECT_EQ(reward.slots()[i]->itemStack()->item, stacks[i]->item);
    }
    // The stacks are shared pointers, so a dialog that restored the mace it was handed would
    // change the caller's too. The two checks together require the slot to hold a stack of its
    // own.
    EXPECT_EQ(reward.slots()[0]->itemStack()->durability(), Item::RUDE_MACE->durability);
    EXPECT_EQ(mace->durability(), 3);
    // Closes this dialog before expectCloses opens others of the same kind.
    clickOn(reward.closeButton());
    expectCloses<RewardDialogUI>([&](RewardDialogUI& d) { d.showReward("Explorer", stacks); }, {
        {"close button", clicking(&RewardDialogUI::closeButton), true},
        {"E", releasing<RewardDialogUI>(E), false},
    });
}

// A wide frame of the game: the left half red, the right half blue.
std::shared_ptr<platform::display::BitmapData> wideFrame() {
    auto frame = platform::display::BitmapData::create(1000, 640, false, 0xFFCC2222);
    frame->fillRect({500, 0, 500, 640}, 0xFF2244CC);
    return frame;
}

// The picture does not keep the frame's proportions: 1000 by 640 becomes 500 by 400, so the width
// is halved and the height scaled by 0.625.
TEST_F(GameDialogsUITest, TheScreenshotSqueezesAnyFrameToItsPictureAndOnlyItsCrossClosesIt) {
    auto& shot = open<ScreenshotDialogUI>([](ScreenshotDialogUI& d) { d.showScreenshot(wideFrame()); });
    const auto& picture = shot.picture();
    ASSERT_TRUE(picture.bitmapData());
    EXPECT_EQ(picture.bitmapData()->width(), 500);
    EXPECT_EQ(picture.bitmapData()->height(), 400);
    EXPECT_EQ(picture.x(), 18);
    EXPECT_EQ(picture.y(), 39);
    // The border between the colours moves from x 500 to 250. Pixel 100 comes from about 200 in
    // the frame and must be red, pixel 400 from about 800 and must be blue; a picture cut from the
    // frame's left half would be red at both.
    EXPECT_EQ(picture.bitmapData()->getPixel(100, 200), 0xCC2222u);
    EXPECT_EQ(picture.bitmapData()->getPixel(400, 200), 0x2244CCu);
    expectKeysLeaveOpen(shot, shot.closeButton());
}

TEST_F(GameDialogsUITest, TheCloudPageClosesOnlyByItsCross) {
    auto& cloud = open<CloudDialogUI>([](CloudDialogUI& d) { d.showCloud(); });
    EXPECT_EQ(cloud.messageLabel().text(), Text::getValue("ui_tooltip_cloud_tips"));
    expectKeysLeaveOpen(cloud, cloud.closeButton());
}

// Pictures of every dialog in the build folder, in English and Vietnamese, for a person to look
// at; each shows its texts and lies wholly on the stage.
TEST_F(GameDialogsUITest, EveryDialogInEnglishAndVietnamese) {
    // A function static, so the fonts are registered once even when the test is repeated within
    // one process.
    static const bool registered = General::registerFonts();
    ASSERT_TRUE(registered);
    // The font names are globals that each round overwrites; they are kept here to be put back
    // after the loop.
    const std::string titleFont = Fonts::ZANTROKE, bodyFont = Fonts::AVDIRA;
    for (const char* code : {"en", "vi"}) {
        SCOPED_TRACE(code);
        const Language& language = Languages::of(code);
        // Code, fonts and texts are all switched before the first dialog of the round is made, so
        // that each dialog is built in one language throughout.
        app->_choosedLanguage = language.code;
        Fonts::ZANTROKE = language.titleFont;
        Fonts::AVDIRA = language.bodyFont;
        Text::init(language.texts->text());
        // Draws a frame before saving, so the picture shows the dialog just opened. The last
        // argument is the least number of texts that must be seen; 0 skips that check, but the
        // dialog's first child must lie on the stage in either case.
        auto shot = [&](DialogUI& dialog, const std::string& name, int texts) {
            frame();
            scene::savePicture(stage, "game-dialog-" + name + "-" + code + ".png");
            if (texts > 0) {
                EXPECT_GE(scene::expectTextsShown(stage, dialog), texts) << name;
            }
            scene::expectOnStage(stage, *dialog.getChildAt(0), name.c_str());
        };
        auto& pause = open<PauseDialogUI>([](PauseDialogUI& d) { d.showPause(); });
        shot(pause, "pause", 2);
        // Each dialog is closed in a way it accepts before the next one opens, so no picture shows
        // two of them.
        keyUp(E);
        auto& revive = open<ReviveDialogUI>([](ReviveDialogUI& d) { d.showRevive(); });
        shot(revive, "revive", 3);
        clickOn(revive.reviveButton());
        auto& notice = open<NotificationDialogUI>([](NotificationDialogUI& d) { d.showNotification(1); });
        shot(notice, "notification", 2);
        clickOn(notice.closeButton());
        auto& book = open<BookOfMemoriesDialogUI>([](BookOfMemoriesDialogUI& d) {
            d.show();
            d.updateBookText(0);
        });
        shot(book, "memories", 2);
        keyUp(E);
        auto& bonus = open<DailyBonusDialogUI>([](DailyBonusDialogUI& d) { d.showDailyBonus(3); });
        // The day numbers wear the coins' bevel, not their own colour: the other texts are checked.
        shot(bonus, "daily-bonus", 0);
        // The lines and the button are cast to their common base so that one list can hold them;
        // each must show exactly one text.
        for (const DisplayObject* text : {static_cast<DisplayObject*>(&bonus.messageLine(1)),
                                          static_cast<DisplayObject*>(&bonus.messageLine(2)),
                                          static_cast<DisplayObject*>(&bonus.getButton())})
            EXPECT_EQ(scene::expectTextsShown(stage, *text), 1);
        // The function returns how many texts it judged, and a text it skips fails nothing, so the
        // count of 1 proves that the button's text was really measured.
        EXPECT_EQ(test::dialogs::expectTextsReadable(stage, bonus.getButton()), 1);
        clickOn(bonus.getButton());
        const std::vector<ItemStackPtr> stacks = {std::make_shared<ItemStack>(Item::GRINDOL_CROWN, 0, 1),
                                                  std::make_shared<ItemStack>(Item::THRONE, 0, 1),
                                                  std::make_shared<ItemStack>(Item::MECHANICAL_GUARD, 0, 1)};
        // The reward's name is taken from the text table, so this part of the message changes with
        // the language as well.
        auto& reward = open<RewardDialogUI>([&](RewardDialogUI& d) { d.showReward(Text::getValue("ui_lbl_book_memories"), stacks); });
        shot(reward, "reward", 2);
        keyUp(E);
        auto& cloud = open<CloudDialogUI>([](CloudDialogUI& d) { d.showCloud(); });
        shot(cloud, "cloud", 2);
        clickOn(cloud.closeButton());
        auto& screenshot = open<ScreenshotDialogUI>([](ScreenshotDialogUI& d) { d.showScreenshot(wideFrame()); });
        shot(screenshot, "screenshot", 0);
        clickOn(screenshot.closeButton());
    }
    // Undoes the font switch, which would otherwise last beyond this test.
    Fonts::ZANTROKE = titleFont;
    Fonts::AVDIRA = bodyFont;
}

}  // namespace
}  // namespace tessaly
