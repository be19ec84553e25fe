#pragma once
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

// Keeps a 3 x 3 gargoyle statue centred on its tile, whose robot panel wakes it: the statue gives
// way to a pedestal and the transformer stands up in its place. A transformer the world drops
// without a kill turns back into the statue; after a kill the statue returns with the respawn.
class UGargoyleTileEntity : public UMobTileEntity {
public:
    static constexpr int TYPE = GARGOYLE_TYPE;
    // The transformer's box from the spawner tile's corner.
    static constexpr int MOB_OFFSET_X = -12;
    static constexpr int MOB_OFFSET_Y = -50;

    UGargoyleTileEntity() : UMobTileEntity(TYPE, {.requiredLevel = 1}) {}
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    std::string getName(int variant = 0) const override;
    // Called by the statue's panel; no screen, level or respawn test.
    void makeAlive();
    bool hasStatue() const;

protected:
    void updateSpawn() override {}
    void initMobForSpawn() override;
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;
    void clearMob() override;

private:
    void placeStatue();
};

}  // namespace tessaly
