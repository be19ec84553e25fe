/*
 * Checks bitmap filters in two ways. The first tests put a box on a small stage or bitmap, filter
 * it and probe single pixels just inside and just outside the reach of the effect. The last one
 * runs a list of filters over seeded pictures, checks that filtering in place and into another
 * buffer agree, and compares a hash of the result with a stored one. There a filter's position in
 * the list sets both its picture and its expected hash, so the list and the hashes must stay in
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::box;
using test::coveredPixels;

uint32_t alphaAt(const Stage& s, int x, int y) { return s.pixel(x, y) >> 24; }

TEST(DisplayFiltersTest, BlurSpreadsAlphaBeyondTheShapeAndKeepsItsSum) {
    Stage stage(100, 100);
    auto sq = stage.add(box(0xFFFFFF, 40, 40, 20, 20));
    stage.render();
    // The unfiltered box gives the baseline, 20 x 20 = 400 covered pixels. This render also draws
    // the stage before the filter is set, so the next one reports only what the filter caused.
    EXPECT_EQ(coveredPixels(stage, {0, 0, 100, 100}), 400);
    sq->setFilters({std::make_shared<BlurFilter>(8, 8, 2)});
    const RenderStats& s = stage.render();
    EXPECT_EQ(s.cachesRebuilt, 1);
    // Radius 4 a pass, two passes: alpha reaches 8 pixels out and fades toward the edge.
    EXPECT_GT(alphaAt(stage, 34, 50), 0u);
    EXPECT_GT(alphaAt(stage, 50, 33), 0u);
    // The box covers columns 40 to 59 and the blur reaches 8 pixels, down to column 32, so 31 is
    // the first column that must stay empty.
    EXPECT_EQ(alphaAt(stage, 31, 50), 0u);
    EXPECT_LT(alphaAt(stage, 40, 50), 255u);
    // Full alpha survives only where the whole reach lies inside the box: (50, 50) is 10 pixels
    // from the first column and 9 from the last, both more than 8.
    EXPECT_EQ(alphaAt(stage, 50, 50), 255u);
    EXPECT_LT(alphaAt(stage, 36, 50), alphaAt(stage, 40, 50));
    uint64_t sum = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) sum += alphaAt(stage, x, y);
    // A blur moves alpha about without adding any, so the sum stays near 400 * 255 = 102000. The 2
    // percent, 2040, leaves room for rounding in each pixel.
    EXPECT_NEAR(double(sum), 400.0 * 255, 400.0 * 255 * 0.02);
    // The damage covered the blur's reach.
    EXPECT_GE(s.damagedPixels, 36 * 36);
}

TEST(DisplayFiltersTest, DropShadowFallsAtItsAngleUnderTheObject) {
    Stage stage(100, 100);
    auto sq = stage.add(box(0xFF0000, 20, 20, 20, 20));
    // Angle 90 points down the stage, as y grows downwards. The box covers rows 20 to 39, so a
    // distance of 10 puts the shadow on rows 30 to 49, of which only 40 to 49 show from under the
    // box.
    sq->setFilters({std::make_shared<DropShadowFilter>(10, 90, 0x0000FF, 1, 1, 1)});
    stage.render();
    EXPECT_EQ(stage.pixel(30, 30), 0xFFFF0000u);  // the object stays on top
    EXPECT_EQ(stage.pixel(30, 45), 0xFF0000FFu);  // shadow straight below
    EXPECT_EQ(stage.pixel(45, 30), 0u);
    // Row 50 is the first one past the shadow; with a blur of 1 nothing may spread into it.
    EXPECT_EQ(stage.pixel(30, 50), 0u);

    // Inner: inside the object, on the side away from the light.
    sq->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 1, 1, 1, 1, 1, true)});
    stage.render();
    // The distance of 4 darkens rows 20 to 23 at the top of the box. Row 21 lies among them, while
    // row 38 keeps its red.
    EXPECT_EQ(stage.pixel(30, 21) & 0xFFFFFF, 0u);
    EXPECT_EQ(stage.pixel(30, 38), 0xFFFF0000u);
    EXPECT_EQ(alphaAt(stage, 30, 45), 0u);
}

TEST(DisplayFiltersTest, GlowOutlinesAllAround) {
    Stage stage(60, 60);
    auto sq = stage.add(box(0xFFFFFF, 20, 20, 20, 20));
    sq->setFilters({std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2)});
    stage.render();
    // The box covers 20 to 39 both ways, so these four points are the pixels directly outside the
    // middle of each side. The first one names its type because the element type of the list
    // cannot be deduced from bare braces.
    for (auto [x, y] : {std::pair{19, 30}, {40, 30}, {30, 19}, {30, 40}}) {
        uint32_t p = stage.pixel(x, y);
        EXPECT_GT(p >> 24, 0u) << x << "," << y;
        // Black has zero in its colour bits, as an empty pixel has, so it is the alpha check above
        // that shows the glow is there.
        EXPECT_EQ(p & 0xFFFFFF, 0u);
    }
    EXPECT_EQ(alphaAt(stage, 17, 30), 0u);
}

TEST(DisplayFiltersTest, ColorMatrixGreysKeepingAlpha) {
    Stage stage(10, 10);
    auto sq = stage.add(box(0xFF0000, 0, 0, 10, 10, 0.5));
    // Four rows of five, for red, green, blue and alpha: a factor for each source channel, then an
    // offset. Three equal rows give a grey, and the last row passes alpha through.
    std::array<double, 20> grey{0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 1, 0};
    sq->setFilters({std::make_shared<ColorMatrixFilter>(grey)});
    stage.render();
    uint32_t p = stage.pixel(5, 5);
    EXPECT_NEAR(int(p >> 24), 128, 1);
    // The matrix works on the colour before it is multiplied by alpha, and the stage reports it
    // that way too: 255 * 0.3 = 76.5. A premultiplied value would be near 38.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 77, 2);
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
}

TEST(DisplayFiltersTest, GradientBevelColoursTheInsideFromItsRamp) {
    Stage stage(60, 60);
    auto sq = stage.add(box(0xFFFFFF, 10, 10, 40, 40));
    // The golden numbers: flat parts take the ratio-128 colour, edges away from the light the 64 one.
    sq->setFilters({std::make_shared<GradientBevelFilter>(4, 90, std::vector<uint32_t>{0xED981D, 0xFEE77C},
                                                          std::vector<double>{1, 1}, std::vector<int>{64, 128}, 4, 4)});
    stage.render();
    EXPECT_EQ(stage.pixel(30, 30), 0xFFFEE77Cu);
    // The box ends at row 49, so row 48 is in the bottom edge, and the light of angle 90 leaves it
    // the ramp's first colour. Row 55 below is outside the box, where this bevel paints nothing.
    EXPECT_EQ(stage.pixel(30, 48), 0xFFED981Du);
    EXPECT_EQ(alphaAt(stage, 30, 55), 0u);

    sq->setFilters({std::make_shared<BevelFilter>(4, 90, 0xFFFFFF, 1, 0x000000, 1, 4, 4)});
    sq->graphics().clear();
    // Mid-grey leaves room both ways: on the white box used before, a white highlight could not be
    // told from the fill.
    sq->graphics().beginFill(0x808080);
    sq->graphics().drawRect(0, 0, 40, 40);
    stage.render();
    EXPECT_GT(stage.pixel(30, 11) & 0xFF, 0x80u);  // lit top edge
    EXPECT_LT(stage.pixel(30, 48) & 0xFF, 0x80u);  // shaded bottom edge
    EXPECT_EQ(stage.pixel(30, 30), 0xFF808080u);
}

TEST(DisplayFiltersTest, FiltersApplyToBitmapsDirectly) {
    auto src = BitmapData::create(20, 20);
    src->fillRect({5, 5, 10, 10}, 0xFFFFFFFF);
    auto dst = BitmapData::create(20, 20);
    // The source stays as it was and the result lands in a second bitmap of the same size, with no
    // offset. A blur of 4 in one pass has radius 2: column 4 gains alpha from the square at 5 to
    // 14, column 5 loses some, and the middle at 10 sees only opaque pixels.
    dst->applyFilter(*src, src->rect(), {0, 0}, BlurFilter(4, 4, 1));
    EXPECT_GT(dst->getPixel32(4, 10) >> 24, 0u);
    EXPECT_LT(dst->getPixel32(5, 10) >> 24, 255u);
    EXPECT_EQ(dst->getPixel32(10, 10) >> 24, 255u);
}

// Premultiplied pictures from a fixed seed: with soft and hard edges, holes and empty borders; or,
// sparse, mostly empty as a line of text is, strokes and dots of coverage with long gaps between.
std::vector<uint32_t> seededPicture(int w, int h, int stride, uint32_t seed, bool sparse = false) {
    // The stride counts pixels, not bytes, and must be at least w. Pixels between w and the stride
    // stay zero.
    std::vector<uint32_t> px(size_t(stride) * size_t(h), 0);
    auto next = [&] {
        // Unsigned arithmetic wraps in a defined way, so a seed gives the same sequence on every
        // platform. The low bits of such a generator repeat soonest, hence the shift. The number
        // and order of calls to next() are part of the picture: one call more or less alters the
        // pixels after it and with them the stored fingerprints.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px[size_t(y) * size_t(stride) + size_t(x)];
            if (sparse) {
                // Strokes are 3 columns wide and start every 15 columns, at 3, 18, 33 and so on,
                // on rows 4 to 9 of each 12. The dot draws a number even on a stroke, which keeps
                // that step of the sequence the same for every pixel.
                const bool stroke = (x / 3) % 5 == 1 && y % 12 > 3 && y % 12 < 10, dot = next() % 97 == 0;
                if (!stroke && !dot) continue;
                uint32_t a = next() % 3 == 0 ? 255 : next() % 256;
                // The remainder by a + 1 lies between 0 and a, so the colour never exceeds alpha,
                // as premultiplied pixels require.
                uint32_t c = next() % (a + 1);
                p = (a << 24) | (c << 16) | (c << 8) | c;
                continue;
            }
            // Integer division sets the empty border: 37 x 23 leaves 7 columns and 3 rows blank,
            // while 1 x 1 has no border and keeps its pixel.
            if (x < w / 5 || y < h / 6) continue;
            uint32_t a = (x + y) % 7 == 0 ? 255 : next() % 256;
            // Holes come after the opaque diagonals and win where both meet, as at x = 2, y = 5.
            // With a at 0 each colour below is a remainder by 1, so it is zero too.
            if ((x * 3 + y) % 11 == 0) a = 0;
            // Declarators of one declaration are evaluated left to right, which fixes which draw
            // goes to which channel.
            uint32_t r = next() % (a + 1), g = next() % (a + 1), b = next() % (a + 1);
            p = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return px;
}

// Every filter gives, byte for byte, the pixels it gave when these fingerprints were taken:
// making a filter faster must not change one pixel the player sees.
TEST(DisplayFiltersTest, FiltersKeepTheirExactPixels) {
    // The index in this list selects the fingerprint of each case and enters the seed. A filter
    // put in the middle therefore shifts the pictures and expected values of all that follow; one
    // put at the end needs only one more fingerprint in each case.
    const std::vector<std::shared_ptr<BitmapFilter>> filters = {
        std::make_shared<BlurFilter>(4, 4, 1), std::make_shared<BlurFilter>(8, 3, 2), std::make_shared<BlurFilter>(1, 6, 3),
        std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2), std::make_shared<GlowFilter>(0xFFCC33, 1, 6, 6, 3, 2),
        std::make_shared<DropShadowFilter>(4, 45, 0x102030, 0.8, 4, 4), std::make_shared<DropShadowFilter>(10, 200, 0x0000FF, 1, 1, 1),
        std::make_shared<DropShadowFilter>(4, 90, 0x000000, 1, 3, 3, 1, 1, true),
        std::make_shared<DropShadowFilter>(3, 30, 0x336699, 0.7, 5, 2, 1.5, 2, false, true),
        std::make_shared<DropShadowFilter>(3, 300, 0x996633, 0.9, 2, 5, 1, 1, true, true),
        std::make_shared<DropShadowFilter>(2, 135, 0x000000, 0.5, 4, 4, 2, 1, false, false, true),
        std::make_shared<BevelFilter>(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4),
        std::make_shared<BevelFilter>(3, 120, 0xFFEEAA, 0.8, 0x221100, 0.6, 2, 6, 2, 2, BevelType::OUTER),
        std::make_shared<BevelFilter>(2, 250, 0xFFFFFF, 1, 0x000000, 1, 3, 3, 1, 1, BevelType::FULL, true),
        std::make_shared<GradientBevelFilter>(4, 90, std::vector<uint32_t>{0xED981D, 0xFEE77C, 0x202020},
                                              std::vector<double>{1, 0.5, 1}, std::vector<int>{0, 128, 255}, 4, 4),
    };
    struct Case {
        int w, h, stride;
        // One for each filter, in the order of the list. The loop below indexes it without a
        // bounds check.
        std::vector<uint64_t> fingerprints;
        bool sparse = false;
    };
    const Case cases[] = {
        {1, 1, 1, {0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull, 0x44bd2bd473ccf799ull}},
        {3, 2, 5, {0xeba23a53d4e24883ull, 0xab4f28ddf225f82dull, 0x940126a43d654ef9ull, 0x91082ff2e501b926ull, 0xb0d394bb779fa84aull, 0xa07d2443d043a92full, 0xbdbe7067a7b1fd62ull, 0x9a20fbe88c001a2bull, 0x6194065bc4001a2bull, 0xf0abd7dca6ed8bcaull, 0x6159602af4001a2bull, 0xbb890a44f07e3d5cull, 0xbde12c779ef871fcull, 0x6194065bc4001a2bull, 0x33d1fc179579eb10ull}},
        {7, 9, 7, {0x6e0cd8b7bae543f6ull, 0x6c69ce83d2e2af9bull, 0xb8f919a9bed7e34aull, 0x19974941dde5b29eull, 0x828b91cb3552b3ffull, 0x77bc12fc26cfb1e1ull, 0xeba5b6c0f7371ef3ull, 0x1ed9b0128088283bull, 0x45ed327a87a2f81bull, 0x9a742cd91ebe8eddull, 0xa3435ad3f3ed9ff1ull, 0x2a999455b03ddb43ull, 0xd34d632b1c090eefull, 0x41c3390556ec7935ull, 0x9ac6e2fd7008c147ull}},
        {37, 23, 40, {0xe6485e11d3eeef14ull, 0x20a6180e23505de5ull, 0x6a6d04e05080336dull, 0xc410eb54112073f7ull, 0xc1969b81390682a5ull, 0x080008f4dd32d279ull, 0xe9da3f95f5f0e735ull, 0x914643b49839c79cull, 0x5c232a54c0a86eb2ull, 0xed4a164618c354caull, 0xba3bb05a58e797c1ull, 0xfee1261e97e9e57cull, 0x0aa567d7324eaad5ull, 0x9a9e1d1257bba921ull, 0xdbad3bce5b656855ull}},
        {109, 25, 109, {0x9868b750409be3ccull, 0x6ae9d3bad459986full, 0x38e0a128e66b7126ull, 0x0b191807dfb61fe8ull, 0x9359b10ee29a99c5ull, 0xe87b34db99fdfceaull, 0xc193c002a433a25bull, 0x9bfc7cd39d478ceeull, 0x196f1ef11bed379bull, 0xec9d490b0c236dfaull, 0x221692ef0731e829ull, 0x9beb2799feaaa27bull, 0xb51665781b3e75eeull, 0x4215b66bd3a45034ull, 0x23cbeb8784b768daull}},
        {64, 64, 70, {0x2a9b54fb5c967a94ull, 0xbd45e229839a9217ull, 0x41aa28c0289ac191ull, 0xd4f6a094add1e414ull, 0x8562832d69fff4a2ull, 0x2b2c20cdaeae7fd0ull, 0x802b0137c0311ffdull, 0x0f5cace2a2d83b7full, 0xf486e9fdbd0ec8e0ull, 0xb17ab4784fc0d284ull, 0x3ad8c217f4adc383ull, 0x7cd1c186c0beb4efull, 0xbabae8b8111a56e9ull, 0x52f3e7f751f74fe4ull, 0x149c396cedbfa79aull}},
        {96, 26, 100, {0x54ce61155a51b70bull, 0x15d0c4794d33435eull, 0x4b1161e96d8604f8ull, 0x2bda2a0c54f3418full, 0xc89664dd95167d7aull, 0x7f08061df1fb1ed8ull, 0x8b3d58964235f7ecull, 0xd548ce8748f54b6dull, 0x0230edb01feffc25ull, 0x68a18a679b12adacull, 0xffbe632ebea8b883ull, 0xd8bd01ce50dd1570ull, 0xc907319143b6342full, 0xe78594fde49797d2ull, 0x4b81d8f7dcbebdb4ull}, true},
        // Large enough to be blurred by several threads.
        {1100, 960, 1104, {0xb830b5484212075cull, 0x89c653147df27b80ull, 0x87a5476756a8ec44ull, 0x244f324877d9141full, 0xb83a99f291e3c723ull, 0x7e2c6a61ac1342d6ull, 0x9c89f1ae743d25d8ull, 0x285bca703b6affecull, 0xe0b19077a5a67639ull, 0x7b8553ee4d108a12ull, 0x381761d11c735f83ull, 0xf62ad71c4fe711cfull, 0x7151657f9663b756ull, 0x10afd070318f5962ull, 0xb8579300df29929aull}},
        {41, 30, 41, {0xa156af90b7c3cc8cull, 0x864a007b6d8a0944ull, 0xbd8bd648f43c006cull, 0x7df2f811f0d1a62eull, 0xf5e1d2ea78910772ull, 0xb2dc3910b416d455ull, 0xb797bacb11f0fcd8ull, 0x279dde16df9fb460ull, 0x060d39b735e8bd7dull, 0x59aa4f5f24813721ull, 0xccbf7d70b83bde8bull, 0x052fb4e2825bc3d9ull, 0x51e1e1c6973d006eull, 0x66c4ef992ea092a5ull, 0x0f844283427acff3ull}, true},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < filters.size(); ++i) {
            // For example, filter 2 on the 37-wide picture gets 7 + 62 + 37 = 106.
            const uint32_t seed = 7u + uint32_t(i) * 31u + uint32_t(c.w);
            auto px = seededPicture(c.w, c.h, c.stride, seed, c.sparse);
            // Filtered from one picture into another that held anything, or zeros it was told of,
            // the same pixels.
            const int toStride = c.stride + 3;
            // A pixel the filter fails to write keeps the filler value and shows up in the
            // comparison below. The target's stride differs from the source's, so using one for
            // the other shows up as well. The zeroed buffer goes with the true passed as last
            // argument, which promises the filter an empty target.
            std::vector<uint32_t> into(size_t(toStride) * size_t(c.h), 0xDEADBEEFu), intoCleared(into.size(), 0);
            filters[i]->applyFrom(px.data(), c.stride, into.data(), c.w, c.h, toStride);
            filters[i]->applyFrom(px.data(), c.stride, intoCleared.data(), c.w, c.h, toStride, true);
            // Must come after both applyFrom calls, as it overwrites the picture they read.
            filters[i]->apply(px.data(), c.w, c.h, c.stride);
            // Only the first w pixels of each row are compared, so the filler left between rows
            // does not matter. The assertion ends the test at the first bad row instead of
            // reporting thousands.
            for (const auto* apart : {&into, &intoCleared})
                for (int y = 0; y < c.h; ++y)
                    ASSERT_TRUE(std::equal(&px[size_t(y) * c.stride], &px[size_t(y) * c.stride] + c.w, &(*apart)[size_t(y) * toStride]))
                        << "filter " << i << " on " << c.w << " x " << c.h << ", filtered apart, row " << y;
            uint64_t fingerprint = 1469598103934665603ull;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    // Xor, then multiply with wraparound: the result depends on the order of the
                    // pixels as well as their values. Padding past the width is left out.
                    fingerprint ^= px[size_t(y) * size_t(c.stride) + size_t(x)];
                    fingerprint *= 1099511628211ull;
                }
            EXPECT_EQ(fingerprint, c.fingerprints[i]) << "filter " << i << " on " << c.w << " x " << c.h;
        }
}

}  // namespace
}  // namespace tessaly::platform::display
