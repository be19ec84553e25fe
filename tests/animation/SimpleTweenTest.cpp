/*
 * Checks a tween that moves a value through a range over a duration, shaped by an easing function.
 * Most tests configure it through chained setters and then advance it in fixed steps, comparing
 * value, progress and done with numbers worked out from the elapsed time. The four mode
 * combinations of yoyo and loop are covered: a single pass, a pass there and back, a repeated
 * pass, and an endless ping-pong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "animation/AnimationTestSupport.h"
#include "animation/Easing.h"
#include "animation/SimpleTween.h"
#include "utils/Random.h"

namespace tessaly {
namespace {

using testing::STEP_MS;

// Leaves progress unshaped, so that the expected values follow from elapsed time over duration
// alone.
double linear(double t) { return t; }

void steps(SimpleTween& tween, int count) {
    for (int i = 0; i < count; ++i) {
        tween.update(STEP_MS);
    }
}

// Done now, and further updates change nothing.
void expectStaysDoneOn(SimpleTween& tween, double value) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tween.done);
        EXPECT_EQ(tween.value, value);
        tween.update(STEP_MS);
    }
}

TEST(SimpleTweenTest, OnePassEndsExactlyOnEndValue) {
    SimpleTween tween;
    tween.setDuration(0.6).setEasyCallback(Bounce::easeOut);
    // 37 x 16 = 592 ms, one step short of the 600 ms pass.
    steps(tween, 37);
    EXPECT_FALSE(tween.done);
    EXPECT_LT(tween.value, 1.0);
    tween.update(STEP_MS);  // 608 ms
    expectStaysDoneOn(tween, 1.0);
}

TEST(SimpleTweenTest, YoyoRunsBackOnceAndStopsOnConfiguredStart) {
    SimpleTween tween;
    tween.setDuration(0.4).setValueRange(0, 0.6).setEasyCallback(Sine::easeInOut).setYoyo(true);
    EXPECT_EQ(tween.value, 0.0);
    // 25 x 16 is exactly 400 ms, so no time is left over to blur where the pass ends.
    steps(tween, 25);  // the forward pass ends on its end value; the swap shows next update
    EXPECT_DOUBLE_EQ(tween.value, 0.6);
    EXPECT_FALSE(tween.done);
    tween.update(STEP_MS);
    // One step back is 16 of 400 ms, a progress of 0.04, measured down from 0.6.
    EXPECT_NEAR(tween.value, 0.6 - 0.6 * Sine::easeInOut(0.04), 1e-12);
    EXPECT_NEAR(tween.value, 0.598, 0.001);
    // With the step above these make 24 of the 25 return steps, so the tween must still be
    // running.
    steps(tween, 23);
    EXPECT_FALSE(tween.done);
    tween.update(STEP_MS);  // 50th
    expectStaysDoneOn(tween, 0.0);
}

TEST(SimpleTweenTest, RepeatingModesNeverShowDone) {
    struct Case {
        bool yoyo;
        // Where passes 1 and 3 end; passes 0 and 2 end on 4 in both modes.
        double secondPassEnd;
    };
    // 0.16 s passes from 2 to 4: a loop jumps back to 2 each pass, a ping-pong turns round.
    for (const Case c : {Case{false, 4.0}, Case{true, 2.0}}) {
        SimpleTween tween;
        tween.setDuration(0.16).setValueRange(2, 4).setEasyCallback(linear).setYoyo(c.yoyo).setLoop(true);
        for (int pass = 0; pass < 4; ++pass) {
            const bool forward = !c.yoyo || pass % 2 == 0;
            // A pass is ten steps of 16 ms, so the first covers a tenth of the range of 2: 2.2
            // going up, 3.8 coming down. For passes after the first it also performs the jump or
            // the turn.
            steps(tween, 1);
            EXPECT_DOUBLE_EQ(tween.value, forward ? 2.2 : 3.8) << "pass " << pass;
            steps(tween, 9);
            EXPECT_DOUBLE_EQ(tween.value, forward ? 4.0 : c.secondPassEnd) << "pass " << pass;
            EXPECT_FALSE(tween.done);
        }
    }
}

TEST(SimpleTweenTest, ResetRestoresDirectionExceptForPingPong) {
    struct Case {
        const char* name;
        bool loop;
        double startAfterReset;
        double afterOneStep;
    };
    // After one 0.5 s pass of 0 to 25 (32 steps) with the yoyo on.
    const Case cases[] = {
        {"yoyo", false, 0.0, 25.0 * 16 / 500},
        {"ping-pong", true, 25.0, 25.0 - 25.0 * 16 / 500},
    };
    for (const Case& c : cases) {
        SimpleTween tween;
        tween.setDuration(0.5).setValueRange(0, 25).setEasyCallback(linear).setYoyo(true).setLoop(c.loop);
        // 32 steps are 512 ms, 12 more than the pass lasts, yet the value rests on 25 and the turn
        // has not shown.
        steps(tween, 32);
        EXPECT_DOUBLE_EQ(tween.value, 25.0) << c.name;
        tween.reset();
        // A yoyo starts again from 0 and reaches 25 x 16 / 500 = 0.8 after a step; a ping-pong
        // keeps its turned direction, starting at 25 and going down to 24.2.
        EXPECT_DOUBLE_EQ(tween.value, c.startAfterReset) << c.name;
        EXPECT_EQ(tween.progress, 0.0) << c.name;
        EXPECT_FALSE(tween.done) << c.name;
        tween.update(STEP_MS);
        EXPECT_DOUBLE_EQ(tween.value, c.afterOneStep) << c.name;
    }
}

TEST(SimpleTweenTest, DurationStoredAsTruncatedMilliseconds) {
    struct Case {
        double seconds;
        int ms;
    };
    for (const Case c : {Case{1.2, 1200}, Case{0.25, 250}, Case{0.46, 460}, Case{0.0009, 0}}) {
        SimpleTween tween;
        tween.setDuration(c.seconds).setEasyCallback(linear);
        // Stops one millisecond short to pin the duration from below; the 0 ms case skips this, as
        // its step would be -1.
        if (c.ms > 0) {
            tween.update(c.ms - 1);
            EXPECT_FALSE(tween.done) << c.seconds;
        }
        tween.update(1);
        EXPECT_TRUE(tween.done) << c.seconds;
    }
}

TEST(SimpleTweenTest, ZeroDurationEndsAtOnceOnEndValue) {
    SimpleTween tween;  // never given a duration
    tween.setValueRange(3, 7).setEasyCallback(Quadratic::easeInOut);
    // No time passes and none is needed; progress must come out as exactly 1, which a division of
    // 0 by 0 would not give.
    tween.update(0);
    EXPECT_TRUE(tween.done);
    EXPECT_EQ(tween.progress, 1.0);
    EXPECT_EQ(tween.value, 7.0);
}

TEST(SimpleTweenTest, RandomTimerCoversWholePassIncludingItsEnd) {
    Random::setSeed(12345);
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) {
        SimpleTween tween;
        // A 10 ms pass over a range of 10 makes the value equal the drawn timer in milliseconds,
        // which is how the test reads it.
        tween.setDuration(0.01).setValueRange(0, 10).setEasyCallback(linear).setRandomTimer();
        tween.update(0);
        // Rounded, because a value such as 3 / 10 * 10 need not come out as a whole double.
        const int timer = static_cast<int>(std::lround(tween.value));
        drawn.insert(timer);
        EXPECT_EQ(tween.done, timer == 10);
    }
    // The timer may be 0 to 10 with both ends included, 11 values; 500 draws make a missing one
    // practically impossible, and the fixed seed keeps the outcome repeatable.
    EXPECT_EQ(drawn.size(), 11u);
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 10);
}

TEST(SimpleTweenTest, ElasticOvershootsInsideThePass) {
    struct Case {
        EaseFn ease;
        int elapsed;
        double value;
    };
    for (const Case c : {Case{Elastic::easeOut, 100, 1.25}, Case{Elastic::easeIn, 900, -0.25}}) {
        SimpleTween tween;
        tween.setDuration(1).setEasyCallback(c.ease);
        // Over a one second pass 100 ms is progress 0.1 and 900 ms is 0.9; the value must leave
        // the range of 0 to 1 unclamped.
        tween.update(c.elapsed);
        EXPECT_NEAR(tween.value, c.value, 1e-12);
    }
}

}  // namespace
}  // namespace tessaly
