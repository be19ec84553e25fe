#include <gtest/gtest.h>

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
    EXPECT_EQ(coveredPixels(stage, {0, 0, 100, 100}), 400);
    sq->setFilters({std::make_shared<BlurFilter>(8, 8, 2)});
    const RenderStats& s = stage.render();
    EXPECT_EQ(s.cachesRebuilt, 1);
    // Radius 4 a pass, two passes: alpha reaches 8 pixels out and fades toward the edge.
    EXPECT_GT(alphaAt(stage, 34, 50), 0u);
    EXPECT_GT(alphaAt(stage, 50, 33), 0u);
    EXPECT_EQ(alphaAt(stage, 31, 50), 0u);
    EXPECT_LT(alphaAt(stage, 40, 50), 255u);
    EXPECT_EQ(alphaAt(stage, 50, 50), 255u);
    EXPECT_LT(alphaAt(stage, 36, 50), alphaAt(stage, 40, 50));
    uint64_t sum = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) sum += alphaAt(stage, x, y);
    EXPECT_NEAR(double(sum), 400.0 * 255, 400.0 * 255 * 0.02);
    // The damage covered the blur's reach.
    EXPECT_GE(s.damagedPixels, 36 * 36);
}

TEST(DisplayFiltersTest, DropShadowFallsAtItsAngleUnderTheObject) {
    Stage stage(100, 100);
    auto sq = stage.add(box(0xFF0000, 20, 20, 20, 20));
    sq->setFilters({std::make_shared<DropShadowFilter>(10, 90, 0x0000FF, 1, 1, 1)});
    stage.render();
    EXPECT_EQ(stage.pixel(30, 30), 0xFFFF0000u);  // the object stays on top
    EXPECT_EQ(stage.pixel(30, 45), 0xFF0000FFu);  // shadow straight below
    EXPECT_EQ(stage.pixel(45, 30), 0u);
    EXPECT_EQ(stage.pixel(30, 50), 0u);

    // Inner: inside the object, on the side away from the light.
    sq->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 1, 1, 1, 1, 1, true)});
    stage.render();
    EXPECT_EQ(stage.pixel(30, 21) & 0xFFFFFF, 0u);
    EXPECT_EQ(stage.pixel(30, 38), 0xFFFF0000u);
    EXPECT_EQ(alphaAt(stage, 30, 45), 0u);
}

TEST(DisplayFiltersTest, GlowOutlinesAllAround) {
    Stage stage(60, 60);
    auto sq = stage.add(box(0xFFFFFF, 20, 20, 20, 20));
    sq->setFilters({std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2)});
    stage.render();
    for (auto [x, y] : {std::pair{19, 30}, {40, 30}, {30, 19}, {30, 40}}) {
        uint32_t p = stage.pixel(x, y);
        EXPECT_GT(p >> 24, 0u) << x << "," << y;
        EXPECT_EQ(p & 0xFFFFFF, 0u);
    }
    EXPECT_EQ(alphaAt(stage, 17, 30), 0u);
}

TEST(DisplayFiltersTest, ColorMatrixGreysKeepingAlpha) {
    Stage stage(10, 10);
    auto sq = stage.add(box(0xFF0000, 0, 0, 10, 10, 0.5));
    std::array<double, 20> grey{0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 1, 0};
    sq->setFilters({std::make_shared<ColorMatrixFilter>(grey)});
    stage.render();
    uint32_t p = stage.pixel(5, 5);
    EXPECT_NEAR(int(p >> 24), 128, 1);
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
    EXPECT_EQ(stage.pixel(30, 48), 0xFFED981Du);
    EXPECT_EQ(alphaAt(stage, 30, 55), 0u);

    sq->setFilters({std::make_shared<BevelFilter>(4, 90, 0xFFFFFF, 1, 0x000000, 1, 4, 4)});
    sq->graphics().clear();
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
    dst->applyFilter(*src, src->rect(), {0, 0}, BlurFilter(4, 4, 1));
    EXPECT_GT(dst->getPixel32(4, 10) >> 24, 0u);
    EXPECT_LT(dst->getPixel32(5, 10) >> 24, 255u);
    EXPECT_EQ(dst->getPixel32(10, 10) >> 24, 255u);
}

}  // namespace
}  // namespace tessaly::platform::display
