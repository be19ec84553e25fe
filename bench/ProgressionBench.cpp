// One fixed step of progression as the survival game polls it: the tutorial with its tree step
// shown (its watcher scans the view for a trunk and counts the wood held), the seven hints, the
// eleven achievements and the eighteen quests, over a planet with a grass plain and a few trees.
// tessaly_bench --benchmark_filter=Progression
#include <benchmark/benchmark.h>

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "KazruScreen.h"
#include "Languages.h"
#include "Statistics.h"
#include "Text.h"
#include "achievs/AchievManager.h"
#include "effects/EffectManager.h"
#include "inventories/CharacterInventory.h"
#include "quests/Quest.h"
#include "quests/QuestManager.h"
#include "rewards/Reward.h"
#include "tutorial/GameHintManager.h"
#include "tutorial/Tutorial.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

// Built before the progression's managers, which take up the achievement rows as they are made.
struct Catalogues {
    Catalogues() {
        Context::provideAtlases(nullptr);
        Wall::staticInit();
        Block::staticInit();
        Modification::staticInit();
        Buff::staticInit();
        Item::staticInit();
        Text::init(Languages::of("en").texts->text());
        Achiev::staticInit();
        Reward::staticInit();
        Quest::staticInit();
    }
};

struct Progress : Catalogues {
    Progress() {
        Context::provideWorld(&world);
        Context::provideEffects(&effects);
        world.create();
        for (int x = 0; x < world.tilesX; ++x)
            for (int y = 200; y < 206; ++y) world.setBlock(x, y, y == 200 ? *Block::GRASS : *Block::DIRT);
        for (int x = 290; x < 320; x += 7)
            for (int y = 196; y < 200; ++y) world.setBlock(x, y, *Block::TREE, 0);
        game.world = &world;
        game.screen = &screen;
        game.player = &player;
        game.inventory = &inventory;
        game.statistics = &statistics;
        game.controller = &controller;
        player.setInventory(&inventory);
        player.setPosition(300 * 32, 200 * 32 - 48);
        statistics.setQuestManager(&quests);
        screen.setPosition(300 * 32 - 400, 200 * 32 - 320);
        // The tree step is shown.
        tutorial.load({{"cur_task", 5}, {"tasks", {true, true, true, true, true}}});
        for (int i = 0; i < 200 && !tutorial.currentQuestActivated(); ++i) tutorial.update(16);
    }
    ~Progress() {
        Context::provideWorld(nullptr);
        Context::provideEffects(nullptr);
    }
    void step() {
        tutorial.update(16);
        hints.update(16);
        achievs.update(16);
        quests.update(16);
    }

    World world;
    EffectManager effects;
    KazruScreen screen;
    Game game;
    PlayerEntity player;
    CharacterInventory inventory;
    Statistics statistics;
    Controller controller;
    Tutorial tutorial{game};
    GameHintManager hints{game};
    AchievManager achievs{game};
    QuestManager quests{game};
};

void BM_ProgressionStep(benchmark::State& state) {
    Progress p;
    if (!p.tutorial.currentQuestActivated()) state.SkipWithError("the tree step was not shown");
    for (auto _ : state) p.step();
}
BENCHMARK(BM_ProgressionStep);

}  // namespace
}  // namespace tessaly
