/*
 * Runs the Earth world's spawn rules against a freshly created and initialised world and judges
 * them by the creatures that appear. Tests reach a rule by its number and read its data, ask
 * whether it accepts an hour or a place, or make it spawn into a rectangle. Two of them instead
 * run the spawner's timed passes, where it picks rules and places itself. Results are read from
 * the per-class counts and from the world's creature list, both of which carry over within a test
 * until creatures are removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Context.h"
#include "KazruScreen.h"
#include "support/BlockCatalogueFixture.h"
#include "utils/Random.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/mobs_spawn/MobClass.h"
#include "worlds/mobs_spawn/MobsSpawner.h"

namespace tessaly {
namespace {

// The world must be known to Context before it is created, and the spawner is fetched last, after
// init(). The random seed is fixed, so the group sizes drawn repeat from run to run.
class EarthSpawnTableTest : public test::BlockCatalogueFixture {
protected:
    // Hides the base function of the same name, which googletest would then not call by itself;
    // hence the explicit call before the walls are set up.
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
    // Creatures leave and the world is disposed while Context still points to it. The pointer is
    // withdrawn last, because the world dies with the fixture.
    void TearDown() override {
        world.removeAllCreatures(true);
        world.dispose();
        Context::provideWorld(nullptr);
    }

    // Rules are numbered from 1, so rule 1 is index 0. The range is not checked here: number has
    // to be 1 to 42.
    const MobSpawnBase& rule(int number) const { return *spawner->spawnList()[size_t(number - 1)]; }
    // Gives both kinds of rule the same shape. A single-class rule is repacked and ignores index;
    // a rule of several classes throws if index is past its items.
    MultipleMobSpawnItem entry(int number, size_t index = 0) const {
        const MobSpawnBase& r = rule(number);
        if (auto* single = dynamic_cast<const MobSpawn*>(&r))
            return {single->mobClass, single->maxSpawned, single->minSpawn, single->maxSpawn};
        return dynamic_cast<const MultipleMobSpawn&>(r).items.at(index);
    }
    static const MobClass& named(const char* name) { return MobClass::named(name); }
    // That many of the class, as if spawned by some rule.
    void alive(const MobClass& mob, int count) { spawner->spawnGroup({&mob, 1000, count, count}, 20, 40, 4, 3); }
    // What the rule's spawn adds to the class's count.
    int spawned(int number, const MobClass& mob) {
        // Measured as a difference, since some of the class may already be alive: 8 before and 11
        // after give 3.
        const int before = spawner->count(mob);
        rule(number).spawn(*spawner, 20, 40);
        return spawner->count(mob) - before;
    }

    // What 200 passes (100 s) at the hour bring on open grass along row 34, seen from the
    // default view at the origin: zombies and animals.
    std::pair<int, int> passesAt(int hour) {
        world.removeAllCreatures(true);
        for (int x = 0; x < 80; ++x) world.setBlock(x, 34, *Block::GRASS);
        // The screen is taken away for the passes and put back afterwards, so the caller's setting
        // survives.
        KazruScreen* const previousScreen = Context::screen;
        Context::provideScreen(nullptr);
        world.setGameTime(hour, 0);
        for (int i = 0; i < 200; ++i) spawner->update(500);
        int zombies = 0, animals = 0;
        for (const auto& c : world.creatures) {
            // The cast also matches derived classes, and the comparison adds 1 or 0.
            zombies += dynamic_cast<ZombieEntity*>(c.get()) != nullptr;
            animals += dynamic_cast<PassiveAnimalEntity*>(c.get()) != nullptr;
            // The view is 25 x 20 tiles, 800 x 640 pixels; a creature fails only if it lies inside
            // both limits. EXPECT is needed because ASSERT cannot be used in a function that
            // returns a value.
            EXPECT_FALSE(c->position.x < 25 * 32 && c->position.y < 20 * 32) << "out of sight";
        }
        Context::provideScreen(previousScreen);
        return {zombies, animals};
    }

    EarthWorld world;
    // Borrowed from the world and fetched anew for each test.
    MobsSpawner* spawner = nullptr;
};

TEST_F(EarthSpawnTableTest, FortyTwoRulesOfWhichThreeBringTwoClasses) {
    // Stops the test on a wrong size, as the loop below indexes 42 entries.
    ASSERT_EQ(spawner->spawnList().size(), 42u);
    std::set<int> multiple;
    for (size_t i = 0; i < 42; ++i)
        if (dynamic_cast<const MultipleMobSpawn*>(spawner->spawnList()[i].get())) multiple.insert(int(i) + 1);
    EXPECT_EQ(multiple, (std::set<int>{26, 36, 39}));
    // Classes are compared by address, so a name has to lead to the same object that the rule
    // holds.
    EXPECT_EQ(entry(1).mobClass, &named("FishEntity"));
    EXPECT_EQ(rule(1).search(), SpawnSearch::FISH);  // the one rule searched in open water
    EXPECT_EQ(rule(2).search(), SpawnSearch::ONE);
    EXPECT_EQ(rule(26).search(), SpawnSearch::MULTI);
    EXPECT_EQ(entry(39, 1).mobClass, &named("FireZombieEntity"));
    EXPECT_EQ(rule(17).requiredWidth, 4);
    EXPECT_EQ(rule(33).requiredHeight, 2);
    EXPECT_EQ(rule(18).begY, 90);
    EXPECT_EQ(rule(12).endY, 390);
    // Every class named starts at a count of 0.
    for (const auto& r : spawner->spawnList())
        for (const MobClass* mob : r->classes()) {
            EXPECT_EQ(spawner->count(*mob), 0) << mob->name;
            EXPECT_TRUE(mob->ready()) << mob->name;  // every kind has a creature to make today
        }
}

TEST_F(EarthSpawnTableTest, DayAndNightWindowsAreInclusiveAndTheNightWrapsOverMidnight) {
    const MobSpawnBase& day = rule(3);
    const MobSpawnBase& night = rule(10);
    struct Case {
        int t;
        bool day, night;
    };
    // An hour is 60000, so day runs from 08:00 (480000) to 20:00 (1200000) and night from 22:00
    // (1320000) to 06:00 (360000). The values 16 away from a limit lie just outside it. Time 0
    // proves the wrap: it is smaller than both night limits.
    for (const Case& c : {Case{480000, true, false}, Case{1200000, true, false}, Case{1200016, false, false},
                          Case{1319984, false, false}, Case{1320000, false, true}, Case{0, false, true},
                          Case{360000, false, true}, Case{360016, false, false}, Case{479984, false, false}}) {
        EXPECT_EQ(day.allowsTime(c.t), c.day) << c.t;
        EXPECT_EQ(night.allowsTime(c.t), c.night) << c.t;
    }
    EXPECT_TRUE(rule(18).allowsTime(0));  // no window
}

TEST_F(EarthSpawnTableTest, CapsAreSharedByEveryRuleOfAClass) {
    const MobClass& zombie = named("ZombieEntity");
    // The helper's own limit of 1000 and its equal minimum and maximum bring exactly 8, whatever
    // the rules for zombies allow.
    alive(zombie, 8);
    EXPECT_EQ(spawned(10, zombie), 0);  // cap 8 reached
    // With 8 alive there are 4 places left, so even the largest group fits uncut.
    const int more = spawned(18, zombie);  // cap 12, group 2 to 4
    EXPECT_GE(more, 2);
    EXPECT_LE(more, 4);
    world.removeAllCreatures(true);
    ASSERT_EQ(spawner->count(zombie), 0);
    alive(zombie, 7);
    for (int i = 0; i < 5; ++i) {  // one, whatever size it draws
        EXPECT_EQ(spawned(10, zombie), 1);
        // Back to 7 alive, so the next round again finds one free place.
        world.removeCreature(world.creatures.back().get());
    }
    const MobClass& spider = named("TinySpiderEntity");
    EXPECT_EQ(spawned(13, spider), 4);
    // Relies on new creatures standing at the back of the list. Zombies are still alive here, and
    // removing one of those would leave 4 spiders and no place for the next call.
    world.removeCreature(world.creatures.back().get());
    EXPECT_EQ(spawned(13, spider), 1);
    EXPECT_EQ(spawned(15, named("SpiderEntity")), 1);
    EXPECT_EQ(spawned(15, named("SpiderEntity")), 0);
}

TEST_F(EarthSpawnTableTest, ACreatureThatLeavesLowersItsClassCount) {
    const MobClass& spider = named("TinySpiderEntity");
    EXPECT_EQ(spawner->spawnGroup(entry(13), 20, 40, 2, 1), 4);
    EXPECT_EQ(spawner->count(spider), 4);
    EXPECT_EQ(spawner->spawnGroup(entry(13), 20, 40, 2, 1), 0);
    // back() on an empty list is undefined, so the test must stop here if nothing came.
    ASSERT_FALSE(world.creatures.empty());
    world.removeCreature(world.creatures.back().get());
    EXPECT_EQ(spawner->count(spider), 3);
    EXPECT_EQ(spawner->spawnGroup(entry(13), 20, 40, 2, 1), 1);
    // Creatures stand on the rectangle's bottom edge, inside its columns.
    for (const auto& c : world.creatures) {
        // The rectangle is 2 x 1 tiles at column 20, row 40: its bottom edge is 41 * 32 = 1312 and
        // its columns span 640 to 704.
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 41 * 32.0);
        EXPECT_GE(c->position.x, 20 * 32.0);
        EXPECT_LE(c->position.x + c->width, 22 * 32.0);
    }
}

TEST_F(EarthSpawnTableTest, ARuleOfTwoClassesSpawnsBothIntoOneRectangleWithinTheirOwnCaps) {
    alive(named("ZombieEntity"), 12);
    rule(26).spawn(*spawner, 30, 40);
    EXPECT_EQ(spawner->count(named("ZombieEntity")), 12);  // full: none more
    // The full class does not hold back the other one, which still gets its own group.
    const int armoured = spawner->count(named("ArmoredZombieEntity"));
    EXPECT_GE(armoured, 1);
    EXPECT_LE(armoured, 3);
}

TEST_F(EarthSpawnTableTest, OnEarthWantsGrassDirtOrNothingHardUnderneathAndWithoutWallsNoWall) {
    const MobSpawnBase& sheep = rule(3);  // 2 x 2, on earth, without walls
    const int x = 100, y = 40;            // the rectangle's top-left tile; its ground is row 42
    world.setBlock(x, y + 2, *Block::GRASS);
    world.setBlock(x + 1, y + 2, *Block::DIRT);
    EXPECT_TRUE(sheep.check(world, x, y, 2, 2));
    world.removeBlock(x + 1, y + 2, Block::DIRT);  // an open tile beside the grass
    EXPECT_TRUE(sheep.check(world, x, y, 2, 2));
    // A hard block that is neither grass nor dirt spoils the place, even with grass beside it.
    world.setBlock(x + 1, y + 2, *Block::STONE);
    EXPECT_FALSE(sheep.check(world, x, y, 2, 2));
    // Restores the grass and open tile accepted above, so that only the wall can explain the next
    // refusal.
    world.removeBlock(x + 1, y + 2, Block::STONE);
    // One walled tile of the four is enough.
    world.setWall(x, y, *Wall::DIRT);
    EXPECT_FALSE(sheep.check(world, x, y, 2, 2));
    EXPECT_TRUE(rule(8).check(world, x, y, 2, 2));  // gnome miners may come indoors
}

TEST_F(EarthSpawnTableTest, APassBringsSurfaceAnimalsOntoOpenGroundBesideTheView) {
    world.gameTime = 12 * 60000;
    // Grass along row 45 everywhere, so any column beside the view has ground.
    for (int x = 0; x < world.tilesX; ++x) world.setBlock(x, 45, *Block::GRASS);
    auto screen = std::make_unique<KazruScreen>();
    Context::provideScreen(screen.get());
    screen->setPosition(200 * 32, 30 * 32);
    for (int i = 0; i < 200; ++i) spawner->update(500);
    EXPECT_GT(spawner->count(named("SheepEntity")), 0);
    // The limits hold however many passes run, because they cap those alive at once.
    EXPECT_LE(spawner->count(named("SheepEntity")), 3);
    EXPECT_LE(spawner->count(named("ChickenEntity")), 5);
    EXPECT_EQ(spawner->count(named("ZombieEntity")), 0);  // a night rule by day
    EXPECT_EQ(spawner->count(named("FishEntity")), 0);    // no water anywhere
    for (const auto& c : world.creatures) {
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 45 * 32.0);
        const bool beside = c->position.x < screen->x || c->position.x >= screen->endX;
        EXPECT_TRUE(beside) << c->position.x;
    }
    // The screen dies with this test body, before TearDown runs, so Context must let go of it
    // here.
    Context::provideScreen(nullptr);
}

TEST_F(EarthSpawnTableTest, ZombiesComeOnlyByNightAndAnimalsOnlyByDay) {
    const auto [noonZombies, noonAnimals] = passesAt(12);
    EXPECT_EQ(noonZombies, 0);
    EXPECT_GT(noonAnimals, 0);
    // The helper clears the creatures first, so animals from noon cannot be counted at night.
    const auto [nightZombies, nightAnimals] = passesAt(23);
    EXPECT_GT(nightZombies, 0);
    EXPECT_EQ(nightAnimals, 0);
}

}  // namespace
}  // namespace tessaly
