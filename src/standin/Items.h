#pragma once
// STAND-IN: replaced by the item catalogue (Item, ItemStack, the catalogue rows) and the item
// behaviours (the armour kinds). The character picture needs only an item's id, whether it is
// worn on the head, body or legs, the gnome glasses row and a stack's item and durability.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/Texture2D.h"

namespace tessaly {

class Modification;

class Item {  // STAND-IN
public:
    explicit Item(int itemId = 0) : id(itemId) {}
    virtual ~Item() = default;

    // The head clothing that leaves the hair showing.
    static const Item* const GNOME_GLASSES;
    // Records that the catalogue's initialiser ran; the game process calls it in its order.
    static void staticInit();
    static inline std::array<Item*, 4096> ITEMS{};

    int id;
    std::string nameKey;
    std::string descriptionKey;
    std::string name;
    std::string description;
    Modification* modification = nullptr;
    // The item's picture; a dropped stack takes its size from it, so items without one are
    // never dropped.
    std::shared_ptr<Texture2D> texture;
    Item& setName(const std::string& key);
    Item& setDescription(const std::string& key);
};

// Armour and clothing alike; a worn piece is told apart by its kind.
class ArmorItem : public Item {  // STAND-IN
public:
    using Item::Item;
};
class HeadArmorItem : public ArmorItem {  // STAND-IN
public:
    using ArmorItem::ArmorItem;
};
class BodyArmorItem : public ArmorItem {  // STAND-IN
public:
    using ArmorItem::ArmorItem;
};
class LegsArmorItem : public ArmorItem {  // STAND-IN
public:
    using ArmorItem::ArmorItem;
};

inline const HeadArmorItem GNOME_GLASSES_ROW{1113};  // STAND-IN
inline const Item* const Item::GNOME_GLASSES = &GNOME_GLASSES_ROW;

class ItemStack {  // STAND-IN
public:
    explicit ItemStack(const Item* stackItem, uint32_t data = 0, int stackCount = 1)
        : item(stackItem), count(stackCount), itemData(data) {}

    // The low 16 bits of the item data.
    int durability() const { return int(itemData & 0xFFFF); }

    const Item* item;
    int count;
    uint32_t itemData;
};

}  // namespace tessaly
