#pragma once
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/Recipe.h"

namespace tessaly {

// One craft against the current player's inventory. It knows nothing of stations or free space:
// the inventory window decides which rows are open and whether the result fits.
class Crafting final {
public:
    Crafting() = delete;
    // Whether the item slots hold every ingredient; true for none.
    static bool canCraftItem(const std::vector<Ingredient>& ingredients);
    // Takes the ingredients from the lowest slots first and hands out a fresh copy of the result;
    // it does not test first.
    static ItemStackPtr craftItem(const std::vector<Ingredient>& ingredients, const ItemStack& craftedItem);
};

}  // namespace tessaly
