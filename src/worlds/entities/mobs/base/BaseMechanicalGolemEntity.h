#pragma once
#include <string>

#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// The tall folding machine: it stands folded up and mending until a target comes near, unfolds,
// strikes at once when in reach, and folds up again when nothing is left in sight. Blasts,
// traps, falls, magma, water and arrows never hurt it, and hits never push it.
class BaseMechanicalGolemEntity : public CombatMobEntity {
public:
    static constexpr int PACK_STATE = 4;
    static constexpr int PACKED_STATE = 5;
    static constexpr int UNPACK_STATE = 6;
    // Every blow also throws its target up by this many px a step.
    static constexpr double THROW_UP = 10;
    static constexpr int BOX_WIDTH = 61;
    static constexpr int BOX_HEIGHT = 111;

    void explosionDamage(int damage) override;
    void trapDamage(int damage) override;
    // Webs, stuns, burning and poison do not take.
    bool addBuff(Buff& buff, int seconds) override;

protected:
    // `prefix` names its frame strips in "general_mobs" and its portrait.
    BaseMechanicalGolemEntity(double x, double y, const char* nameKey, const std::string& prefix);

    Effect* createHitEffect() override;
    void attackCreature(CreatureEntity& creature) override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;
    // Its blow needs no wind-up: it lands as the attack starts.
    void attackInReach(CreatureEntity& target) override;

    // States in which a decision leaves it alone.
    virtual bool busy() const;
    // A decision found nothing at all to look at.
    virtual void nothingInSight();
    // The body frame of the state, and its index.
    virtual const Texture2D* bodyFrame() const;
    void fold();
    const Texture2D* packedFrame() const;

    static constexpr const char* ATLAS = "general_mobs";
    Frames _packFrames;
    Animation _packAnimation, _unpackAnimation;
};

}  // namespace tessaly
