#pragma once
#include <memory>
#include <vector>

#include "games/GameItemsInteract.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class TileEntity;

// What a use asks the running game to open.
struct InteractWindow {
    enum Kind {
        CRAFTING,
        FURNACE,
        BURNER,
        CHEST,
        TREASURE_CHEST,
        ROBOT,
        BOOK_SHADOWS,
        BOOK_OF_MEMORIES,
        SHOP_EXCHANGE,
        MARKER,
        TRAP,
    };
    Kind kind = CRAFTING;
    // The recipe utility of a crafting window, the page of the book of memories.
    int utility = 0;
    int page = 0;
    // The clicked tile, for the marker dialog.
    int x = 0;
    int y = 0;
    TileEntity* tileEntity = nullptr;
    // The slots a chest panel shows.
    std::vector<ItemStackPtr>* items = nullptr;
};

// The survival game's handlers: the stations open their crafting windows, the containers and the
// furnace their panels, the books, the marker, the traps and the exchange counter their dialogs;
// a bed sets the spawn point; a treasure chest opens once with a treasure key. A handler whose
// object's tile entity is missing refuses the use with a log line.
class DefaultItemsInteract : public GameItemsInteract {
protected:
    bool interactWorkbench(bool, InteractData& data) override;
    bool interactFurnace(bool, InteractData& data) override;
    bool interactAnvil(bool, InteractData& data) override;
    bool interactAlchemicalTable(bool, InteractData& data) override;
    bool interactBurner(bool, InteractData& data) override;
    bool interactBookShadows(bool, InteractData& data) override;
    bool interactBookOfMemories(bool, InteractData& data) override;
    bool interactBookOfMemoriesPart2(bool, InteractData& data) override;
    bool interactBed(bool, InteractData& data) override;
    bool interactChest(bool, InteractData& data) override;
    bool interactMarker(bool, InteractData& data) override;
    bool interactShop(bool, InteractData& data) override;
    bool interactShopExchange(bool, InteractData& data) override;
    bool interactTrap(bool, InteractData& data) override;
    bool interactWorkshop(bool, InteractData& data) override;
    bool interactTresureChest(bool, InteractData& data) override;
    bool interactTechnoWorkbench(bool, InteractData& data) override;
    bool interactGargoule(bool, InteractData& data) override;

    // Opens the window through the running game's dialog road.
    virtual void openWindow(const InteractWindow& window);

private:
    bool crafting(int utility);
    // The use goes on only with the object's tile entity of the kind.
    template <class Kind>
    Kind* tileEntityOf(const InteractData& data, const char* object);
    bool tryOpenTreasureChest(int x, int y, class TreasureChestTileEntity& chest);
};

}  // namespace tessaly
