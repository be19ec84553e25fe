#pragma once
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/TileEntity.h"
#include "worlds/generators/Generator.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {


// The chests generation placed, and their loot. Every pass that puts a chest into the world
// registers it here at once; the last pass fills them: loot by depth, the swords of the ore
// bands, pictures and scrolls scattered, ten treasure keys, and gold and the treasure pool in
// the treasure chests. Items a pass put in first keep their slots.
class ChestFillGenerator final : public Generator {
public:
    static constexpr int MIN_ORE = 4;
    static constexpr int MAX_ORE = 10;
    static constexpr int TREASURE_KEYS = 10;

    explicit ChestFillGenerator(World& world);
    ~ChestFillGenerator() override;

    void addChest(int x, int y, ChestTileEntity* entity);
    void addTreasureChest(int x, int y, TreasureChestTileEntity* entity);
    void reset() override;
    void generate() override;
    const char* name() const override { return "chest loot"; }

    // The registered chests a later pass has not taken away, in registration order.
    std::vector<ChestTileEntity*> chests() const;
    std::vector<TreasureChestTileEntity*> treasureChests() const;

    void fillChests();
    void fillTreasureChests();

private:
    // A later pass may stamp over a registered chest: its handle then reads empty, and nothing is
    // written into the tile entity that went with the block.
    struct ChestItem {
        int x, y;
        TileEntityHandle<ChestTileEntity> entity;
    };
    struct TreasureChestItem {
        int x, y;
        TileEntityHandle<TreasureChestTileEntity> entity;
    };

    // The live chests whose row lies in begY .. endY - 1.
    std::vector<ChestItem> getFilteredChests(const std::vector<ChestItem>& live, int begY, int endY) const;
    void addLoot(const ChestItem& chest);
    void addSword(const std::vector<ChestItem>& live, const Item* sword, int begY, int endY);
    void addItem(const std::vector<ChestItem>& live, const Item* item);
    void addTreasureKeys(std::vector<ChestItem> live);
    std::vector<ChestItem> liveChests() const;

    std::vector<ChestItem> _chests;
    std::vector<TreasureChestItem> _treasureChests;
    std::vector<ItemStackPtr> _itemsForTreasure;
};

}  // namespace tessaly
