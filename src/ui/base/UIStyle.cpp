/*
 * Builds the shared filters during static initialisation, so static initialisers in other source
 * files must not count on them being set.
 */
#include "ui/base/UIStyle.h"

namespace tessaly {

using namespace platform::display;

namespace {
// All three colour rows carry the same weights, which makes the output grey. The weights add up to
// k, so with 0.3 white 255 becomes 76.5; the last row passes alpha through.
std::array<double, 20> greyMatrix(double k) {
    double r = 0.3 * k, g = 0.6 * k, b = 0.1 * k;
    return {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
}

// The two filters made here differ only in their colour pair.
UIStyle::Filter bevel(uint32_t from, uint32_t to) {
    return std::make_shared<GradientBevelFilter>(4, 90, std::vector<uint32_t>{from, to}, std::vector<double>{1, 1},
                                                 std::vector<int>{64, 128}, 4, 4, 1, 1, BevelType::INNER);
}
}  // namespace

const UIStyle::Filter UIStyle::GRAY_SHADOW_FILTER = std::make_shared<DropShadowFilter>(2, 45, 0x666666, 0.5, 1, 1, 1, 1);
const UIStyle::Filter UIStyle::BLACK_STROKE_FILTER = std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2, 1);
const UIStyle::Filter UIStyle::BLACK_SHADOW_FILTER = std::make_shared<DropShadowFilter>(2, 45, 0x000000, 0.5, 1, 1, 1, 1);
const UIStyle::Filter UIStyle::COINS_FILTER = bevel(0xED981D, 0xFEE77C);
const UIStyle::Filter UIStyle::NAME_FILTER = bevel(0xC69951, 0xF1D5A6);
const UIStyle::Filter UIStyle::BLACK_WHITE_FILTER = std::make_shared<ColorMatrixFilter>(greyMatrix(1));
const UIStyle::Filter UIStyle::DARK_FILTER = std::make_shared<ColorMatrixFilter>(greyMatrix(0.3));

}  // namespace tessaly
