#pragma once
#include "worlds/entities/mobs/base/BaseMasquitoEntity.h"

namespace tessaly {

// The big spider boss, which ends in an explosion of gore.
class UBigSpiderEntity : public BaseMasquitoEntity {
public:
    explicit UBigSpiderEntity(double x = 0, double y = 0);
    void death() override;
    void dropLoot() override;

protected:
    UBigSpiderEntity(double x, double y, const BossRow& row, double poison);
};

// The shadow spider: stronger, sinking in water, untouched by arrows.
class UBigShadowSpiderEntity : public UBigSpiderEntity {
public:
    explicit UBigShadowSpiderEntity(double x = 0, double y = 0);
    void dropLoot() override;
};

}  // namespace tessaly
