// Every creature kind the planet's spawn rules name, and what makes it: one row per kind. A
// family that lands puts its own factory in its kind's row in place of the stand-in box; a kind
// with nothing to make yet keeps a row with no factory, which the spawner skips.
#include <stdexcept>
#include <string>

#include "standin/EarthMobs.h"
#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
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
    {"CoyoteGrayEntity", &MobClass::make<CoyoteGrayEntity>},
    {"CoyoteEntity", &MobClass::make<CoyoteEntity>},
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
    {"StoneGolemEntity", &MobClass::make<StoneGolemEntity>},
    {"SpitZombieEntity", &MobClass::make<SpitZombieEntity>},
    box<BigSpiderEntity>("BigSpiderEntity"),
    box<FedBigSpiderEntity>("FedBigSpiderEntity"),
    {"ArmoredZombieEntity", &MobClass::make<ArmoredZombieEntity>},
    box<EvilBigSpiderEntity>("EvilBigSpiderEntity"),
    {"FireRobotEntity", &MobClass::make<FireRobotEntity>},
    {"FireBlobEntity", &MobClass::make<FireBlobEntity>},
    {"FireZombieEntity", &MobClass::make<FireZombieEntity>},
    {"DemonEntity", &MobClass::make<DemonEntity>},
    {"StoneGolemEvilEntity", &MobClass::make<StoneGolemEvilEntity>},
};

}  // namespace

const MobClass& MobClass::named(std::string_view className) {
    for (const MobClass& kind : KINDS)
        if (kind.name == className) return kind;
    throw std::out_of_range("no creature class is registered as " + std::string(className));
}

}  // namespace tessaly
