#pragma once
#include "worlds/Item.h"

namespace tessaly {

class ProjectileItem : public Item {
public:
    using Item::Item;
};

// Ammunition; `type` is what a ranged weapon asks for.
class ArrowItem : public ProjectileItem {
public:
    static constexpr int ARROW_TYPE = 0;
    static constexpr int BOLT_TYPE = 1;
    static constexpr int BLASTERENERGY_TYPE = 2;
    static constexpr int BLASTERPOWEREDENERGY_TYPE = 3;
    static constexpr int BULLET_TYPE = 4;
    static constexpr int FUEL_TYPE = 5;

    explicit ArrowItem(int itemId, int ammunitionType = ARROW_TYPE) : ProjectileItem(itemId), type(ammunitionType) {}

    int type;
};

class BoltItem : public ArrowItem {
public:
    explicit BoltItem(int itemId) : ArrowItem(itemId, BOLT_TYPE) {}
};

class BlasterenergyItem : public ArrowItem {
public:
    explicit BlasterenergyItem(int itemId) : ArrowItem(itemId, BLASTERENERGY_TYPE) {}
};

class BlasterpoweredenergyItem : public ArrowItem {
public:
    explicit BlasterpoweredenergyItem(int itemId) : ArrowItem(itemId, BLASTERPOWEREDENERGY_TYPE) {}
};

class BulletItem : public ArrowItem {
public:
    explicit BulletItem(int itemId) : ArrowItem(itemId, BULLET_TYPE) {}
};

class FuelItem : public ArrowItem {
public:
    explicit FuelItem(int itemId) : ArrowItem(itemId, FUEL_TYPE) {}
};

}  // namespace tessaly
