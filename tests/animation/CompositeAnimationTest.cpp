/*
 * Checks how a composite plays its children one after another. The children's frame numbers lie
 * ten apart, so an expected frame also tells which child is showing. Each test builds a fresh
 * composite through makeComposite, drives it with hand-picked update times and reads the outcome
 * from currentFrame and from what update returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation/CompositeAnimation.h"
#include "animation/FramesAnimation.h"

namespace tessaly {
namespace {

// Three children of two 10 ms entries each, with frames that tell them apart.
CompositeAnimation makeComposite() {
    CompositeAnimation composite;
    for (int base : {0, 10, 20}) {
        composite.addAnimation(std::make_unique<FramesAnimation>(0.02, std::vector<int>{base, base + 1}));
    }
    composite.play();
    return composite;
}

TEST(CompositeAnimationTest, ChildrenRunInTurnAndOnlyTheLastReportsTheWrap) {
    CompositeAnimation composite = makeComposite();
    EXPECT_EQ(composite.currentFrame(), 0);
    struct Case {
        int frame;
        bool wrapped;
    };
    // The first child's wrap at 20 ms shows as frame 10 with false; the sixth update, at 60 ms in
    // all, is the one that gives true.
    const Case cases[] = {{1, false},  {10, false}, {11, false},
                          {20, false}, {21, false}, {0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(composite.update(10), c.wrapped);
        EXPECT_EQ(composite.currentFrame(), c.frame);
    }
}

TEST(CompositeAnimationTest, ElapsedTimeStaysWithTheCurrentChild) {
    CompositeAnimation composite = makeComposite();
    EXPECT_FALSE(composite.update(45));  // wraps the first child; nothing reaches the second
    EXPECT_EQ(composite.currentFrame(), 10);
    EXPECT_FALSE(composite.update(9));
    EXPECT_EQ(composite.currentFrame(), 10);
}

TEST(CompositeAnimationTest, ResetRestartsEveryChild) {
    CompositeAnimation composite = makeComposite();
    // Exactly 20 ms wraps the first child, so the next 10 ms move the second one off its first
    // entry before the reset.
    composite.update(20);
    composite.update(10);
    ASSERT_EQ(composite.currentFrame(), 11);
    composite.reset();
    EXPECT_EQ(composite.currentFrame(), 0);
    composite.update(20);
    EXPECT_EQ(composite.currentFrame(), 10);  // the second child starts over too
}

}  // namespace
}  // namespace tessaly
