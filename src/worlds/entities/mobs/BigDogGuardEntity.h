#pragma once
#include "worlds/entities/mobs/base/BaseBigDogEntity.h"
#include "worlds/entities/mobs/base/PostGuard.h"

namespace tessaly {

// The hound a guard post keeps: it takes the player's side wholly, hunting what the player
// counts as enemies and whatever attacked the player or itself, and walks back to fold up and
// mend at its post when nothing is left to fight.
class BigDogGuardEntity final : public machine::PostGuard<BaseBigDogEntity> {
public:
    // The steps from the start of an attack to its blow.
    static constexpr int WIND_UP = 20;

    BigDogGuardEntity(double x = 0, double y = 0);

    void render(SpriteBatch& batch) override;

private:
    const Texture2D* bodyFrame(int& index, const Frames*& lights) const;

    Frames _idleLights, _moveLights, _attackLights, _packLights;
};

}  // namespace tessaly
