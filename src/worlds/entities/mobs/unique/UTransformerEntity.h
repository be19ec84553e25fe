#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/mobs/unique/BossLayers.h"

namespace tessaly {

// The stone robot that sleeps as the gargoyle statue. Woken, it stands up for about a second,
// taking blows without answering, then fights with a laser sword whose blow lands on a fixed
// picture of its attack. Traps do not hurt it.
class UTransformerEntity : public BossLayers<CombatMobEntity> {
public:
    // The stand-up is over once this picture shows, or when a shorter strip ends.
    static constexpr int STAND_UP_LAST_FRAME = 17;
    static constexpr int STAND_UP_MS = 1000;
    static constexpr int BLOW_FRAME = 2;

    explicit UTransformerEntity(double x = 0, double y = 0);

    void render(SpriteBatch& batch) override;
    void update(int ms) override;
    void dropLoot() override;
    void trapDamage(int) override {}
    bool standingUp() const { return _startStandUpAnimation; }

protected:
    void updateAI(int ms) override;
    void attackInReach(CreatureEntity& target) override;
    void updateState() override;
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;

    Frames _bornFrames, _bornLightFrames;
    Animation _bornAnim;
    bool _startStandUpAnimation = true;
};

// A winged stone boss with its own pictures; nothing in the game creates it.
class UGargoyleEntity : public BossLayers<CombatMobEntity> {
public:
    explicit UGargoyleEntity(double x = 0, double y = 0);
    void render(SpriteBatch& batch) override;
    void dropLoot() override;
    void trapDamage(int) override {}

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
};

}  // namespace tessaly
