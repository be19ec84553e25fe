#pragma once
#include <memory>

#include "worlds/entities/mobs/base/BaseMechanicalGolemEntity.h"

namespace tessaly {

class SoundEffect;

// The hostile folding golem. Now and then in reach of its target it raises a shield that turns
// every blow and mends it, throws three bombs from behind it, and lets the shield fade.
class MechanicalGolemEvilEntity final : public BaseMechanicalGolemEntity {
public:
    static constexpr int SHIELD_ON_STATE = 7;
    static constexpr int PUSH_BOMB_STATE = 8;
    // Per step in reach of its target.
    static constexpr double SHIELD_CHANCE = 0.01;
    static constexpr int BOMBS = 3;
    static constexpr int HEAL_EVERY_MS = 500;
    static constexpr int HEAL = 10;
    static constexpr double FADE_STEP = 0.1;
    static constexpr double BOMB_RISE = 8;

    MechanicalGolemEvilEntity(double x = 0, double y = 0);
    ~MechanicalGolemEvilEntity() override;

    void render(SpriteBatch& batch) override;
    void dropLoot() override;
    // The shield turns the blow wholly: no harm, no share, no grudge.
    void creatureAttacking(int damage, CreatureEntity& attacker) override;
    void destroy() override;

    bool shielded() const { return _shieldOn; }
    bool shieldFull() const { return _shieldFull; }
    double shieldAlpha() const { return _shieldAlpha; }
    int bombsPushed() const { return _bombsPushed; }
    // The shield frame shown now: the raising's frame, held within the shield's strip.
    int shieldFrameIndex() const;

protected:
    void updateAI(int ms) override;
    bool busy() const override;
    void attackInReach(CreatureEntity& target) override;
    const Texture2D* bodyFrame() const override;

private:
    void shieldOn();
    void pushBomb();
    void updateShield(int ms);
    void stopShieldSound();

    Frames _shieldFrames, _shieldOnFrames, _pushBombFrames, _pushBombEndFrames;
    Animation _shieldAnim, _shieldOnAnim, _pushBombAnim, _pushBombEndAnim;
    bool _shieldOn = false, _shieldFull = false, _shieldFading = false;
    double _shieldAlpha = 0;
    int _healTimer = 0;
    int _bombsPushed = 0;
    std::shared_ptr<SoundEffect> _shieldSound;
};

}  // namespace tessaly
