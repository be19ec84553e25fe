#pragma once
// STAND-IN: replaced by the mob families (worlds/entities/mobs/). The creature classes the
// planet's spawn table names, each the least kind the spawner can make: a box, a family, a
// health and the portrait the creature panel shows, on the real mob base, so that they stand,
// fall and swim but neither wander nor fight. worlds/mobs_spawn/MobClasses.cpp registers each
// as its kind's factory until the kind's family lands.

#include <memory>
#include <string_view>

#include "assets/Images.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

class SpawnedMob : public MobEntity {  // STAND-IN
public:
    SpawnedMob(int boxWidth, int boxHeight, int family, int health, std::string_view iconKey)
        : MobEntity(0, 0, boxWidth, boxHeight), _iconKey(iconKey) {
        type = family;
        setMaxHealth(health);
        setHealth(health);
    }
    const platform::Image* getIcon() override { return &Images::get(Images::MOBS_ICONS, _iconKey).image(); }

private:
    std::string_view _iconKey;
};

//   class, box width, box height (pixels), family bits, health, portrait key
#define TESSALY_EARTH_MOBS(MOB)                                                            \
    MOB(FishEntity, 20, 12, ANIMAL_TYPE, 20, "fish")                                        \
    MOB(MeduseEntity, 20, 22, ANIMAL_TYPE | EVIL_TYPE, 30, "meduse")                        \
    MOB(SheepEntity, 40, 34, ANIMAL_TYPE, 50, "sheep")                                      \
    MOB(ChickenEntity, 22, 24, ANIMAL_TYPE, 20, "chicken_1")                                \
    MOB(FenicEntity, 30, 24, ANIMAL_TYPE, 30, "fenic")                                      \
    MOB(ZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 80, "zombie")                        \
    MOB(SpitZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 90, "spit_zombie")               \
    MOB(ArmoredZombieEntity, 26, 58, UNDEAD_TYPE | EVIL_TYPE, 140, "armored_zombie")        \
    MOB(FireZombieEntity, 24, 58, UNDEAD_TYPE | EVIL_TYPE, 160, "zombie_fire")

#define TESSALY_EARTH_MOB_CLASS(NAME_, W, H, FAMILY, HEALTH, ICON)           \
    class NAME_ : public SpawnedMob { /* STAND-IN */                        \
    public:                                                                 \
        NAME_() : SpawnedMob(W, H, FAMILY, HEALTH, ICON) {}                 \
    };
TESSALY_EARTH_MOBS(TESSALY_EARTH_MOB_CLASS)
#undef TESSALY_EARTH_MOB_CLASS

}  // namespace tessaly
