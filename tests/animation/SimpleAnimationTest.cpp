/*
 * Checks an animation that counts through its frames at a fixed time each. The tests look at which
 * leftover time survives: it carries over from one frame to the next, but is dropped when the last
 * frame wraps to the first.
 */
#include <gtest/gtest.h>

#include "animation/SimpleAnimation.h"

namespace tessaly {
namespace {

TEST(SimpleAnimationTest, FramesFollowAccumulatedSteps) {
    struct Case {
        int step;
        int frame;
        bool wrapped;
    };
    // 50 ms frames in 16 ms steps: the remainder carries from frame to frame.
    const Case cases[] = {{3, 0, false}, {4, 1, false}, {7, 2, false}, {10, 3, false},
                          {12, 3, false}, {13, 0, true}, {14, 0, false}};
    SimpleAnimation animation(50, 4);
    int step = 0;
    for (const Case& c : cases) {
        // Holds the result of the latest update alone, so a case sees the wrap just when its own
        // step is the wrapping one: 13 x 16 = 208 ms passes 4 x 50, while step 14 reports false
        // again.
        bool wrapped = false;
        while (step < c.step) {
            wrapped = animation.update(16);
            ++step;
        }
        EXPECT_EQ(animation.currentFrame(), c.frame) << "step " << c.step;
        EXPECT_EQ(wrapped, c.wrapped) << "step " << c.step;
    }
}

TEST(SimpleAnimationTest, WrapEndsTheCallAndDropsLeftoverTime) {
    SimpleAnimation animation(10, 2);
    // The wrap uses up 20 of the 35 ms; were the other 15 kept, the 9 ms below would bring 24 and
    // wrap again.
    EXPECT_TRUE(animation.update(35));  // two frame times would still remain
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_FALSE(animation.update(9));
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_FALSE(animation.update(1));
    EXPECT_EQ(animation.currentFrame(), 1);
}

TEST(SimpleAnimationTest, FrameCountSetAfterCreation) {
    SimpleAnimation animation(100);
    // Three frames put frame 2 at 200 ms and the wrap at 300, so the update below ends on the last
    // frame without a wrap.
    animation.setFrameCount(3);
    EXPECT_FALSE(animation.update(200));
    EXPECT_EQ(animation.currentFrame(), 2);
    animation.reset();
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_FALSE(animation.update(99));  // reset cleared the timer too
    EXPECT_EQ(animation.currentFrame(), 0);
}

}  // namespace
}  // namespace tessaly
