// The picture generator's outline and its refusal of symbols whose inner ground got filled.
#include <gtest/gtest.h>

#include "imagegen/ArtChecks.h"

namespace tessaly::imagegen {
namespace {

// The female symbol's ring, with a margin for the outline.
Canvas ring() {
    return sprite({".........", "...###...", "..#...#..", "..#...#..", "..#...#..", "...###...", "....#....",
                   "..#####..", "....#....", "........."},
                  {{'#', pal::R4}});
}

int inked(const Canvas& c) {
    int n = 0;
    for (const Rgba& p : c.pixels()) n += p == pal::INK;
    return n;
}

TEST(ArtChecksTest, TheOutlineGoesRoundTheSilhouetteAndLeavesHolesClear) {
    Canvas c = ring();
    c.outline();
    for (int y = 2; y <= 4; ++y)
        for (int x = 3; x <= 5; ++x) EXPECT_TRUE(c.get(x, y).clear()) << x << ", " << y;
    EXPECT_EQ(c.get(3, 0), pal::INK);  // above the ring
    EXPECT_EQ(c.get(1, 3), pal::INK);  // beside it
    EXPECT_EQ(symbolFault(ring(), c), "");

    // Strokes one or two pixels apart keep the ground between them when gaps are closed.
    const Canvas waves = sprite({".......", ".#.#.#.", ".#.#.#.", ".#.#.#.", "......."}, {{'#', pal::W}});
    Canvas open = waves;
    open.outline(pal::INK, 1);
    EXPECT_TRUE(open.get(2, 2).clear());
    EXPECT_EQ(symbolFault(waves, open, 1), "");
    Canvas tight = waves;
    tight.outline();
    EXPECT_EQ(tight.get(2, 2), pal::INK);
    EXPECT_GT(inked(tight), inked(open));
}

TEST(ArtChecksTest, ASymbolWithItsRingFilledIsRefused) {
    Canvas filled = ring();
    filled.outline();
    filled.rect(3, 2, 3, 3, pal::INK);  // what an outline that ignores holes does to the ring
    const std::string fault = symbolFault(ring(), filled);
    EXPECT_EQ(fault.rfind("symbol:", 0), 0u) << fault;
    EXPECT_NE(fault.find("9 of its 9"), std::string::npos) << fault;
}

TEST(ArtChecksTest, AWellMustKeepClearOfThePanelsFrame) {
    // The inventory's inner area with a 10 px frame, and its first slot column 8 px from the edge.
    const Box inside{10, 10, 620, 480};
    EXPECT_NE(wellFault(inside, {8, 310, 32, 32}), "");
    EXPECT_NE(wellFault(inside, {323, 30, 307, 450}), "");  // touching the right rim
    EXPECT_EQ(wellFault(inside, {323, 30, 306, 450}), "");
    EXPECT_EQ(wellFault({6, 6, 628, 488}, {8, 310, 32, 32}), "");  // the thin frame it got
}

}  // namespace
}  // namespace tessaly::imagegen
