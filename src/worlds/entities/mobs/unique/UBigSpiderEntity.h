#pragma once
#include "worlds/entities/mobs/base/BaseMasquitoEntity.h"

namespace tessaly {

// The big spider boss, which ends in an explosion of gore.
class UBigSpiderEntity : public BaseMasquitoEntity {
public:
    struct Stats {
        int level, health, damage, attackSpeed;
        double vision, reach, speed, poison;
        bool swims, immuneToArrows;
        const char* name;
        const char* portrait;
        const char* const body[3];
        const char* const glow[3];
        const char* parts;
    };
    explicit UBigSpiderEntity(double x = 0, double y = 0);
    void death() override;
    void dropLoot() override;

protected:
    UBigSpiderEntity(double x, double y, const Stats& stats);
};

// The shadow spider: stronger, sinking in water, untouched by arrows.
class UBigShadowSpiderEntity : public UBigSpiderEntity {
public:
    explicit UBigShadowSpiderEntity(double x = 0, double y = 0);
    void dropLoot() override;
};

}  // namespace tessaly
