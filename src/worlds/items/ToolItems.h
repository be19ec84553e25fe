#pragma once
#include "worlds/Item.h"
#include "worlds/Knockback.h"

namespace tessaly {

class ToolItem : public Item {
public:
    explicit ToolItem(int itemId) : Item(itemId) {
        maxStackSize = 1;
        useAnimType = STRIKE_ANIM_TYPE;
    }
};

// Mines blocks: `destroy` is its power against them, `destroySpeed` the length of one stroke in
// fixed steps (0: the item's speed).
class MiningItem : public ToolItem {
public:
    using ToolItem::ToolItem;
    // The strike of a tool family.
    MiningItem(int itemId, double toolCrit, int toolKnockback, double toolRadius) : ToolItem(itemId) {
        crit = toolCrit;
        knockback = toolKnockback;
        damageRadius = toolRadius;
    }
    MiningItem& setDestroy(double value) {
        destroy = value;
        return *this;
    }
    MiningItem& setDestroySpeed(int value) {
        destroySpeed = value;
        return *this;
    }

    int destroySpeed = 0;
    double destroy = 0;
};

class ShovelItem : public MiningItem {
public:
    explicit ShovelItem(int itemId) : MiningItem(itemId, 0.02, Knockback::WEAK, 0.9) {}
};

class AxeItem : public MiningItem {
public:
    explicit AxeItem(int itemId) : MiningItem(itemId, 0.04, Knockback::WEAK, 0.8) {}
};

class SawItem : public AxeItem {
public:
    explicit SawItem(int itemId) : AxeItem(itemId) { activeItem = ActiveItemKind::SAW; }
};

// Mines walls with `destroyWall`.
class HammerItem : public MiningItem {
public:
    explicit HammerItem(int itemId) : MiningItem(itemId, 0.02, Knockback::AVERAGE, 0.8) {}
    HammerItem& setDestroyWall(int value) {
        destroyWall = value;
        return *this;
    }

    int destroyWall = 1;
};

class PickaxeItem : public MiningItem {
public:
    explicit PickaxeItem(int itemId) : MiningItem(itemId, 0.03, Knockback::WEAK, 0.8) {}
};

class DrillItem : public PickaxeItem {
public:
    explicit DrillItem(int itemId) : PickaxeItem(itemId) { activeItem = ActiveItemKind::DRILL; }
};

}  // namespace tessaly
