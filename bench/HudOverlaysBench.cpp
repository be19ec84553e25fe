#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "ui/base/UI.h"
#include "ui/game/BuffViewerUI.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/entities/CreatureEntity.h"

namespace {

using namespace tessaly;

// The heads-up display's column of ten buff places over a 1920 x 1080 stage, three of them
// showing effects, drawn once before timing starts.
struct BuffColumn {
    platform::ManualClock clock{10'000};
    platform::display::Stage stage{1920, 1080};
    CreatureEntity player;
    std::vector<std::shared_ptr<BuffViewerUI>> viewers;

    BuffColumn() {
        platform::Clock::use(&clock);
        static const bool ready = (Images::bind(), Buff::staticInit(), true);
        (void)ready;
        Text::init(General::ENG_TEXT.text());
        UI::staticInit(stage);
        for (int i = 0; i < 10; ++i) {
            auto v = UI::create<BuffViewerUI>(&stage, 3, 58 + 27 * i);
            v->index = i;
            v->setPlayer(&player);
            viewers.push_back(v);
        }
        player.addBuff(*Buff::gills, 500);
        player.addBuff(*Buff::speed, 45);
        player.addBuff(*Buff::light, BuffEffect::ENDLESS);
        frame();
    }
    ~BuffColumn() {
        for (auto& v : viewers) v->dispose();
        UI::staticRelease();
        platform::Clock::use(nullptr);
    }
    void frame() {
        clock.advance(16);
        stage.enterFrame();
        stage.exitFrame();
    }
};

// A frame of the widgets' pass and the stage's composition where nothing changed.
void BM_HudBuffsIdleFrame(benchmark::State& state) {
    BuffColumn c;
    for (auto _ : state) c.frame();
}
BENCHMARK(BM_HudBuffsIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame where one buff's seconds tick down, so its label is laid out and drawn again.
void BM_HudBuffTimeChangeFrame(benchmark::State& state) {
    BuffColumn c;
    BuffEffect& speed = *c.player.buffsEffects.get(*Buff::speed);
    int n = 0;
    for (auto _ : state) {
        speed.time = 10 + (++n % 40);
        c.frame();
    }
}
BENCHMARK(BM_HudBuffTimeChangeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
