#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Context.h"
#include "KazruScreen.h"
#include "standin/EarthMobs.h"
#include "standin/MobsSpawner.h"
#include "support/BlockCatalogueFixture.h"
#include "utils/Random.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

class EarthSpawnTableTest : public test::BlockCatalogueFixture {
protected:
    static void SetUpTestSuite() {
        BlockCatalogueFixture::SetUpTestSuite();
        Wall::staticInit();
    }
    void SetUp() override {
        KazruScreen::resetStatics();
        Random::setSeed(99);
        Context::provideWorld(&world);
        world.create();
        world.init();
        spawner = world.mobsSpawner();
        ASSERT_NE(spawner, nullptr);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        world.dispose();
        Context::provideWorld(nullptr);
    }

    const MobSpawnBase& rule(int number) const { return *spawner->rules()[size_t(number - 1)]; }
    const MobSpawnEntry& entry(int number, size_t index = 0) const {
        const MobSpawnBase& r = rule(number);
        if (auto* single = dynamic_cast<const MobSpawn*>(&r)) return single->entry;
        return dynamic_cast<const MultipleMobSpawn&>(r).entries.at(index);
    }
    // That many of the class, as if spawned by some rule.
    void alive(const MobClass& mob, int count) { spawner->spawnEntry({&mob, 1000, count, count}, 20, 40, 4, 3); }

    EarthWorld world;
    MobsSpawner* spawner = nullptr;
};

TEST_F(EarthSpawnTableTest, FortyTwoRulesOfWhichThreeBringTwoClasses) {
    ASSERT_EQ(spawner->rules().size(), 42u);
    std::set<int> multiple;
    for (size_t i = 0; i < 42; ++i)
        if (dynamic_cast<const MultipleMobSpawn*>(spawner->rules()[i].get())) multiple.insert(int(i) + 1);
    EXPECT_EQ(multiple, (std::set<int>{26, 36, 39}));
    EXPECT_EQ(entry(1).mobClass, &mobClass<FishEntity>());
    EXPECT_TRUE(entry(1).mobClass->inWater);
    EXPECT_FALSE(entry(2).mobClass->inWater);
    EXPECT_EQ(entry(39, 1).mobClass, &mobClass<FireZombieEntity>());
    EXPECT_EQ(rule(17).requiredWidth, 4);
    EXPECT_EQ(rule(33).requiredHeight, 2);
    EXPECT_EQ(rule(18).begY, 90);
    EXPECT_EQ(rule(12).endY, 390);
    // Every class named starts at a count of 0.
    for (const auto& r : spawner->rules())
        for (const MobClass* mob : r->classes()) EXPECT_EQ(spawner->count(*mob), 0) << mob->name;
}

TEST_F(EarthSpawnTableTest, DayAndNightWindowsAreInclusiveAndTheNightWrapsOverMidnight) {
    const MobSpawnBase& day = rule(3);
    const MobSpawnBase& night = rule(10);
    struct Case {
        int t;
        bool day, night;
    };
    for (const Case& c : {Case{480000, true, false}, Case{1200000, true, false}, Case{1200016, false, false},
                          Case{1319984, false, false}, Case{1320000, false, true}, Case{0, false, true},
                          Case{360000, false, true}, Case{360016, false, false}, Case{479984, false, false}}) {
        EXPECT_EQ(day.allowsTime(c.t), c.day) << c.t;
        EXPECT_EQ(night.allowsTime(c.t), c.night) << c.t;
    }
    EXPECT_TRUE(rule(18).allowsTime(0));  // no window
}

