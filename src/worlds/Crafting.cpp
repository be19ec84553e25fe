#include "worlds/Crafting.h"

#include "Context.h"
#include "Game.h"
#include "Statistics.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"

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
    if (Context::game && Context::game->statistics && craftedItem.item)
        Context::game->statistics->addCraftedItem(*craftedItem.item, craftedItem.count);
    return craftedItem.clone();
}

}  // namespace tessaly
