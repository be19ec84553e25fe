/*
 * Steps the tutorial by hand inside a test game and reads its progress from the step flags, the
 * bubble texts and the item panel. A step is shown once the pause has run out, is finished by a
 * key press, a statistic or an item held, and gives way to the next after another pause. The pause
 * stands still while the bubble is open, so the helpers close the bubble after every update unless
 * a test wants it kept. Saved records are fed in and read back to check what survives.
 */
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Input.h"
#include "Key.h"
#include "platform/Events.h"
#include "support/ProgressionGame.h"

namespace tessaly {
namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override { game.input = &input; }
    // Fixed steps of 16 ms; the bubble closes at once unless a test keeps it.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            tutorial.update(16);
            if (!keepBubble) game.bubbleShown = false;
        }
    }
    // Steps until a step is shown, at most `limit`; the steps taken.
    int untilShown(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (tutorial.currentQuestActivated()) return i;
        }
        return -1;
    }
    const std::string& text(int step) const { return tutorial.quests()[size_t(step)].message; }
    const std::string& doneLine(int step) const { return tutorial.quests()[size_t(step)].replica; }

    platform::EventHub hub;
    // Must come after hub, which its constructor takes; members are built in the order they are
    // declared.
    Input input{hub};
    test::ProgressionGame game;
    // References into game's own objects, so game has to be declared above them.
    Tutorial& tutorial = game._tutorial;
    Statistics& stats = game._statistics;
    bool keepBubble = false;
};

TEST_F(TutorialTest, ANewPlayerIsShownTheJumpStepAfterThePauseAndTheFirstStepNever) {
    steps(1);
    EXPECT_TRUE(tutorial.questDoneFlag(0)) << "done by the first update";
    EXPECT_EQ(tutorial.currentQuestIndex(), 0);
    // With the update above this makes TIME_SHOW_QUEST / 16 updates in all, the whole pause.
    steps(Tutorial::TIME_SHOW_QUEST / 16 - 1);
    EXPECT_FALSE(tutorial.currentQuestActivated());
    EXPECT_TRUE(game.bubbles.empty());
    // The pause ends; the done first step is passed on the next step, the jump shown on the one after.
    EXPECT_EQ(untilShown(), 2);
    EXPECT_EQ(tutorial.currentQuestIndex(), 1);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{text(1)}));
    EXPECT_EQ(text(1), Text::getValue("tutor_jump"));
    EXPECT_TRUE(game.tutorialItems.empty()) << "shown by its picture";

    hub.postKey(Key::SPACE, true);
    steps(1);
    EXPECT_FALSE(tutorial.currentQuestActivated());
    EXPECT_EQ(game.bubbles.back(), doneLine(1));
    EXPECT_TRUE(game.tutorialQuest.empty()) << "the task panel goes";
    hub.postKey(Key::SPACE, false);
    input.release();
    // One update fewer than the first showing took, as no finished step has to be passed on the
    // way.
    EXPECT_EQ(untilShown(), Tutorial::TIME_SHOW_QUEST / 16 + 1);
    EXPECT_EQ(game.bubbles.back(), text(2));
}

TEST_F(TutorialTest, AnyTextInTheBubbleHoldsThePause) {
    keepBubble = true;
    game.bubbleShown = true;
    // Three times the length of the pause passes and the timer still holds its full value.
    steps(Tutorial::TIME_SHOW_QUEST / 16 * 3);
    EXPECT_EQ(tutorial.timerShowQuest(), Tutorial::TIME_SHOW_QUEST);
    keepBubble = false;
    EXPECT_GT(untilShown(), Tutorial::TIME_SHOW_QUEST / 16);
}

