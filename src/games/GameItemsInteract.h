#pragma once
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "GameComponent.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/Handle.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

// The use of a placed object. Picked by the block item's exact class (a subclass of a registered
// class is not registered by inheritance): a registered class used by the game's player goes
// through its handler, which opens the object's window or acts for the game, and only when the
// handler agrees do the item's own interact and end steps run; the end waits for the window to
// close when the class is registered so. Anything else (another creature, a class without a
// handler such as doors and bookcases) uses the object at once when it allows it.
class GameItemsInteract : public GameComponent {
public:
    // Registers the survival game's 24 classes; the handlers here refuse every use.
    GameItemsInteract();
    ~GameItemsInteract() override = default;

    void interactItem(BlockItem& item, int x, int y, int data, CreatureEntity* creature);
    // A dialog the game opened has closed: the end step that waited for it runs.
    void onUiClose();
    bool endPending() const { return _neededEndInteract; }

protected:
    // Takes the item's canInteract answer and its data (the clicked tile filled in); answers
    // whether the use took place.
    using Handler = bool (GameItemsInteract::*)(bool, InteractData&);

    template <class ItemKind>
    void registerSpecialInteract(Handler handler, bool afterClose = false) {
        _specialInteractItems[std::type_index(typeid(ItemKind))] = {handler, afterClose};
    }

    virtual bool interactWorkbench(bool, InteractData&) { return false; }
    virtual bool interactFurnace(bool, InteractData&) { return false; }
    virtual bool interactAnvil(bool, InteractData&) { return false; }
    virtual bool interactAlchemicalTable(bool, InteractData&) { return false; }
    virtual bool interactBurner(bool, InteractData&) { return false; }
    virtual bool interactBookShadows(bool, InteractData&) { return false; }
    virtual bool interactBookOfMemories(bool, InteractData&) { return false; }
    virtual bool interactBookOfMemoriesPart2(bool, InteractData&) { return false; }
    virtual bool interactBed(bool, InteractData&) { return false; }
    virtual bool interactChest(bool, InteractData&) { return false; }
    virtual bool interactMarker(bool, InteractData&) { return false; }
    virtual bool interactShop(bool, InteractData&) { return false; }
    virtual bool interactShopExchange(bool, InteractData&) { return false; }
    virtual bool interactTrap(bool, InteractData&) { return false; }
    virtual bool interactWorkshop(bool, InteractData&) { return false; }
    virtual bool interactTresureChest(bool, InteractData&) { return false; }
    virtual bool interactTechnoWorkbench(bool, InteractData&) { return false; }
    virtual bool interactGargoule(bool, InteractData&) { return false; }

private:
    struct Entry {
        Handler handler = nullptr;
        bool afterClose = false;
    };
    void endInteractAfterUiClose(BlockItem& item, int x, int y, int data, CreatureEntity* creature);

    std::unordered_map<std::type_index, Entry> _specialInteractItems;
    bool _neededEndInteract = false;
    BlockItem* _currentItem = nullptr;
    int _currentX = 0;
    int _currentY = 0;
    int _currentBlockData = 0;
    // Empty once the creature left the world: its end step then runs for nobody.
    Handle<CreatureEntity> _currentCreature;
};

}  // namespace tessaly
