/*
 * Runs the lighting pass on hand-made byte buffers and checks single cells of the packed colours
 * it writes. A test sets special lightnesses, flags cells and appends light records on a Field,
 * whose run() serialises the settings, hands all buffers to Lighting and calls calculateLight; the
 * cells are then read back in window or rectangle coordinates. Expected colours come from worked
 * falloff values, from Lighting's own shape and blend functions, or from a brute-force search over
 * all flagged cells. Flags and records stay in a Field between runs, so a second run adds to the
 * first one's input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lighting/BigEndian.h"
#include "lighting/Lighting.h"

namespace tessaly {
namespace {

namespace be = big_endian;

constexpr uint32_t WHITE = 0xFFFFFF;

// A default-sized field with its four buffers; the window sits at (15, 15) unless moved.
struct Field {
    // Lightness 0 switches a kind off, so a fresh Field has no special light until a test raises
    // one.
    struct Special {
        int radius = 8;
        uint32_t color = WHITE;
        double lightness = 0;
    };

    // Declared before flags and result because their initialisers read its dimensions; members are
    // built in declaration order.
    Lighting lighting;
    std::vector<uint8_t> main = std::vector<uint8_t>(Lighting::MAIN_INFO_SIZE);
    std::vector<uint8_t> flags = std::vector<uint8_t>(size_t(lighting.lightsRectWidth) * size_t(lighting.lightsRectHeight));
    // Packed records of 17 bytes each, blended in the order they were appended. Nothing clears
    // them between runs.
    std::vector<uint8_t> records;
    std::vector<uint8_t> result = std::vector<uint8_t>(size_t(lighting.lightTilesWidth) * size_t(lighting.lightTilesHeight) * 4);
    int windowX = 15, windowY = 15;
    Special sky, magma{9, 0xFF8000, 0}, core{15, 0xFFCF77, 0};

    // Replaces the cell's whole bit set, so a cell of two kinds needs both bits in one call and 0
    // clears it. The index is not checked: x and y must lie inside the rectangle.
    void flag(int x, int y, int bits) { flags[size_t(x) + size_t(y) * size_t(lighting.lightsRectWidth)] = uint8_t(bits); }
    // A record centred on rectangle cell (x, y).
    void light(int x, int y, int radius, uint32_t color, double lightness) {
        // The signed 16-bit step keeps negative positions as two's complement, so a light may be
        // centred left of or above the rectangle. Field order and widths form the record layout:
        // two bytes each for x and y, one for the radius, four for the colour, eight for the
        // lightness.
        be::putU16(records, uint16_t(int16_t(x)));
        be::putU16(records, uint16_t(int16_t(y)));
        records.push_back(uint8_t(int8_t(radius)));
        be::putU32(records, color);
        be::putDouble(records, lightness);
    }
    void run() {
        std::vector<uint8_t> m;
        be::putU32(m, uint32_t(windowX));
        be::putU32(m, uint32_t(windowY));
        // The order is part of the layout: window position first, then sky, magma and core at 16
        // bytes each, 56 bytes in all.
        for (const Special* s : {&sky, &magma, &core}) {
            be::putU32(m, uint32_t(s->radius));
            be::putU32(m, s->color);
            be::putDouble(m, s->lightness);
        }
        main = m;
        // The buffers are handed over again on each run, since records may have grown and main has
        // just been replaced. The output is read back from result by at().
        lighting.mainLightsInfo = main;
        lighting.specialLightsInfo = flags;
        lighting.lightsInfo = records;
        lighting.lightsResult = result;
        lighting.calculateLight();
    }
    // Window cell (i, j).
    uint32_t at(int i, int j) const {
        // Four bytes per cell, row by row, top byte first. An opaque black cell reads 0xFF000000,
        // which differs from the plain 0 of a pass that lit nothing.
        return be::readU32(&result[(size_t(i) + size_t(j) * size_t(lighting.lightTilesWidth)) * 4]);
    }
    // The window cell of rectangle cell (x, y).
    uint32_t atRect(int x, int y) const { return at(x - windowX, y - windowY); }
};

uint32_t grey(int v) { return 0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v); }

// Half of 255 is 127.5 and gives 127. A quarter of the way from red to blue leaves red at 191.25,
// stored as BF, and blue at 63.75, stored as 3F.
TEST(MathExLightTest, BlendsPerChannelTruncatesAndCapsTheFactorAtOne) {
    EXPECT_EQ(MathExLight::interpolateColor(0, WHITE, 0.5), grey(127));
    EXPECT_EQ(MathExLight::interpolateColor(0x12345678, 0x00FF00, 0), 0xFF345678u) << "top byte set, channels kept";
    EXPECT_EQ(MathExLight::interpolateColor(0x102030, 0xFFCF77, 1.1), 0xFFFFCF77u) << "capped, never past the colour";
    EXPECT_EQ(MathExLight::interpolateColor(0xFF0000, 0x0000FF, 0.25), 0xFFBF003Fu);
}

TEST(LightingTest, FalloffShapesMatchTheirSampleValuesAndCounts) {
    const Lighting lighting;
    struct Sample {
        int radius, dx, dy;
        double value;
    };
    const Sample samples[] = {
        {5, 0, 0, 1},        {5, 1, 0, 0.914286}, {5, 2, 0, 0.7},      {5, 3, 0, 0.441379}, {5, 0, 4, 0.2},
        {5, 3, 3, 0.147368}, {5, 2, 4, 0.1},      {5, 3, 4, 0},        {5, 4, 4, 0},        {8, 1, 0, 0.9375},
        {8, 0, 2, 0.78125},  {8, 3, 0, 0.592672}, {8, 4, 0, 0.416667}, {8, 5, 0, 0.270833}, {8, 6, 0, 0.15625},
        {8, 7, 0, 0.067935}, {8, 8, 0, 0},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(lighting.shape(s.radius, s.dx, s.dy), s.value, 5e-7) << s.radius << " at " << s.dx << "," << s.dy;
    // Counts the offsets with any light in the square reaching radius less one each way, 9 by 9
    // for radius 5.
    const auto nonZero = [&](int r) {
        int n = 0;
        for (int dy = -(r - 1); dy <= r - 1; ++dy)
            for (int dx = -(r - 1); dx <= r - 1; ++dx) n += lighting.shape(r, dx, dy) != 0;
        return n;
    };
    // The twelve dark cells are three in each corner: offsets (3, 4), (4, 3) and (4, 4).
    EXPECT_EQ(nonZero(5), 69);  // of 81
    EXPECT_EQ(nonZero(15), 697);  // of 841
    // A radius without a shape takes the nearest one instead of reading past the table.
    EXPECT_EQ(lighting.shape(2, 1, 0), lighting.shape(5, 1, 0));
    EXPECT_EQ(lighting.shape(40, 3, 2), lighting.shape(15, 3, 2));
}

// With every lightness at 0 the cells read 0, top byte included. Raising one lightness makes the
// pass write opaque black even though no cell is flagged.
TEST(LightingTest, AnEmptyPassIsUntouchedUntilAnySpecialLightnessIsSet) {
    Field f;
    f.run();
    for (int j = 0; j < f.lighting.lightTilesHeight; ++j)
        for (int i = 0; i < f.lighting.lightTilesWidth; ++i) ASSERT_EQ(f.at(i, j), 0u);
    f.magma.lightness = 0.8;
    f.run();
    for (int j = 0; j < f.lighting.lightTilesHeight; ++j)
        for (int i = 0; i < f.lighting.lightTilesWidth; ++i) ASSERT_EQ(f.at(i, j), 0xFF000000u);
}

TEST(LightingTest, OneWhiteLightFallsOffByItsShape) {
    Field f;
    // No cell is flagged, so this adds no colour; it only turns the pass on, as the sky lightness
    // does in the tests of records below.
    f.magma.lightness = 0.8;
    f.light(30, 30, 5, WHITE, 1);
    f.run();
    struct Cell {
        int dx, dy, channel;
    };
    // Each channel is 255 times the shape value, truncated: 0.914286 gives 233, 0.7 gives 178 and
    // 0.147368 gives 37.
    const Cell cells[] = {{0, 0, 255}, {1, 0, 233}, {1, 1, 213}, {2, 0, 178}, {4, 0, 51}, {3, 0, 112},
                          {3, 3, 37},  {2, 4, 25},  {3, 4, 0},   {4, 4, 0},   {-4, 0, 51}, {0, -2, 178}};
    for (const Cell& c : cells) EXPECT_EQ(f.atRect(30 + c.dx, 30 + c.dy), grey(c.channel)) << c.dx << "," << c.dy;
}

TEST(LightingTest, LightsBlendInRecordOrder) {
    Field same;
    same.sky.lightness = 1;
    same.light(30, 30, 5, WHITE, 0.5);
    same.run();
    EXPECT_EQ(same.atRect(30, 30), grey(127));
    // The first record is still there, so this run blends two: 0 to 127, then half of the
    // remaining 128 more, 191. Had the last run's output been carried over, the cell would be
    // brighter.
    same.light(30, 30, 5, WHITE, 0.5);
    same.run();
    EXPECT_EQ(same.atRect(30, 30), grey(191)) << "toward its colour, never past it";

    Field redFirst, blueFirst;
    redFirst.sky.lightness = blueFirst.sky.lightness = 1;
    redFirst.light(30, 30, 6, 0xFF0000, 0.6), redFirst.light(31, 30, 6, 0x0000FF, 0.6);
    blueFirst.light(31, 30, 6, 0x0000FF, 0.6), blueFirst.light(30, 30, 6, 0xFF0000, 0.6);
    redFirst.run(), blueFirst.run();
    // The later light weighs more: red 153 then blue by 0.556 gives (68, 0, 141); the other way
    // round blue 141 then red by 0.6 gives (153, 0, 56).
    EXPECT_EQ(redFirst.atRect(30, 30), 0xFF44008Du);
    EXPECT_EQ(blueFirst.atRect(30, 30), 0xFF990038u);
}

TEST(LightingTest, ALightReachesTheWindowFromUpToItsRadiusLessOneOutside) {
    // At distance 4 a radius 5 light weighs 0.2, which is 51 of 255; at distance 5 it weighs
    // nothing.
    Field near, far;
    near.sky.lightness = far.sky.lightness = 1;
    near.light(15 - 4, 20, 5, WHITE, 1);  // four cells left of the window's first column
    far.light(15 - 5, 20, 5, WHITE, 1);
    near.run(), far.run();
    EXPECT_EQ(near.atRect(15, 20), grey(51));
    for (int j = 0; j < far.lighting.lightTilesHeight; ++j) ASSERT_EQ(far.at(0, j), 0xFF000000u);
    // Far outside the rectangle a record is simply clipped away.
    Field away;
    away.sky.lightness = 1;
    // Both coordinates fit the record's signed 16 bits, so they reach the pass unchanged.
    away.light(-3000, 9000, 15, WHITE, 1);
    away.run();
    EXPECT_EQ(away.at(0, 0), 0xFF000000u);
}

// The same boundary for sky, magma and core: a lone flagged cell lights the window's edge from
// its radius less one outside, on every side, and from one further adds nothing.
TEST(LightingTest, ASpecialLightReachesTheWindowFromUpToItsRadiusLessOneOutsideOnEverySide) {
    struct Kind {
        int bit;
        Field::Special Field::*special;
    };
    const Kind kinds[] = {{Lighting::NATURAL_SPECIAL_LIGHT_TYPE, &Field::sky},
                          {Lighting::MAGMA_SPECIAL_LIGHT_TYPE, &Field::magma},
                          {Lighting::CORE_SPECIAL_LIGHT_TYPE, &Field::core}};
    struct Side {
        int dx, dy;  // outward
    };
    const Side sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Kind& kind : kinds)
        for (const Side& side : sides)
            for (int beyond : {0, 1}) {
                // A fresh Field for each case, so no flag or lightness of an earlier kind or side
                // remains.
                Field f;
                Field::Special& special = f.*kind.special;
                special.lightness = 1;
                // For the sky's radius 8 this is 7, still lit, then 8, dark. The core's radius 15
                // gives 15 at most, which from a window at (15, 15) lands on column or row 0, just
                // inside the flag buffer.
                const int reach = special.radius - 1 + beyond;
                // The window cell on that side's edge, in the window's row or column 20.
                const int edgeX = side.dx < 0 ? f.windowX : side.dx > 0 ? f.windowX + f.lighting.lightTilesWidth - 1 : 20;
                const int edgeY = side.dy < 0 ? f.windowY : side.dy > 0 ? f.windowY + f.lighting.lightTilesHeight - 1 : 20;
                f.flag(edgeX + side.dx * reach, edgeY + side.dy * reach, kind.bit);
                f.run();
                const std::string where = "kind " + std::to_string(kind.bit) + " side " + std::to_string(side.dx) + "," +
                                          std::to_string(side.dy) + (beyond ? " one further" : "");
                if (beyond) {
                    for (int j = 0; j < f.lighting.lightTilesHeight; ++j)
                        for (int i = 0; i < f.lighting.lightTilesWidth; ++i) ASSERT_EQ(f.at(i, j), 0xFF000000u) << where;
                    continue;
                }
                // The reach is passed as dx for the vertical sides too, which relies on the shape
                // being the same along both axes.
                const double weight = f.lighting.shape(special.radius, reach, 0);
                ASSERT_GT(weight, 0) << where;
                EXPECT_EQ(f.atRect(edgeX, edgeY), MathExLight::interpolateColor(0, special.color, weight)) << where;
            }
}

// At the source the shape is 1, so the factor is 1.1 and the blend stops at the full core colour.
TEST(LightingTest, CoreLightAboveOneIsCappedAtTheCoreColour) {
    Field f;
    f.core.lightness = 1.1;
    f.flag(20, 20, Lighting::CORE_SPECIAL_LIGHT_TYPE);
    f.run();
    EXPECT_EQ(f.atRect(20, 20), 0xFFFFCF77u);
}

TEST(LightingTest, SkyFallsBelowAStraightEdgeByItsShape) {
    Field f;
    f.sky.lightness = 1;
    const int edge = 20;  // rows 0-20 of the rectangle are open sky
    // The whole width is flagged, margins included, so each window column has a source straight
    // above it and the outer columns fall off like the middle ones.
    for (int y = 0; y <= edge; ++y)
        for (int x = 0; x < f.lighting.lightsRectWidth; ++x) f.flag(x, y, Lighting::NATURAL_SPECIAL_LIGHT_TYPE);
    f.run();
    // Indexed by distance below the last sky row, from the radius 8 shape: 0.9375 gives 239,
    // 0.78125 gives 199, and from distance 8 on nothing is left.
    const int below[] = {255, 239, 199, 151, 106, 69, 39, 17, 0, 0};
    for (int x = 15; x < 15 + f.lighting.lightTilesWidth; ++x)
        for (int d = 0; d < 10; ++d) ASSERT_EQ(f.atRect(x, edge + d), grey(below[d])) << x << ", " << d << " below";
}

// The border rule only saves work: each cell still gets, per kind, the strongest contribution of
// any source of that kind, because the nearest source always faces it. A plain search over every
// source says what each cell must read, whatever the flags.
TEST(LightingTest, SpecialLightsEqualTheStrongestOfEverySourceWhateverTheFlags) {
    // A fixed seed makes each run of the test see the same flags and window positions.
    std::mt19937 random(31);
    for (int round = 0; round < 6; ++round) {
        Field f;
        f.sky = {8, 0xFFFFFF, 0.1 + 0.15 * round};
        f.magma = {9, 0xFF8000, 0.8};
        f.core = {15, 0xFFCF77, round % 2 ? 1.1 : 0.95};
        // Offsets of 0 to 30 also push the window against the rectangle's borders, where sources
        // can lie on fewer sides.
        f.windowX = int(random() % 31), f.windowY = int(random() % 31);
        // Blobs so that regions have borders, corners and holes; some cells carry two kinds.
        for (int y = 0; y < f.lighting.lightsRectHeight; ++y)
            for (int x = 0; x < f.lighting.lightsRectWidth; ++x) {
                // The random draw happens only where the block pattern is false, so changing a
                // pattern also shifts all later draws.
                const bool sky = (x / 7 + y / 5 + round) % 3 == 0 || random() % 9 == 0;
                const bool magma = (x / 4 + y / 6) % 5 == round % 5 || random() % 13 == 0;
                const bool core = y > 44 && random() % 4 == 0;
                // Bits 1, 2 and 4 stand for sky, magma and core, the same order as the kinds
                // array, so the search can test 1 << k.
                f.flag(x, y, (sky ? 1 : 0) | (magma ? 2 : 0) | (core ? 4 : 0));
            }
        f.run();
        const Lighting& l = f.lighting;
        for (int j = 0; j < l.lightTilesHeight; ++j)
            for (int i = 0; i < l.lightTilesWidth; ++i) {
                const int cx = f.windowX + i, cy = f.windowY + j;
                double best[3] = {0, 0, 0};
                const Field::Special* kinds[] = {&f.sky, &f.magma, &f.core};
                for (int k = 0; k < 3; ++k) {
                    const int r = kinds[k]->radius;
                    // Sources at the radius or further weigh nothing, so the search stops one
                    // short of it, clamped to the rectangle to keep the flag index valid.
                    for (int y = std::max(0, cy - r + 1); y <= std::min(l.lightsRectHeight - 1, cy + r - 1); ++y)
                        for (int x = std::max(0, cx - r + 1); x <= std::min(l.lightsRectWidth - 1, cx + r - 1); ++x)
                            if (f.flags[size_t(x) + size_t(y) * size_t(l.lightsRectWidth)] & (1 << k))
                                best[k] = std::max(best[k], l.shape(r, cx - x, cy - y) * kinds[k]->lightness);
                }
                // The blend order matters and differs from the array's: magma, then core, then sky
                // over both. Each kind is blended once with its strongest weight, not once per
                // source.
                uint32_t want = MathExLight::interpolateColor(0, f.magma.color, best[1]);
                want = MathExLight::interpolateColor(want, f.core.color, best[2]);
                want = MathExLight::interpolateColor(want, f.sky.color, best[0]);
                ASSERT_EQ(f.at(i, j), want) << "round " << round << " cell " << i << "," << j;
            }
    }
}

TEST(LightingTest, ASourceOutsideTheWindowFacingItsOwnKindAddsNothing) {
    Field f;
    f.magma.lightness = 0.9;
    f.flag(13, 20, Lighting::MAGMA_SPECIAL_LIGHT_TYPE);  // two left of the window
    f.flag(14, 20, Lighting::MAGMA_SPECIAL_LIGHT_TYPE);  // beside it, toward the window
    f.run();
    const uint32_t lit = f.atRect(15, 20);
    // Clearing the farther cell leaves only the one beside the window, and the lit value must not
    // change.
    f.flag(13, 20, 0);
    f.run();
    EXPECT_EQ(f.atRect(15, 20), lit) << "only the nearer cell reaches in";
    EXPECT_NE(lit, 0xFF000000u);
}

TEST(LightingTest, AWindowResizeKeepsTheShapesAndFollowsTheView) {
    Lighting lighting;
    const double sample = lighting.shape(7, 2, 3);
    // The view is counted in tiles rounded up: 1000 / 32 is 31.25, so 32, and 700 / 32 is 21.875,
    // so 22. The light window is four tiles wider, 36, and the rectangle's 56 rows are the 22 plus
    // 34.
    lighting.updateVariables(1000, 700);
    EXPECT_EQ(lighting.widthInTiles, 32);
    EXPECT_EQ(lighting.heightInTiles, 22);
    EXPECT_EQ(lighting.lightTilesWidth, 36);
    EXPECT_EQ(lighting.lightsRectHeight, 56);
    EXPECT_EQ(lighting.shape(7, 2, 3), sample);
    // Buffers of the old size are refused rather than read past their end.
    std::vector<uint8_t> main(Lighting::MAIN_INFO_SIZE), flags(59 * 54), result(36 * 26 * 4, 0xAB);
    // The result buffer fits the new view and only the flags are too short. It is filled with 0xAB
    // so that cells left unwritten would show up in the count of zeros.
    lighting.mainLightsInfo = main, lighting.specialLightsInfo = flags, lighting.lightsResult = result;
    lighting.calculateLight();
    EXPECT_EQ(std::count(result.begin(), result.end(), 0), std::ptrdiff_t(result.size()));
}

}  // namespace
}  // namespace tessaly
