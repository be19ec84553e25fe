#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// The heavy stone fighters: besides the plain blow, a ground slam (the brattle) that strikes
// every enemy within three tiles on both sides. Both blows land on a frame of their animation,
// not after a step delay. Stone takes no web, stun, burn, poison, trap, fall or magma harm.
class BaseStoneGolemEntity : public CombatMobEntity {
public:
    static constexpr int GENERAL_STATE_ATTACK = 0;
    static constexpr int BRATTLE_ATTACK = 1;
    static constexpr double RADIUS_BRATTLE_X = 96;

    BaseStoneGolemEntity(double x, double y, int boxWidth, int boxHeight);

    void render(SpriteBatch& batch) override;
    // Web, stun, burn and poison leave no trace.
    bool addBuff(Buff& buff, int seconds) override;
    void trapDamage(int) override {}
    int stateAttack() const { return _stateAttack; }
    bool attackPending() const { return _attackProcess; }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    // The slam or the plain blow, each timed by its own animation's frame.
    void attackInReach(CreatureEntity& target) override;
    void updateAttack(int ms) override;
    void attackCreature(CreatureEntity& creature) override;
    bool canAttackCreature(const CreatureEntity& creature) const override;
    // The slam's box: both sides, from the reach above the head down to the reach above the feet.
    bool canBrattleAttack(const CreatureEntity& creature) const;
    // The body, slam and glowing layers by the prefix, the body cycles and the slam's in ms.
    void setGolemLook(const std::string& prefix, const char* atlas, int idleMs, int moveMs, int attackMs,
                      int brattleMs);

    int _stateAttack = GENERAL_STATE_ATTACK;
    double _chanceBrattleAttack = 0;
    int _brattleAttackSpeed = 0;
    Frames _brattleAttackFrames;
    Animation _brattleAttackAnim;
    const SoundVector* _brattleSounds = nullptr;
    Frames _idleLightFrames, _moveLightFrames, _attackLightFrames, _brattleAttackLightFrames;

private:
    Animation& runningAttack() { return _stateAttack == BRATTLE_ATTACK ? _brattleAttackAnim : _attackAnim; }
};

}  // namespace tessaly
