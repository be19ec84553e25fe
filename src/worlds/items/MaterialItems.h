#pragma once
#include "worlds/Item.h"

namespace tessaly {

// A smelted bar; the statistics count smelted bars by this kind.
class OreBarItem : public Item {
public:
    using Item::Item;
};

class VegetableItem : public Item {
public:
    explicit VegetableItem(int itemId) : Item(itemId) { maxStackSize = 10; }
};

class TreasureKeyItem : public Item {
public:
    explicit TreasureKeyItem(int itemId) : Item(itemId) { maxStackSize = 50; }
};

}  // namespace tessaly
