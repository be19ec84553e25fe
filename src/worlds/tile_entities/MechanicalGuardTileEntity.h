#pragma once
#include <memory>

#include "worlds/TileEntity.h"
#include "worlds/entities/Handle.h"
#include "worlds/entities/MechanicalGuardLightEntity.h"
#include "worlds/entities/mobs/BigDogGuardEntity.h"
#include "worlds/tile_entities/KeptCreature.h"

namespace tessaly {

// The guard post at the bottom-left tile of its 2 x 2 object. It charges for three minutes
// wherever the player is, then keeps a guard dog beside it while it lies near the view; a killed
// dog sets it charging from empty, a dog merely dropped far from the view comes back at once.
// Its scanner light, shown while it lies near the view, fills as it charges.
class MechanicalGuardTileEntity final : public TileEntity {
public:
    static constexpr int TYPE = MECHANICAL_GUARD_TYPE;
    static constexpr int TIME_TO_ACTIVE = 3 * 60;

    MechanicalGuardTileEntity();
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void regionEnter() override;
    void regionExit() override;
    void update(int tick) override;
    void remove() override;

    // Ticks of charge, 0 .. TIME_TO_ACTIVE.
    int charge() const { return _timerActivate; }
    BigDogGuardEntity* guard() const { return _spawnedGuard.get(); }
    MechanicalGuardLightEntity* light() const { return _lightEntity.get(); }

private:
    // A new dog standing on the post's bottom edge, centred on the middle of the object.
    std::unique_ptr<BigDogGuardEntity> createGuard() const;
    void removeLight();

    int _timerActivate = 0;
    Handle<MechanicalGuardLightEntity> _lightEntity;
    KeptCreature<BigDogGuardEntity> _spawnedGuard{[this](BigDogGuardEntity& dog) {
        if (dog.killed) _timerActivate = 0;
    }};
};

}  // namespace tessaly
