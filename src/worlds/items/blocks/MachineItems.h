#pragma once
// The objects the player works at: the furnace, the burner, the chests and the treasure chest,
// the crafting stations, the shop and its exchange counter, and the books. Every one is
// interactive; what its use opens is the running game's dispatcher's, what it plays when the use
// ends is its own endInteract. Containers and the furnace keep their state in a tile entity made
// with the object and removed with it (its contents dropped); the techno workbench, the workshop
// and the shop keep a non-player character's home beside them.
#include "worlds/items/blocks/base/FootprintItem.h"
#include "worlds/items/blocks/base/HomeKeepingItem.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

class BurnerTileEntity;
class ChestTileEntity;
class SoundVector;
class TileEntity;
class TreasureChestTileEntity;

// A station on a full row of support blocks whose tiles keep their part offsets in the layout
// given; placing writes the footprint, columns outside and rows inside. When a use ends it plays
// one of its end sounds, if it has them, one tile in from its origin's top-left corner.
template <class Layout>
class StationItem : public FootprintItem<OnHardsBlockItem, Layout> {
public:
    StationItem(int n, Block* itemBlock, int w, int h, const SoundVector* endSounds = nullptr)
        : FootprintItem<OnHardsBlockItem, Layout>(n, itemBlock, w, h, 1), _endSounds(endSounds) {
        this->interactive = true;
    }
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;

private:
    const SoundVector* _endSounds;
};

// One row of two tiles: the column in bit 0.
struct OneRowLayout {
    static constexpr int data(int dx, int) { return dx; }
    static constexpr int x(int data) { return data & 1; }
    static constexpr int y(int) { return 0; }
};

// The 3 x 2 furnace on its own rule: five tiles (the top-left of its rectangle is not part of
// it) standing on three support blocks. Every tile leads to the main tile, the bottom middle,
// which holds the cold or the lit block and the furnace's tile entity.
class FurnaceItem : public BlockItem {
public:
    FurnaceItem(int n, Block* itemBlock);
    // The main tile of the furnace tile (x, y) with data `data`.
    static void mainTile(int x, int y, int data, int& mx, int& my);

    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
};

// An object that keeps a tile entity of the kind at its origin: made with it, opened by its use,
// and removed after it, so the object's own item lands before what the entity held.
template <class Base, class Kind>
class KeepingItem : public Base {
public:
    using Base::Base;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;

protected:
    // The origin of a larger object; a one-tile object is its own.
    int keptX(int x, int data) const;
    int keptY(int y, int data) const;
};

class BurnerItem : public KeepingItem<StationItem<PartOffsets::Standard>, BurnerTileEntity> {
public:
    BurnerItem(int n, Block* itemBlock);
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
};

// The wooden and the golden chest, 2 x 1, facing left or right: bit 0 the column, bit 1 the
// facing (1 right).
class ChestItem : public KeepingItem<OnHardsBlockItem, ChestTileEntity> {
public:
    ChestItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    // Any direction but LEFT faces right.
    void setItemDir(int x, int y, int direction) override;
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;

protected:
    int getX(int data) const override { return data & 1; }
};

class TreasureChestItem : public KeepingItem<OnHardBlockItem, TreasureChestTileEntity> {
public:
    TreasureChestItem(int n, Block* itemBlock);
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
};

class WorkbenchItem : public StationItem<OneRowLayout> {
public:
    WorkbenchItem(int n, Block* itemBlock);
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
};

class AlchemicalTableItem : public StationItem<PartOffsets::Standard> {
public:
    AlchemicalTableItem(int n, Block* itemBlock);
};

class AnvilItem : public OnHardBlockItem {
public:
    AnvilItem(int n, Block* itemBlock);
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
};

// A station that keeps a non-player character's home at a tile outside its footprint, relative
// to its origin; the home goes with the station.
using HomeStationItem = HomeKeepingItem<StationItem<PartOffsets::Standard>>;

class TechnoWorkbenchItem : public HomeStationItem {
public:
    TechnoWorkbenchItem(int n, Block* itemBlock);
};

class WorkshopItem : public HomeStationItem {
public:
    WorkshopItem(int n, Block* itemBlock);
};

// World generation's shop with the dwarf's home; nothing ever removes it.
class ShopItem : public HomeStationItem {
public:
    ShopItem(int n, Block* itemBlock);
    void removeItem(int x, int y, int data, bool drop = true) override;
};

class ShopExchangeItem : public StationItem<PartOffsets::Standard> {
public:
    ShopExchangeItem(int n, Block* itemBlock);
};

class BookOfMemoriesItem : public StationItem<PartOffsets::Standard> {
public:
    BookOfMemoriesItem(int n, Block* itemBlock);
};

class BookOfMemoriesPart2Item : public StationItem<PartOffsets::Standard> {
public:
    BookOfMemoriesPart2Item(int n, Block* itemBlock);
};

class BookShadowsItem : public StationItem<PartOffsets::OneBit> {
public:
    BookShadowsItem(int n, Block* itemBlock);
};

}  // namespace tessaly
