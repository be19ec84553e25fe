/*
 * Drives GameProcess through its life: building managers and catalogues, running and stopping the
 * loop, generating a world, changing the language and failing on bad data. The build and the world
 * generation are done on later frames, so a test runs frames until a signal or callback arrives.
 * prepareGameProcess() has to come before runGameLoop() or createNewWorld(). What the process
 * provides is reached through the static pointers of Context, which are cleared when the process
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Context.h"
#include "GameProcess.h"
#include "KazruScreen.h"
#include "Text.h"
#include "effects/Effect.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "achievs/Achiev.h"
#include "quests/Quest.h"
#include "rewards/Reward.h"
#include "lighting/LightManager.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/Recipe.h"
#include "Game.h"
#include "PlanetType.h"
#include "games/SurvivalGame.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/World.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {
namespace {

class GameProcessTest : public ::testing::Test {
protected:
    // Order matters: the manual clock is installed before the runtime is made, the texts are
    // loaded before the catalogues that read them are built, and the listener is added before
    // init(), so the signal cannot pass unheard. The build takes frames, hence the loop; after 100
    // without the signal the test fails.
    void SetUp() override {
        platform::Clock::use(&clock);
        KazruScreen::resetStatics();
        Text::init(R"({"prefix_a": "Sharp", "item_a": "Axe", "item_a_desc": "Chops"})");
        platform::WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<platform::Runtime>(config);
        process = std::make_unique<GameProcess>(nullptr, *runtime, [] { return [](platform::WorkerScope&) {}; });
        process->initCompletedSignal.addOnce(this, [this] { ready = true; });
        process->init();
        for (int i = 0; i < 100 && !ready; ++i) runtime->runFrame();
        ASSERT_TRUE(ready);
    }
    // The process was given the runtime by reference and has to go first. The clock is a member of
    // the fixture, so Clock lets go of it before the fixture is destroyed.
    void TearDown() override {
        process.reset();
        runtime.reset();
        platform::Clock::use(nullptr);
    }
    // Time moves only here, 16 ms ahead of each frame: right after SetUp(), frames(3) takes the
    // clock from 1000 to 1048.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(16);
            runtime->runFrame();
        }
    }

    platform::ManualClock clock{1000};
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<GameProcess> process;
    bool ready = false;
};

TEST_F(GameProcessTest, FirstContextBuildsManagersAtlasesAndCataloguesInOrder) {
    EXPECT_TRUE(Context::input && Context::atlases && Context::lighting && Context::sounds && Context::effects &&
                Context::screen && Context::camera);
    for (const char* name : {"effects", "tiles", "items", "projectiles", "player", "fly_ship", "npc",
                             "general_mobs", "colliders"})
        EXPECT_NO_THROW(Context::atlases->getAtlas(name)) << name;
    // Progression comes last: the reward rows name items, the achievements and quests name rewards.
    EXPECT_EQ(Achiev::ACHIEVS.size(), 11u);
    EXPECT_EQ(Reward::REWARDS.size(), 6u);
    EXPECT_EQ(Quest::QUESTS.size(), 18u);
    ASSERT_TRUE(Reward::QUEST_SHOP);
    EXPECT_EQ(Reward::QUEST_SHOP->type, RewardType::QUEST);
    EXPECT_EQ(Effect::FIRE.particlesPerSecond, 12) << "the effect definitions are loaded";
    // The liquids' frames come between the blocks and the experience table, from atlas "tiles".
    ASSERT_TRUE(Liquids::WATER_FRAMES && Liquids::MAGMA_FRAMES);
    EXPECT_EQ(Liquids::WATER_FRAMES->size(), static_cast<size_t>(Liquids::FRAMES));
    EXPECT_EQ(Liquids::MAGMA_FRAMES->size(), static_cast<size_t>(Liquids::FRAMES));
    EXPECT_DOUBLE_EQ(Context::lighting->magmaLightness, Liquids::MIN_MAGMA_LIGHTNESS);
    EXPECT_NE(Wall::STONE, nullptr);
    EXPECT_TRUE(Modification::MODIFICATIONS[1]);
    EXPECT_TRUE(Buff::BUFFS[0]);
    EXPECT_TRUE(Item::ITEMS[Item::BEG_ITEMS_ID]);
    // The items find their pictures in the atlas built before them.
    EXPECT_TRUE(Item::IRON_SWORD->texture);
    // A light texture is optional: the sword has none, the ore below has one.
    EXPECT_FALSE(Item::IRON_SWORD->lightTexture);
    EXPECT_TRUE(Item::FIRE_IRON_ORE->lightTexture);
    EXPECT_TRUE(Context::atlases->getAtlas("effects")->texture("hit_design_red_dark"));
}

TEST_F(GameProcessTest, PlayStopAndPlayAgainReusesTheManagers) {
    auto* atlases = Context::atlases;
    process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    World* firstWorld = Context::world;
    ASSERT_NE(firstWorld, nullptr);
    process->runGameLoop();
    frames(3);
    EXPECT_TRUE(process->gameLoopRuns);
    process->stopGameLoop();
    EXPECT_EQ(Context::world, firstWorld);  // the locator keeps the stopped world until the next prepare
    process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    EXPECT_EQ(Context::atlases, atlases);
    // Compared with null only: a new world may get the address of a freed one, so a different
    // address cannot be asked for.
    EXPECT_NE(Context::world, nullptr);
    EXPECT_NO_THROW(process->runGameLoop());
}

TEST_F(GameProcessTest, GoingAwayWithdrawsEveryServiceItProvided) {
    process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    process->runGameLoop();
    frames(1);
    process->stopGameLoop();  // the stopped game and world are still provided
    ASSERT_TRUE(Context::world && Context::game && Context::gpuContext);
    process.reset();
    // A pointer still set here would outlive the process that provided it. The process is already
    // reset, so TearDown() has no process left to destroy.
    EXPECT_FALSE(Context::gpuSurface || Context::gpuContext || Context::input || Context::atlases ||
                 Context::lighting || Context::sounds || Context::effects || Context::screen || Context::camera ||
                 Context::world || Context::game);
}

TEST_F(GameProcessTest, NewWorldReadsThePlayerThenCallsBack) {
    process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    bool called = false;
    nlohmann::json player = {{"gender", false}, {"hair", 3}};
    process->createNewWorld(player, [&] {
        // Checked inside the callback, because the player has to be in the game by the time it is
        // called, not merely later.
        called = true;
        EXPECT_EQ(Context::game->playerData(), player);
    });
    EXPECT_FALSE(called);  // generation runs on later frames, a pass call in each
    // 56 calls when no attempt fails; a restart begins again.
    for (int i = 0; i < 300 && !called; ++i) frames(1);
    // The limit of 300 frames leaves room for restarts: five full rounds of 56 calls take 280.
    EXPECT_TRUE(called);

    process->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    bool second = false;
    // Without a player the data has to be a null JSON value; the player of the first world must
    // not show through.
    process->createNewWorld(std::nullopt, [&] { second = true; });
    for (int i = 0; i < 300 && !second; ++i) frames(1);
    EXPECT_TRUE(second);
    EXPECT_TRUE(Context::game->playerData().is_null());
}

TEST_F(GameProcessTest, LanguageChangeRereadsCatalogueNames) {
    // The texts from SetUp() hold none of these keys, so the names found below must have been read
    // after this point.
    Text::init(R"({"item_coal": "Charbon", "item_desc_coal": "Brule", "mod_skillful": "Habile",
                   "mod_set_leather_armor": "Ensemble de cuir", "buff_poison": "Poison!"})");
    process->reinitForLanguage();
    EXPECT_EQ(Item::COAL->name, "Charbon");
    EXPECT_EQ(Item::COAL->description, "Brule");
    EXPECT_EQ(Modification::SKILLFUL->getPrefix(), "Habile");
    EXPECT_EQ(Modification::LEATHER_ARMOR_SET->getPrefix(), "Ensemble de cuir");
    EXPECT_EQ(Buff::poison->name, "Poison!");
    // Rows without keys stay without texts.
    EXPECT_TRUE(Buff::strongWeb->name.empty());
    EXPECT_TRUE(Modification::FLAMY->getPrefix().empty());
    EXPECT_TRUE(Item::GEAR->description.empty());
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// A catalogue row that meets bad data throws its short message, as the rows do.
class BadDataProcess final : public GameProcess {
public:
    using GameProcess::GameProcess;

protected:
    // Throwing from this step of the build lets the test follow the exception from there to the
    // frame loop.
    void buildCatalogues() override { throw std::runtime_error("Wrong item name."); }
};

TEST(GameProcessBuildTest, BadCatalogueDataIsReportedNotSwallowed) {
    KazruScreen::resetStatics();
    platform::WindowConfig config;
    config.hidden = true;
    platform::Runtime runtime(config);
    BadDataProcess process(nullptr, runtime, [] { return [](platform::WorkerScope&) {}; });
    int errorId = 0;
    std::string message;
    process.errorSignal.add(&errorId, [&](int id, const std::string& text) {
        errorId = id;
        message = text;
    });
    bool completed = false;
    process.initCompletedSignal.add(&completed, [&] { completed = true; });
    process.init();
    // init() returns without throwing; the exception comes out of the first frame, and by then
    // errorSignal has carried its id and text to the listener.
    EXPECT_THROW(runtime.runFrame(), std::runtime_error);  // still an uncaught error for the report
    EXPECT_EQ(errorId, GameProcess::BUILD_ERROR_ID);
    EXPECT_EQ(message, "Wrong item name.");
    // Frames can still run after the failure, and a build that went on regardless would report
    // completion in them.
    for (int i = 0; i < 5; ++i) runtime.runFrame();
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tessaly
