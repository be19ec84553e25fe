#pragma once
// STAND-IN: replaced by mobs and spawning (worlds/mobs/). The creature classes the planet's spawn
// table names, each the least class the spawner can make: a name, a box, a family, a health.

#include <string_view>

#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

// What the spawner reads of a class it makes.
class SpawnedMob : public MobEntity {  // STAND-IN
public:
    static constexpr bool IN_WATER = false;
    SpawnedMob(int boxWidth, int boxHeight, int family, int health) : MobEntity(0, 0, boxWidth, boxHeight) {
        type = family;
        setMaxHealth(health);
        setHealth(health);
    }
};

//   NAME, box width, box height (pixels), family bits, health
#define TESSALY_EARTH_MOBS(MOB)                                                            \
    MOB(MeduseEntity, 20, 22, ANIMAL_TYPE | EVIL_TYPE, 30)                                 \
    MOB(SheepEntity, 40, 34, ANIMAL_TYPE, 50)                                              \
    MOB(CoyoteGrayEntity, 44, 30, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 70)             \
    MOB(CoyoteEntity, 44, 30, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 60)                 \
    MOB(ChickenEntity, 22, 24, ANIMAL_TYPE, 20)                                            \
    MOB(FenicEntity, 30, 24, ANIMAL_TYPE, 30)                                              \
    MOB(GnomeMinerEntity, 24, 40, GNOME_TYPE, 60)                                          \
    MOB(GnomeWarriorEntity, 24, 40, GNOME_TYPE | EVIL_TYPE, 90)                            \
    MOB(ZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 80)                                 \
    MOB(MadGnomeEntity, 24, 40, GNOME_TYPE | EVIL_TYPE, 70)                                \
    MOB(TinySpiderEntity, 16, 10, ANIMAL_TYPE | EVIL_TYPE, 10)                             \
    MOB(FedTinySpiderEntity, 18, 12, ANIMAL_TYPE | EVIL_TYPE, 14)                          \
    MOB(SpiderEntity, 40, 22, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 60)                 \
    MOB(FedSpiderEntity, 44, 24, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 80)              \
    MOB(StoneGolemEntity, 100, 110, ELEMENTAL_TYPE | EVIL_TYPE, 400)                       \
    MOB(SpitZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 90)                             \
    MOB(BigSpiderEntity, 80, 50, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 160)             \
    MOB(FedBigSpiderEntity, 86, 54, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 200)          \
    MOB(ArmoredZombieEntity, 26, 58, UNDEAD_TYPE | EVIL_TYPE, 140)                         \
    MOB(EvilBigSpiderEntity, 86, 54, ANIMAL_TYPE | PREDATOR_TYPE | EVIL_TYPE, 260)         \
    MOB(FireRobotEntity, 100, 110, ELEMENTAL_TYPE | EVIL_TYPE, 500)                        \
    MOB(FireBlobEntity, 40, 26, ELEMENTAL_TYPE | EVIL_TYPE, 60)                            \
    MOB(FireZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 160)                            \
    MOB(DemonEntity, 90, 110, DEMON_TYPE | EVIL_TYPE, 450)                                 \
    MOB(StoneGolemEvilEntity, 100, 110, ELEMENTAL_TYPE | EVIL_TYPE, 600)

#define TESSALY_EARTH_MOB_CLASS(NAME_, W, H, FAMILY, HEALTH)                 \
    class NAME_ : public SpawnedMob { /* STAND-IN */                        \
    public:                                                                 \
        static constexpr std::string_view NAME = #NAME_;                    \
        NAME_() : SpawnedMob(W, H, FAMILY, HEALTH) {}                       \
    };
TESSALY_EARTH_MOBS(TESSALY_EARTH_MOB_CLASS)
#undef TESSALY_EARTH_MOB_CLASS

// The one class the spawner looks for in water.
class FishEntity : public SpawnedMob {  // STAND-IN
public:
    static constexpr std::string_view NAME = "FishEntity";
    static constexpr bool IN_WATER = true;
    FishEntity() : SpawnedMob(20, 12, ANIMAL_TYPE, 20) {}
};

}  // namespace tessaly
