/*
 * Tests and carries out a craft on the inventory of the world's player, so a world with a player
 * must exist before either call.
 */
#include "worlds/Crafting.h"

#include "Context.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"
#include "worlds/World.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {

// The crafter is the world's player.
CharacterInventory& inventory() { return *Context::world->player->inventory; }

}  // namespace

bool Crafting::canCraftItem(const std::vector<Ingredient>& ingredients) {
    for (const Ingredient& ingredient : ingredients)
        if (!inventory().contains(ingredient.item, ingredient.count)) return false;
    return true;
}

ItemStackPtr Crafting::craftItem(const std::vector<Ingredient>& ingredients, const ItemStack& craftedItem) {
    for (const Ingredient& ingredient : ingredients) inventory().remove(ingredient.item, ingredient.count);
    // Without a notice list or a result item the notice is skipped, but the ingredients are gone
    // all the same.
    if (Context::notices && craftedItem.item) Context::notices->addCraftedItem(*craftedItem.item, craftedItem.count);
    // Cloned so that changes to the crafted stack do not reach the caller's.
    return craftedItem.clone();
}

}  // namespace tessaly
