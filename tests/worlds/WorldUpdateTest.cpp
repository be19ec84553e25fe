#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "KazruScreen.h"
#include "Game.h"
#include "support/CatalogueSlots.h"
#include "support/NoAtlases.h"
#include "worlds/entities/Entities.h"
#include "worlds/mobs_spawn/MobsSpawner.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

using Log = std::vector<std::string>;

// A world whose timed passes can be watched.
struct StepWorld : World {
    using World::_atmoEffects;
    using World::_mobsSpawner;
    using World::_tileEntitiesTimer;
};

struct CountingSpawner : MobsSpawner {
    using MobsSpawner::MobsSpawner;
    void update(int) override { ++passes; }
    int passes = 0;
};

struct Ticker : TileEntity {
    Ticker(Log& journal, bool updates, bool watchesRegion) : TileEntity(0, updates, false, watchesRegion), log(journal) {}
    void update(int tick) override { log.push_back("tick " + std::to_string(tick)); }
    void regionEnter() override { log.push_back("enter " + std::to_string(x)); }
    void regionExit() override { log.push_back("exit " + std::to_string(x)); }
    Log& log;
};

// Says where the world steps or animates it.
struct WatchedBlock : Block {
    WatchedBlock(int id, Log& journal, const char* what) : Block(id), log(journal), kind(what) {}
    void update(int x, int y, Tile&) override { log.push_back(kind + std::to_string(x) + "," + std::to_string(y)); }
    void updateAnimation(int x, int y, Tile&) override { log.push_back(kind + std::to_string(x) + "," + std::to_string(y)); }
    Log& log;
    std::string kind;
};

struct Glimmer : AtmoEffect {
    Glimmer(double chance, int firstRow, int lastRow) {
        probability = chance;
        minY = firstRow;
        maxY = lastRow;
    }
    void tryCreate() override { ++tries; }
    void update(int) override { ++updates; }
    int tries = 0;
    int updates = 0;
};

struct Mob : MobEntity {
    Mob(Log& journal, double x, double y) : MobEntity(x, y, 32, 32), log(journal) {}
    void update(int) override { log.push_back("update"); }
    void death() override { log.push_back("death"); }
    void dropLoot() override { log.push_back("loot"); }
    Log& log;
};

struct Trap : ColliderEntity {
    Trap(Log& journal, double x, double y) : ColliderEntity(x, y, 64, 64), log(journal) {}
    void triggerEnter(CreatureEntity&) override { log.push_back("enter"); }
    void triggerStay(CreatureEntity&) override { log.push_back("stay"); }
    void triggerExit(CreatureEntity&) override { log.push_back("exit"); }
    Log& log;
};

struct Arrow : ProjectileEntity {
    Arrow(double x, double y, bool breaksOnTile = false, int side = 8)
        : ProjectileEntity(x, y, side, side), breaks(breaksOnTile) {}
    void update(int) override {
        if (breaks) active = false;
    }
    void collided(CreatureEntity& creature) override {
        hit = &creature;
        ProjectileEntity::collided(creature);
    }
    bool breaks;
    CreatureEntity* hit = nullptr;
};

// Says when it is stepped and destroyed; may go in its own step, or do something first.
template <class Base>
struct Walker : Base {
    template <class... A>
    Walker(Log& journal, std::string id, bool goes, A... args) : Base(args...), log(journal), name(std::move(id)), leaves(goes) {}
    void update(int) override {
        log.push_back(name);
        if (then) then();
        if (leaves) this->active = false;
    }
    void destroy() override {
        log.push_back(name + " gone");
        Base::destroy();
    }
    Log& log;
    std::string name;
    bool leaves;
    std::function<void()> then;
};

