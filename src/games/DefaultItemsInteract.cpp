/*
 * Answers a player's use of a placed object by opening the matching window or by acting on the
 * game directly. Each handler fills an InteractWindow and hands it to openWindow, which picks the
 * game's dialog call from its kind. Objects with their own state first go through tileEntityOf,
 * and a null there refuses the use. The answer matters to GameItemsInteract::interactItem: true
 * lets the item's own interact and end steps run, false stops both.
 */
#include "games/DefaultItemsInteract.h"

#include "Context.h"
#include "Statistics.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "inventories/CharacterInventory.h"
#include "quality/ILogger.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "worlds/Recipe.h"
#include "worlds/Tile.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"

namespace tessaly {


// Null comes back both when the tile has no entity and when its entity is of another class, since
// dynamic_cast fails alike on either; the same warning covers both. The object text serves only
// that log line. Callers must return false on null.
template <class Kind>
Kind* DefaultItemsInteract::tileEntityOf(const InteractData& data, const char* object) {
    auto* found = dynamic_cast<Kind*>(data.tileEntity);
    if (!found && Context::logger)
        Context::logger->warning("The {0} at {1}, {2} has no tile entity; its use is refused.", object, data.x, data.y);
    return found;
}

// Answers true even when openWindow finds no game to show the window, so the item's own steps run
// regardless.
bool DefaultItemsInteract::crafting(int utility) {
    openWindow({.kind = InteractWindow::CRAFTING, .utility = utility});
    return true;
}

// The crafting stations differ only in the recipe utility they pass. They ignore the interact
// data, so they work without a tile entity.
bool DefaultItemsInteract::interactWorkbench(bool, InteractData&) { return crafting(Recipe::WORKBENCH_UTILITY); }
bool DefaultItemsInteract::interactAnvil(bool, InteractData&) { return crafting(Recipe::ANVIL_UTILITY); }
bool DefaultItemsInteract::interactAlchemicalTable(bool, InteractData&) {
    return crafting(Recipe::ALCHEMICAL_TABLE_UTILITY);
}
bool DefaultItemsInteract::interactShop(bool, InteractData&) { return crafting(Recipe::SHOP_UTILITY); }
bool DefaultItemsInteract::interactWorkshop(bool, InteractData&) { return crafting(Recipe::MECHANICAL_UTILITY); }
bool DefaultItemsInteract::interactTechnoWorkbench(bool, InteractData&) {
    return crafting(Recipe::TECHNO_WORKBENCH_UTILITY);
}

bool DefaultItemsInteract::interactFurnace(bool, InteractData& data) {
    auto* furnace = tileEntityOf<FurnaceTileEntity>(data, "furnace");
    if (!furnace) return false;
    // openWindow casts this pointer back with an unchecked static_cast. The checked lookup above
    // is what makes that cast valid, so the kind and the entity's class must be changed together.
    openWindow({.kind = InteractWindow::FURNACE, .tileEntity = furnace});
    return true;
}

bool DefaultItemsInteract::interactBurner(bool, InteractData& data) {
    auto* burner = tileEntityOf<BurnerTileEntity>(data, "burner");
    if (!burner) return false;
    openWindow({.kind = InteractWindow::BURNER, .tileEntity = burner});
    return true;
}

bool DefaultItemsInteract::interactChest(bool, InteractData& data) {
    auto* chest = tileEntityOf<ChestTileEntity>(data, "chest");
    if (!chest) return false;
    // The window gets the address of the chest's own slot list, not a copy, so the pointer holds
    // only as long as the chest entity does.
    openWindow({.kind = InteractWindow::CHEST, .tileEntity = chest, .items = &chest->items});
    return true;
}

bool DefaultItemsInteract::interactGargoule(bool, InteractData& data) {
    auto* panel = tileEntityOf<RobotPanelTileEntity>(data, "gargoyle statue");
    if (!panel) return false;
    openWindow({.kind = InteractWindow::ROBOT, .tileEntity = panel});
    return true;
}

bool DefaultItemsInteract::interactMarker(bool, InteractData& data) {
    auto* marker = tileEntityOf<MarkerTileEntity>(data, "marker");
    if (!marker) return false;
    // The marker dialog takes the clicked tile as well as the entity, so x and y are filled in
    // here; the other windows leave them at 0.
    openWindow({.kind = InteractWindow::MARKER, .x = data.x, .y = data.y, .tileEntity = marker});
    return true;
}

bool DefaultItemsInteract::interactTrap(bool, InteractData& data) {
    auto* trap = tileEntityOf<TrapTileEntity>(data, "trap");
    if (!trap) return false;
    openWindow({.kind = InteractWindow::TRAP, .tileEntity = trap});
    return true;
}

bool DefaultItemsInteract::interactBookShadows(bool, InteractData&) {
    openWindow({.kind = InteractWindow::BOOK_SHADOWS});
    return true;
}

bool DefaultItemsInteract::interactBookOfMemories(bool, InteractData&) {
    // Both parts of the book share one window kind and differ in the page: 0 here, 1 for the
    // second part.
    openWindow({.kind = InteractWindow::BOOK_OF_MEMORIES, .page = 0});
    return true;
}

bool DefaultItemsInteract::interactBookOfMemoriesPart2(bool, InteractData&) {
    openWindow({.kind = InteractWindow::BOOK_OF_MEMORIES, .page = 1});
    return true;
}

bool DefaultItemsInteract::interactShopExchange(bool, InteractData&) {
    openWindow({.kind = InteractWindow::SHOP_EXCHANGE});
    return true;
}

// The flag is set in this very step, so the spawn point's quest completes in its post-update.
bool DefaultItemsInteract::interactBed(bool, InteractData&) {
    // No window opens for a bed, and beds are registered without the wait for a close, so the
    // item's interact and end steps follow at once. Without a game nothing is set or shown, yet
    // the use still counts as done.
    if (game && game->statistics) game->statistics->activeSpawnPoint = true;
    if (game) game->showPlayerTooltip(Text::getValue("hint_set_spawn"));
    return true;
}

// The entity is looked up first, then the lock is tried, and the window opens only after both
// succeed. A chest that stays locked answers false, which also keeps the item's own interact step
// from running.
bool DefaultItemsInteract::interactTresureChest(bool, InteractData& data) {
    auto* chest = tileEntityOf<TreasureChestTileEntity>(data, "treasure chest");
    if (!chest) return false;
    if (!tryOpenTreasureChest(data.x, data.y, *chest)) return false;
    openWindow({.kind = InteractWindow::TREASURE_CHEST, .tileEntity = chest, .items = &chest->items});
    return true;
}

// Answers whether the chest may be shown. A chest already open passes at once, without a key, a
// sound or a count in the statistics; otherwise one key is spent to open it.
bool DefaultItemsInteract::tryOpenTreasureChest(int x, int y, TreasureChestTileEntity& chest) {
    if (chest.isOpen()) return true;
    // The sounds play at the middle of the tile, in world pixels: tile x = 3 gives 3.5 tile sizes.
    // Dividing by 2.0 keeps the half exact for an odd size.
    const double cx = x * Tile::SIZE + Tile::SIZE / 2.0;
    const double cy = y * Tile::SIZE + Tile::SIZE / 2.0;
    CharacterInventory* inventory = game ? game->inventory : nullptr;
    // A non-null inventory can only have come from a non-null game, which is why game is used
    // below without another check.
    if (inventory && Item::TREASURE_KEY && inventory->contains(Item::TREASURE_KEY)) {
        inventory->remove(Item::TREASURE_KEY, 1);
        if (sounds) sounds->playEffect(Sounds::CHEST_SUCCESS_OPEN, cx, cy);
        if (game->statistics) ++game->statistics->openedTreasureChests;
        chest.open();
        return true;
    }
    // Reached when there is no game, no inventory, no key item defined or no key carried. Nothing
    // is spent, and the chest stays as it was.
    if (game) game->showPlayerTooltip(Text::getValue("hint_chest_lock"));
    if (sounds) sounds->playEffect(Sounds::CHEST_LOCK, cx, cy);
    return false;
}

// The single point where a window request reaches the game; without a game the request is dropped
// silently. It is virtual, so a subclass can take the requests elsewhere. The static_casts trust
// the kind, so whoever builds a window must pair it with an entity of the matching class. Both
// chest kinds pass only the slot list, and the entity goes unused there.
void DefaultItemsInteract::openWindow(const InteractWindow& window) {
    if (!game) return;
    switch (window.kind) {
        case InteractWindow::CRAFTING: game->showInventory_Crafting(window.utility); break;
        case InteractWindow::FURNACE: game->showInventory_Furnace(static_cast<FurnaceTileEntity*>(window.tileEntity)); break;
        case InteractWindow::BURNER: game->showInventory_Burner(static_cast<BurnerTileEntity*>(window.tileEntity)); break;
        case InteractWindow::CHEST: game->showInventory_Chest(window.items); break;
        case InteractWindow::TREASURE_CHEST: game->showInventory_TreasureChest(window.items); break;
        case InteractWindow::ROBOT: game->showInventory_Robot(static_cast<RobotPanelTileEntity*>(window.tileEntity)); break;
        case InteractWindow::BOOK_SHADOWS: game->showBookShadows(); break;
        case InteractWindow::BOOK_OF_MEMORIES: game->showbookOfMemories(window.page); break;
        case InteractWindow::SHOP_EXCHANGE: game->showShopExchange(); break;
        case InteractWindow::MARKER:
            game->showMarker(window.x, window.y, static_cast<MarkerTileEntity*>(window.tileEntity));
            break;
        case InteractWindow::TRAP: game->showTrap(static_cast<TrapTileEntity*>(window.tileEntity)); break;
    }
}

}  // namespace tessaly
