#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "worlds/ItemStack.h"

namespace tessaly {

// What one craft consumes of one item.
class Ingredient final {
public:
    const Item* item = nullptr;
    int count = 0;
};

// One row of the crafting book: the result of one craft, the kind of station it needs and what
// it consumes. The rows are built once, after the item catalogue, and never change; the result
// stack is never handed out, a craft gives a clone of it.
class Recipe final {
public:
    static constexpr int BLOCKS_CATEGORY = 0;
    static constexpr int DECORS_CATEGORY = 1;
    static constexpr int TOOLS_CATEGORY = 2;
    static constexpr int ARMORS_CATEGORY = 3;
    static constexpr int WEAPONS_CATEGORY = 4;
    static constexpr int CONSUMABLES_CATEGORY = 5;
    static constexpr int MACHINERY_CATEGORY = 6;
    static constexpr int SHOP_CATEGORY = 7;
    static constexpr int TECHNO_WORKBENCH_CATEGORY = 8;
    static constexpr int CATEGORIES = 9;

    static constexpr int HAND_UTILITY = 0;
    static constexpr int WORKBENCH_UTILITY = 1;
    static constexpr int ANVIL_UTILITY = 2;
    static constexpr int ALCHEMICAL_TABLE_UTILITY = 3;
    static constexpr int MECHANICAL_UTILITY = 4;
    static constexpr int SHOP_UTILITY = 5;
    static constexpr int TECHNO_WORKBENCH_UTILITY = 6;

    static constexpr size_t MAX_INGREDIENTS = 3;

    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;

    // Builds every row in the book's order; a second call builds them anew.
    static void staticInit();
    // The rows of one category, in the book's order; empty for a category outside 0-8.
    static const std::vector<const Recipe*>& list(int category);

    static inline std::vector<const Recipe*> BLOCKS;
    static inline std::vector<const Recipe*> DECORS;
    static inline std::vector<const Recipe*> TOOLS;
    static inline std::vector<const Recipe*> ARMORS;
    static inline std::vector<const Recipe*> WEAPONS;
    static inline std::vector<const Recipe*> CONSUMABLES;
    static inline std::vector<const Recipe*> MACHINERY;
    static inline std::vector<const Recipe*> SHOP;
    static inline std::vector<const Recipe*> TECHNOWORKBENCH;

    const int category;
    const int requiredUtility;
    ItemStack craftedItem;
    std::vector<Ingredient> ingredients;

    Recipe(int recipeCategory, int utility) : category(recipeCategory), requiredUtility(utility) {}

private:
    // A stack of the item; an item that wears comes at its full durability.
    Recipe& setCraftedItem(const Item* item, int count = 1);
    Recipe& setIngredients(std::vector<Ingredient> list);
};

}  // namespace tessaly
