// Every creature kind the planet's spawn rules and the gnome settlements' spawners name, and what
// makes it: one row per kind. A kind with nothing to make keeps a row with no factory, which the
// spawner skips.
#include <stdexcept>
#include <string>

#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/GnomeAlchemistEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"
#include "worlds/entities/mobs/WaterCreatures.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/mobs/unique/UGnomeEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

namespace {

// Each row's address serves as the kind's identity: rules keep pointers to these rows and the
// spawner counts by those pointers, so the table must have static storage and its rows must not be
// copied to make a kind. A name belongs in one row only, since the lookup stops at the first
// match. The fish row must spell its name exactly as MobClass::FISH does, or its rules would be
// searched for on the ground.
constexpr MobClass KINDS[] = {
    {"FishEntity", &MobClass::make<FishEntity>},
    {"MeduseEntity", &MobClass::make<MeduseEntity>},
    {"SheepEntity", &MobClass::make<SheepEntity>},
    {"CoyoteGrayEntity", &MobClass::make<CoyoteGrayEntity>},
    {"CoyoteEntity", &MobClass::make<CoyoteEntity>},
    {"ChickenEntity", &MobClass::make<ChickenEntity>},
    {"FenicEntity", &MobClass::make<FenicEntity>},
    {"GnomeMinerEntity", &MobClass::make<GnomeMinerEntity>},
    {"GnomeWarriorEntity", &MobClass::make<GnomeWarriorEntity>},
    {"ZombieEntity", &MobClass::make<ZombieEntity>},
    {"MadGnomeEntity", &MobClass::make<MadGnomeEntity>},
    {"TinySpiderEntity", &MobClass::make<TinySpiderEntity>},
    {"FedTinySpiderEntity", &MobClass::make<FedTinySpiderEntity>},
    {"SpiderEntity", &MobClass::make<SpiderEntity>},
    {"FedSpiderEntity", &MobClass::make<FedSpiderEntity>},
    {"StoneGolemEntity", &MobClass::make<StoneGolemEntity>},
    {"SpitZombieEntity", &MobClass::make<SpitZombieEntity>},
    {"BigSpiderEntity", &MobClass::make<BigSpiderEntity>},
    {"FedBigSpiderEntity", &MobClass::make<FedBigSpiderEntity>},
    {"ArmoredZombieEntity", &MobClass::make<ArmoredZombieEntity>},
    {"EvilBigSpiderEntity", &MobClass::make<EvilBigSpiderEntity>},
    {"FireRobotEntity", &MobClass::make<FireRobotEntity>},
    {"FireBlobEntity", &MobClass::make<FireBlobEntity>},
    {"FireZombieEntity", &MobClass::make<FireZombieEntity>},
    {"DemonEntity", &MobClass::make<DemonEntity>},
    {"StoneGolemEvilEntity", &MobClass::make<StoneGolemEvilEntity>},
    // made only by the gnome settlements' spawners
    {"UGnomeEntity", &MobClass::make<UGnomeEntity>},
    {"GnomeAlchemistEntity", &MobClass::make<GnomeAlchemistEntity>},
};

}  // namespace

// The reference stays valid for the whole run, so callers may keep its address.
const MobClass& MobClass::named(std::string_view className) {
    // A plain scan with an exact, case-sensitive comparison: "FishEntity" matches the first row,
    // while "fishEntity" passes all the rows and reaches the throw.
    for (const MobClass& kind : KINDS)
        if (kind.name == className) return kind;
    // The view is copied into a string because it need not end in a zero byte and must be joined
    // to the message.
    throw std::out_of_range("no creature class is registered as " + std::string(className));
}

}  // namespace tessaly
