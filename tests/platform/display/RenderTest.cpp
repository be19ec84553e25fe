/*
 * Builds small display trees on a Stage, renders them, and checks the resulting pixels and the
 * work that render() reports. A typical test renders once, changes something, renders again, and
 * compares single pixels, a count of covered pixels or the RenderStats figures. Colours read back
 * are 0xAARRGGBB with the colour not multiplied by alpha, and 0 is an untouched pixel. Two scene
 * structs build and render a whole screen in their constructors, so their tests can compare entire
 * pixel buffers of screens that reached the same picture by different routes. Text sharing is a
 * static switch, so the test that turns it off also restores it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/PngEncoder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::box;
using test::coveredPixels;

// The right and bottom edges are exclusive. A width of 30 from x = 10 ends at pixel 39 and a
// height of 15 from y = 20 ends at 34, so the neighbours at 40, 35 and 9 must stay empty. The
// total count catches stray pixels that the single probes would miss.
TEST(DisplayRenderTest, FilledRectangleCoversExactlyItsPixels) {
    Stage stage(100, 80);
    stage.addChild(box(0xFF0000, 10, 20, 30, 15));
    stage.render();
    EXPECT_EQ(stage.pixel(10, 20), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(39, 34), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(40, 34), 0u);
    EXPECT_EQ(stage.pixel(39, 35), 0u);
    EXPECT_EQ(stage.pixel(9, 20), 0u);
    EXPECT_EQ(coveredPixels(stage, {0, 0, 100, 80}), 30 * 15);
}

TEST(DisplayRenderTest, LaterChildrenDrawOnTopAndReorderingRedraws) {
    Stage stage(50, 50);
    auto red = box(0xFF0000, 0, 0, 20, 20);
    auto blue = box(0x0000FF, 10, 10, 20, 20);
    stage.addChild(red);
    stage.addChild(blue);
    stage.render();
    // The boxes overlap from 10 to 19 on both axes, so (15, 15) shows whichever child is drawn
    // last.
    EXPECT_EQ(stage.pixel(15, 15), 0xFF0000FFu);
    // Moving blue to index 0 pushes red up to index 1 without removing either child, and the
    // changed order alone must cause the overlap to be repainted.
    stage.setChildIndex(blue.get(), 0);
    stage.render();
    EXPECT_EQ(stage.pixel(15, 15), 0xFFFF0000u);
    EXPECT_EQ(stage.getChildIndex(red.get()), 1);
}

TEST(DisplayRenderTest, ScrollRectClipsAndShiftsTheBranch) {
    Stage stage(100, 100);
    auto panel = std::make_shared<Sprite>();
    panel->setX(20);
    panel->setY(20);
    panel->addChild(box(0x00FF00, 0, 0, 60, 60));
    // Shows the 20 x 20 area starting at (10, 10) of the panel at the panel's origin.
    panel->setScrollRect(Rect{10, 10, 20, 20});
    stage.addChild(panel);
    stage.render();
    // The 60 x 60 box fills the whole window, so exactly 20 * 20 = 400 pixels show, at 20 to 39 on
    // both axes. Content at (10, 10) in the panel lands on the panel's origin, (20, 20) on the
    // stage.
    EXPECT_EQ(coveredPixels(stage, {0, 0, 100, 100}), 400);
    EXPECT_EQ(stage.pixel(20, 20), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(39, 39), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(40, 40), 0u);
}

TEST(DisplayRenderTest, AlphaOfAContainerBlendsItsChildrenAsOne) {
    Stage stage(60, 60);
    auto group = std::make_shared<Sprite>();
    group->addChild(box(0xFFFFFF, 0, 0, 40, 40));
    group->addChild(box(0xFFFFFF, 20, 20, 40, 40));
    // Fading the children one by one would leave the overlap at 1 - 0.5 * 0.5 = 0.75, an alpha of
    // about 191. Fading the finished group gives about 128 in both places.
    group->setAlpha(0.5);
    stage.addChild(group);
    stage.render();
    // Overlapping children do not add up: the group is faded once.
    uint32_t single = stage.pixel(5, 5), overlap = stage.pixel(30, 30);
    EXPECT_NEAR(int(single >> 24), 128, 1);
    EXPECT_EQ(single, overlap);
    // The colour stays full white at half alpha because pixel() returns it unmultiplied; a
    // premultiplied value would read about 0x808080.
    EXPECT_EQ(single & 0xFFFFFF, 0xFFFFFFu);
}

TEST(DisplayRenderTest, InvisibleAndTransparentObjectsDrawNothing) {
    Stage stage(40, 40);
    auto a = stage.add(box(0xFF0000, 0, 0, 10, 10));
    auto b = stage.add(box(0xFF0000, 20, 20, 10, 10));
    a->setVisible(false);
    b->setAlpha(0);
    stage.render();
    EXPECT_EQ(coveredPixels(stage, {0, 0, 40, 40}), 0);
    // Only the first box comes back, giving 10 * 10 = 100 pixels, while the second stays hidden by
    // its zero alpha.
    a->setVisible(true);
    stage.render();
    EXPECT_EQ(coveredPixels(stage, {0, 0, 40, 40}), 100);
}

TEST(DisplayRenderTest, IdleFrameRedrawsNothingAndAChangeRedrawsOnlyItsArea) {
    Stage stage(800, 640);
    std::vector<Sprite*> panels;
    // The boxes stand in five columns, 150 apart and 100 wide, so they never touch and one can be
    // damaged without involving a neighbour. The last column ends at 699, just left of the text
    // field at 700.
    for (int i = 0; i < 20; ++i) panels.push_back(stage.add(box(0x336699, (i % 5) * 150, (i / 5) * 150, 100, 100)));
    auto field = std::make_shared<TextField>();
    field->setText("steady");
    field->setX(700);
    stage.addChild(field);
    const RenderStats& first = stage.render();
    EXPECT_GT(first.objectsDrawn, 20);
    EXPECT_EQ(first.textRasterised, 1);

    // render() hands back a reference, so the figures of one frame are checked before the next
    // call, which may overwrite them.
    const RenderStats& idle = stage.render();
    EXPECT_TRUE(idle.idle());
    EXPECT_EQ(idle.damagedPixels, 0);

    // Index 7 is column 2, row 1, at (300, 150). The new drawing has the same bounds as the old
    // one, so the damage is a single 100 x 100 rectangle, one object is drawn and the text is not
    // rasterised again.
    panels[7]->graphics().clear();
    panels[7]->graphics().beginFill(0xFF0000);
    panels[7]->graphics().drawRect(0, 0, 100, 100);
    const RenderStats& change = stage.render();
    EXPECT_EQ(change.damageRects, 1);
    EXPECT_EQ(change.damagedPixels, 100 * 100);
    EXPECT_EQ(change.objectsDrawn, 1);
    EXPECT_EQ(change.textRasterised, 0);
    EXPECT_EQ(stage.pixel(2 * 150 + 50, 150 + 50), 0xFFFF0000u);

    // A move damages where it was and where it is now.
    panels[0]->setX(10);
    const RenderStats& move = stage.render();
    // The old area spans x 0 to 99 and the new one 10 to 109. Joined they are 110 wide and 100
    // high, so the shared part is counted once.
    EXPECT_EQ(move.damagedPixels, 110 * 100);
    // Pixel 5 lies in the strip the panel left and must be cleared, while 105 lies in the strip it
    // newly covers.
    EXPECT_EQ(stage.pixel(5, 5), 0u);
    EXPECT_EQ(stage.pixel(105, 5), 0xFF336699u);
    EXPECT_TRUE(stage.render().idle());

    field->setText("changed");
    const RenderStats& text = stage.render();
    EXPECT_EQ(text.textRasterised, 1);
    // Nothing but the field reaches into the damaged area, so a text change draws one object and
    // leaves the twenty panels alone.
    EXPECT_EQ(text.objectsDrawn, 1);

    // A new stage size redraws the whole new image once.
    stage.setSize(1024, 768);
    EXPECT_EQ(stage.render().damagedPixels, 1024 * 768);
    // The red of panel 7 must survive the resize, which shows that the new image is painted from
    // the tree as it now stands.
    EXPECT_EQ(stage.pixel(2 * 150 + 50, 150 + 50), 0xFFFF0000u);
    EXPECT_TRUE(stage.render().idle());
}

TEST(DisplayRenderTest, RemovingAChildClearsWhereItWas) {
    Stage stage(50, 50);
    auto a = box(0xFF0000, 5, 5, 10, 10);
    stage.addChild(a);
    stage.render();
    // The local shared pointer keeps the object alive after it leaves the tree. The damage must
    // therefore come from the removal itself, and equals the 10 x 10 area the box used to cover.
    stage.removeChild(a.get());
    const RenderStats& s = stage.render();
    EXPECT_EQ(s.damagedPixels, 100);
    EXPECT_EQ(coveredPixels(stage, {0, 0, 50, 50}), 0);
}

TEST(DisplayRenderTest, CachedBranchMovesWithoutRebuildingAndRedrawsWhereItsInsideChanged) {
    Stage stage(200, 200);
    auto panel = std::make_shared<Sprite>();
    auto inner = panel->add(box(0x00FF00, 0, 0, 30, 30));
    panel->setCacheAsBitmap(true);
    stage.addChild(panel);
    // The first frame has to build the cached picture. Later frames are judged by whether they
    // reuse it, patch part of it or build it again.
    EXPECT_EQ(stage.render().cachesRebuilt, 1);
    panel->setX(50);
    const RenderStats& moved = stage.render();
    EXPECT_EQ(moved.cachesRebuilt, 0);
    // Stage pixel (60, 10) is (10, 10) inside the panel once it stands at x = 50, so green there
    // means the kept picture was drawn at the new place.
    EXPECT_EQ(stage.pixel(60, 10), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(10, 10), 0u);
    // A change inside the cached branch cannot reuse the picture as it is. It is patched where the
    // inner box lies, which counts as one patch and no rebuild.
    inner->setAlpha(0.5);
    const RenderStats& changed = stage.render();
    EXPECT_EQ(changed.cachesRebuilt, 0);
    EXPECT_EQ(changed.cachesPatched, 1);
    EXPECT_NEAR(int(stage.pixel(60, 10) >> 24), 128, 1);
}

TEST(DisplayRenderTest, BitmapFillTilesAndBitmapShowsItsPixels) {
    // Two opaque pixels lie on the diagonal and the other two stay transparent, so each position
    // in the tile can be told apart once it repeats.
    auto checker = BitmapData::create(2, 2);
    checker->setPixel32(0, 0, 0xFFFF0000);
    checker->setPixel32(1, 1, 0xFF0000FF);
    EXPECT_EQ(checker->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(checker->getPixel32(1, 0), 0u);

    Stage stage(20, 20);
    auto tiles = std::make_shared<Shape>();
    tiles->graphics().beginBitmapFill(checker, Matrix::translation(0, 0), true);
    tiles->graphics().drawRect(0, 0, 10, 10);
    stage.addChild(tiles);
    auto bmp = std::make_shared<Bitmap>(checker);
    bmp->setX(12);
    stage.addChild(bmp);
    stage.render();
    // With a 2 x 2 tile a position maps to its remainder by 2: (8, 8) is tile pixel (0, 0), (9, 9)
    // is (1, 1), and (9, 8) is the transparent (1, 0).
    EXPECT_EQ(stage.pixel(8, 8), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(9, 9), 0xFF0000FFu);
    EXPECT_EQ(stage.pixel(9, 8), 0u);
    EXPECT_EQ(stage.pixel(12, 0), 0xFFFF0000u);
    // Writing the bitmap redraws the objects that show it.
    checker->setPixel32(1, 0, 0xFF00FF00);
    // Neither display object was touched, only the pixels they both refer to. Tile pixel (1, 0)
    // shows at x = 13 in the bitmap placed at 12, and at x = 3 in the fill, since 3 % 2 = 1.
    const RenderStats& s = stage.render();
    EXPECT_GT(s.damagedPixels, 0);
    EXPECT_EQ(stage.pixel(13, 0), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(3, 0), 0xFF00FF00u);
}

// Pictures come in as straight RGBA: each pixel is the one premultiply() makes of it, for every
// channel value under every alpha, in small pictures and in ones large enough to be shared
// among threads (with rows that do not split evenly).
TEST(DisplayRenderTest, PicturesFromRgbaHoldThePremultipliedPixelOfEveryChannelAndAlpha) {
    for (auto [w, h] : {std::pair{256, 256}, std::pair{1283, 1031}}) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The channel value runs with x and the alpha with y, so 256 x 256 pixels hold
                // each pairing once. In the wider picture the alpha shifts by 37 with each block
                // of 256 columns: x = 300, y = 10 gives c = 44 and a = 47.
                const int c = x % 256, a = (y + x / 256 * 37) % 256;
                uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
                // Each of the three colour bytes is a one-to-one function of c, so all of them run
                // through 0 to 255 while differing from one another in most pixels. A swapped
                // channel would therefore show.
                p[0] = uint8_t(c), p[1] = uint8_t(255 - c), p[2] = uint8_t(c ^ 0x5A), p[3] = uint8_t(a);
            }
        auto bitmap = BitmapData::fromRgba(rgba.data(), w, h);
        bitmap->surface();
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
                // Input bytes run red, green, blue, alpha, while the packed pixel has alpha on
                // top. Bytes 10, 20, 30, 40 in hex become 0x40102030.
                const uint32_t straight = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                // Rows are stepped by the stride, which may exceed the width. Mismatches are
                // summed and checked once per picture, because the larger one has over 1.3 million
                // pixels.
                wrong += bitmap->data()[y * bitmap->stridePixels() + x] != BitmapData::premultiply(straight);
            }
        EXPECT_EQ(wrong, 0) << w << " x " << h;
    }
}

TEST(DisplayRenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 9 x 9: a 3-pixel red frame around a white centre.
    auto art = BitmapData::create(9, 9, true, 0xFFFF0000);
    art->fillRect({3, 3, 3, 3}, 0xFFFFFFFF);
    auto b = std::make_shared<Bitmap>(art);
    b->setScale9Grid(Rect{3, 3, 3, 3});
    // Corners keep their 3 pixels, so a width of 30 leaves 24 for the middle, at x 3 to 26, and a
    // height of 21 leaves 15, at y 3 to 17. Plain scaling would widen the frame to 10 pixels
    // across and 7 down, turning (3, 3) red.
    b->setWidth(30);
    b->setHeight(21);
    Stage stage(40, 40);
    stage.addChild(b);
    stage.render();
    EXPECT_EQ(stage.pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(stage.pixel(26, 17), 0xFFFFFFFFu);
    EXPECT_EQ(stage.pixel(27, 18), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(29, 20), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(30, 20), 0u);
    // The top edge is stretched sideways but not downwards, so it is still red in the middle of
    // the bitmap.
    EXPECT_EQ(stage.pixel(15, 1), 0xFFFF0000u);
}

TEST(DisplayRenderTest, GradientAndRoundedShapesDraw) {
    Stage stage(100, 40);
    auto s = std::make_shared<Shape>();
    GradientStyle g;
    g.colors = {0x000000, 0xFFFFFF};
    g.alphas = {1, 1};
    g.ratios = {0, 255};
    g.matrix = Matrix::gradientBox(100, 40);
    s->graphics().beginGradientFill(g);
    s->graphics().drawRoundRect(0, 0, 100, 40, 20);
    stage.addChild(s);
    stage.render();
    EXPECT_EQ(stage.pixel(0, 0), 0u);  // the rounded corner
    // Grey has equal channels, so the lowest byte is enough. A tenth of the way along, the ramp is
    // near 26, below 0x30 = 48; nine tenths along it is near 230, above 0xD0 = 208. The slack
    // allows for rounding.
    EXPECT_LT(stage.pixel(10, 20) & 0xFF, 0x30u);
    EXPECT_GT(stage.pixel(90, 20) & 0xFF, 0xD0u);
}

// A panel-covered screen in the ways drawings are kept or not: overflowing and glowing labels,
// tiled and gradient fills, hairlines, a translucent veil, panels over panels, fractional and
// doubled placements, and one scaled by a factor no picture is kept for.
struct KeptScene {
    Stage stage{420, 260};
    // Borrowed pointers: the display tree under the stage owns the sprites and fields, so these
    // are valid as long as the scene lives.
    std::vector<Sprite*> panels;
    std::vector<TextField*> labels;
    std::shared_ptr<BitmapData> tile = BitmapData::create(8, 8, true, 0xFF3A2A18);

    // The caption goes to label 6 and line0 colours the outline of panel 0; all else is fixed. Two
    // scenes built with equal arguments must match pixel for pixel, which the comparisons against
    // a fresh scene rely on.
    explicit KeptScene(const std::string& caption, uint32_t line0 = 0xC69951) {
        tile->fillRect({0, 0, 4, 4}, 0xFF4A3422);
        auto glow = std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2);
        auto doubled = std::make_shared<Sprite>();
        doubled->setScaleX(2);
        doubled->setScaleY(2);
        doubled->setX(300);
        auto odd = std::make_shared<Sprite>();
        odd->setScaleX(1.5);
        odd->setScaleY(1.5);
        odd->setY(180);
        for (int i = 0; i < 12; ++i) {
            auto panel = std::make_shared<Sprite>();
            panels.push_back(panel.get());
            drawPanel(i, i == 0 ? line0 : 0xC69951);
            // Panels are about 98 x 38 but stand 90 x 34 apart, so each overlaps its neighbours in
            // the grid. Panel 5 sits a quarter pixel off, at x = 90.25, where a picture made for
            // whole pixels would not be exact.
            panel->setX((i % 4) * 90 + (i == 5 ? 0.25 : 0));
            panel->setY((i / 4) * 34);
            auto label = std::make_shared<TextField>();
            label->setDefaultTextFormat(TextFormat("Sans", 12, 0xFFE19F, true));
            label->setAutoSize(TextFieldAutoSize::LEFT);
            label->setText(i == 6 ? caption : "Damage 12 - crit 5% - " + std::to_string(i));
            label->setX(6);
            label->setY(12);
            if (i % 2 == 0) label->setFilters({glow});
            labels.push_back(label.get());
            panel->addChild(label);
            if (i == 10) doubled->addChild(panel);
            else if (i == 11) odd->addChild(panel);
            else stage.addChild(panel);
        }
        stage.addChild(doubled);
        stage.addChild(odd);
        // The veil is added last, so it lies over panels and labels alike. Its left and right
        // edges fall on half pixels, giving partly covered columns.
        auto veil = std::make_shared<Sprite>();
        veil->graphics().beginFill(0x000000, 0.3);
        veil->graphics().drawRect(150.5, 20, 60, 200);
        stage.addChild(veil);
        // This first frame replays the drawings directly, so a freshly built scene can serve as
        // the reference.
        stage.render();
    }

    // The index picks the look: i % 3 chooses tile, gradient or solid fill, and i % 4 == 3 a white
    // hairline instead of the passed colour. Panel 7 thus has a gradient and a hairline. Clearing
    // first makes a repeated call replace the drawing rather than add to it.
    void drawPanel(int i, uint32_t line) {
        Graphics& g = panels[size_t(i)]->graphics();
        g.clear();
        if (i % 3 == 0) {
            g.beginBitmapFill(tile);
        } else if (i % 3 == 1) {
            GradientStyle gs;
            gs.colors = {0x203040, 0x6080A0};
            gs.alphas = {1, 0.7};
            gs.ratios = {0, 255};
            gs.matrix = Matrix::gradientBox(98, 38, 0.5);
            g.beginGradientFill(gs);
        } else {
            g.beginFill(0x5A3A1E, i % 2 ? 0.5 : 1);
        }
        g.drawRoundRect(1, 1, 98, 38, 8);
        g.endFill();
        if (i % 4 == 3) g.lineStyle(0, 0xFFFFFF);
        else g.lineStyle(1, line);
        // The outline is inset by half a pixel so that a line one unit wide, centred on 1.5,
        // covers the pixel from 1 to 2 exactly and meets the edge of the fill.
        g.drawRoundRect(1.5, 1.5, 97, 37, 8);
        g.lineStyle();
        g.drawCircle(80, 20, 6.5);
    }

    // Copies the whole buffer, including any padding at the row ends, so the result stays
    // comparable after later frames have changed the stage.
    std::vector<uint32_t> pixels() const {
        auto snap = stage.snapshot();
        return {snap->data(), snap->data() + size_t(snap->stridePixels()) * size_t(snap->height())};
    }
    // Sums the pictures held by the panel drawings; the test reads a rise as pictures being kept
    // and a fall as one being dropped.
    size_t keptBytes() const {
        size_t n = 0;
        for (auto* p : panels) n += p->graphics().keptPictureBytes();
        return n;
    }
};

TEST(DisplayRenderTest, KeptDrawingsGiveTheVeryPixelsOfReplayingThem) {
    KeptScene scene("Gold 1");
    const std::vector<uint32_t> replayed = scene.pixels();
    EXPECT_EQ(scene.keptBytes(), 0u) << "a drawing is kept only once it is met again unchanged";

    // Met again: kept, and painted from the picture where that is exact.
    scene.stage.addDamage({0, 0, 420, 260});
    // Damaging the stage forces a repaint though no object changed, which is what lets the
    // drawings be met a second time.
    scene.stage.render();
    EXPECT_GT(scene.keptBytes(), 0u);
    EXPECT_TRUE(scene.pixels() == replayed);
    // These areas cut through panels, labels, the veil and row borders. {95, 30, 40, 12}, for
    // example, spans y 30 to 41 and so crosses from the first row of panels into the second.
    // Painting a part from kept pictures must leave no seam.
    for (Rect r : {Rect{95, 30, 40, 12}, Rect{7, 3, 3, 50}, Rect{170, 60, 200, 9}, Rect{300, 0, 120, 90}, Rect{0, 170, 200, 90}}) {
        scene.stage.addDamage(r);
        scene.stage.render();
        EXPECT_TRUE(scene.pixels() == replayed) << r.x << "," << r.y;
    }

    // A changed label over kept panels matches a screen drawn afresh with it.
    for (int n = 2; n < 5; ++n) {
        scene.labels[6]->setText("Gold " + std::to_string(n * 37));
        scene.stage.render();
    }
    // The loop sets 74, 111 and then 148, so the fresh scene is built with the last caption.
    EXPECT_TRUE(scene.pixels() == KeptScene("Gold 148").pixels());

    // Cleared and drawn again the same, a drawing keeps its picture; drawn otherwise, it shows
    // what it now draws.
    const size_t kept = scene.keptBytes();
    for (int i = 0; i < 12; ++i) scene.drawPanel(i, 0xC69951);
    scene.stage.render();
    EXPECT_EQ(scene.keptBytes(), kept);
    EXPECT_TRUE(scene.pixels() == KeptScene("Gold 148").pixels());
    // Panel 0 uses the passed line colour because 0 % 4 is not 3. Its old picture no longer fits,
    // and the new drawing has been met just once, so the total kept falls.
    scene.drawPanel(0, 0x40C0FF);
    scene.stage.render();
    EXPECT_LT(scene.keptBytes(), kept);
    EXPECT_TRUE(scene.pixels() == KeptScene("Gold 148", 0x40C0FF).pixels());
}

// One text repeated over a screen in the ways shared layouts and pictures must tell apart:
// formats, fixed and wrapped boxes, backgrounds and borders, glows, scales; each way twice.
struct RepeatedLabels {
    Stage stage{400, 260};
    std::vector<TextField*> fields;
    std::shared_ptr<GlowFilter> glow = std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2);

    RepeatedLabels() {
        for (int i = 0; i < 16; ++i) {
            auto f = std::make_shared<TextField>();
            // Fields i and i + 8 form a pair set up the same way, so each layout has a partner to
            // share with. The pair 4 and 12 is the exception: they are laid out alike but only
            // field 4 glows.
            const int way = i % 8;
            f->setDefaultTextFormat(TextFormat("Sans", way == 1 ? 14 : 12, way == 2 ? 0x80FF80 : 0xFFE19F, way != 3));
            f->setAutoSize(TextFieldAutoSize::LEFT);
            // Both ways have a fixed box 34 high. Way 4 is 64 wide and keeps one line, while way 5
            // is 50 wide and wraps.
            if (way == 4 || way == 5) {
                f->setAutoSize(TextFieldAutoSize::NONE);
                f->setWordWrap(way == 5);
                f->setWidth(way == 5 ? 50 : 64);
                f->setHeight(34);
            }
            if (way == 6) f->setBackground(true), f->setBackgroundColor(0x203040);
            if (way == 7) f->setBorder(true), f->setBorderColor(0xC69951);
            if (way == 0 || way == 2 || (way == 4 && i < 8)) f->setFilters({glow});
            f->setText("Iron sword 7");
            f->setX((i % 4) * 95 + 4);
            f->setY((i / 4) * 62 + 3);
            fields.push_back(f.get());
            stage.addChild(f);
        }
        stage.render();
    }

    std::vector<uint32_t> pixels() const {
        auto snap = stage.snapshot();
        return {snap->data(), snap->data() + size_t(snap->stridePixels()) * size_t(snap->height())};
    }
};

TEST(DisplayRenderTest, SharedLayoutsAndPicturesGiveTheVeryPixelsOfFieldsDrawnAlone) {
    struct SharingBack {
        // The switch is static and would carry over into later tests, so a destructor restores it
        // however the test ends. Being declared before both screens, this object is destroyed
        // after them.
        ~SharingBack() { TextField::setSharing(true); }
    } back;
    TextField::setSharing(false);
    RepeatedLabels alone;
    TextField::setSharing(true);
    RepeatedLabels shared;
    // With equal pixels, the lower counts show that sharing really took place and the comparison
    // is not between two unshared screens.
    EXPECT_LT(shared.stage.lastStats().textRasterised, alone.stage.lastStats().textRasterised);
    EXPECT_LT(shared.stage.lastStats().cachesRebuilt, alone.stage.lastStats().cachesRebuilt);
    EXPECT_TRUE(shared.pixels() == alone.pixels());

    // Each change made to both screens, the reference one laid out and drawn field by field.
    auto both = [&](const char* what, const std::function<void(RepeatedLabels&)>& change) {
        // The switch is set around both the change and the render, since layout may happen in
        // either. It ends switched on, as before the call.
        TextField::setSharing(false);
        change(alone);
        alone.stage.render();
        TextField::setSharing(true);
        change(shared);
        shared.stage.render();
        EXPECT_TRUE(shared.pixels() == alone.pixels()) << what;
    };
    both("a format", [](RepeatedLabels& s) {
        TextFormat blue, green;
        blue.color = 0x40C0FF;
        green.color = 0x80FF80;
        // Characters 5 up to 10 are "sword". Fields 0 and 8 were a pair, and now differ just in
        // the colour of that word, so neither may show the other's picture.
        s.fields[0]->setTextFormat(blue, 5, 10);
        s.fields[8]->setTextFormat(green, 5, 10);
    });
    both("a size", [](RepeatedLabels& s) {
        s.fields[1]->setDefaultTextFormat(TextFormat("Sans", 13, 0xFFE19F, true));
        s.fields[1]->setText("Iron sword 7");
    });
    // Field 12 leaves its partner 4, which keeps the 64-wide box.
    both("a box", [](RepeatedLabels& s) { s.fields[12]->setWidth(70); });
    both("filters", [](RepeatedLabels& s) {
        s.fields[2]->setFilters({});
        s.fields[12]->setFilters({s.glow});
        // Fields 13 and 5 get glows that differ in colour alone, while field 12 now takes the same
        // filter object as field 4.
        s.fields[13]->setFilters({std::make_shared<GlowFilter>(0xFF0000, 0.6, 2, 2, 2)});
        s.fields[5]->setFilters({std::make_shared<GlowFilter>(0x00FF00, 0.6, 2, 2, 2)});
    });
    both("scales", [](RepeatedLabels& s) { s.fields[8]->setScaleX(2), s.fields[9]->setScaleY(1.5); });
    both("a background", [](RepeatedLabels& s) { s.fields[14]->setBackgroundColor(0x402030); });
    both("another's text", [](RepeatedLabels& s) {
        s.fields[3]->setText("Gold 12");
        s.fields[11]->setText("Gold 12");
        s.fields[15]->setText("Gold 12");
    });
    // Selecting "Iron" in field 6 must not show in its partner 14.
    both("a selection", [](RepeatedLabels& s) {
        s.stage.setFocus(s.fields[6]);
        s.fields[6]->setSelection(0, 4);
    });
    both("back to one text", [](RepeatedLabels& s) {
        // The focus goes first so the selection of the step before does not linger. All fields
        // then hold equal text and differ in their formats, boxes, filters and scales.
        s.stage.setFocus(nullptr);
        for (auto* f : s.fields) f->setText("Iron sword 8");
    });
}

TEST(DisplayRenderTest, DrawRendersABranchIntoABitmapAndSavesASampleFrame) {
    Stage stage(320, 200);
    auto bg = box(0x20304A, 0, 0, 320, 200);
    stage.addChild(bg);
    auto panel = std::make_shared<Sprite>();
    panel->graphics().lineStyle(2, 0xE0C080);
    panel->graphics().beginFill(0x5A3A1E, 0.9);
    panel->graphics().drawRoundRect(0, 0, 200, 120, 16);
    panel->setX(60);
    panel->setY(40);
    panel->setFilters({std::make_shared<DropShadowFilter>(4, 45, 0, 0.6, 8, 8)});
    auto title = std::make_shared<TextField>();
    title->setDefaultTextFormat(TextFormat("Sans", 18, 0xFFE19F, true));
    title->setAutoSize(TextFieldAutoSize::LEFT);
    title->setText("Inventory");
    title->setX(14);
    title->setY(10);
    title->setFilters({std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2)});
    panel->addChild(title);
    auto body = std::make_shared<TextField>();
    body->setWidth(180);
    body->setHeight(70);
    body->setX(10);
    body->setY(42);
    body->setWordWrap(true);
    body->setHtmlText("<font color=\"#FFFFFF\" size=\"13\">A <b>bold</b> line, then <font color=\"#7CFC00\">green</font>"
                      " text &amp; more words that wrap.</font>");
    panel->addChild(body);
    stage.addChild(panel);
    stage.render();

    auto copy = BitmapData::create(320, 200);
    copy->draw(stage);
    // One probe is on the bare background, the other inside the panel, which spans 60 to 259
    // across and 40 to 159 down. Drawing the stage into a bitmap must agree with its own
    // rendering.
    EXPECT_EQ(copy->getPixel32(5, 5), stage.pixel(5, 5));
    EXPECT_EQ(copy->getPixel32(100, 100), stage.pixel(100, 100));

    auto png = encodePng(stage.snapshot()->toImage());
    // Lands in the build tree, where the test runs.
    std::filesystem::path out = std::filesystem::current_path() / "display-sample.png";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its existence is checked.
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tessaly::platform::display
