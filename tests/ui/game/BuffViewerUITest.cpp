/*
 * Puts three viewers on one creature, one for each of the first three places in its effect list,
 * and checks what they show. A test changes the creature's buffs or an effect's remaining seconds,
 * calls frame(), then reads visibility, label and tooltip. The viewers catch up with the creature
 * at a frame, so an assertion made before frame() would still see the earlier state.
 */
#include "ui/game/BuffViewerUI.h"

#include <gtest/gtest.h>

#include "Text.h"
#include "support/Catalogues.h"
#include "ui/general/GeneralUISupport.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {
namespace {

class BuffViewerUITest : public test::GeneralUIFixture {
protected:
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
    void SetUp() override {
        GeneralUIFixture::SetUp();
        // Context is shared between tests, so the previous sound manager is kept here for TearDown
        // to put back.
        _sounds = Context::sounds;
        Context::provideSounds(nullptr);  // the burning buff would register its loop
        for (int i = 0; i < 3; ++i) {
            viewers[i] = UI::create<BuffViewerUI>(app.get(), 3, 58 + 27 * i);
            // The index selects an effect by its position in the creature's list, not by its kind,
            // so a viewer's content changes when an earlier effect goes.
            viewers[i]->index = i;
            viewers[i]->setPlayer(&creature);
        }
    }
    void TearDown() override {
        GeneralUIFixture::TearDown();
        Context::provideSounds(_sounds);
    }
    void setTime(int index, int seconds) {
        // The list is read through const access, and the cast lets a test set the remaining
        // seconds without running the clock down. The index must belong to an effect the creature
        // has now.
        const_cast<BuffEffect&>(*creature.buffsEffects.effects()[size_t(index)]).time = seconds;
    }
    std::string shown(int i) { return viewers[i]->timeLabel().text(); }

    CreatureEntity creature;
    std::shared_ptr<BuffViewerUI> viewers[3];
    SoundManager* _sounds = nullptr;
};

TEST_F(BuffViewerUITest, TimeReadsTildeForEndlessMinutesFromSixtySecondsElseSeconds) {
    struct Case {
        int seconds;
        std::string text;
    };
    // Minutes are whole and rounded down: 61 / 60 gives 1 and 120 / 60 gives 2. 60 is the lowest
    // value read as minutes and 59 the highest read as seconds.
    for (const Case& c : {Case{BuffEffect::ENDLESS, "~"}, Case{61, Text::getValue("ui_lbl_buff_time_minutes", 1)},
                          Case{60, Text::getValue("ui_lbl_buff_time_minutes", 1)},
                          Case{59, Text::getValue("ui_lbl_buff_time_seconds", 59)},
                          Case{120, Text::getValue("ui_lbl_buff_time_minutes", 2)},
                          Case{1, Text::getValue("ui_lbl_buff_time_seconds", 1)}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(BuffViewerUI::timeText(c.seconds), c.text);
    }
    // The cases above look up the same catalogue keys as their expectation, so these literals pin
    // the wording itself.
    EXPECT_EQ(BuffViewerUI::timeText(61), "1m");
    EXPECT_EQ(BuffViewerUI::timeText(59), "59s");
}

TEST_F(BuffViewerUITest, EachPlaceShowsItsEffectAndHidesWithoutOne) {
    frame();
    for (auto& v : viewers) EXPECT_FALSE(v->visible());
    creature.addBuff(*Buff::gills, 90);
    creature.addBuff(*Buff::speed, 30);
    frame();
    EXPECT_TRUE(viewers[0]->visible());
    EXPECT_TRUE(viewers[1]->visible());
    EXPECT_FALSE(viewers[2]->visible());
    EXPECT_EQ(viewers[0]->width(), 50);
    EXPECT_EQ(viewers[0]->height(), 24);
    // 90 seconds is one whole minute, and the 30 left over are not shown.
    EXPECT_EQ(shown(0), "1m");
    EXPECT_EQ(shown(1), "30s");
    EXPECT_EQ(viewers[0]->toolTipTextKey(), "buff_gills");
    EXPECT_EQ(viewers[0]->toolTipText(), Text::getValue("buff_gills"));
    EXPECT_TRUE(viewers[0]->toolTipEnabled());
}

TEST_F(BuffViewerUITest, WhenTheFirstEffectEndsTheOthersMoveUpAtTheNextFrame) {
    creature.addBuff(*Buff::gills, 10);
    creature.addBuff(*Buff::speed, 20);
    creature.addBuff(*Buff::light, 30);
    frame();
    creature.removeBuff(*Buff::gills);
    frame();
    // The list is now speed, light. Place 0 takes speed with 20 seconds, place 1 takes light with
    // 30, and place 2 has nothing left to show.
    EXPECT_EQ(viewers[0]->buffEffect(), creature.buffsEffects.get(*Buff::speed));
    EXPECT_EQ(shown(0), "20s");
    EXPECT_EQ(shown(1), "30s");
    EXPECT_FALSE(viewers[2]->visible());
}

TEST_F(BuffViewerUITest, AnEffectTakingAnEndlessOnesPlaceShowsItsOwnTimeEvenWhenItWasShownBefore) {
    creature.addBuff(*Buff::speed, 30);
    frame();
    EXPECT_EQ(shown(0), "30s");
    creature.removeBuff(*Buff::speed);
    creature.addBuff(*Buff::light, BuffEffect::ENDLESS);
    frame();
    EXPECT_EQ(shown(0), "~");
    creature.removeBuff(*Buff::light);
    creature.addBuff(*Buff::gills, 30);
    frame();
    // The same 30 seconds were on show before the endless effect. A label refreshed only when the
    // counted seconds differ from the last counted ones would still read "~" here.
    EXPECT_EQ(shown(0), "30s");
    EXPECT_EQ(viewers[0]->toolTipTextKey(), "buff_gills");
}

TEST_F(BuffViewerUITest, TheLabelFollowsTheMinutesDownToTheLastOneThenCountsSeconds) {
    creature.addBuff(*Buff::gills, 125);
    frame();
    setTime(0, 124);  // still two minutes
    frame();
    EXPECT_EQ(shown(0), "2m");
    setTime(0, 119);
    frame();
    EXPECT_EQ(shown(0), "1m");
    setTime(0, 59);
    frame();
    EXPECT_EQ(shown(0), "59s");
}

TEST_F(BuffViewerUITest, UnnamedBuffsShowTheirPictureWithoutATooltip) {
    creature.addBuff(*Buff::strongWeb, 5);
    creature.addBuff(*Buff::fieryLight, 5);
    frame();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(viewers[i]->visible());
        EXPECT_FALSE(viewers[i]->toolTipEnabled());
        EXPECT_GT(viewers[i]->graphics().bounds().width, 0) << "no picture";
    }
}

TEST_F(BuffViewerUITest, AGoneCreatureLeavesThePlacesEmpty) {
    auto other = std::make_unique<CreatureEntity>();
    other->addBuff(*Buff::gills, 30);
    viewers[0]->setPlayer(other.get());
    frame();
    EXPECT_TRUE(viewers[0]->visible());
    // The creature is destroyed while the viewer is still set to it, and setPlayer is not called
    // again. The next frame has to find that out without reading the dead object.
    other.reset();
    frame();
    EXPECT_FALSE(viewers[0]->visible());
}

}  // namespace
}  // namespace tessaly
