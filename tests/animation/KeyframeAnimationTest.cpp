/*
 * Checks an animation that plays a keyframe list only once it is told to, with the frame rate
 * given as milliseconds per keyframe. The tests configure it through chained setters, start it
 * with play, by name or without, and then follow update's result together with the done and
 * playing flags.
 */
#include <gtest/gtest.h>

#include "animation/AnimationTestSupport.h"
#include "animation/KeyframeAnimation.h"

namespace tessaly {
namespace {

TEST(KeyframeAnimationTest, StoppedWithoutListUntilPlay) {
    KeyframeAnimation animation;
    animation.setKeyframes({2, 3}).setFrameRate(70);
    EXPECT_FALSE(animation.playing);
    // The list is set, yet frame 0 is shown and time is ignored; play is what brings up the first
    // keyframe, 2.
    EXPECT_FALSE(animation.update(1000));
    EXPECT_EQ(animation.currentFrame(), 0);
    animation.play();
    EXPECT_EQ(animation.currentFrame(), 2);
}

TEST(KeyframeAnimationTest, OnePassReportsEndOnceAndRestsOnFirstKeyframe) {
    KeyframeAnimation animation;
    animation.setKeyframes({0, 1, 2}).setFrameRate(70).setLoop(false).play();
    struct Case {
        int step;
        int frame;
    };
    int step = 0;
    // At 70 ms a keyframe, 16 ms steps change the frame on the first step past each multiple: step
    // 4 is at 64 ms, step 5 at 80, step 9 at 144 and step 13 at 208, still short of 210. The cases
    // must rise, since step is never set back.
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{9, 2}, Case{13, 2}}) {
        for (; step < c.step; ++step) {
            EXPECT_FALSE(animation.update(testing::STEP_MS));
        }
        EXPECT_EQ(animation.currentFrame(), c.frame) << "step " << c.step;
    }
    EXPECT_TRUE(animation.update(testing::STEP_MS));  // 14th step, 224 ms; the keyframes take 210
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_TRUE(animation.done);
    EXPECT_FALSE(animation.playing);
    EXPECT_FALSE(animation.update(1000));
}

TEST(KeyframeAnimationTest, LoopingListNeverReportsAWrap) {
    KeyframeAnimation animation;
    animation.setKeyframes({5, 4, 4, 6}).setFrameRate(10).setLoop(true).play();
    const int expected[] = {4, 4, 6, 5, 4};
    for (int frame : expected) {
        EXPECT_FALSE(animation.update(10));
        EXPECT_EQ(animation.currentFrame(), frame);
    }
    EXPECT_FALSE(animation.update(1000));
    EXPECT_FALSE(animation.done);
}

TEST(KeyframeAnimationTest, PlayByNameSwitchesListAndRestarts) {
    KeyframeAnimation animation;
    animation.add("opening", {0, 1, 2}).add("closing", {2, 1, 0}).setFrameRate(70);
    animation.play("opening");
    // All three keyframes pass in one call, 3 x 70 = 210 ms; no loop was asked for, so the pass
    // ends here.
    EXPECT_TRUE(animation.update(210));
    EXPECT_TRUE(animation.done);

    animation.play("closing");
    EXPECT_FALSE(animation.done);
    EXPECT_TRUE(animation.playing);
    EXPECT_EQ(animation.currentFrame(), 2);
    EXPECT_FALSE(animation.update(75));
    EXPECT_EQ(animation.currentFrame(), 1);
    EXPECT_FALSE(animation.update(70));  // the 5 ms carried over count towards this keyframe
    EXPECT_EQ(animation.currentFrame(), 0);
}

}  // namespace
}  // namespace tessaly
