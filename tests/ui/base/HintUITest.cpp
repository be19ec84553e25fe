/*
 * Takes a hint through fade-in, stay and fade-out on the fixture's clock and watches its alpha,
 * the stay depending on the length of the text.
 */
#include "ui/base/HintUI.h"

#include <gtest/gtest.h>

#include "ui/UITestSupport.h"

namespace tessaly {
namespace {

using HintUITest = test::UIFixture;

TEST_F(HintUITest, FadesInStaysHundredMillisecondsPerCharacterAndFadesOut) {
    auto hint = UI::create<HintUI>(app.get());
    EXPECT_DOUBLE_EQ(hint->alpha(), 0);
    hint->show("0123456789");
    EXPECT_EQ(hint->textLabel().text(), "0123456789");
    // Tweens run on the frame clock: within a frame of 0.3 s the hint is in.
    run(330);
    EXPECT_DOUBLE_EQ(hint->alpha(), 1);
    run(660);  // 990 ms after show
    EXPECT_DOUBLE_EQ(hint->alpha(), 1);
    // Ten characters give 1000 ms counted from show(), fade-in included; 330 + 660 + 20 = 1010 is
    // just past that.
    run(20);
    EXPECT_LT(hint->alpha(), 1);
    run(320);
    EXPECT_DOUBLE_EQ(hint->alpha(), 0);
}

TEST_F(HintUITest, ShowingAgainRestartsTheCountdownWithTheNewLength) {
    auto hint = UI::create<HintUI>(app.get());
    hint->show("0123456789");
    run(500);
    hint->show(std::string(30, 'a'));
    // The first countdown would have run out 500 ms into this wait; the new one lasts 3000 ms from
    // the second show().
    run(2990);
    EXPECT_DOUBLE_EQ(hint->alpha(), 1);
    run(340);
    EXPECT_DOUBLE_EQ(hint->alpha(), 0);
}

TEST_F(HintUITest, AnEmptyHintFadesOutAtOnce) {
    auto hint = UI::create<HintUI>(app.get());
    hint->show("abc");
    run(400);
    hint->show("");
    // No characters means no stay, so the time covers just the 0.3 s fade.
    run(340);
    EXPECT_DOUBLE_EQ(hint->alpha(), 0);
}

}  // namespace
}  // namespace tessaly
