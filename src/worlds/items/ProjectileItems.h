/*
 * Defines ammunition items and the numbers that tell their types apart: a plain ArrowItem takes
 * its type as an argument, with arrows as the default, while the aliases at the end fix it at
 * compile time.
 */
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

// Ammunition of one fixed type, as the catalogue makes it.
template <int Type>
class AmmunitionItem : public ArrowItem {
public:
    // Takes the item id alone, as the other catalogue items do; a BoltItem, for instance, starts
    // with type 1.
    explicit AmmunitionItem(int itemId) : ArrowItem(itemId, Type) {}
};

using BoltItem = AmmunitionItem<ArrowItem::BOLT_TYPE>;
using BlasterenergyItem = AmmunitionItem<ArrowItem::BLASTERENERGY_TYPE>;
using BlasterpoweredenergyItem = AmmunitionItem<ArrowItem::BLASTERPOWEREDENERGY_TYPE>;
using BulletItem = AmmunitionItem<ArrowItem::BULLET_TYPE>;
using FuelItem = AmmunitionItem<ArrowItem::FUEL_TYPE>;

}  // namespace tessaly
