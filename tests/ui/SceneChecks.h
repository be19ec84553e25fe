#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/PngEncoder.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "ui/base/ButtonUI.h"

// What a picture of the stage must show, for the scene tests that save one: texts drawn where
// they belong, widgets in their own colours, nothing cut off at the edges.
namespace tessaly::test::scene {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Rect;
using platform::display::Stage;

// Keeps what the stage shows as a picture for a person to look at, in the folder the tests run
// from (build/tests under CTest and the suite's script), beside the others the tests save.
inline std::filesystem::path savePicture(const Stage& stage, const std::string& name) {
    auto png = platform::encodePng(stage.snapshot()->toImage());
    auto path = std::filesystem::current_path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return path;
}

inline bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Opaque stage pixels within r whose colour is within tolerance of rgb.
inline int pixelsNear(const Stage& stage, const Rect& r, uint32_t rgb, int tolerance = 40) {
    int n = 0;
    const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    const int x1 = std::min(stage.stageWidth(), int(std::ceil(r.right())));
    const int y1 = std::min(stage.stageHeight(), int(std::ceil(r.bottom())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (uint32_t p = stage.pixel(x, y); (p >> 24) == 0xFF && near(p, rgb, tolerance)) ++n;
    return n;
}

// Nothing cut off: the object lies wholly on the stage.
inline void expectOnStage(const Stage& stage, const DisplayObject& o, const char* what = "") {
    Rect r = o.getBounds(&stage);
    EXPECT_GT(r.width * r.height, 0) << what << " shows nothing";
    EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.right() <= stage.stageWidth() + 0.5 &&
                r.bottom() <= stage.stageHeight() + 0.5)
        << what << " reaches past the stage: " << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
}

// Where the field's text stands on the stage: its lines within the field's box, which may reach
// further (a label centred in a tall box).
inline Rect textArea(const Stage& stage, const platform::display::TextField& field) {
    using platform::display::TextAlign;
    using platform::display::TextField;
    const Rect box = field.getBounds(&stage);
    const double scale = field.width() > 0 ? box.width / field.width() : 1;
    const double w = (field.textWidth() + 2 * TextField::GUTTER) * scale;
    const double h = std::min(box.height, (field.textHeight() + 2 * TextField::GUTTER) * scale);
    const TextAlign align = field.defaultTextFormat().resolved().align.value_or(TextAlign::LEFT);
    const double x = align == TextAlign::CENTER ? box.x + (box.width - w) / 2
                     : align == TextAlign::RIGHT ? box.right() - w
                                                 : box.x;
    return {x, box.y, w, h};
}

// Every visible text below root is drawn with real glyphs, fits its box and lies on the stage,
// and the picture holds pixels of its colour within the box: the text is there, where it
// belongs. Returns how many texts were checked, so a scene can tell that it found its texts.
inline int expectTextsShown(const Stage& stage, const DisplayObject& root, int minPixels = 6) {
    int checked = 0;
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
        if (!o.visible()) return;
        if (auto* field = dynamic_cast<const platform::display::TextField*>(&o)) {
            if (field->text().empty()) return;
            SCOPED_TRACE(field->text());
            ++checked;
            EXPECT_EQ(field->unknownGlyphCount(), 0);
            EXPECT_LE(field->textWidth(), field->width());
            EXPECT_LE(field->textHeight(), field->height());
            const Rect area = textArea(stage, *field);
            EXPECT_TRUE(area.x >= -0.5 && area.y >= -0.5 && area.right() <= stage.stageWidth() + 0.5 &&
                        area.bottom() <= stage.stageHeight() + 0.5)
                << "the text reaches past the stage: " << area.x << ", " << area.y << ", " << area.width << " x "
                << area.height;
            const uint32_t colour = field->defaultTextFormat().resolved().color.value_or(0);
            EXPECT_GE(pixelsNear(stage, area, colour), minPixels)
                << "no pixel of the text's colour " << std::hex << colour << " in its box";
        }
        if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
    };
    walk(root);
    return checked;
}

// The share of the opaque pixels of a bitmap's area src that the stage shows unchanged with
// the area's corner at (x, y): 1 where the picture is drawn as it is, low where another is.
inline double shownShare(const Stage& stage, const BitmapData& bitmap, const Rect& src, double x, double y) {
    int opaque = 0, same = 0;
    const int dx = int(std::lround(x)), dy = int(std::lround(y));
    for (int sy = int(src.y); sy < int(src.bottom()); sy += 2)
        for (int sx = int(src.x); sx < int(src.right()); sx += 2) {
            uint32_t want = bitmap.getPixel32(sx, sy);
            if ((want >> 24) != 0xFF) continue;
            const int px = dx + sx - int(src.x), py = dy + sy - int(src.y);
            if (px < 0 || py < 0 || px >= stage.stageWidth() || py >= stage.stageHeight()) continue;
            ++opaque;
            if (near(stage.pixel(px, py), want, 6)) ++same;
        }
    return opaque ? double(same) / opaque : 0;
}

// A frame of a strip of equal frames one pixel apart, as the picture buttons keep them.
inline Rect stripFrame(double width, double height, int frame) {
    return {0, frame * (height + 1), width, height};
}

// The button lies on the stage and the picture shows the frame of its strip that it is in, more
// than any other frame (those that look alike aside). Its text may cover part of the frame.
inline void expectShowsItsFrame(const Stage& stage, const ButtonUI& b, double minShare = 0.9) {
    expectOnStage(stage, b, "a button");
    ASSERT_TRUE(b.image());
    auto at = b.localToGlobal({0, 0});
    auto share = [&](int f) { return shownShare(stage, *b.image(), stripFrame(b.width(), b.height(), f), at.x, at.y); };
    const int shown = b.currentFrame();
    EXPECT_GT(share(shown), minShare) << "frame " << shown;
    for (int f = 0; (f + 1) * (b.height() + 1) <= b.image()->height(); ++f)
        if (f != shown && share(f) < 0.99) {
            EXPECT_GT(share(shown), share(f)) << "frame " << shown << " against " << f;
        }
}

}  // namespace tessaly::test::scene
