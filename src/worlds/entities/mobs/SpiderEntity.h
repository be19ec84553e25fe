#pragma once
#include "worlds/entities/mobs/base/BaseSpiderEntity.h"

namespace tessaly {

class SpiderEntity : public BaseSpiderEntity {
public:
    SpiderEntity();
    void dropLoot() override;
};

class BigSpiderEntity : public BaseSpiderEntity {
public:
    BigSpiderEntity();
    void dropLoot() override;

protected:
    explicit BigSpiderEntity(const FighterStats& row);
};

// The big spider grown stronger.
class EvilBigSpiderEntity : public BigSpiderEntity {
public:
    EvilBigSpiderEntity();
};

// The fed twins hunt nothing and fight only what attacks them.
class FedSpiderEntity : public SpiderEntity {
public:
    FedSpiderEntity();
};

class FedBigSpiderEntity : public BigSpiderEntity {
public:
    FedBigSpiderEntity();
};

}  // namespace tessaly
