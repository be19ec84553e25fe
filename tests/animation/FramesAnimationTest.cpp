/*
 * Checks that a frame list shares its total seconds evenly among the entries, repeated ones
 * included, and starts over cleanly after a wrap or a reset.
 */
#include <gtest/gtest.h>

#include "animation/FramesAnimation.h"

namespace tessaly {
namespace {

TEST(FramesAnimationTest, PlaysListEntriesAndWrapsToFirst) {
    FramesAnimation animation(0.4, {4, 2, 2, 7});  // 100 ms an entry
    EXPECT_EQ(animation.currentFrame(), 4);
    EXPECT_FALSE(animation.update(100));
    EXPECT_EQ(animation.currentFrame(), 2);
    EXPECT_FALSE(animation.update(200));
    EXPECT_EQ(animation.currentFrame(), 7);
    EXPECT_TRUE(animation.update(150));
    EXPECT_EQ(animation.currentFrame(), 4);
    EXPECT_FALSE(animation.update(99));  // the 50 ms beyond the wrap were dropped
    EXPECT_EQ(animation.currentFrame(), 4);
}

TEST(FramesAnimationTest, ResetRestartsFromFirstEntry) {
    FramesAnimation animation(0.3, {1, 2, 3});
    // Leaves 50 ms on the timer of the third entry; if reset kept them, the 99 ms below would make
    // 149 and leave frame 1.
    animation.update(250);
    animation.reset();
    EXPECT_EQ(animation.currentFrame(), 1);
    animation.update(99);
    EXPECT_EQ(animation.currentFrame(), 1);
}

}  // namespace
}  // namespace tessaly
