/*
 * Registers pointer pictures with the platform under names and selects among them. The build
 * cursor is not part of the start-up registration: its picture is made in memory, by scaling an
 * icon and blending it onto a copy of the base picture. Both pixel steps work on RGBA bytes with
 * straight alpha.
 */
#include "Cursors.h"

#include <algorithm>
#include <cmath>

#include "assets/Images.h"
#include "platform/SystemCursors.h"

namespace tessaly {

namespace {

constexpr int ICON_SIZE = 16;
constexpr int ICON_AT = 14;

// Each axis on its own, bilinear, with colours weighted by alpha so that edges keep no dark fringe.
platform::Image scaleTo(const platform::Image& src, int w, int h) {
    platform::Image out{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0)};
    // An empty source gives a fully transparent picture; going on would hand clamp an upper bound
    // of -1.
    if (src.width <= 0 || src.height <= 0) return out;
    auto at = [&](int x, int y) { return &src.rgba[(size_t(y) * src.width + x) * 4]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres are matched, not corners: from 32 wide to 16, x = 0 gives 0.5, an even
            // mix of source pixels 0 and 1. From 8 to 16 it gives -0.25, and the clamp below turns
            // neighbour -1 into 0.
            double sx = (x + 0.5) * src.width / w - 0.5, sy = (y + 0.5) * src.height / h - 0.5;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            double fx = sx - x0, fy = sy - y0, acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                int xi = std::clamp(x0 + (k & 1), 0, src.width - 1), yi = std::clamp(y0 + (k >> 1), 0, src.height - 1);
                double weight = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                const uint8_t* p = at(xi, yi);
                double a = p[3] / 255.0 * weight;
                acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
            }
            uint8_t* d = &out.rgba[(size_t(y) * w + x) * 4];
            if (acc[3] <= 0) continue;
            // Dividing by the summed alpha undoes the weighting: an opaque 200 mixed evenly with a
            // clear pixel sums to 100 over 0.5, so the colour stays 200 while alpha rounds to 128.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(std::clamp(std::lround(acc[c] / acc[3]), 0L, 255L));
            d[3] = uint8_t(std::clamp(std::lround(acc[3] * 255), 0L, 255L));
        }
    return out;
}

// Source-over with straight alpha; pixels outside the destination are dropped.
void paste(platform::Image& dst, const platform::Image& src, int atX, int atY) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int dx = atX + x, dy = atY + y;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            const uint8_t* s = &src.rgba[(size_t(y) * src.width + x) * 4];
            uint8_t* d = &dst.rgba[(size_t(dy) * dst.width + dx) * 4];
            double sa = s[3] / 255.0, da = d[3] / 255.0, oa = sa + da * (1 - sa);
            // Both pixels are clear, so there is no alpha to divide by and the destination stays
            // as it is.
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c)
                d[c] = uint8_t(std::clamp(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa), 0L, 255L));
            d[3] = uint8_t(std::clamp(std::lround(oa * 255), 0L, 255L));
        }
}

}  // namespace

void Cursors::init() {
    platform::SystemCursors::add(DEFAULT, Images::CURSOR_DEFAULT);
    platform::SystemCursors::add(ACTIVE, Images::CURSOR_ACTIVE);
    platform::SystemCursors::add(ATTACK, Images::CURSOR_ATTACK);
    platform::SystemCursors::add(FIRE, Images::CURSOR_FIRE);
    platform::SystemCursors::add(PET, Images::CURSOR_PET);
    platform::SystemCursors::add(TARGET, Images::CURSOR_TARGET);
    setCursor(DEFAULT);
}

void Cursors::setCursor(const char* name) { platform::SystemCursors::select(name); }

platform::Image Cursors::composeBuildCursor(const platform::Image& icon) {
    platform::Image cursor = Images::CURSOR_BUILD;  // copied whole, alpha and all
    // The icon covers 14 to 29 on both axes, so a base picture under 30 x 30 loses part of it.
    paste(cursor, scaleTo(icon, ICON_SIZE, ICON_SIZE), ICON_AT, ICON_AT);
    return cursor;
}

void Cursors::setBuildCursor(const platform::Image& icon) {
    platform::SystemCursors::add(BUILD, composeBuildCursor(icon));
    setCursor(BUILD);
}

}  // namespace tessaly
