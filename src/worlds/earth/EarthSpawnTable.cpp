// The creatures the planet's spawner may bring, where, when and how many: one row per rule, in
// the order the spawner tries them.
#include <string_view>

#include "worlds/earth/EarthWorld.h"
#include "worlds/mobs_spawn/MobClass.h"
#include "worlds/mobs_spawn/MobsSpawner.h"
#include "worlds/mobs_spawn/checkers/SpawnChecker.h"

namespace tessaly {

namespace {

// One class with its cap and group size. A null class marks the second place of a row as unused,
// which createSpawnList tests.
struct Mob {
    const MobClass* mobClass = nullptr;
    int cap = 0;
    int smallest = 1;
    int largest = 1;
};

// A row has one window, while the checks are bits and can be combined: EARTH | NO_WALLS is 6.
enum Window { ANY, DAY, NIGHT };
enum Checks { NONE = 0, WATER = 1, EARTH = 2, NO_WALLS = 4 };

// The fields are filled by position in the table below, so a new field or another order has to be
// carried through all the rows.
struct SpawnRow {
    double chance;
    int firstRow, lastRow;
    Mob first;
    Mob second;  // for the rules that bring two classes together
    int width, height;
    Window window;
    // An int, because joining two of the enum's values with | gives an int.
    int checks;
};

// Stores the address of the named class, which therefore has to live as long as the table. Left
// out, the group sizes mean one creature at a time.
Mob mob(std::string_view name, int cap, int smallest = 1, int largest = 1) {
    return {&MobClass::named(name), cap, smallest, largest};
}

// Built on the first call instead of at program start, so the class names are looked up when a
// world first asks for its rules, and the table then serves later worlds unchanged.
const std::vector<SpawnRow>& spawnTable() {
    // The row with chance 0.1 for rows 200 to 300 reads: zombies in groups of 3 to 5 with a cap of
    // 12, together with armoured ones in groups of 1 to 3 with a cap of 3, in a space 4 wide and 3
    // high, at any time and without checks. A class may stand in several rows with other depths
    // and caps, as the zombie does, so a change to one row leaves its other rules alone.
    static const std::vector<SpawnRow> rows = {
        {1, 30, 400, mob("FishEntity", 5), {}, 1, 1, ANY, WATER},
        {1, 30, 400, mob("MeduseEntity", 5), {}, 1, 1, ANY, WATER},
        {0.2, 30, 50, mob("SheepEntity", 3), {}, 2, 2, DAY, EARTH | NO_WALLS},
        {0.05, 30, 50, mob("CoyoteGrayEntity", 1), {}, 2, 2, DAY, EARTH | NO_WALLS},
        {0.1, 30, 50, mob("CoyoteEntity", 2), {}, 2, 2, DAY, EARTH | NO_WALLS},
        {0.2, 30, 50, mob("ChickenEntity", 5), {}, 2, 2, DAY, EARTH | NO_WALLS},
        {0.2, 30, 50, mob("FenicEntity", 1), {}, 2, 2, DAY, EARTH | NO_WALLS},
        {0.05, 30, 50, mob("GnomeMinerEntity", 3), {}, 2, 2, DAY, EARTH},
        {0.05, 30, 50, mob("GnomeWarriorEntity", 3), {}, 2, 2, NIGHT, EARTH},
        {0.2, 30, 50, mob("ZombieEntity", 8, 1, 3), {}, 3, 3, NIGHT, EARTH | NO_WALLS},
        {0.05, 30, 50, mob("MadGnomeEntity", 8, 1, 3), {}, 3, 3, NIGHT, EARTH | NO_WALLS},
        {0.05, 100, 390, mob("GnomeWarriorEntity", 2), {}, 2, 2, ANY, NONE},
        {0.02, 100, 200, mob("TinySpiderEntity", 4, 4, 4), {}, 2, 1, ANY, NONE},
        {0.02, 100, 200, mob("FedTinySpiderEntity", 4, 4, 4), {}, 2, 1, ANY, NONE},
        {0.04, 100, 200, mob("SpiderEntity", 1), {}, 2, 1, ANY, NONE},
        {0.05, 100, 200, mob("FedSpiderEntity", 1), {}, 2, 1, ANY, NONE},
        {0.2, 100, 200, mob("StoneGolemEntity", 1), {}, 4, 4, ANY, NONE},
        {0.3, 90, 200, mob("ZombieEntity", 12, 2, 4), {}, 4, 3, ANY, NONE},
        {0.12, 100, 390, mob("SpitZombieEntity", 1), {}, 2, 2, ANY, NONE},
        {0.03, 200, 300, mob("TinySpiderEntity", 6, 6, 6), {}, 2, 1, ANY, NONE},
        {0.03, 200, 300, mob("FedTinySpiderEntity", 6, 6, 6), {}, 2, 1, ANY, NONE},
        {0.05, 200, 300, mob("SpiderEntity", 2), {}, 2, 1, ANY, NONE},
        {0.05, 200, 300, mob("FedSpiderEntity", 1), {}, 2, 1, ANY, NONE},
        {0.06, 200, 300, mob("BigSpiderEntity", 1), {}, 3, 3, ANY, NONE},
        {0.06, 200, 300, mob("FedBigSpiderEntity", 1), {}, 3, 3, ANY, NONE},
        {0.1, 200, 300, mob("ZombieEntity", 12, 3, 5), mob("ArmoredZombieEntity", 3, 1, 3), 4, 3, ANY, NONE},
        {0.26, 200, 390, mob("StoneGolemEntity", 1), {}, 4, 4, ANY, NONE},
        {0.05, 250, 390, mob("MadGnomeEntity", 1), {}, 2, 2, ANY, NONE},
        {0.03, 300, 390, mob("TinySpiderEntity", 8, 8, 8), {}, 3, 1, ANY, NONE},
        {0.03, 300, 390, mob("FedTinySpiderEntity", 8, 8, 8), {}, 3, 1, ANY, NONE},
        {0.05, 300, 390, mob("SpiderEntity", 2), {}, 2, 1, ANY, NONE},
        {0.05, 300, 390, mob("FedSpiderEntity", 2), {}, 2, 1, ANY, NONE},
        {0.06, 300, 390, mob("BigSpiderEntity", 2), {}, 3, 2, ANY, NONE},
        {0.07, 300, 390, mob("FedBigSpiderEntity", 2), {}, 3, 2, ANY, NONE},
        {0.06, 300, 390, mob("EvilBigSpiderEntity", 1), {}, 3, 2, ANY, NONE},
        {0.3, 300, 390, mob("ZombieEntity", 14, 4, 5), mob("ArmoredZombieEntity", 8, 3, 4), 4, 3, ANY, NONE},
        {0.3, 400, 490, mob("FireRobotEntity", 2), {}, 4, 4, ANY, NONE},
        {0.3, 400, 490, mob("FireBlobEntity", 8), {}, 2, 1, ANY, NONE},
        {0.3, 400, 490, mob("ArmoredZombieEntity", 12, 4, 5), mob("FireZombieEntity", 8, 3, 4), 4, 3, ANY, NONE},
        {0.2, 400, 490, mob("DemonEntity", 2), {}, 4, 4, ANY, NONE},
        {0.16, 400, 490, mob("StoneGolemEntity", 2), {}, 4, 4, ANY, NONE},
        {0.16, 400, 490, mob("StoneGolemEvilEntity", 2), {}, 4, 4, ANY, NONE},
    };
    return rows;
}

}  // namespace

// Turns the rows into rules of the world's spawner, in table order. The spawner has to exist by
// then, since it is used without a test.
void EarthWorld::createSpawnList() {
    for (const SpawnRow& row : spawnTable()) {
        // Both kinds of rule are reached through their common base, so size, hours and checkers
        // are set once below for either.
        MobSpawnBase* rule;
        if (row.second.mobClass) {
            MultipleMobSpawn& multiple = _mobsSpawner->addMultiple(row.chance, row.firstRow, row.lastRow);
            // The first class is added before the second, as the row lists them.
            for (const Mob& m : {row.first, row.second}) multiple.addMob(*m.mobClass, m.cap, m.smallest, m.largest);
            rule = &multiple;
        } else {
            MobSpawn& single = _mobsSpawner->add(row.chance, row.firstRow, row.lastRow);
            single.setMob(*row.first.mobClass, row.first.cap, row.first.smallest, row.first.largest);
            rule = &single;
        }
        rule->setSize(row.width, row.height);
        // A row with ANY gets no hours at all. These hours are separate from isDay and isNight, so
        // moving those limits does not move the spawning.
        if (row.window == DAY) rule->setGameTime(8, 20);
        // The night runs past midnight, so its start is the larger number.
        if (row.window == NIGHT) rule->setGameTime(22, 6);
        // The bits are tested one by one, so a row can get more than one checker: the sheep's gets
        // both ON_EARTH and WITHOUT_WALLS.
        if (row.checks & WATER) rule->addChecker(SpawnChecker::WITH_WATER);
        if (row.checks & EARTH) rule->addChecker(SpawnChecker::ON_EARTH);
        if (row.checks & NO_WALLS) rule->addChecker(SpawnChecker::WITHOUT_WALLS);
    }
    // The base class takes its turn once the planet's own rules are in the spawner.
    World::createSpawnList();
}

}  // namespace tessaly
