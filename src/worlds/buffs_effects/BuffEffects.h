#pragma once
// The running effects that do more than count down: the ones that hurt, show or light the
// creature they run on.
#include <cstdint>
#include <memory>

#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/BuffEffect.h"

namespace tessaly {

class FireLightEffect;
class SoundEffect;
struct Texture2D;

// An effect that shows as particles; they end with it.
class ParticlesBuffEffect : public BuffEffect {
public:
    using BuffEffect::BuffEffect;
    void destroy() override;
    const Effect* particles() const { return _particles.get(); }

protected:
    // The definition's emitter on the creature's front list at an offset from its top-left
    // corner, as wide and high as given (0: as the definition has it).
    void attach(const EffectInfo& info, double x, double y, int width = 0, int height = 0);

    EffectHandle _particles;
};

// Stars above the head.
class StunBuffEffect : public ParticlesBuffEffect {
public:
    StunBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
};

// The web picture stretched over the creature.
class WebBuffEffect : public BuffEffect {
public:
    WebBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
    void render(SpriteBatch& batch) override;

private:
    std::shared_ptr<Texture2D> _texture;
};

// A spider nest's hold: now and then the prey twitches as if hit.
class StrongWebBuffEffect : public WebBuffEffect {
public:
    static constexpr double TWITCH_CHANCE = 0.0015;
    using WebBuffEffect::WebBuffEffect;
    void update(int ms) override;
};

// Ice particles on the creature.
class FreezingBuffEffect : public ParticlesBuffEffect {
public:
    FreezingBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
};

// Hurts on each tick whose remaining seconds are a multiple of POISON_PERIOD.
class PoisonBuffEffect : public ParticlesBuffEffect {
public:
    static constexpr int DAMAGE = 10;
    static constexpr int POISON_PERIOD = 5;
    PoisonBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);

protected:
    void updateTick() override;
};

// Green flames that follow the creature, a fire loop and a flickering green light.
class FieryLightBuffEffect : public ParticlesBuffEffect {
public:
    static constexpr int LIGHT_RADIUS = 8;
    static constexpr double LIGHT_LIGHTNESS = 0.9;
    static constexpr uint32_t GREEN_LIGHT = 0x93FF66;

    FieryLightBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
    // A creature let go without its buffs removed must not leave a light following it.
    ~FieryLightBuffEffect() override { FieryLightBuffEffect::destroy(); }
    void update(int ms) override;
    void destroy() override;
    const FireLightEffect* light() const { return _light.get(); }

protected:
    FieryLightBuffEffect(Buff& buff, int seconds, CreatureEntity& creature, const EffectInfo& flames,
                         uint32_t lightColor);

private:
    std::shared_ptr<SoundEffect> _fireSound;
    LightRegistration<FireLightEffect> _light;
};

// Yellow flames, a warm light, and hurting on every tick.
class BurnBuffEffect : public FieryLightBuffEffect {
public:
    static constexpr int DAMAGE = 5;
    static constexpr uint32_t WARM_LIGHT = 0xFFD8B2;
    BurnBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);

protected:
    void updateTick() override;
};

}  // namespace tessaly