TEST_F(EarthSpawnTableTest, CapsAreSharedByEveryRuleOfAClass) {
    const MobClass& zombie = mobClass<ZombieEntity>();
    alive(zombie, 8);
    EXPECT_EQ(spawner->count(zombie), 8);
    EXPECT_EQ(entry(10).amount(8), 0);  // cap 8 reached
    for (int i = 0; i < 50; ++i) {
        EXPECT_LE(entry(18).amount(8), 4);  // cap 12
        EXPECT_GE(entry(18).amount(8), 2);
        EXPECT_LE(entry(36).amount(8), 5);  // cap 14, group 4-5
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(entry(10).amount(7), 1);  // whatever size it draws
    EXPECT_EQ(entry(13).amount(0), 4);
    EXPECT_EQ(entry(13).amount(1), 3);
    EXPECT_EQ(entry(15).amount(0), 1);
    EXPECT_EQ(entry(15).amount(1), 0);
}

TEST_F(EarthSpawnTableTest, ACreatureThatLeavesLowersItsClassCount) {
    const MobClass& spider = mobClass<TinySpiderEntity>();
    EXPECT_EQ(spawner->spawnEntry(entry(13), 20, 40, 2, 1), 4);
    EXPECT_EQ(spawner->count(spider), 4);
    EXPECT_EQ(spawner->spawnEntry(entry(13), 20, 40, 2, 1), 0);
    ASSERT_FALSE(world.creatures.empty());
    world.removeCreature(world.creatures.back().get());
    EXPECT_EQ(spawner->count(spider), 3);
    EXPECT_EQ(spawner->spawnEntry(entry(13), 20, 40, 2, 1), 1);
    // Creatures stand on the rectangle's bottom edge, inside its columns.
    for (const auto& c : world.creatures) {
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 41 * 32.0);
        EXPECT_GE(c->position.x, 20 * 32.0);
        EXPECT_LT(c->position.x, 22 * 32.0);
    }
}

TEST_F(EarthSpawnTableTest, ARuleOfTwoClassesSpawnsBothIntoOneRectangleWithinTheirOwnCaps) {
    alive(mobClass<ZombieEntity>(), 12);
    rule(26).spawn(*spawner, 30, 40);
    EXPECT_EQ(spawner->count(mobClass<ZombieEntity>()), 12);  // full: none more
    const int armoured = spawner->count(mobClass<ArmoredZombieEntity>());
    EXPECT_GE(armoured, 1);
    EXPECT_LE(armoured, 3);
}

TEST_F(EarthSpawnTableTest, OnEarthWantsGrassDirtOrNothingHardUnderneathAndWithoutWallsNoWall) {
    const MobSpawnBase& sheep = rule(3);  // 2 x 2, on earth, without walls
    const int x = 100, y = 40;            // the rectangle's top-left tile; its ground is row 42
    world.setBlock(x, y + 2, *Block::GRASS);
    world.setBlock(x + 1, y + 2, *Block::DIRT);
    EXPECT_TRUE(sheep.checkersPass(world, x, y));
    world.removeBlock(x + 1, y + 2, Block::DIRT);  // an open tile beside the grass
    EXPECT_TRUE(sheep.checkersPass(world, x, y));
    world.setBlock(x + 1, y + 2, *Block::STONE);
    EXPECT_FALSE(sheep.checkersPass(world, x, y));
    world.removeBlock(x + 1, y + 2, Block::STONE);
    world.setWall(x, y, *Wall::DIRT);
    EXPECT_FALSE(sheep.checkersPass(world, x, y));
    EXPECT_TRUE(rule(8).checkersPass(world, x, y));  // gnome miners may come indoors
}

TEST_F(EarthSpawnTableTest, APassBringsSurfaceAnimalsOntoOpenGroundBesideTheView) {
    world.gameTime = 12 * 60000;
    // Grass along row 45 everywhere, so any column beside the view has ground.
    for (int x = 0; x < world.tilesX; ++x) world.setBlock(x, 45, *Block::GRASS);
    auto screen = std::make_unique<KazruScreen>();
    Context::provideScreen(screen.get());
    screen->setPosition(200 * 32, 30 * 32);
    for (int i = 0; i < 200; ++i) spawner->update(500);
    EXPECT_GT(spawner->count(mobClass<SheepEntity>()), 0);
    EXPECT_LE(spawner->count(mobClass<SheepEntity>()), 3);
    EXPECT_LE(spawner->count(mobClass<ChickenEntity>()), 5);
    EXPECT_EQ(spawner->count(mobClass<ZombieEntity>()), 0);  // a night rule by day
    EXPECT_EQ(spawner->count(mobClass<FishEntity>()), 0);    // no water anywhere
    for (const auto& c : world.creatures) {
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 45 * 32.0);
        const bool beside = c->position.x < screen->x || c->position.x >= screen->endX;
        EXPECT_TRUE(beside) << c->position.x;
    }
    Context::provideScreen(nullptr);
}

}  // namespace
}  // namespace tessaly
