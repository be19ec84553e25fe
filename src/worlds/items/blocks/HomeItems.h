#pragma once
// The objects that give a creature or a machine its place (the pet homes, the chicken house, the
// guard post, the gargoyle statue, the big web) and the small ones with a rule of their own
// (totems, slug eggs, the slug column). An object with a tile entity makes it when it is set and
// removes it, by its kind, when its tiles go.
#include "worlds/TileEntity.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/base/HomeKeepingItem.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// A 2 x 1 home on two support blocks, with its pet's home at its left tile.
class PetHomeItem : public HomeKeepingItem<FootprintItem<OnHardsBlockItem>> {
protected:
    PetHomeItem(int n, Block* itemBlock, int home) : HomeKeepingItem(home, 0, 0, n, itemBlock, 2, 1, 1) {}
};

class SurinotHomeItem final : public PetHomeItem {
public:
    SurinotHomeItem(int n, Block* itemBlock);
};
class BluetailHomeItem final : public PetHomeItem {
public:
    BluetailHomeItem(int n, Block* itemBlock);
};
class PurpleHomeItem final : public PetHomeItem {
public:
    PurpleHomeItem(int n, Block* itemBlock);
};

// A 2 x 2 house facing left or right; its tiles' column field adds 2 for a right-facing house,
// whose picture lies beside the left-facing one. Its chicken's home stands one tile left of and
// one above the house, where another object may keep a tile entity of another kind.
class ChickenHouseItem final : public OnHardsBlockItem {
public:
    ChickenHouseItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    // Any facing but LEFT faces right.
    void setItemDir(int x, int y, int direction) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    int getX(int data) const override;
    int getY(int data) const override { return PartOffsets::Standard::y(data); }
};

// The 2 x 2 guard post; its tile entity stands at its bottom-left tile.
class MechanicalGuardItem final : public HomeKeepingItem<FootprintItem<OnHardsBlockItem>> {
public:
    MechanicalGuardItem(int n, Block* itemBlock)
        : HomeKeepingItem(TileEntity::MECHANICAL_GUARD_TYPE, 0, 1, n, itemBlock, 2, 2, 1) {}
};

// The 3 x 3 statue the gargoyle's spawner sets up, with a robot panel of its own at its top-left
// tile. It never falls and never drops anything.
class GargoyleItem final : public BlockItem {
public:
    GargoyleItem(int n, Block* itemBlock);
    // The bottom middle tile, under which nothing may be mined.
    static bool isGargoylePedestal(int data);

    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;
    void endInteract(int x, int y, int data, CreatureEntity* creature) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// The 4 x 4 web of a spider nest; it declares no size, never falls and drops nothing.
class BigWebItem final : public BlockItem {
public:
    static constexpr int SIZE = 4;
    BigWebItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// Stands on a solid block or on another totem; a stack falls from the bottom up.
class TotemItem final : public BlockItem {
public:
    TotemItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

private:
    bool supported(int x, int y) const;
};

// Eggs standing on a support (bit 0 set) or hanging under one, in one of two pictures (bits 1-2),
// with a fire blob inside when bit 3 is set: broken in play, they let it out and drop nothing.
class SlugEggsItem final : public BlockItem {
public:
    static constexpr int STANDING = 1;
    static constexpr int SLUG_INSIDE = 8;

    SlugEggsItem(int n, Block* itemBlock);
    // Generation's mark on the eggs it has just set, whatever the tile holds.
    static void addSlugInEggs(int x, int y);

    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// A column of 1 to 7 tiles from a hard block above to a hard block below: its height in bits
// 0-2, the tile's row from the top in bits 3-5 and one picture variant for the whole column in
// bit 6. It never falls, and mining any tile takes the whole column with no drop.
class SlugColumnItem final : public BlockItem {
public:
    static constexpr int MAX_HEIGHT = 7;

    SlugColumnItem(int n, Block* itemBlock);
    static constexpr int heightOf(int data) { return data & 7; }
    static constexpr int rowOf(int data) { return (data >> 3) & 7; }

    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

private:
    // Rows from y to the first hard block at most 7 rows down, or -1 when there is none.
    int heightFrom(int x, int y) const;
};

}  // namespace tessaly
