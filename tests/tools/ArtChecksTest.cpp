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

// A small creature frame: a body outlined, standing on the bottom row; `step` moves its foot.
Canvas critterFrame(int step) {
    Canvas c(12, 10);
    c.rect(3, 3, 6, 4, pal::G4);
    c.rect(3 + step, 7, 2, 2, pal::G4);
    c.outline();
    return c;
}

TEST(ArtChecksTest, ACreatureStripMustHoldEveryFrameDrawnOutlinedAndMoving) {
    const std::vector<Canvas> walk = {critterFrame(0), critterFrame(1), critterFrame(2)};
    EXPECT_EQ(stripFault("critter_move", walk, 3, 12, 10, 1 << 10), "");

    Canvas open = critterFrame(1);
    open.set(5, 2, pal::NONE);  // a gap in the outline above the body
    Canvas cut = critterFrame(1);
    cut.rect(0, 4, 3, 1, pal::G4);
    Canvas wide(13, 10);
    wide.blit(critterFrame(1), 0, 0);
    struct Case {
        const char* what;
        std::vector<Canvas> frames;
        int wanted;
        const char* fault;
    } cases[] = {
        {"a frame missing", {critterFrame(0), critterFrame(1)}, 3, "2 frames drawn, 3 wanted"},
        {"a frame of another size", {critterFrame(0), wide, critterFrame(2)}, 3, "critter_move_1: drawn 13 x 10"},
        {"an open silhouette", {critterFrame(0), open, critterFrame(2)}, 3, "critter_move_1: the silhouette is open"},
        {"cut off at the side", {critterFrame(0), cut, critterFrame(2)}, 3, "critter_move_1: cut off"},
        {"an empty frame", {critterFrame(0), Canvas(12, 10), critterFrame(2)}, 3, "critter_move_1: empty"},
        {"standing still", {critterFrame(1), critterFrame(1), critterFrame(1)}, 3, "every frame shows the same picture"},
    };
    for (const Case& c : cases) {
        const std::string fault = stripFault("critter_move", c.frames, c.wanted, 12, 10, 1 << 10);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }

    // Eyes glow on their own, without outline; a death part keeps its own size.
    Canvas eye(12, 10);
    eye.rect(6, 4, 2, 1, pal::R3);
    EXPECT_EQ(stripFault("critter_eye_move", {eye, eye, eye}, 3, 12, 10, 0), "");
    EXPECT_NE(stripFault("critter_move", {eye, eye, eye}, 3, 12, 10, 1 << 10), "");
    EXPECT_EQ(stripFault("critter_part", {critterFrame(0), wide, eye}, 3, 0, 0, 2), "");
}

}  // namespace
}  // namespace tessaly::imagegen
