/*
 * Times how a stage of 128 panels and 256 text fields renders under four loads: everything
 * redrawn, everything merely damaged, one text changed and nothing changed. Each benchmark builds
 * its own scene, which is drawn and rendered once before the timed loop, so the first picture is
 * not in the figures. The loop then changes the scene or adds damage and ends the frame, reading
 * the stage's statistics as its result.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace {
using namespace tessaly::platform::display;

// A full 800 x 640 interface: 8 by 16 panels, each a rounded frame over a tiled pattern with
// a label and a caption, a glow on every other label.
struct Screen {
    Stage stage{800, 640};
    // Plain pointers into the display list: they stay valid only while the stage keeps the panels
    // and the panels keep their fields.
    std::vector<Sprite*> panels;
    std::vector<TextField*> fields;
    std::shared_ptr<BitmapData> tile = BitmapData::create(8, 8, true, 0xFF3A2A18);

    Screen() {
        tile->fillRect({0, 0, 4, 4}, 0xFF4A3422);
        auto glow = std::make_shared<GlowFilter>(0x000000, 0.6, 2, 2, 2);
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 8; ++col) {
                auto panel = std::make_shared<Sprite>();
                panel->setX(col * 100);
                panel->setY(row * 40);
                panels.push_back(panel.get());
                // The label goes in first, then the caption, so even indices in `fields` are
                // labels and odd ones captions; redrawAll relies on this.
                for (int k = 0; k < 2; ++k) {
                    auto f = std::make_shared<TextField>();
                    f->setDefaultTextFormat(TextFormat("Sans", k == 0 ? 13 : 10, k == 0 ? 0xFFE19F : 0xFFFFFF, k == 0));
                    f->setAutoSize(TextFieldAutoSize::LEFT);
                    f->setX(6);
                    f->setY(k == 0 ? 3 : 21);
                    if (k == 0 && (row + col) % 2 == 0) f->setFilters({glow});
                    fields.push_back(f.get());
                    panel->addChild(f);
                }
                stage.addChild(panel);
            }
        redrawAll(0);
        stage.render();
    }

    void redrawAll(int64_t n) {
        for (auto* p : panels) {
            Graphics& g = p->graphics();
            // Without this the shapes of earlier calls would pile up.
            g.clear();
            g.beginBitmapFill(tile);
            g.drawRoundRect(1, 1, 98, 38, 8);
            g.endFill();
            g.lineStyle(1, 0xC69951);
            // Half a pixel in, the one-wide line covers 1 to 2 and ends at 99, flush with the
            // fill's edge.
            g.drawRoundRect(1.5, 1.5, 97, 37, 8);
        }
        // Each text differs from the previous call's: with n = 12, field 4 reads "Iron sword 16"
        // and every caption ends in 2.
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(i % 2 == 0 ? "Iron sword " + std::to_string((n + int64_t(i)) % 100)
                                          : "Damage 12 · crit 5% · " + std::to_string(n % 10));
    }
};

void BM_FullScreenRedrawFromScratch(benchmark::State& state) {
    Screen s;
    int64_t n = 0;
    for (auto _ : state) {
        s.redrawAll(++n);
        const RenderStats& st = s.stage.render();
        benchmark::DoNotOptimize(st.damagedPixels);
    }
    // These describe the last frame only, not an average.
    state.counters["textRasterised"] = double(s.stage.lastStats().textRasterised);
    state.counters["objectsDrawn"] = double(s.stage.lastStats().objectsDrawn);
}
BENCHMARK(BM_FullScreenRedrawFromScratch)->Unit(benchmark::kMillisecond);

// The whole screen damaged but nothing inside changed: every kept picture is only copied.
void BM_FullScreenRecompose(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.stage.addDamage({0, 0, 800, 640});
        benchmark::DoNotOptimize(s.stage.render().objectsDrawn);
    }
}
BENCHMARK(BM_FullScreenRecompose)->Unit(benchmark::kMillisecond);

void BM_OneLabelChanges(benchmark::State& state) {
    Screen s;
    int64_t n = 0;
    for (auto _ : state) {
        // Index 37 is the caption of panel 18, in row 2, column 2, which has no glow. The growing
        // number makes the text new each time.
        s.fields[37]->setText("Gold " + std::to_string(++n));
        benchmark::DoNotOptimize(s.stage.render().damagedPixels);
    }
}
BENCHMARK(BM_OneLabelChanges)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.stage.exitFrame();
        benchmark::DoNotOptimize(s.stage.lastStats().damageRects);
    }
    state.counters["damageRects"] = double(s.stage.lastStats().damageRects);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
