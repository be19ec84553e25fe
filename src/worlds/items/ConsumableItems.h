#pragma once
#include "worlds/Item.h"

namespace tessaly {

class Buff;

class ConsumableItem : public Item {
public:
    explicit ConsumableItem(int itemId) : Item(itemId) {
        speed = 20;
        useAnimType = CONSUME_ANIM_TYPE;
    }
};

// Drinking gives `buff` for `buffTime` seconds.
class PotionItem : public ConsumableItem {
public:
    explicit PotionItem(int itemId) : ConsumableItem(itemId) {
        maxStackSize = 10;
        rotationOffset = -20;
    }
    PotionItem& setBuff(Buff* value, int seconds) {
        buff = value;
        buffTime = seconds;
        return *this;
    }

    Buff* buff = nullptr;
    int buffTime = 0;
};

// Restores `health`, then no healing item can be taken for `healingTime` seconds.
class HealingPotionItem : public PotionItem {
public:
    static constexpr int DEFAULT_HEALING_TIME = 60;
    using PotionItem::PotionItem;
    HealingPotionItem& setHealth(int value) {
        health = value;
        return *this;
    }
    HealingPotionItem& setHealingTime(int value) {
        healingTime = value;
        return *this;
    }

    int health = 0;
    int healingTime = DEFAULT_HEALING_TIME;
};

class AntidotePotionItem : public PotionItem {
public:
    using PotionItem::PotionItem;
};

class ChangeGenderPotionItem : public PotionItem {
public:
    using PotionItem::PotionItem;
};

class ChangePositionPotionItem : public PotionItem {
public:
    using PotionItem::PotionItem;
};

class BottleWithWaterItem : public ConsumableItem {
public:
    explicit BottleWithWaterItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
};

// Food that restores `health`.
class FoodItem : public ConsumableItem {
public:
    explicit FoodItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
    FoodItem& setHealth(int value) {
        health = value;
        return *this;
    }

    int health = 0;
};

class MeatItem : public FoodItem {
public:
    using FoodItem::FoodItem;
};

class AppleItem : public FoodItem {
public:
    using FoodItem::FoodItem;
};

class EggItem : public FoodItem {
public:
    using FoodItem::FoodItem;
};

}  // namespace tessaly
