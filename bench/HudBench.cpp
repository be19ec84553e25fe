// The heads-up display's end of frame as a running game sees it: the top band, the bottom strip
// and the notification column over an 800 x 640 stage, with the player's panel and the hotbar
// polling the player, the inventory and the controller. An idle frame changes nothing; a busy one
// changes the health and the oxygen, so the player's panel redraws its bars.
// tessaly_bench --benchmark_filter=Hud
#include <benchmark/benchmark.h>

#include <memory>

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "KazruScreen.h"
#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "support/TestApp.h"
#include "ui/base/UI.h"
#include "ui/game/GameScreenUI.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

struct Hud {
    Hud() {
        platform::Clock::use(&clock);
        static const bool ready = [] {
            Images::bind();
            General::registerFonts();
            if (!Wall::STONE) Wall::staticInit();
            if (!Block::STONE) Block::staticInit();
            Modification::staticInit();
            Buff::staticInit();
            Item::staticInit();
            return true;
        }();
        (void)ready;
        Text::init(General::ENG_TEXT.text());
        stage.addChild(app);
        UI::staticInit(stage);
        player.setInventory(&inventory);
        player.setMaxHealth(100);
        player.health = 100;
        player.maxOxygen = player.oxygen = 20;
        controller.setInventory(&inventory);
        inventory.items[0] = std::make_shared<ItemStack>(Item::DIRT, 0, 20);
        inventory.items[1] = std::make_shared<ItemStack>(Item::WOOD, 0, 7);
        game.player = &player;
        game.inventory = &inventory;
        game.controller = &controller;
        Context::provideGame(&game);
        hud = UI::create<SurvivalGameScreenUI>(app.get());
        game._gameScreen = hud.get();
        for (int i = 0; i < 3; ++i) frame();
    }
    ~Hud() {
        hud->dispose();
        game._gameScreen = nullptr;
        Context::provideGame(nullptr);
        UI::staticRelease();
        KazruScreen::resetStatics();
        platform::Clock::use(nullptr);
    }
    void frame() {
        clock.advance(16);
        stage.enterFrame();
        stage.exitFrame();
    }

    platform::ManualClock clock{10'000};
    platform::display::Stage stage{800, 640};
    std::shared_ptr<test::TestApp> app = std::make_shared<test::TestApp>();
    CharacterInventory inventory;
    PlayerEntity player;
    Controller controller;
    Game game;
    std::shared_ptr<SurvivalGameScreenUI> hud;
};

void BM_HudIdleFrame(benchmark::State& state) {
    Hud h;
    for (auto _ : state) h.frame();
    state.counters["damageRects"] = double(h.stage.lastStats().damageRects);
}
BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_HudHealthAndOxygenFrame(benchmark::State& state) {
    Hud h;
    int n = 0;
    for (auto _ : state) {
        ++n;
        h.player.health = 40 + n % 50;
        h.player.oxygen = 5 + n % 10;
        h.frame();
    }
    state.counters["damagedPixels"] = double(h.stage.lastStats().damagedPixels);
}
BENCHMARK(BM_HudHealthAndOxygenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
