#pragma once
#include "worlds/Item.h"

namespace tessaly {

// Worn on the head, body or legs. Clothing fits the cosmetic slots only and gives no defence.
class ArmorItem : public Item {
public:
    explicit ArmorItem(int itemId) : Item(itemId) { maxStackSize = 1; }
    ArmorItem& setDefense(int value) {
        defense = value;
        return *this;
    }
    ArmorItem& setIsClothing() {
        clothing = true;
        return *this;
    }

    int defense = 0;
    bool clothing = false;
};

class HeadArmorItem : public ArmorItem {
public:
    using ArmorItem::ArmorItem;
};

class BodyArmorItem : public ArmorItem {
public:
    using ArmorItem::ArmorItem;
};

class LegsArmorItem : public ArmorItem {
public:
    using ArmorItem::ArmorItem;
};

// The pieces that glow when worn; their light frames come with the character's drawing.
#define TESSALY_ARMOR_KIND(NAME, BASE) \
    class NAME : public BASE {         \
    public:                            \
        using BASE::BASE;              \
    };
TESSALY_ARMOR_KIND(GoldHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(ObsidianHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(TechnoHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(ZartaneHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(AtomHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(AnaptanHelmetItem, HeadArmorItem)
TESSALY_ARMOR_KIND(GoldArmorItem, BodyArmorItem)
TESSALY_ARMOR_KIND(TechnoArmorItem, BodyArmorItem)
TESSALY_ARMOR_KIND(AtomArmorItem, BodyArmorItem)
TESSALY_ARMOR_KIND(AnaptanArmorItem, BodyArmorItem)
TESSALY_ARMOR_KIND(GoldLegsItem, LegsArmorItem)
TESSALY_ARMOR_KIND(TechnoLegsItem, LegsArmorItem)
TESSALY_ARMOR_KIND(AtomLegsItem, LegsArmorItem)
TESSALY_ARMOR_KIND(AnaptanLegsItem, LegsArmorItem)
#undef TESSALY_ARMOR_KIND

}  // namespace tessaly
