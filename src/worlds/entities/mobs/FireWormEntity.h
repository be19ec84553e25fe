#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// A glowing worm that spits fireballs at targets beyond five tiles and bites those that come
// close; arrows often turn back from it. Nothing in the game makes one.
class FireWormEntity final : public CombatMobEntity {
public:
    static constexpr int GENERAL_STATE_ATTACK = 0;
    static constexpr int FIREBALL_ATTACK = 1;
    static constexpr double RADIUS_ATTACK_FIREBALL = 320;
    static constexpr double DISTANCE_WORM_ATTACK = 160;
    static constexpr double CHANCE_TURN_ARROW = 0.7;

    FireWormEntity(double x = 0, double y = 0);
    void render(SpriteBatch& batch) override;
    const platform::Image* getIcon() override;
    int stateAttack() const { return _stateAttack; }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;

private:
    void spit(const CreatureEntity& target);

    int _stateAttack = GENERAL_STATE_ATTACK;
    int _fireballAttackSpeed = 13;
    Frames _fireballAttackFrames;
    Animation _fireballAttackAnim;
    Frames _idleLightFrames, _moveLightFrames, _attackLightFrames, _fireballAttacLightFrames;
};

}  // namespace tessaly