// A current world of the default size, viewed by a screen at the origin.
class WorldUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousWorld = Context::world;
        previousScreen = Context::screen;
        Context::provideWorld(&world);
        world.create();
        Context::provideScreen(&screen);
        screen.setPosition(0, 0);
    }
    void TearDown() override {
        Context::provideScreen(previousScreen);
        Context::provideWorld(previousWorld);
    }
    void steps(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) world.update(ms);
    }
    // The numbers of the steps after which `count` had grown.
    template <class Count>
    std::vector<int> stepsWhere(int n, Count count) {
        std::vector<int> found;
        for (int i = 1; i <= n; ++i) {
            const int before = count();
            world.update(16);
            if (count() != before) found.push_back(i);
        }
        return found;
    }

    test::NoAtlases noAtlases;
    test::CatalogueSlots slots;
    Log log;
    World* previousWorld = nullptr;
    KazruScreen* previousScreen = nullptr;
    StepWorld world;
    KazruScreen screen;
};

TEST_F(WorldUpdateTest, TimedPassesAccumulateAndDrain) {
    auto* spawner = new CountingSpawner(world);
    world._mobsSpawner.reset(spawner);
    world.addTileEntity(0, 0, std::make_unique<Ticker>(log, true, false));
    WatchedBlock animated(245, log, "a");
    animated.needUpdateAnimation = true;
    world.setBlock(3, 3, animated);
    auto* effect = static_cast<Glimmer*>(world._atmoEffects.emplace_back(std::make_unique<Glimmer>(1, 0, 10)).get());

    // Recorded over the same 200 steps of 16 ms.
    std::vector<int> tiles, spawns, animations, creations;
    for (int i = 1; i <= 200; ++i) {
        const size_t logged = log.size();
        const int spawned = spawner->passes, tried = effect->tries;
        world.update(16);
        for (size_t k = logged; k < log.size(); ++k) (log[k][0] == 't' ? tiles : animations).push_back(i);
        if (spawner->passes != spawned) spawns.push_back(i);
        if (effect->tries != tried) creations.push_back(i);
    }
    EXPECT_EQ(tiles, (std::vector<int>{1, 63, 125, 188}));  // the first step runs one at once
    EXPECT_EQ((std::vector<int>(spawns.begin(), spawns.begin() + 5)), (std::vector<int>{32, 63, 94, 125, 157}));
    EXPECT_EQ((std::vector<int>(animations.begin(), animations.begin() + 4)), (std::vector<int>{7, 13, 19, 25}));
    EXPECT_EQ((std::vector<int>(creations.begin(), creations.begin() + 4)), (std::vector<int>{7, 13, 19, 25}));
    EXPECT_EQ(log[0], "tick 2");  // the tick counter starts at 1 and rises before each tick

    // A long step runs every pass it holds.
    log.clear();
    const int spawned = spawner->passes;
    world.update(2500);
    EXPECT_EQ(spawner->passes - spawned, 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a3,3"), 25);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s[0] == 't'; }), 2);
}

TEST_F(WorldUpdateTest, TheSpawnerKeepsItsTimeWhileSwitchedOff) {
    auto* spawner = new CountingSpawner(world);
    world._mobsSpawner.reset(spawner);
    steps(20);  // 320 ms
    world.spawnMobsEnabled = false;
    steps(100);
    EXPECT_EQ(spawner->passes, 0);
    world.spawnMobsEnabled = true;
    EXPECT_EQ(stepsWhere(12, [&] { return spawner->passes; }), std::vector<int>{12});  // 320 + 192 = 512
}

TEST_F(WorldUpdateTest, TheTileTickCounterWrapsBeforeTheLargestInteger) {
    world.addTileEntity(0, 0, std::make_unique<Ticker>(log, true, false));
    world.addTileEntity(1, 0, std::make_unique<Ticker>(log, false, false));
    world._tileEntitiesTimer = std::numeric_limits<int>::max() - 1;
    steps(1);
    EXPECT_EQ(log, Log{"tick 1"});
}

TEST_F(WorldUpdateTest, TheDespawnBandsEdge) {
    // The band starts 800 pixels left of the view; a box ending on that line is still inside.
    world.creatureRemovedSignal.add(&log, [&](CreatureEntity*) { log.push_back("removed"); });
    auto* edge = world.addCreature(std::make_unique<Mob>(log, -832, 100));
    steps(1);
    EXPECT_EQ(log, Log{"update"});
    log.clear();
    edge->position.x = -833;
    steps(1);
    EXPECT_EQ(log, Log{"removed"});  // quietly: no death, no loot
    EXPECT_TRUE(world.creatures.empty());

    // One that dies inside the band goes with its death and its loot.
    log.clear();
    auto* dying = world.addCreature(std::make_unique<Mob>(log, 100, 100));
    dying->alive = false;
    steps(1);
    EXPECT_EQ(log, (Log{"update", "death", "loot", "removed"}));
}

TEST_F(WorldUpdateTest, TriggerAreasEnterStayAndExit) {
    auto* trap = static_cast<Trap*>(world.addCollider(std::make_unique<Trap>(log, 100, 100)));
    auto* mob = world.addCreature(std::make_unique<Mob>(log, 120, 120));
    auto* other = world.addCreature(std::make_unique<Mob>(log, 400, 400));
    auto triggers = [&] {
        Log t;
        for (const auto& s : log)
            if (s != "update") t.push_back(s);
        log.clear();
        return t;
    };
    steps(3);
    EXPECT_EQ(triggers(), (Log{"enter", "stay", "stay", "stay"}));
    mob->position.x = 164;  // touching the trap's right edge is outside
    steps(2);
    EXPECT_EQ(triggers(), Log{"exit"});

    // An area that stops being collidable lets its targets go on the next step and takes no one.
    mob->position.x = 120;
    steps(1);
    trap->collidable = false;
    other->position = mob->position;
    steps(2);
    EXPECT_EQ(triggers(), (Log{"enter", "stay", "exit"}));

    // A creature that leaves the world while inside gets no exit.
    trap->collidable = true;
    steps(1);
    world.removeCreature(mob);
    world.removeCreature(other);
    steps(1);
    EXPECT_EQ(triggers(), (Log{"enter", "stay", "enter", "stay"}));
}

TEST_F(WorldUpdateTest, AProjectileStopsAtTheFirstCreatureItOverlaps) {
    Log unused;
    auto* shooter = world.addCreature(std::make_unique<Mob>(unused, 100, 100));
    auto* friendly = world.addCreature(std::make_unique<Mob>(unused, 100, 100));
    auto* enemy = world.addCreature(std::make_unique<Mob>(unused, 100, 100));
    shooter->enemiesTypes = 2;
    friendly->type = 1;
    enemy->type = 2;

    auto* arrow = static_cast<Arrow*>(world.addProjectile(std::make_unique<Arrow>(110, 110)));
    arrow->owner = shooter;
    steps(1);
    EXPECT_EQ(arrow->hit, friendly);  // its owner is passed; the friend takes it, unharmed
    EXPECT_TRUE(arrow->active);

    // Struck on a tile in its own update, it still hits in that step, and then goes.
    auto* broken = static_cast<Arrow*>(world.addProjectile(std::make_unique<Arrow>(110, 110, true)));
    Handle<ProjectileEntity> kept(broken);
    steps(1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(world.projectiles.size(), 1u);

    // Outside the band it goes without a test.
    arrow->position = {-2000, 100};
    steps(1);
    EXPECT_TRUE(world.projectiles.empty());
}

TEST_F(WorldUpdateTest, TheShotCullTakesTheShotsPositionAsTheMiddleOfItsBox) {
    // The view ends at 800; the band 800 further, at 1600.
    auto* near = world.addProjectile(std::make_unique<Arrow>(1601, 300, false, 6));
    auto* beyond = world.addProjectile(std::make_unique<Arrow>(1603, 300, false, 6));
    Handle<ProjectileEntity> kept(near), culled(beyond);
    steps(1);
    EXPECT_TRUE(kept) << "its box reaches back to 1598";
    EXPECT_FALSE(culled) << "its box begins at the band's edge";
}

TEST_F(WorldUpdateTest, WhatGoesDuringTheStepIsMarkedAndEveryListIsSweptAtItsEnd) {
    // In every list the first member goes in its own step and the second stays; decors and
    // colliders are walked last to first.
    auto* g1 = world.entitiesOnGround.emplace_back(new Walker<Entity>(log, "g1", true, 100.0, 100.0, 8, 8)).get();
    auto* g2 = static_cast<Walker<Entity>*>(
        world.entitiesOnGround.emplace_back(new Walker<Entity>(log, "g2", false, 100.0, 100.0, 8, 8)).get());
    auto* c1 = world.addCreature(std::make_unique<Walker<MobEntity>>(log, "c1", true, 100.0, 100.0, 32, 32));
    world.addCreature(std::make_unique<Walker<MobEntity>>(log, "c2", false, 100.0, 100.0, 32, 32));
    auto* p1 = world.addParticle(std::make_unique<Walker<ParticleEntity>>(log, "p1", true, 0.0, 0.0,
                                                                          ParticleEntity::LEFT_ACCELERATION_TYPE, nullptr));
    world.addParticle(std::make_unique<Walker<ParticleEntity>>(log, "p2", false, 0.0, 0.0,
                                                               ParticleEntity::LEFT_ACCELERATION_TYPE, nullptr));
    auto* e1 = world.addEntity(std::make_unique<Walker<Entity>>(log, "e1", true, 0.0, 0.0, 8, 8));
    world.addEntity(std::make_unique<Walker<Entity>>(log, "e2", false, 0.0, 0.0, 8, 8));
    auto* s1 = world.addProjectile(std::make_unique<Walker<ProjectileEntity>>(log, "s1", true, 400.0, 400.0, 8, 8));
    world.addProjectile(std::make_unique<Walker<ProjectileEntity>>(log, "s2", false, 400.0, 400.0, 8, 8));
    world.addDecor(std::make_unique<Walker<DecorEntity>>(log, "d1", false, 0.0, 0.0, 8, 8));
    auto* d2 = world.addDecor(std::make_unique<Walker<DecorEntity>>(log, "d2", true, 0.0, 0.0, 8, 8));
    auto* k1 = static_cast<Walker<ColliderEntity>*>(
        world.addCollider(std::make_unique<Walker<ColliderEntity>>(log, "k1", false, 3000.0, 3000.0, 8, 8)));
    auto* k2 = world.addCollider(std::make_unique<Walker<ColliderEntity>>(log, "k2", false, 3000.0, 3000.0, 8, 8));
    // One removed by another member: it is not stepped again.
    g2->then = [&] { world.removeCollider(k2); };
    std::vector<Entity*> marked = {g1, c1, p1, e1, s1, d2, k2};
    std::vector<Handle<Entity>> handles(marked.begin(), marked.end());
    bool allStillListed = false;
    k1->then = [&] {
        allStillListed = world.entitiesOnGround.size() == 2 && world.creatures.size() == 2 &&
                         world.particles.size() == 2 && world.entities.size() == 2 && world.projectiles.size() == 2 &&
                         world.decors.size() == 2 && world.colliders.size() == 2;
        for (Entity* e : marked) allStillListed = allStillListed && e->leaving;
        for (const auto& h : handles) allStillListed = allStillListed && !h;
    };
    log.clear();
    steps(1);
    EXPECT_TRUE(allStillListed) << "marked, emptied handles, and still in their lists until the step's end";
    EXPECT_EQ(log, (Log{"g1", "g1 gone", "g2", "k2 gone", "c1", "c1 gone", "c2", "p1", "p1 gone", "p2", "e1", "e1 gone",
                        "e2", "s1", "s1 gone", "s2", "d2", "d2 gone", "d1", "k1"}));
    for (size_t size : {world.entitiesOnGround.size(), world.creatures.size(), world.particles.size(),
                        world.entities.size(), world.projectiles.size(), world.decors.size(), world.colliders.size()})
        EXPECT_EQ(size, 1u);
    EXPECT_FALSE(world.hasCreature(c1));
}

TEST_F(WorldUpdateTest, BandsOfTheTileTickAnimationAndRegions) {
    WatchedBlock ticking(245, log, "t");
    ticking.needUpdate = true;
    WatchedBlock animated(246, log, "a");
    animated.needUpdateAnimation = true;
    screen.setPosition(100 * Tile::SIZE, 100 * Tile::SIZE);  // tiles 100-125 by 100-120
    ASSERT_EQ(screen.endTileX, 125);
    for (int x : {79, 80, 144, 145})
        for (int y : {79, 80, 139, 140}) world.setBlock(x, y, ticking);
    for (int x : {99, 100, 125, 126})
        for (int y : {99, 100, 120, 121}) world.setBlock(x, y, animated);
    for (int x : {84, 85, 139, 140}) {
        world.addTileEntity(x, 110, std::make_unique<Ticker>(log, false, true));
        world.addTileEntity(x, 110, std::make_unique<Ticker>(log, false, false));
    }
    log.clear();
    steps(7);
    // Regions first, then the tile tick (columns left to right, each from the bottom up), and
    // the animation (each column from the top down) on the visible tiles only.
    EXPECT_EQ(log, (Log{"enter 85", "enter 139", "t80,139", "t80,80", "t144,139", "t144,80", "a100,100", "a100,120",
                        "a125,100", "a125,120"}));

    // Each crossing of the region's edge is told once.
    log.clear();
    screen.setPosition(101 * Tile::SIZE, 100 * Tile::SIZE);
    steps(2);
    EXPECT_EQ((Log(log.begin(), log.begin() + 2)), (Log{"exit 85", "enter 140"}));

    // Near the grid's edge the tick band is clipped to it.
    log.clear();
    world.setBlock(0, 0, ticking);
    screen.setPosition(10 * Tile::SIZE, 0);
    world.update(World::TIME_TILES);
    EXPECT_EQ(std::count(log.begin(), log.end(), "t0,0"), 1);
}

TEST_F(WorldUpdateTest, ListsGrowingWhileWalkedAreReachedInTheSameStep) {
    struct Spark : ParticleEntity {
        Spark(World& w, int& count, bool spawns)
            : ParticleEntity(0, 0, LEFT_ACCELERATION_TYPE, nullptr), world(w), updates(count), spawnsOne(spawns) {}
        void update(int) override {
            ++updates;
            if (spawnsOne) world.addParticle(std::make_unique<Spark>(world, updates, false));
            spawnsOne = false;
            active = updates < 3;
        }
        World& world;
        int& updates;
        bool spawnsOne;
    };
    int updates = 0;
    world.addParticle(std::make_unique<Spark>(world, updates, true));
    steps(1);
    EXPECT_EQ(updates, 2);  // the new one too, in the same step
    steps(1);
    EXPECT_TRUE(world.particles.empty());  // both went inactive in this step

    // A ground entity outside the band is neither stepped nor taken out.
    auto& lying = world.entitiesOnGround.emplace_back(new Entity(-5000, 0, 8, 8));
    lying->active = false;
    steps(1);
    EXPECT_EQ(world.entitiesOnGround.size(), 1u);
}

TEST_F(WorldUpdateTest, AtmosphericEffectsDrawOnlyForTheInactiveOnesInView) {
    auto add = [&](double chance, int first, int last) {
        return static_cast<Glimmer*>(world._atmoEffects.emplace_back(std::make_unique<Glimmer>(chance, first, last)).get());
    };
    Glimmer* showing = add(1, 0, 100);
    showing->active = true;
    Glimmer* below = add(1, 21, 100);  // the view's rows are 0-20
    Glimmer* unlikely = add(0, 20, 20);
    steps(6);
    const uint32_t kept = Random::seed();
    const uint32_t seed = 12345;
    Random::setSeed(seed);
    Random::probability();
    const uint32_t afterOneDraw = Random::seed();
    Random::setSeed(seed);
    steps(1);  // the first creation pass
    EXPECT_EQ(Random::seed(), afterOneDraw);
    EXPECT_EQ(showing->updates, 7);
    EXPECT_EQ(showing->tries + below->tries + unlikely->tries, 0);
    Random::setSeed(kept);
}

}  // namespace
}  // namespace tessaly
