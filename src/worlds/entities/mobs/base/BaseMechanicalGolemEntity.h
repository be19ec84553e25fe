#pragma once
#include <string>

#include "worlds/entities/mobs/base/FoldingMachineEntity.h"

namespace tessaly {

// The tall folding machine: beside the folding and immunities of every folding machine, its
// stats, its look and a blow struck at once when in reach.
class BaseMechanicalGolemEntity : public FoldingMachineEntity {
public:
    static constexpr int BOX_WIDTH = 61;
    static constexpr int BOX_HEIGHT = 111;

protected:
    // `prefix` names its frame strips in "general_mobs" and its portrait.
    BaseMechanicalGolemEntity(double x, double y, const char* nameKey, const std::string& prefix);

    // Its blow needs no wind-up: it lands as the attack starts.
    void attackInReach(CreatureEntity& target) override;

    // The body frame of the state.
    virtual const Texture2D* bodyFrame() const;

    static constexpr const char* ATLAS = "general_mobs";
    static constexpr int DRAWN_PACK_FRAMES = 6;
};

}  // namespace tessaly
