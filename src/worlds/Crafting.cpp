#include "worlds/Crafting.h"

#include "Context.h"
#include "standin/Game.h"

namespace tessaly {

namespace {

CharacterInventory& inventory() { return *Context::game->player->inventory; }

}  // namespace

bool Crafting::canCraftItem(const std::vector<Ingredient>& ingredients) {
    for (const Ingredient& ingredient : ingredients)
        if (!inventory().contains(ingredient.item, ingredient.count)) return false;
    return true;
}

ItemStackPtr Crafting::craftItem(const std::vector<Ingredient>& ingredients, const ItemStack& craftedItem) {
    for (const Ingredient& ingredient : ingredients) inventory().remove(ingredient.item, ingredient.count);
    // STAND-IN: the statistics count the craft (crafted, metallic and potion counts, the
    // first-craft flags) once the running game keeps them.
    return craftedItem.clone();
}

}  // namespace tessaly
