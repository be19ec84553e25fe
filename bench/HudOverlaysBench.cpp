// The survival display at full HD with the buff column filled: an idle frame and one where a
// buff's seconds change. tessaly_bench --benchmark_filter=HudBuff
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "ui/base/UI.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/GameScreenUI.h"
#include "worlds/blocks/Block.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Wall.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace {

using namespace tessaly;

// The survival display over a 1920 x 1080 stage for a hurt player with three buffs, drawn
// once before timing starts.
struct Hud {
    platform::ManualClock clock{10'000};
    platform::display::Stage stage{1920, 1080};
    World world;
    Game game;
    CharacterInventory inventory;
    PlayerEntity player;
    Controller controller;
    std::shared_ptr<SurvivalGameScreenUI> screen;

    Hud() {
        platform::Clock::use(&clock);
        static const bool ready = [] {
            Images::bind();
            General::registerFonts();
            Context::provideAtlases(nullptr);
            Context::provideSounds(nullptr);
            if (!Wall::STONE) Wall::staticInit();
            if (!Block::STONE) Block::staticInit();
            Modification::staticInit();
            Buff::staticInit();
            Item::staticInit();
            return true;
        }();
        (void)ready;
        Text::init(General::ENG_TEXT.text());
        UI::staticInit(stage);
        world.create();
        Context::provideWorld(&world);
        player.setInventory(&inventory);
        player.setMaxHealth(100);
        player.health = 60;
        controller.setInventory(&inventory);
        game.player = &player;
        game.inventory = &inventory;
        game.controller = &controller;
        Context::provideGame(&game);
        screen = UI::create<SurvivalGameScreenUI>(&stage);
        player.addBuff(*Buff::gills, 500);
        player.addBuff(*Buff::speed, 45);
        player.addBuff(*Buff::light, BuffEffect::ENDLESS);
        for (int i = 0; i < 3; ++i) frame();
    }
    ~Hud() {
        screen->dispose();
        UI::staticRelease();
        Context::provideGame(nullptr);
        Context::provideWorld(nullptr);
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
    Hud h;
    for (auto _ : state) h.frame();
}
BENCHMARK(BM_HudBuffsIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame where one buff's seconds tick down, so its label is laid out and drawn again.
void BM_HudBuffTimeChangeFrame(benchmark::State& state) {
    Hud h;
    BuffEffect& speed = *h.player.buffsEffects.get(*Buff::speed);
    int n = 0;
    for (auto _ : state) {
        speed.time = 10 + (++n % 40);
        h.frame();
    }
}
BENCHMARK(BM_HudBuffTimeChangeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
