#pragma once
#include "worlds/Item.h"

namespace tessaly {

class Buff;
class CreatureEntity;

// Eaten or drunk from the hand. A healing item is refused at full health and while the healing
// cool-down runs, and starts that cool-down.
class ConsumableItem : public Item {
public:
    explicit ConsumableItem(int itemId) : Item(itemId) {
        speed = 20;
        useAnimType = CONSUME_ANIM_TYPE;
    }
    // The item's effect on whoever consumed it; the controller always passes the player.
    virtual void consumable(CreatureEntity& /*creature*/) const {}

    bool healing = false;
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
    void consumable(CreatureEntity& creature) const override;

    Buff* buff = nullptr;
    int buffTime = 0;
};

// Restores `health`, then no healing item can be taken for `healingTime` seconds.
class HealingPotionItem : public PotionItem {
public:
    static constexpr int DEFAULT_HEALING_TIME = 60;
    explicit HealingPotionItem(int itemId) : PotionItem(itemId) { healing = true; }
    HealingPotionItem& setHealth(int value) {
        health = value;
        return *this;
    }
    HealingPotionItem& setHealingTime(int value) {
        healingTime = value;
        return *this;
    }
    void consumable(CreatureEntity& creature) const override;

    int health = 0;
    int healingTime = DEFAULT_HEALING_TIME;
};

// Cures poison.
class AntidotePotionItem : public PotionItem {
public:
    using PotionItem::PotionItem;
    void consumable(CreatureEntity& creature) const override;
};

// Turns the world's player into the other gender.
class ChangeGenderPotionItem : public ConsumableItem {
public:
    explicit ChangeGenderPotionItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
    void consumable(CreatureEntity& creature) const override;
};

// Moves the world's player to a random free place.
class ChangePositionPotionItem : public ConsumableItem {
public:
    // Candidates drawn after the first before the search gives up.
    static constexpr int MAX_RETRIES = 10000;

    explicit ChangePositionPotionItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
    void consumable(CreatureEntity& creature) const override;
    // Two tiles of room over a hard, solid floor.
    static bool isFreePlace(int x, int y);
};

// Puts out a fire.
class BottleWithWaterItem : public ConsumableItem {
public:
    explicit BottleWithWaterItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
    void consumable(CreatureEntity& creature) const override;
};

// Food that restores `health`.
class FoodItem : public ConsumableItem {
public:
    explicit FoodItem(int itemId) : ConsumableItem(itemId) { maxStackSize = 10; }
    FoodItem& setHealth(int value) {
        health = value;
        return *this;
    }
    void consumable(CreatureEntity& creature) const override;

    int health = 0;
};

// Meat and fish dishes: they heal, with the cool-down.
class MeatItem : public FoodItem {
public:
    explicit MeatItem(int itemId) : FoodItem(itemId) { healing = true; }
};

// A snack: eaten at any time, with no cool-down.
class AppleItem : public FoodItem {
public:
    using FoodItem::FoodItem;
};

class EggItem : public FoodItem {
public:
    using FoodItem::FoodItem;
};

}  // namespace tessaly