TEST_F(TutorialTest, StepsMetBeforeTheirTurnAreSkippedSilentlyOnePerStep) {
    stats.destroyedItemCount = 1;
    stats.placedItemCount = 1;
    stats.savedPlanet = true;
    game._inventory.items[3] = std::make_shared<ItemStack>(Item::WOOD, 0, 10);
    // The key has to be down during the update that looks for the jump; that one update then marks
    // steps 0 to 5 together.
    hub.postKey(Key::SPACE, true);
    steps(1);
    hub.postKey(Key::SPACE, false);
    input.release();
    for (int i : {0, 1, 2, 3, 4, 5}) EXPECT_TRUE(tutorial.questDoneFlag(i)) << i;
    EXPECT_FALSE(tutorial.questDoneFlag(6));
    steps(Tutorial::TIME_SHOW_QUEST / 16);
    // Step 0 was passed by the last update of the run above; five updates pass steps 1 to 5 and
    // the sixth shows step 6.
    EXPECT_EQ(untilShown(), 6) << "the done steps are passed one per step, the pause's last step passing the first";
    EXPECT_EQ(tutorial.currentQuestIndex(), 6);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{text(6)})) << "no done lines for skipped steps";
    ASSERT_EQ(game.tutorialItems.size(), 1u);
    EXPECT_EQ(game.tutorialItems[0]->item, Item::WORKBENCH);
    EXPECT_EQ(game.tutorialItems[0]->requiredCount, 1);
}

TEST_F(TutorialTest, TheLastStepCompletesWithOneSignalAndTheTutorialStops) {
    // Steps 0 to 10 are marked done, which leaves step 11, the last.
    nlohmann::json record = {{"completed", false}, {"cur_task", 11}, {"timer_spent", 0},
                             {"tasks", std::vector<bool>(11, true)}};
    tutorial.load(record);
    int signals = 0;
    tutorial.completeSignal.add(&signals, [&signals] { ++signals; });
    ASSERT_GT(untilShown(), 0);
    EXPECT_EQ(game.bubbles.back(), text(11));
    game._inventory.items[0] = std::make_shared<ItemStack>(Item::LEATHER_SHEEP, 0, 3);
    steps(1);
    EXPECT_EQ(game.tutorialItems[0]->currentCount, 3) << "the panel's count is live";
    // The stacks are added up across slots: 3 alone leave the step open, 3 + 2 finish it.
    game._inventory.items[1] = std::make_shared<ItemStack>(Item::LEATHER_SHEEP, 0, 2);
    steps(1);
    EXPECT_TRUE(tutorial.completed);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(game.bubbles.back(), doneLine(11));
    steps(200);
    EXPECT_EQ(signals, 1);
    nlohmann::json saved;
    tutorial.save(saved);
    // One past the last step's index, 11.
    EXPECT_EQ(saved["cur_task"], 12);
    EXPECT_EQ(saved["completed"], true);
    EXPECT_EQ(saved["tasks"], nlohmann::json(std::vector<bool>(12, true)));
}

TEST_F(TutorialTest, AStepSavedWhileShownIsShownAgainAfterLoadingAndTheStoneStepTakesAWornPickaxe) {
    tutorial.load({{"cur_task", 9}, {"tasks", std::vector<bool>(9, true)}});
    // A worn pickaxe held before the step is shown does not count ahead of its turn.
    game._inventory.items[2] = std::make_shared<ItemStack>(Item::WOOD_PICKAXE, 0, 1);
    ASSERT_GT(untilShown(), 0);
    EXPECT_FALSE(tutorial.questDoneFlag(9));
    nlohmann::json saved;
    tutorial.save(saved);
    EXPECT_EQ(saved["cur_task"], 9);
    steps(1);
    EXPECT_TRUE(tutorial.questDoneFlag(9)) << "once shown, the worn pickaxe finishes it";
    EXPECT_EQ(game.bubbles.back(), doneLine(9));

    test::ProgressionGame later;
    later.input = &input;
    later._tutorial.load(saved);
    EXPECT_FALSE(later._tutorial.currentQuestActivated());
    // steps() and untilShown() work on the fixture's game, so the second game is stepped here by
    // the same rule.
    for (int i = 0; i < 200 && !later._tutorial.currentQuestActivated(); ++i) {
        later._tutorial.update(16);
        later.bubbleShown = false;
    }
    EXPECT_EQ(later._tutorial.currentQuestIndex(), 9);
    EXPECT_EQ(later.bubbles.back(), later._tutorial.quests()[9].message);
}

TEST_F(TutorialTest, ARecordStoredAsCompletedNeverRuns) {
    // The completed flag wins over cur_task, which points at a step in the middle.
    tutorial.load({{"completed", true}, {"cur_task", 3}});
    int signals = 0;
    tutorial.completeSignal.add(&signals, [&signals] { ++signals; });
    steps(500);
    EXPECT_TRUE(game.bubbles.empty());
    EXPECT_EQ(signals, 0);
}

}  // namespace
}  // namespace tessaly
