#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

class Sound;

// The body the folding machines (the guard post's hound, the mechanical golems) share: it stands
// folded up and mending until a target comes near, unfolds, and folds up again when nothing is
// left in sight. Blasts, traps, falls, magma, water, arrows, webs, stuns, burning and poison never
// take, hits never push it, and every blow throws its target up.
class FoldingMachineEntity : public CombatMobEntity {
public:
    static constexpr int PACK_STATE = 4;
    static constexpr int PACKED_STATE = 5;
    static constexpr int UNPACK_STATE = 6;
    // Every blow also throws its target up by this many px a step.
    static constexpr double THROW_UP = 10;

    void explosionDamage(int damage) override;
    void trapDamage(int damage) override;
    bool addBuff(Buff& buff, int seconds) override;

protected:
    FoldingMachineEntity(double x, double y, int boxWidth, int boxHeight);

    Effect* createHitEffect() override;
    void attackCreature(CreatureEntity& creature) override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;

    // States in which a decision leaves it alone.
    virtual bool busy() const;
    // A decision found nothing at all to look at.
    virtual void nothingInSight();
    void fold();
    // A fold, or an unfold, takes this long.
    static constexpr int PACK_MS = 600;
    // The pack frames, set by the kind; the unfolding plays them backwards. Without pictures the
    // folding keeps its time over `drawn` frames.
    void setPackFrames(Frames frames, int drawn);
    const Texture2D* packedFrame() const;

    Frames _packFrames;
    Animation _packAnimation, _unpackAnimation;

private:
    void playAtCenter(const Sound& sound) const;
};

}  // namespace tessaly
