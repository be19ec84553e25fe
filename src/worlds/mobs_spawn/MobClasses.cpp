// Every creature kind the planet's spawn rules name, and what makes it: one row per kind. A
// family that lands puts its own factory in its kind's row in place of the stand-in box; a kind
// with nothing to make yet keeps a row with no factory, which the spawner skips.
#include <stdexcept>
#include <string>

#include "standin/EarthMobs.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/WaterCreatures.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

namespace {

// STAND-IN: the kind's box from standin/EarthMobs.h, made until its family lands.
template <class T>
constexpr MobClass box(std::string_view name) {
    return {name, &MobClass::make<T>};
}

constexpr MobClass KINDS[] = {
    {"FishEntity", &MobClass::make<FishEntity>},
    {"MeduseEntity", &MobClass::make<MeduseEntity>},
    {"SheepEntity", &MobClass::make<SheepEntity>},
    box<CoyoteGrayEntity>("CoyoteGrayEntity"),
    box<CoyoteEntity>("CoyoteEntity"),
    {"ChickenEntity", &MobClass::make<ChickenEntity>},
    {"FenicEntity", &MobClass::make<FenicEntity>},
    box<GnomeMinerEntity>("GnomeMinerEntity"),
    box<GnomeWarriorEntity>("GnomeWarriorEntity"),
    {"ZombieEntity", &MobClass::make<ZombieEntity>},
    box<MadGnomeEntity>("MadGnomeEntity"),
    box<TinySpiderEntity>("TinySpiderEntity"),
    box<FedTinySpiderEntity>("FedTinySpiderEntity"),
    box<SpiderEntity>("SpiderEntity"),
    box<FedSpiderEntity>("FedSpiderEntity"),
    box<StoneGolemEntity>("StoneGolemEntity"),
    {"SpitZombieEntity", &MobClass::make<SpitZombieEntity>},
    box<BigSpiderEntity>("BigSpiderEntity"),
    box<FedBigSpiderEntity>("FedBigSpiderEntity"),
    {"ArmoredZombieEntity", &MobClass::make<ArmoredZombieEntity>},
    box<EvilBigSpiderEntity>("EvilBigSpiderEntity"),
    box<FireRobotEntity>("FireRobotEntity"),
    box<FireBlobEntity>("FireBlobEntity"),
    {"FireZombieEntity", &MobClass::make<FireZombieEntity>},
    box<DemonEntity>("DemonEntity"),
    box<StoneGolemEvilEntity>("StoneGolemEvilEntity"),
};

}  // namespace

const MobClass& MobClass::named(std::string_view className) {
    for (const MobClass& kind : KINDS)
        if (kind.name == className) return kind;
    throw std::out_of_range("no creature class is registered as " + std::string(className));
}

}  // namespace tessaly
