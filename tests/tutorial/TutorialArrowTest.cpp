/*
 * Feeds an arrow guide tiles in steps of 16 ms and reads its arrow for size, bob, place and
 * whether it is active.
 */
#include "tutorial/TutorialArrow.h"

#include <gtest/gtest.h>

#include "support/NoAtlases.h"
#include "tutorial/watchers/TutorialWatchers.h"

namespace tessaly {
namespace {

using tutorial_targets::TileTarget;

TEST(TutorialArrowTest, GrowsOverFiftyStepsKeepsItsSizeWhileHiddenAndBobsAgainOnlyForANewTile) {
    test::NoAtlases noAtlases;
    TileArrowGuide guide;
    guide.start(TutorialArrow::MOUSE_LEFT_ICON_TYPE);
    const TutorialTileArrow& arrow = *guide.arrow();
    EXPECT_FALSE(arrow.active);
    // 49 steps make 784 ms, one step short of the 800 ms at which the arrow reaches full size.
    for (int i = 0; i < 49; ++i) guide.point(TileTarget{10, 20}, 16);
    EXPECT_LT(arrow.scale(), 1);
    guide.point(TileTarget{10, 20}, 16);
    EXPECT_EQ(arrow.scale(), 1) << "full size after 800 ms";
    EXPECT_EQ(arrow.position().x, 10 * 32 + 16);

    guide.point(TileTarget{10, 20}, 16);
    EXPECT_GT(arrow.bob(), 1) << "the same tile leaves the bob running";
    guide.point(std::nullopt, 16);
    EXPECT_FALSE(arrow.active);
    EXPECT_EQ(arrow.scale(), 1) << "a hidden arrow keeps its size";
    // A step of no time, so the bob read next is a starting value that no elapsed time has moved.
    guide.point(TileTarget{11, 20}, 0);
    EXPECT_TRUE(arrow.active);
    EXPECT_TRUE(arrow.bob() == 0 || arrow.bob() == TutorialArrow::MAX_OFFSET) << "a new tile starts its pass again";
    EXPECT_EQ(arrow.position().x, 11 * 32 + 16);

    guide.stop();
    guide.start(TutorialArrow::MOUSE_LEFT_ICON_TYPE);
    EXPECT_EQ(guide.arrow()->scale(), 0) << "each showing makes a new arrow";
}

}  // namespace
}  // namespace tessaly
