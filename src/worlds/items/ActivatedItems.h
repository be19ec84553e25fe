#pragma once
#include "worlds/Item.h"

namespace tessaly {

class ItemStack;
class PlayerEntity;

// Used from the hand without a target.
class ActivatedItem : public Item {
public:
    using Item::Item;
    // Uses the item held in the stack, taking what it uses from it; true when it was used.
    virtual bool activate(ItemStack& /*stack*/) const { return false; }
};

// Takes the player back to the spawn point.
class ScrollTeleportItem : public ActivatedItem {
public:
    explicit ScrollTeleportItem(int itemId) : ActivatedItem(itemId) {
        maxStackSize = 10;
        useAnimType = SCROLL_ANIM_TYPE;
    }
    bool activate(ItemStack& stack) const override;
};

// The flash, sparkle and sound of the world's player arriving by magic where it now stands.
void showTeleportArrival(PlayerEntity& player);

// The legendary items that act while held, through their held behaviour. They have no use of
// their own: the left button strikes and mines with them as with anything else in the hand.
// Each glows in hand with `lightingTexture`.
class HeldPowerItem : public Item {
public:
    HeldPowerItem(int itemId, ActiveItemKind kind, const char* lighting) : Item(itemId) {
        maxStackSize = 1;
        speed = 15;
        rotationOffset = 30;
        activeItem = kind;
        ownPicture(lightingTexture, lighting);
    }

    std::shared_ptr<Texture2D> lightingTexture;
};

class HornItem : public HeldPowerItem {
public:
    explicit HornItem(int itemId) : HeldPowerItem(itemId, ActiveItemKind::HORN, "horn_light") {}
};

class StickItem : public HeldPowerItem {
public:
    explicit StickItem(int itemId) : HeldPowerItem(itemId, ActiveItemKind::STICK, "candle_fire") {}
};

// The bag is drawn on its own at the hand, tilted with the head: `bagTexture`.
class BagpipesItem : public ActivatedItem {
public:
    explicit BagpipesItem(int itemId) : ActivatedItem(itemId) {
        maxStackSize = 1;
        setPositionInHand(4, 8);
        useAnimType = NONE_USE_ANIM_TYPE;
        activeItem = ActiveItemKind::BAGPIPES;
        ownPicture(bagTexture, "item_1116");
    }

    std::shared_ptr<Texture2D> bagTexture;
};

// Kind 0 a firework, 1 a sticky dynamite.
class FireworkItem : public ActivatedItem {
public:
    static constexpr int FIREWORK = 0;
    static constexpr int STICKY_DYNAMITE = 1;
    FireworkItem(int itemId, int fireworkKind) : ActivatedItem(itemId), kind(fireworkKind) {
        rotationOffset = -30;
        useAnimType = STRIKE_ANIM_TYPE;
    }
    // Throws the kind's bomb from the player's centre toward the world point.
    void fire(PlayerEntity& player, double x, double y) const;

    const int kind;
};

}  // namespace tessaly
