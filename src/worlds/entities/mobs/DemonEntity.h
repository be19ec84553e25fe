#pragma once
#include <array>
#include <memory>

#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class FireLightEffect;

// A heavy fighter of the deepest layer whose blows set victims burning now and then, and whose
// rare combo seizes its target by magic, drags it before its head, breathes fire on it and hurls
// it away. Whatever it holds is let go when the demon goes or the hold ends any other way.
class DemonEntity final : public CombatMobEntity {
public:
    static constexpr int GENERAL_STATE_ATTACK = 0;
    static constexpr int CATCH_UP_STATE_ATTACK = 1;
    static constexpr int FIRE_BREATH_STATE_ATTACK = 2;
    static constexpr int THROW_STATE_ATTACK = 3;
    static constexpr int THROW_DAMAGE = 40;
    // The mouth for each frame of the breath, from the picture's top-left corner.
    static constexpr std::array<Point, 8> FIRE_BREATH_POSITIONS{{
        {134, 96}, {131, 96}, {139, 97}, {153, 102}, {156, 104}, {157, 105}, {158, 106}, {158, 106}}};

    DemonEntity(double x = 0, double y = 0);
    ~DemonEntity() override;

    void render(SpriteBatch& batch) override;
    void destroy() override;
    const platform::Image* getIcon() override;

    int stateAttack() const { return _stateAttack; }
    // The creature the demon's magic holds now; none outside the catch-up and the breath.
    CreatureEntity* held() const { return _held.get(); }
    const Point& catchUpPosition() const { return _catchUpPosition; }
    Effect* fireBreathEffect() const { return _fireBreathEffect.get(); }
    bool breathLit() const { return bool(_breathLit); }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void attackCreature(CreatureEntity& creature) override;
    // Now and then the combo's seizure instead of the plain blow.
    void attackInReach(CreatureEntity& target) override;
    // The combo's stages: the drag, the breath and the throw.
    void updateAttack(int ms) override;

private:
    bool canCatchUp(const CreatureEntity& creature) const;
    static bool canCatchUpCreature(const CreatureEntity& creature);
    // Where the caught creature's top-left corner is held, by the demon's facing.
    Point holdPoint(const CreatureEntity& creature) const;
    void catchUp(CreatureEntity& creature);
    void breatheFire(CreatureEntity& creature);
    void throwAway(CreatureEntity& creature);
    void placeBreath();
    // Ends the hold: the creature goes free of the magic.
    void release();
    void endAttack();

    int _stateAttack = GENERAL_STATE_ATTACK;
    double _chanceBurn = 0.08;
    double _chanceCatchUp = 0.01;
    Point _catchUpPosition;
    Point _catchUpTargetPosition;
    Point _catchUpDelta;
    Handle<CreatureEntity> _held;
    EffectHandle _fireBreathEffect;
    // Made once and lit for every breath.
    std::shared_ptr<FireLightEffect> _fireBreathLightEffect;
    LightRegistration<FireLightEffect> _breathLit;
    Frames _catchUpFrames, _fireBreathFrames, _throwFrames;
    Animation _catchUpAnim, _fireBreathAnim, _throwAnim;
    Frames _idleLightFrames, _moveLightFrames, _attackLightFrames, _catchUpLightFrames, _fireBreathLightFrames,
        _throwLightFrames;
    const SoundVector* _fireBreathSounds = nullptr;
};

}  // namespace tessaly
