/*
 * Supplies a complete walking and fighting creature for tests, built on the shared combat layer
 * with its numbers, picture strips and sounds filled in by the constructor. What to draw is chosen
 * apart from the drawing: a pose records place, facing and the current pictures, and the same pose
 * can be drawn later by any instance. Rendering simply draws the pose of the moment.
 */
#pragma once
#include <algorithm>

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "utils/Random.h"
#include "worlds/Knockback.h"
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly::test {

// A kind made only to show the mob layers at work: a zombie's size, stats, strips, sounds,
// green blood and debris, and nothing of the zombie family's own (no daylight, no burning).
class Shambler : public CombatMobEntity {
public:
    static constexpr const char* ATLAS = "earth_mobs";
    static constexpr int CYCLE_MS = 500;

    Shambler(double x = 0, double y = 0) : CombatMobEntity(x, y, 30, 56) {
        setPosition(x, y);
        // The picture is larger than the 30 by 56 box: (30 - 60) / 2 = -15 centres it sideways,
        // and 56 - 64 = -8 puts its lower edge on the feet.
        textureRect = TextureRect{-15, -8, 60, 64};
        level = 1;
        type = UNDEAD_TYPE;
        addEnemiesTypes(HUMAN_TYPE, DEMON_TYPE, ANIMAL_TYPE, GNOME_TYPE);
        // Building one draws from Random, so a test with scripted or seeded draws has to allow for
        // it.
        setMoveSpeed(Random::nextNumber(1, 1.2));
        _stepSoundSpeed = 360;
        setMaxHealth(30);
        setHealth(30);
        _crit = 0.01;
        _damage = 7;
        _knockback = Knockback::VERY_WEAK;
        _attackSpeed = 14;
        _radiusAttack = toAttackRadius(0.5);
        // Eight tiles of 32 px, so it sees 256 px far.
        _radiusVision = 8 * 32;
        canSwim = false;
        needOxygen = false;
        _idleFrames = framesOf("zombie_idle", ATLAS);
        _moveFrames = framesOf("zombie_move", ATLAS);
        _attackFrames = framesOf("zombie_attack", ATLAS);
        _idleEyes = framesOf("zombie_eye_idle", ATLAS);
        _moveEyes = framesOf("zombie_eye_move", ATLAS);
        _attackEyes = framesOf("zombie_eye_attack", ATLAS);
        _partsFrames = framesOf("zombie_part", ATLAS);
        // Five pieces share three pictures, the last two being used twice. The list below runs
        // alongside this one, an entry for each piece, so both have to be changed together.
        _partsIndeces = {0, 1, 2, 1, 2};
        _spreadParts = {true, false, false, false, false};
        _idleAnim = Animation(CYCLE_MS, count(_idleFrames));
        _moveAnim = Animation(CYCLE_MS, count(_moveFrames));
        _attackAnim = Animation(CYCLE_MS, count(_attackFrames));
        _idleSounds = &Sounds::ZOMBIE_IDLE;
        _hitSounds = &Sounds::ZOMBIE_HIT;
        _deathSounds = &Sounds::ZOMBIE_DEATH;
        _attackSounds = &Sounds::ZOMBIE_ATTACK;
    }

    // What one frame draws, to draw it again elsewhere in a picture.
    struct Pose {
        // The pictures are plain pointers that the pose does not own, so a kept pose is good only
        // as long as the strips behind them are.
        Point renderPosition;
        int direction;
        const Texture2D* body;
        const Texture2D* eyes;
    };
    Pose pose() const {
        // Body and eyes are taken at the frame of one and the same animation, which keeps the glow
        // on the face. An attack goes first, so it shows even while the creature stands still.
        if (state == ATTACK_STATE)
            return {renderPosition, direction, frameAt(_attackFrames, _attackAnim.currentFrame()),
                    frameAt(_attackEyes, _attackAnim.currentFrame())};
        // Outside an attack the speed decides and not the state: a chasing creature that is held
        // up shows its idle strip.
        const bool still = velocity.x == 0;
        const Animation& a = still ? _idleAnim : _moveAnim;
        return {renderPosition, direction, frameAt(still ? _idleFrames : _moveFrames, a.currentFrame()),
                frameAt(still ? _idleEyes : _moveEyes, a.currentFrame())};
    }
    void drawPose(SpriteBatch& batch, const Pose& p) {
        // Drawing a frame works from the creature's own place and facing, so these are lent to the
        // pose and put back afterwards; without that, drawing an old pose would move the creature.
        const Point place = renderPosition;
        const int facing = direction;
        renderPosition = p.renderPosition;
        direction = p.direction;
        if (p.body) drawFrame(batch, *p.body);
        // The eyes come second so that they lie over the body.
        if (p.eyes) drawFrame(batch, *p.eyes, false);
        renderPosition = place;
        direction = facing;
    }
    void render(SpriteBatch& batch) override { drawPose(batch, pose()); }

protected:
    Effect* createHitEffect() override {
        // Without an effect manager there is no blood and the result is null. The setter at the
        // end of the chain returns a reference, hence the leading address sign.
        return effects ? &effects->addEffect(Effect::BLOOD_GREEN)->setBaseColorDynamic() : nullptr;
    }

private:
    // A missing or empty strip still counts as one frame, so an animation is never built with zero
    // frames.
    static int count(const Frames& frames) { return std::max(1, frames ? static_cast<int>(frames->size()) : 0); }
    Frames _idleEyes, _moveEyes, _attackEyes;
};

}  // namespace tessaly::test
