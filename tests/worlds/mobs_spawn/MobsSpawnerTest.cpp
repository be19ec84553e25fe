/*
 * Drives spawn rules in two ways: by handing a rule a fixed rectangle, or by running whole passes
 * through the spawner's update. Creatures live in the world while the spawner keeps a count for
 * each class, so the steps of a test build on each other and each removal changes what the next
 * spawn may add. Where a random result would blur the answer, a ScriptedRandom fixes the draws,
 * and the tests built on a table give each case a spawner of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/ScriptedRandom.h"
#include "worlds/mobs_spawn/MobsSpawner.h"
#include "worlds/mobs_spawn/SmallGridWorld.h"
#include "worlds/mobs_spawn/checkers/SpawnChecker.h"

namespace tessaly {
namespace {

using test::CRITTER;
using test::OTHER_CRITTER;
using test::PENDING;

// The spawner of the 60 by 50 grid under the default view at the origin (columns 0 to 24, rows
// 0 to 19): it spawns in the right window (columns 35 to 40) and the lower one (rows 25 to 35).
// Grass lies along row 30.
class MobsSpawnerTest : public test::SmallGridWorld {
protected:
    void SetUp() override {
        SmallGridWorld::SetUp();
        floor(30, *Block::GRASS);
    }
    // Chance 1 and rows 0 to 49, the whole default grid, leave the cap and the group size as the
    // limits a test has to think about.
    MobSpawn& critters(int cap, int smallest = 1, int largest = 1, double chance = 1) {
        MobSpawn& rule = spawner.add(chance, 0, 49).setMob(CRITTER, cap, smallest, largest);
        rule.setSize(2, 2);
        return rule;
    }
    // What the rule's spawn into (40, 27) adds to the class's count.
    int spawned(const MobSpawnBase& rule, const MobClass& mob = CRITTER) {
        // The difference is taken because creatures from earlier steps are still counted.
        const int before = spawner.count(mob);
        rule.spawn(spawner, 40, 27);
        return spawner.count(mob) - before;
    }
    // The cap of 1000 keeps the rules' own caps out of play, and equal smallest and largest sizes
    // make the group exactly count strong.
    void alive(const MobClass& mob, int count) { spawner.spawnGroup({&mob, 1000, count, count}, 40, 27, 3, 3); }
    void passes(int n) {
        for (int i = 0; i < n; ++i) spawner.update(500);
    }

    // The world is a member of the base class, so it is built before this spawner and destroyed
    // after it.
    MobsSpawner spawner{world};
};

TEST_F(MobsSpawnerTest, CapsArePerClassAndSharedByEveryRuleNamingTheClass) {
    const MobSpawn& small = critters(8, 1, 3);
    const MobSpawn& large = critters(12, 2, 4);
    alive(CRITTER, 7);
    for (int i = 0; i < 10; ++i) {  // one, whatever size it draws
        EXPECT_EQ(spawned(small), 1);
        // The newest creature goes, which brings the count from 8 back to 7, so each round again
        // finds room for one.
        world.removeCreature(world.creatures.back().get());
    }
    // Now 8 are alive: the small rule is at its cap of 8, while the large one still has room for
    // 4.
    alive(CRITTER, 1);
    EXPECT_EQ(spawned(small), 0);
    int total = spawner.count(CRITTER);
    while (total < 12) {
        const int more = spawned(large);
        // The lower bound is 1 and not the rule's smallest size of 2, since the last group may be
        // cut: 8 alive, then 3 more, leaves room for 1. Asserting it also ends the test should a
        // spawn add nothing, where the loop would otherwise run forever.
        ASSERT_GE(more, 1);
        ASSERT_LE(more, 4);
        total += more;
    }
    EXPECT_EQ(spawner.count(CRITTER), 12);
    EXPECT_EQ(spawned(large), 0);
    // Another class has a count of its own.
    const MobSpawn& others = spawner.add(1, 0, 49).setMob(OTHER_CRITTER, 2);
    EXPECT_EQ(spawned(others, OTHER_CRITTER), 1);
    EXPECT_EQ(spawner.count(CRITTER), 12);
}

TEST_F(MobsSpawnerTest, AGroupOfFixedSizeIsCutToTheRoomUnderTheCap) {
    const MobSpawn& four = critters(4, 4, 4);
    EXPECT_EQ(spawned(four), 4);
    world.removeCreature(world.creatures.back().get());
    world.removeCreature(world.creatures.back().get());
    // Two of four were removed, so the group of 4 is cut to the 2 that fit.
    EXPECT_EQ(spawned(four), 2);
    EXPECT_EQ(spawned(four), 0);
    // Members share the ground line and stay inside the rectangle's columns.
    for (const auto& c : world.creatures) {
        // The rectangle covers rows 27 and 28, so its ground line is the top of row 29.
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 29 * 32.0);
        EXPECT_GE(c->position.x, 40 * 32.0);
        EXPECT_LE(c->position.x + c->width, 42 * 32.0);
    }
}

TEST_F(MobsSpawnerTest, ARuleOfSeveralClassesSpawnsEachInItsTurnWithinItsOwnCap) {
    MultipleMobSpawn& pack = spawner.addMultiple(1, 0, 49).addMob(CRITTER, 3, 3, 5).addMob(OTHER_CRITTER, 2, 1, 3);
    pack.setSize(4, 3);
    alive(CRITTER, 3);
    // The first class has no room left (3 of 3), and that must not keep the second from its turn;
    // its draw of 1 to 3 is cut at 2.
    pack.spawn(spawner, 40, 27);
    EXPECT_EQ(spawner.count(CRITTER), 3);  // full: none more
    EXPECT_GE(spawner.count(OTHER_CRITTER), 1);
    EXPECT_LE(spawner.count(OTHER_CRITTER), 2);
}

TEST_F(MobsSpawnerTest, OnlyItsOwnCreaturesCountAndEachLeavingFreesItsPlace) {
    const MobSpawn& rule = critters(5, 3, 3);
    EXPECT_EQ(spawned(rule), 3);
    // Somebody else's creature is neither counted nor capped.
    auto* stranger = world.addCreature(std::make_unique<test::Critter>());
    // The removal must leave the count at 3: a creature the spawner did not make may not lower it
    // either.
    world.removeCreature(stranger);
    EXPECT_EQ(spawner.count(CRITTER), 3);
    // Killed, carried beyond the update band, or taken away: each lowers the count.
    CreatureEntity* killed = world.creatures[0].get();
    CreatureEntity* strayed = world.creatures[1].get();
    killed->health = 0;
    killed->alive = false;
    // The grid ends at 50 * 32 = 1600, and this puts the creature at 2568, far below it.
    strayed->setPosition(50 * 32, 49 * 32 + 1000);
    // One update takes out both the dead and the strayed creature, so the count falls from 3 to 1.
    world.update(16);
    EXPECT_EQ(spawner.count(CRITTER), 1);
    world.removeCreature(world.creatures.back().get());
    EXPECT_EQ(spawner.count(CRITTER), 0);
}

TEST_F(MobsSpawnerTest, APassPlacesCreaturesOnTheGroundOutOfSight) {
    critters(5);
    // Far more passes than the cap of 5, so the count also shows that the cap holds once it is
    // reached.
    passes(40);
    EXPECT_EQ(spawner.count(CRITTER), 5);
    ASSERT_EQ(world.creatures.size(), 5u);
    for (const auto& c : world.creatures) {
        EXPECT_DOUBLE_EQ(c->position.y + c->height, 30 * 32.0);
        // Both axes count together: a creature left of column 25 is still out of sight if it
        // stands below row 19.
        const bool inView = c->position.x < 25 * 32 && c->position.y < 20 * 32;
        EXPECT_FALSE(inView);
    }
}

TEST_F(MobsSpawnerTest, ARuleRollsItsChanceOnlyInsideTheSearchedRowsAndItsTimeWindow) {
    // The pass searches rows 0 to 35; a draw of 0.99 fails every chance of 0.5.
    struct Case {
        int firstRow, lastRow;
        int gameTime;
        bool rolls;
    };
    const int hour = MobSpawnBase::HOURS_TO_GAME_TIME;
    // Touching the searched rows at an end is not enough: a rule must start above row 35 and end
    // below row 0. The time window, by contrast, includes both its ends, 22:00 and 6:00, and wraps
    // over midnight, so 23:00 lies inside and 12:00 outside.
    const Case cases[] = {
        {35, 40, 23 * hour, false},  // starts at the last searched row
        {34, 40, 23 * hour, true},
        {-5, 0, 23 * hour, false},  // ends at the first searched row
        {-5, 1, 23 * hour, true},
        {20, 30, 12 * hour, false},
        {20, 30, 22 * hour, true},
        {20, 30, 6 * hour, true},
        {20, 30, 6 * hour + 16, false},
        {20, 30, 22 * hour - 16, false},
        {20, 30, 5 * hour + 59000, true},
    };
    for (const Case& c : cases) {
        MobsSpawner one(world);
        one.add(0.5, c.firstRow, c.lastRow).setMob(CRITTER, 5).setGameTime(22, 6);
        world.gameTime = c.gameTime;
        // The single draw tells the cases apart: a rule that rolls uses it up and fails, so it
        // needs no further draws, while a rule that is passed over leaves it.
        test::ScriptedRandom drawn{0.99};
        one.update(500);
        EXPECT_EQ(drawn.remaining() == 0, c.rolls) << c.firstRow << "-" << c.lastRow << " at " << c.gameTime;
    }
}

TEST_F(MobsSpawnerTest, TimeWindowsTakeFractionalHoursAndMayWrapOverMidnight) {
    MobSpawn& day = critters(1);
    day.setGameTime(7.5, 8.25);
    // An hour is 60000 units of game time, so 7.5 gives 450000 and 8.25 gives 495000.
    EXPECT_EQ(day.minGameTime, 450000);
    EXPECT_EQ(day.maxGameTime, 495000);
    EXPECT_TRUE(day.allowsTime(450000));
    EXPECT_FALSE(day.allowsTime(495001));
    EXPECT_TRUE(critters(1).allowsTime(0));  // no window
}

TEST_F(MobsSpawnerTest, KindsNotBuiltYetAreSkipped) {
    spawner.add(1, 0, 49).setMob(PENDING, 5).setSize(2, 2);
    // The unbuilt class comes first in the list, so this shows that skipping it does not end the
    // rule's turn for the class after it.
    spawner.addMultiple(1, 0, 49).addMob(PENDING, 5, 2, 2).addMob(CRITTER, 2, 2, 2).setSize(2, 2);
    spawner.initSpawnList();
    passes(20);
    EXPECT_EQ(spawner.count(PENDING), 0);
    EXPECT_EQ(spawner.count(CRITTER), 2);
    EXPECT_EQ(world.creatures.size(), 2u);
    test::ScriptedRandom drawn{2};
    EXPECT_EQ(spawner.spawnGroup({&PENDING, 5, 2, 2}, 40, 27, 2, 2), 0);
    EXPECT_EQ(drawn.remaining(), 1u);  // no group size drawn for it
}

TEST_F(MobsSpawnerTest, RulesOfAnImpossibleShapeAreRefused) {
    MobSpawn& rule = critters(1);
    // Each side must lie between 1 and 5; the pairs break the upper and the lower limit, once in
    // the width and once in the height.
    for (auto [w, h] : {std::pair{6, 1}, {1, 6}, {0, 2}, {2, -1}})
        EXPECT_THROW(rule.setSize(w, h), std::invalid_argument) << w << " x " << h;
    // A refused size leaves the earlier one, 2 by 2 from critters, in place.
    EXPECT_EQ(rule.requiredWidth, 2);
    EXPECT_NO_THROW(rule.setSize(5, 5));
    // The smallest group, 4, exceeds the largest, 2.
    EXPECT_THROW(rule.setMob(CRITTER, 3, 4, 2), std::invalid_argument);
    EXPECT_THROW(spawner.addMultiple(1, 0, 49).addMob(CRITTER, 3, 2, 1), std::invalid_argument);
}

TEST_F(MobsSpawnerTest, AViewThatLeavesNoSideSpawnsNothing) {
    // Resizing clears all tiles, the floor from SetUp included, so a new floor has to follow it.
    grid(25, 20);  // the default view covers it all
    floor(15, *Block::GRASS);
    critters(5);
    passes(20);
    EXPECT_TRUE(world.creatures.empty());
}

// The search scripted to the right window, column 36, rows searched from 29: the 2 by 2
// rectangle at (36, 28), whose top row lies above the searched ones.
TEST_F(MobsSpawnerTest, TheSpotMustHoldNoHardBlockNorHouseWallAndPassEveryChecker) {
    struct Case {
        std::string what;
        std::function<void(World&)> change;
        // Null adds no checker to the rule.
        const ISpawnChecker* checker;
        bool placed;
    };
    const Case cases[] = {
        {"open ground", [](World&) {}, nullptr, true},
        {"a stone in the top row", [](World& w) { w.setBlock(37, 28, *Block::STONE); }, nullptr, false},
        {"a house wall", [](World& w) { w.setWall(36, 29, *Wall::STONE_BRICK); }, nullptr, false},
        {"a cave wall", [](World& w) { w.setWall(36, 29, *Wall::DIRT); }, nullptr, true},
        {"a cave wall, walls refused", [](World& w) { w.setWall(36, 29, *Wall::DIRT); }, &SpawnChecker::WITHOUT_WALLS, false},
        {"on grass", [](World&) {}, &SpawnChecker::ON_EARTH, true},
        {"a checker refusing", [](World&) {}, &SpawnChecker::ON_VILLAGE, false},
    };
    for (const Case& c : cases) {
        // A fresh grid wipes the block or wall that the previous case placed.
        grid(60, 50);
        floor(30, *Block::GRASS);
        c.change(world);
        MobsSpawner one(world);
        MobSpawn& rule = one.add(1, 0, 49).setMob(CRITTER, 5);
        rule.setSize(2, 2);
        if (c.checker) rule.addChecker(*c.checker);
        {
            // The script is not passed to the spawner but works while it is in scope, so the
            // braces limit it to this one pass.
            test::ScriptedRandom drawn{0, 0, 36, 29, 0};
            one.update(500);
        }
        EXPECT_EQ(one.count(CRITTER), c.placed ? 1 : 0) << c.what;
        // Resetting the grid replaces tiles and leaves creatures alone, so they are removed here,
        // while the spawner that made them still exists.
        world.removeAllCreatures(true);
    }
}

}  // namespace
}  // namespace tessaly
