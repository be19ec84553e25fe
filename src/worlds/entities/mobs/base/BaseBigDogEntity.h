#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// The mechanical hound's body: heavy, fire-, water- and trap-proof, and folding up to rest.
class BaseBigDogEntity : public CombatMobEntity {
public:
    static constexpr int PACK_STATE = 4;
    static constexpr int PACKED_STATE = 5;
    static constexpr int UNPACK_STATE = 6;
    // Every blow also throws its target up by this many px a step.
    static constexpr double THROW_UP = 10;

    BaseBigDogEntity(double x, double y);

    // Neither blasts nor traps harm it.
    void explosionDamage(int damage) override;
    void trapDamage(int damage) override;
    // Webs, stuns, burning and poison do not take.
    bool addBuff(Buff& buff, int seconds) override;

protected:
    Effect* createHitEffect() override;
    void attackCreature(CreatureEntity& creature) override;
    // The pack frames, set by the kind; the unpacking plays them backwards.
    void setPackFrames(Frames frames);

    Frames _packFrames;
    Animation _packAnimation, _unpackAnimation;
};

}  // namespace tessaly
