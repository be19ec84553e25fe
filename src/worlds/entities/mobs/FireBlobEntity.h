#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

// A small glowing predator of the deepest layer that walks on ceilings as on the ground: it
// hops about, clings to a ceiling its hop ends against, and drops down to chase. Its bites burn
// now and then; it cannot burn, and swims in water and magma alike. Three in ten are neutral.
class FireBlobEntity final : public CombatMobEntity {
public:
    FireBlobEntity(double x = 0, double y = 0);

    int maxJumpHeight() const override;
    void render(SpriteBatch& batch) override;
    bool addBuff(Buff& buff, int seconds) override;
    const platform::Image* getIcon() override;
    bool onCeiling() const { return _ceiling.on(); }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;
    void attackCreature(CreatureEntity& creature) override;

private:
    double _chanceBurn = 0.08;
    CeilingHold _ceiling;
    Frames _idleLightFrames, _moveLightFrames, _attackLightFrames;
};

}  // namespace tessaly
