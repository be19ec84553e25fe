/*
 * Helpers for tests that look at a rendered stage: they register the game's fonts, count pixels
 * close to a colour and write the stage's picture to a PNG file.
 */
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/General.h"
#include "platform/PngEncoder.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace tessaly::test {

inline void registerGameFonts() {
    // A static local is initialised once per process, so repeated calls from many tests register
    // the fonts a single time.
    static const bool registered = General::registerFonts();
    (void)registered;
}

// Opaque pixels of the stage's image inside r within tolerance of rgb on every channel.
inline int pixelsNear(const platform::display::Stage& stage, const platform::display::Rect& r, uint32_t rgb,
                      int tolerance = 24) {
    int n = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) {
            const uint32_t p = stage.pixel(x, y);
            // Skips see-through pixels, so the bare panel over an empty stage, with an alpha of
            // about 230, does not count.
            if ((p >> 24) < 250) continue;
            bool near = true;
            for (int shift : {16, 8, 0})
                near &= std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= tolerance;
            n += near;
        }
    return n;
}

inline void savePng(const platform::display::Stage& stage, const std::string& path) {
    auto png = platform::encodePng(stage.snapshot()->toImage());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

}  // namespace tessaly::test
