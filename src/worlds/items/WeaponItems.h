/*
 * Describes weapons through values that their constructors set, with no fighting or shooting logic
 * here. Construction runs from the general class to the particular one: the melee or ranged base
 * sets a stack of one and the use animation, then a subclass adds its own traits. Ranged
 * subclasses differ in the ammunition type and rotation offset they pass up, while shot strength
 * is set separately after construction.
 */
#pragma once
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/items/ProjectileItems.h"

namespace tessaly {

class WeaponItem : public Item {
public:
    using Item::Item;
};

class MeleeWeaponItem : public WeaponItem {
public:
    // This body runs before those of the subclasses, so a subclass may still replace either value.
    explicit MeleeWeaponItem(int itemId) : WeaponItem(itemId) {
        maxStackSize = 1;
        useAnimType = STRIKE_ANIM_TYPE;
    }
};

class SwordItem : public MeleeWeaponItem {
public:
    explicit SwordItem(int itemId) : MeleeWeaponItem(itemId) {
        // Set for this class alone: the long sword, hammer and axe classes below inherit the base
        // constructor and leave both fields as Item has them.
        crit = 0.05;
        knockback = Knockback::WEAK;
    }
};

class LongSwordItem : public MeleeWeaponItem {
public:
    using MeleeWeaponItem::MeleeWeaponItem;
};

class BattleHammerItem : public MeleeWeaponItem {
public:
    using MeleeWeaponItem::MeleeWeaponItem;
};

class BattleAxeItem : public MeleeWeaponItem {
public:
    using MeleeWeaponItem::MeleeWeaponItem;
};

// Its blade's glow, drawn untinted over it in hand.
class SwordDepthsItem : public MeleeWeaponItem {
public:
    explicit SwordDepthsItem(int itemId) : MeleeWeaponItem(itemId) {
        activeItem = ActiveItemKind::SWORD_DEPTHS;
        // The field is already constructed when this body runs, so it can be handed over here
        // together with its picture name.
        ownPicture(lightingTexture, "item_light_1096");
    }

    std::shared_ptr<Texture2D> lightingTexture;
};

// The holy weapons glow in hand, brighter (`superLightingTexture`) while their special action
// runs.
class HolyWeaponItem : public MeleeWeaponItem {
public:
    // Subclasses supply the kind and both picture names; each name is paired with the field it
    // belongs to, so swapping the last two arguments would swap the normal and the brighter glow.
    HolyWeaponItem(int itemId, ActiveItemKind kind, const char* lighting, const char* superLighting)
        : MeleeWeaponItem(itemId) {
        activeItem = kind;
        ownPicture(lightingTexture, lighting);
        ownPicture(superLightingTexture, superLighting);
    }

    std::shared_ptr<Texture2D> lightingTexture;
    std::shared_ptr<Texture2D> superLightingTexture;
};

class GromonItem : public HolyWeaponItem {
public:
    explicit GromonItem(int itemId)
        : HolyWeaponItem(itemId, ActiveItemKind::GROMON, "gromon_light", "gromon_super_light") {}
};

class LuminaryItem : public HolyWeaponItem {
public:
    explicit LuminaryItem(int itemId)
        : HolyWeaponItem(itemId, ActiveItemKind::LUMINARY, "luminary_light", "luminary_super_light") {}
};

// Shoots one unit of its ammunition type per use, with `strengthShot`.
class RangedWeaponItem : public WeaponItem {
public:
    // The ammunition type is const and must be given here, whereas strengthShot stays 0 until
    // setStrengthShot is called.
    RangedWeaponItem(int itemId, int ammunition, double rotation) : WeaponItem(itemId), ammunitionType(ammunition) {
        maxStackSize = 1;
        useAnimType = SHOOT_ANIM_TYPE;
        rotationOffset = rotation;
    }
    // Returns the ranged base, so a call chained after it sees no members of the concrete weapon
    // class.
    RangedWeaponItem& setStrengthShot(double value) {
        strengthShot = value;
        return *this;
    }

    double strengthShot = 0;
    const int ammunitionType;
};

class BowItem : public RangedWeaponItem {
public:
    explicit BowItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::ARROW_TYPE, 20) {}
};

class CrossbowItem : public RangedWeaponItem {
public:
    explicit CrossbowItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BOLT_TYPE, -30) {}
};

class MinicrossbowItem : public RangedWeaponItem {
public:
    // Takes the same bolts as the crossbow; only the rotation offset differs, 35 against -30.
    explicit MinicrossbowItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BOLT_TYPE, 35) {}
};

class MiniblasterItem : public RangedWeaponItem {
public:
    explicit MiniblasterItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BLASTERENERGY_TYPE, 35) {}
};

class BlasterItem : public RangedWeaponItem {
public:
    // Shares its ammunition type with the miniblaster, so a unit of that type suits both.
    explicit BlasterItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BLASTERENERGY_TYPE, 35) {}
};

class RevolverItem : public RangedWeaponItem {
public:
    explicit RevolverItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BULLET_TYPE, 35) {}
};

class ShootgunItem : public RangedWeaponItem {
public:
    explicit ShootgunItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::BLASTERPOWEREDENERGY_TYPE, 35) {}
};

class FlameThrowerItem : public RangedWeaponItem {
public:
    explicit FlameThrowerItem(int itemId) : RangedWeaponItem(itemId, ArrowItem::FUEL_TYPE, 35) {
        activeItem = ActiveItemKind::FLAME_THROWER;
    }
};

}  // namespace tessaly
