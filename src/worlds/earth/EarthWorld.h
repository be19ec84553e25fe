#pragma once
#include "worlds/World.h"

namespace tessaly {

// The planet. STAND-IN in part: the sky, clock, ambience, spawn table and atmosphere come with
// the Earth planet; this is the least the world's lifecycle needs.
class EarthWorld final : public World {
public:
    static constexpr int SKY_BORDER_TILE_Y = 70;
    static constexpr int MAX_TIME = 1440000;

    EarthWorld();

    int skyBorderTileX() const override { return SKY_BORDER_TILE_Y; }
    int maxGameTime() const override { return MAX_TIME; }
    // A new planet starts at 08:00.
    void create() override;

    // When the rare effects last came, so that a loaded planet does not replay them.
    int creepyVoiceDay = 0;
    int creepyVoiceIndex = 0;
    int monsterMonth = 0;
    int underMonsterDay = 0;

protected:
    static constexpr int ADDITIONAL_VERSION = 1;
    void saveAdditional_v1(platform::ByteBuffer& output) const override;
    void loadAdditional_v1(platform::ByteBuffer& input) override;
};

}  // namespace tessaly
