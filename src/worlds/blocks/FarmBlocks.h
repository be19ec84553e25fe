#pragma once
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// Tilled soil: bit 0 says it was watered, bits 6-7 its look. Cell (look, wet).
class PlowedDirtBlock : public Block {
public:
    static constexpr double CHANCE_DRY_OUT = 0.003;

    explicit PlowedDirtBlock(int id, int material = Material::EARTH);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void update(int x, int y, Tile& tile) override;
    Item* getDroppedItem(int data, int index = 0) const override;

    static bool isWet(int data) { return (data & 1) != 0; }
    static int setWet(bool wet, int data) { return (data & 254) | (wet ? 1 : 0); }
};

// A vegetable seedling: its level in bits 0-1, ripening on the second good tick.
class VegetableSeedlingBlock : public GrowingBlock {
public:
    static constexpr double CHANCE_GROW_ON_DRY_DIRT = 0.008;
    static constexpr double CHANCE_GROW_ON_WET_DIRT = 0.012;

    explicit VegetableSeedlingBlock(int id, int material = Material::PLANT) : GrowingBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
    void update(int x, int y, Tile& tile) override;
    // The ripe vegetable it turns into.
    virtual Block* getVegetableBlock() const { return nullptr; }
};

// The ripe vegetable: harvested, it gives itself and a seed.
class VegetableBlock : public KeptDataBlock {
public:
    explicit VegetableBlock(int id, int material = Material::PLANT) : KeptDataBlock(id, material) {}
    int getDroppedItemCount(int data) const override;
    Item* getDroppedItem(int data, int index = 0) const override;
    virtual Item* getVegetableItem() const { return nullptr; }
    virtual Item* getVegetableSeedItem() const { return nullptr; }
};

// The three families differ only in what they name.
template <Block** VEGETABLE, Item** SEED>
class VegetableSeedlingKind final : public VegetableSeedlingBlock {
public:
    using VegetableSeedlingBlock::VegetableSeedlingBlock;
    Item* getDroppedItem(int, int) const override { return *SEED; }
    Block* getVegetableBlock() const override { return *VEGETABLE; }
};
template <Item** VEGETABLE, Item** SEED>
class VegetableKind final : public VegetableBlock {
public:
    using VegetableBlock::VegetableBlock;
    Item* getVegetableItem() const override { return *VEGETABLE; }
    Item* getVegetableSeedItem() const override { return *SEED; }
};
using CarrotSeedlingBlock = VegetableSeedlingKind<&Block::CARROT, &Item::CARROT_SEED>;
using PumpkinSeedlingBlock = VegetableSeedlingKind<&Block::PUMPKIN, &Item::PUMPKIN_SEED>;
using EggplantSeedlingBlock = VegetableSeedlingKind<&Block::EGGPLANT, &Item::EGGPLANT_SEED>;
using CarrotBlock = VegetableKind<&Item::CARROT, &Item::CARROT_SEED>;
using PumpkinBlock = VegetableKind<&Item::PUMPKIN, &Item::PUMPKIN_SEED>;
using EggplantBlock = VegetableKind<&Item::EGGPLANT, &Item::EGGPLANT_SEED>;

// A flower seedling: its flower type in bits 0-4, its level in bits 5-7; the sixth good tick
// makes it the flower.
class FlowerSeedlingBlock : public GrowingBlock {
public:
    static constexpr double CHANCE_GROW_ON_DRY_DIRT = 0.02;
    static constexpr double CHANCE_GROW_ON_WET_DIRT = 0.06;
    static constexpr int RIPE_LEVEL = 6;

    explicit FlowerSeedlingBlock(int id, int material = Material::PLANT) : GrowingBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
    void update(int x, int y, Tile& tile) override;
    Item* getDroppedItem(int data, int index = 0) const override;

    static int flowerType(int data) { return data & 31; }
    static int level(int data) { return (data >> 5) & 7; }
    static int setLevel(int data, int value) { return (data & 31) | value << 5; }
};

// Gilliweed grows in water only: bit 0 marks the bottom part, bits 1-4 the level. The bottom
// grows to 4 and then raises a top part, which takes both to 7, ripe.
class GilliweedSeedlingBlock : public GrowingBlock {
public:
    static constexpr double CHANCE_GROW = 0.03;

    explicit GilliweedSeedlingBlock(int id, int material = Material::PLANT) : GrowingBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
    void update(int x, int y, Tile& tile) override;

    static bool isBottom(int data) { return (data & 1) != 0; }
    static int level(int data) { return (data >> 1) & 15; }
    static int setLevel(int data, int value) { return (data & 225) | value << 1; }
    static bool isBig(int data) { return level(data) > 3; }
    static bool isRipe(int data) { return level(data) == 7; }
    static int setBlockData(bool bottom, int value) { return (bottom ? 1 : 0) | value << 1; }
};

// Whether the tile under a plant at (x, y) is watered soil: bit 0 of its data. Out of the
// grid (a plant in the bottom row of a damaged file) there is no soil, so it is dry.
bool wetSoilBelow(int x, int y);

}  // namespace tessaly
