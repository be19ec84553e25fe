#pragma once
#include <memory>

#include "animation/SimpleTween.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "utils/Signal.h"
#include "worlds/entities/colliders/traps/TrapEntity.h"

namespace tessaly {

class FireLightEffect;
class SoundEffect;

// The jet of a fire trap: each activation shoots a wall of fire from the trap in its facing, as
// far as the first hard block (at most five tiles), holds it for the set duration and lets it
// fade. While it burns it hurts and sets burning whoever stands in it, four times a second.
class FireTrapEntity final : public TrapEntity {
public:
    static constexpr int MAX_LENGTH = 5;
    static constexpr int DAMAGE_TIME = 250;
    static constexpr int DAMAGE = 10;
    static constexpr int BURN_SECONDS = 4;
    static constexpr int DEFAULT_DURATION = 1000;
    static constexpr double GROW_SECONDS_PER_TILE = 0.1;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr int LIGHT_RADIUS = 10;
    static constexpr double LIGHT_LIGHTNESS = 0.8;
    static constexpr double SOUND_VOLUME = 0.3;

    enum class State { NONE, FIRE_ON, FIRE_HOLD_ON, FIRE_OFF };

    explicit FireTrapEntity(int facing);
    ~FireTrapEntity() override;
    void activate() override;
    // The length of the full jet in milliseconds, from the next jet on.
    void setDuration(int ms) { _duration = ms; }
    void update(int ms) override;
    void triggerStay(CreatureEntity& creature) override;
    void destroy() override;

    // The free tiles in front of the trap at (tx, ty), 0 to MAX_LENGTH, inside the grid.
    static int freeLength(int tx, int ty, int facing);
    // The particle life of the jet's emitter for a free length.
    static double particleLife(int length);

    State state() const { return _state; }
    int duration() const { return _duration; }
    int fireLength() const { return _fireLength; }
    bool canDamage() const { return _canDamage; }
    Effect* emitter() const { return _emitter.get(); }
    bool lit() const { return static_cast<bool>(_light); }
    bool sounding() const { return static_cast<bool>(_loop); }

    // Fired when a jet has ended.
    Signal<> endFireSignal;

private:
    void fireOn();
    void fireOff();
    void setExtent(double value);
    void release();

    State _state = State::NONE;
    int _duration = DEFAULT_DURATION;
    int _holdOnTimer = 0;
    int _damageTimer = 0;
    bool _canDamage = false;
    Point _initialPosition;
    bool _positionInitialized = false;
    int _fireLength = 0;
    double _beginPosition = 0;
    double _endPosition = 0;
    EffectHandle _emitter;
    LightRegistration<FireLightEffect> _light;
    std::shared_ptr<SoundEffect> _loop;
    double _speedMin = 0, _speedMax = 0, _sizeEnd = 0;
    SimpleTween _moveTween;
    SimpleTween _fadeTween;
};

}  // namespace tessaly
