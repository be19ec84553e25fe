/*
 * Routes the use of a placed block item either to a registered handler or straight to the item.
 * The constructor fills a table from exact item class to handler, interactItem consults it for the
 * game's player, and a handler's consent leads to the item's interact step. The end step then runs
 * at once, or is stored until onUiClose reports that the dialog has closed.
 */
#include "games/GameItemsInteract.h"

#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItemKinds.h"

namespace tessaly {

// The handlers are pointers to virtual methods, so a call through them reaches the subclass's
// override even though the table is filled in this base constructor. A true flag delays the item's
// end step until the window closes; without it the end step directly follows interact.
GameItemsInteract::GameItemsInteract() {
    registerSpecialInteract<WorkbenchItem>(&GameItemsInteract::interactWorkbench, true);
    registerSpecialInteract<FurnaceItem>(&GameItemsInteract::interactFurnace, true);
    registerSpecialInteract<AnvilItem>(&GameItemsInteract::interactAnvil, true);
    registerSpecialInteract<AlchemicalTableItem>(&GameItemsInteract::interactAlchemicalTable, true);
    registerSpecialInteract<BurnerItem>(&GameItemsInteract::interactBurner, true);
    registerSpecialInteract<BookShadowsItem>(&GameItemsInteract::interactBookShadows, true);
    registerSpecialInteract<BookOfMemoriesItem>(&GameItemsInteract::interactBookOfMemories, true);
    registerSpecialInteract<BookOfMemoriesPart2Item>(&GameItemsInteract::interactBookOfMemoriesPart2, true);
    registerSpecialInteract<BedItem>(&GameItemsInteract::interactBed);
    registerSpecialInteract<BedBigItem>(&GameItemsInteract::interactBed);
    registerSpecialInteract<ChestItem>(&GameItemsInteract::interactChest, true);
    registerSpecialInteract<MarkerItem>(&GameItemsInteract::interactMarker, true);
    registerSpecialInteract<ShopItem>(&GameItemsInteract::interactShop, true);
    registerSpecialInteract<ShopExchangeItem>(&GameItemsInteract::interactShopExchange, true);
    registerSpecialInteract<SpikesTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<SawTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<FireTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<FireballTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<ArrowTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<SlidingPlateTrapItem>(&GameItemsInteract::interactTrap);
    registerSpecialInteract<WorkshopItem>(&GameItemsInteract::interactWorkshop, true);
    registerSpecialInteract<TreasureChestItem>(&GameItemsInteract::interactTresureChest);
    registerSpecialInteract<TechnoWorkbenchItem>(&GameItemsInteract::interactTechnoWorkbench, true);
    registerSpecialInteract<GargoyleItem>(&GameItemsInteract::interactGargoule, true);
}

void GameItemsInteract::interactItem(BlockItem& item, int x, int y, int data, CreatureEntity* creature) {
    // Asked for on both paths, but binding only on the plain one below. A registered handler
    // receives the answer and decides for itself.
    const bool can = item.canInteract(x, y, data, creature);
    // typeid on a reference gives the object's real class, not BlockItem, which is what makes the
    // lookup exact.
    const auto found = _specialInteractItems.find(std::type_index(typeid(item)));
    const bool byPlayer = creature && game && creature == game->player;
    if (found != _specialInteractItems.end() && byPlayer) {
        InteractData record = item.getInteractData(x, y, data, creature);
        // Written after the item filled the record, so handlers see the clicked tile whatever the
        // item put there.
        record.x = x;
        record.y = y;
        const Entry entry = found->second;
        if (!(this->*entry.handler)(can, record)) return;
        item.interact(x, y, data, creature);
        if (entry.afterClose) endInteractAfterUiClose(item, x, y, data, creature);
        else item.endInteract(x, y, data, creature);
        return;
    }
    if (!can) return;
    item.interact(x, y, data, creature);
    item.endInteract(x, y, data, creature);
}

// Keeps the arguments of one waiting end step; a later call overwrites them. The item is held by
// plain pointer and must outlive the wait, while the creature sits in a handle.
void GameItemsInteract::endInteractAfterUiClose(BlockItem& item, int x, int y, int data, CreatureEntity* creature) {
    _currentItem = &item;
    _currentX = x;
    _currentY = y;
    _currentBlockData = data;
    _currentCreature = Handle<CreatureEntity>(creature);
    _neededEndInteract = true;
}

void GameItemsInteract::onUiClose() {
    if (!_neededEndInteract) return;
    // Cleared before the call, so an end step that leads back here does not run a second time.
    _neededEndInteract = false;
    _currentItem->endInteract(_currentX, _currentY, _currentBlockData, _currentCreature.get());
}

}  // namespace tessaly
