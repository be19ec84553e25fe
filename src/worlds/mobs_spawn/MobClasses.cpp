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
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

namespace {

// STAND-IN: the kind's box from standin/EarthMobs.h, made until its family lands.
template <class T>
constexpr MobClass box(std::string_view name) {
    return {name, &MobClass::make<T>};
}

constexpr MobClass KINDS[] = {
    box<FishEntity>("FishEntity"),
    box<MeduseEntity>("MeduseEntity"),
    box<SheepEntity>("SheepEntity"),
    {"CoyoteGrayEntity", &MobClass::make<CoyoteGrayEntity>},
    {"CoyoteEntity", &MobClass::make<CoyoteEntity>},
    box<ChickenEntity>("ChickenEntity"),
    box<FenicEntity>("FenicEntity"),
    {"GnomeMinerEntity", &MobClass::make<GnomeMinerEntity>},
    {"GnomeWarriorEntity", &MobClass::make<GnomeWarriorEntity>},
    box<ZombieEntity>("ZombieEntity"),
    {"MadGnomeEntity", &MobClass::make<MadGnomeEntity>},
    {"TinySpiderEntity", &MobClass::make<TinySpiderEntity>},
    {"FedTinySpiderEntity", &MobClass::make<FedTinySpiderEntity>},
    {"SpiderEntity", &MobClass::make<SpiderEntity>},
    {"FedSpiderEntity", &MobClass::make<FedSpiderEntity>},
    {"StoneGolemEntity", &MobClass::make<StoneGolemEntity>},
    box<SpitZombieEntity>("SpitZombieEntity"),
    {"BigSpiderEntity", &MobClass::make<BigSpiderEntity>},
    {"FedBigSpiderEntity", &MobClass::make<FedBigSpiderEntity>},
    box<ArmoredZombieEntity>("ArmoredZombieEntity"),
    {"EvilBigSpiderEntity", &MobClass::make<EvilBigSpiderEntity>},
    {"FireRobotEntity", &MobClass::make<FireRobotEntity>},
    {"FireBlobEntity", &MobClass::make<FireBlobEntity>},
    box<FireZombieEntity>("FireZombieEntity"),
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
