#pragma once
#include <memory>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/TileEntity.h"

namespace tessaly {

class SoundEffect;

// The furnace at its main tile (the bottom middle of the 3 x 2 object). One update is one step
// of work: fuel burns down one step, and every SMELT_TIME burning steps one ingredient becomes
// one result. While it burns the main tile holds the lit block with its fire light and the loop
// sound plays; when it goes out the cold block comes back. Only the world's tile tick steps it,
// once a second, whether or not its panel is open.
class FurnaceTileEntity : public TileEntity {
public:
    static constexpr int TYPE = FURNACE_TYPE;
    static constexpr int SMELT_TIME = 10;
    static constexpr int INGREDIENT_ITEM_INDEX = 0;
    static constexpr int FUEL_ITEM_INDEX = 1;
    static constexpr int RESULT_ITEM_INDEX = 2;
    static constexpr double LOOP_VOLUME = 0.3;

    FurnaceTileEntity();
    ~FurnaceTileEntity() override;

    // Burn steps of a fuel, 0 for anything else (none included).
    static int getFuelBurnTime(const Item* item);
    static bool isFuel(const Item* item) { return getFuelBurnTime(item) > 0; }
    // The result of smelting an ingredient, or none.
    static const Item* getSmeltingResult(const Item* item);
    static bool isIngredient(const Item* item) { return getSmeltingResult(item) != nullptr; }

    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void update(int tick) override;
    // Drops the three slots at the tile and silences the loop.
    void remove() override;

    bool burning() const { return timerFuelBurn > 0; }
    bool canSmelt() const;

    int32_t timerSmelt = 0;
    // The burn time of the last fuel taken, for the panel's flame; 0 before any.
    int32_t fuelBurnTime = 0;
    int32_t timerFuelBurn = 0;
    // Ingredient, fuel, result.
    std::vector<ItemStackPtr> items;

private:
    void takeFuel();
    void smeltOne();
    void switchBlock(bool lit);
    void updateLoop();
    void stopLoop();

    std::shared_ptr<SoundEffect> _loop;
};

}  // namespace tessaly
