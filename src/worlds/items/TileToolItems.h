#pragma once
#include "worlds/Item.h"
#include "worlds/ItemStack.h"

namespace tessaly {

// Seeds and the tools a player uses on the tile under the cursor: buckets, bottles, shears, cages …
// A tool that does not suit the tile gives the stack back unchanged and nothing happens.
class SpecialToolItem : public Item {
public:
    explicit SpecialToolItem(int itemId) : Item(itemId) { maxStackSize = 1; }
    // Applies the tool to the tile with the hand stack; answers the stack the hand is to hold
    // afterwards: the same one, perhaps with a changed count or data, or a new one.
    virtual ItemStackPtr useItem(int /*x*/, int /*y*/, const ItemStackPtr& stack) const { return stack; }
};

// What the seed items share: they are thrown on the ground like a shot.
class SeedItem : public SpecialToolItem {
public:
    explicit SeedItem(int itemId) : SpecialToolItem(itemId) {
        speed = 25;
        maxStackSize = 50;
        useAnimType = SHOOT_ANIM_TYPE;
    }
};

// Plants the seedling of its flower. The seed built last for a flower type is the one that
// type's seedling drops.
class FlowerSeedItem : public SeedItem {
public:
    FlowerSeedItem(int itemId, int flowerBlock);
    ~FlowerSeedItem() override;

    // The seed recorded for the flower type; none for an unknown type.
    static FlowerSeedItem* getFlowerSeed(int flowerType);
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;

    const int flowerBlockId;
    const int flowerType;
};

// Plants the seedling block it was built with.
class VegetableSeedItem : public SeedItem {
public:
    VegetableSeedItem(int itemId, int seedlingBlock) : SeedItem(itemId), seedlingBlockId(seedlingBlock) {}
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;

    const int seedlingBlockId;
};

// Plants a gilliweed seedling in the water over the tile it is used on.
class GilliweedSeedItem : public SeedItem {
public:
    using SeedItem::SeedItem;
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;
};

// Carries water in its stack's general counter.
class BailerItem : public SpecialToolItem {
public:
    static constexpr int VOLUME = 10;
    explicit BailerItem(int itemId) : SpecialToolItem(itemId) {
        speed = 26;
        rotationOffset = -40;
        useAnimType = BAILER_ANIM_TYPE;
    }
    // Fills up at any water; waters dry plowed dirt one level at a time.
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;
};

// The hoe: turns grass or dirt into plowed dirt.
class PickerItem : public SpecialToolItem {
public:
    explicit PickerItem(int itemId) : SpecialToolItem(itemId) { speed = 20; }
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;
};

class ShearsItem : public SpecialToolItem {
public:
    explicit ShearsItem(int itemId) : SpecialToolItem(itemId) {
        speed = 18;
        useAnimType = SHOOT_ANIM_TYPE;
    }
    // Cuts grass down to dirt, leaves and webs, keeping what it cuts.
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;
};

// Holds one liquid id: 0 none, 1 water, 2 magma.
class BucketItem : public SpecialToolItem {
public:
    BucketItem(int itemId, int liquid) : SpecialToolItem(itemId), liquidId(liquid) {
        speed = 24;
        rotationOffset = -40;
        useAnimType = DIGGING_ANIM_TYPE;
    }
    // A full bucket pours a source; an empty one scoops up a source.
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;

    const int liquidId;
};

class BottleItem : public SpecialToolItem {
public:
    explicit BottleItem(int itemId) : SpecialToolItem(itemId) {
        speed = 20;
        maxStackSize = 10;
        rotationOffset = -20;
        useAnimType = DIGGING_ANIM_TYPE;
    }
    // Every bottle of the stack fills at any water.
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;
};

// Holds one animal, or none (-1).
class CageItem : public SpecialToolItem {
public:
    static constexpr int EMPTY = -1;
    static constexpr int HARE = 0;
    static constexpr int SURINOT = 1;
    explicit CageItem(int itemId, int cageAnimal = EMPTY) : SpecialToolItem(itemId), animal(cageAnimal) {
        speed = 20;
        rotationOffset = -50;
        useAnimType = CAGE_ANIM_TYPE;
    }
    // Works from the cursor's point: catches the chicken or fennec under it, or lets the animal
    // go on the tile under it.
    ItemStackPtr useItem(int x, int y, const ItemStackPtr& stack) const override;

    const int animal;
};

}  // namespace tessaly
