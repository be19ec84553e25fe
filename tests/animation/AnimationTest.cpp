/*
 * Checks how the animation classes turn elapsed milliseconds into frame numbers, when a pass wraps
 * and when playing stops. update() takes the time passed and returns true on the call that
 * completes a pass, and currentFrame() then tells where the animation stands. Most tests are
 * tables whose rows go through the same steps, some of them with a function that builds the
 * animation. The rule behind the numbers is that a frame lasts a whole count of milliseconds, with
 * any fraction cut off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "animation/Animation.h"
#include "animation/FramesAnimation.h"
#include "animation/SimpleAnimation.h"
#include "animation/AnimationTestSupport.h"

namespace tessaly {
namespace {

using testing::firstWrap;

// Numbers the frames from 0 to count - 1, so the frame shown equals its place in the list.
std::vector<int> firstFrames(int count) {
    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

TEST(AnimationTest, PassWrapsOnExpectedStep) {
    struct Case {
        int time;
        int frameCount;
        bool reverse;
        int wrapStep;
        int startFrame;
    };
    // The wrap steps follow from updates of 16 ms: 31 of them make 496 ms, short of 500, and the
    // 32nd makes 512. For 600 ms, 37 make 592 and the 38th makes 608.
    const Case cases[] = {
        {500, 4, false, 32, 0},  // 125 ms frames, 512 ms
        {600, 6, true, 38, 5},   // counts down from the last frame, 608 ms
    };
    for (const Case& c : cases) {
        Animation animation(c.time, c.frameCount, true, c.reverse);
        EXPECT_EQ(animation.currentFrame(), c.startFrame);
        EXPECT_EQ(firstWrap(animation, 100), c.wrapStep) << c.time << "/" << c.frameCount;
        EXPECT_EQ(animation.currentFrame(), c.startFrame);
        EXPECT_TRUE(animation.playing);  // looping keeps it playing
    }
}

TEST(AnimationTest, ReverseCountsDown) {
    Animation animation(600, 6, true, true);
    // A frame lasts 600 / 6 = 100 ms and the count starts at 5. The first 100 ms lead to 4; the
    // next 250 ms cover two whole frames and lead to 2, with 50 ms left over.
    animation.update(100);
    EXPECT_EQ(animation.currentFrame(), 4);
    animation.update(250);
    EXPECT_EQ(animation.currentFrame(), 2);
}

TEST(AnimationTest, StoppedUntilPlayThenOnePassEndsOnStartFrame) {
    struct Case {
        bool reverse;
        int startFrame;
    };
    for (const Case c : {Case{false, 0}, Case{true, 3}}) {
        Animation animation(500, 4, false, c.reverse);
        // Without looping the animation starts stopped, so even a full second moves nothing until
        // play().
        EXPECT_FALSE(animation.update(1000));
        EXPECT_EQ(animation.currentFrame(), c.startFrame);

        animation.play();
        // Frames last 125 ms, so 130 ms leaves the start frame with 5 ms over. The next 370 ms
        // bring the total to 500, crossing the remaining three frames in one call and ending the
        // pass.
        EXPECT_FALSE(animation.update(130));
        EXPECT_NE(animation.currentFrame(), c.startFrame);
        EXPECT_TRUE(animation.update(370));
        EXPECT_EQ(animation.currentFrame(), c.startFrame);
        EXPECT_FALSE(animation.playing);
        EXPECT_FALSE(animation.update(1000));
    }
}

// Frame times are truncated to whole milliseconds: the first frame changes exactly then.
TEST(AnimationTest, FrameTimeTruncatedToWholeMilliseconds) {
    struct Case {
        const char* name;
        // Returns the interface, so the same steps can run on kinds that take different
        // constructor arguments.
        std::function<std::unique_ptr<IAnimation>()> make;
        int frameTime;
    };
    // Examples of the cut: 500 / 3 = 166.67 gives 166, 125 * 1.5 = 187.5 gives 187, 460 / 16 =
    // 28.75 gives 28, and 500 / 7 = 71.4 gives 71.
    const Case cases[] = {
        {"500 ms / 3", [] { return std::make_unique<Animation>(500, 3); }, 166},
        {"500 ms / 4 x 1.5",
         [] {
             auto a = std::make_unique<Animation>(500, 4);
             a->setFrameRateProcent(1.5);
             return a;
         },
         187},
        {"setTime after creation",
         [] {
             auto a = std::make_unique<Animation>(0, 4);
             // Changing the time must recompute the frame time, which was 0 until now: 500 / 4 =
             // 125.
             a->setTime(500);
             return a;
         },
         125},
        {"setFrameCount after creation",
         [] {
             auto a = std::make_unique<Animation>(500, 4);
             // The length of the pass is kept and shared among more frames: 500 / 5 = 100.
             a->setFrameCount(5);
             return a;
         },
         100},
        {"0.46 s / 16",
         [] { return std::make_unique<FramesAnimation>(0.46, firstFrames(16)); },
         28},
        {"0.5 s / 7",
         [] { return std::make_unique<FramesAnimation>(0.5, firstFrames(7)); },
         71},
    };
    for (const Case& c : cases) {
        auto animation = c.make();
        // One millisecond short must still show frame 0, and one more must show frame 1, which
        // pins the frame time from both sides.
        animation->update(c.frameTime - 1);
        EXPECT_EQ(animation->currentFrame(), 0) << c.name;
        animation->update(1);
        EXPECT_EQ(animation->currentFrame(), 1) << c.name;
    }
}

TEST(AnimationTest, ZeroFrameTimeWrapsOnEveryUpdate) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<IAnimation>()> make;
    };
    // Each row ends up with a frame time of 0; in the last, 2 ms over three frames is less than 1
    // ms and is cut to nothing. Such an animation must neither divide by zero nor hang, but finish
    // a pass on every update.
    const Case cases[] = {
        {"simple", [] { return std::make_unique<SimpleAnimation>(0, 3); }},
        {"animation without time", [] { return std::make_unique<Animation>(0, 3); }},
        {"frames shorter than 1 ms",
         [] { return std::make_unique<FramesAnimation>(0.002, std::vector<int>{4, 5, 6}); }},
    };
    for (const Case& c : cases) {
        auto animation = c.make();
        // Read from the animation instead of assumed to be 0, since a frame list may begin
        // elsewhere, as the one with 4, 5 and 6 does.
        const int start = animation->currentFrame();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(animation->update(16)) << c.name;
            EXPECT_EQ(animation->currentFrame(), start) << c.name;
        }
    }
}

TEST(AnimationTest, TimeSetBeforeFrameCountLeavesFiniteFrameTime) {
    Animation animation;
    // There are no frames to divide the time among yet, so the frame time can only be settled once
    // setFrameCount() is called.
    animation.setTime(500);
    animation.setFrameRateProcent(1.5);
    animation.setFrameCount(4);
    EXPECT_EQ(animation.time, 500);
    // 32 steps is the wrap for plain 125 ms frames, so the rate set before the frame count does
    // not stretch the pass. At 187 ms a frame it would take 47 steps.
    EXPECT_EQ(firstWrap(animation, 100), 32);
}

}  // namespace
}  // namespace tessaly
