#pragma once
// The running effects that do more than count down: the ones that hurt, show or light the
// creature they run on.
#include <memory>

#include "worlds/BuffEffect.h"

namespace tessaly {

class SoundEffect;
struct Texture2D;

// Stars above the head.
class StunBuffEffect : public BuffEffect {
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
class FreezingBuffEffect : public BuffEffect {
public:
    FreezingBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
};

// Hurts on each tick whose remaining seconds are a multiple of POISON_PERIOD.
class PoisonBuffEffect : public BuffEffect {
public:
    static constexpr int DAMAGE = 10;
    static constexpr int POISON_PERIOD = 5;
    PoisonBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);

protected:
    void updateTick() override;
};

// Flames that follow the creature, a fire loop and a flickering warm light.
class FieryLightBuffEffect : public BuffEffect {
public:
    FieryLightBuffEffect(Buff& buff, int seconds, CreatureEntity& creature);
    void destroy() override;

private:
    std::shared_ptr<SoundEffect> _fireSound;
};

// As the fiery light, with yellow flames, and hurting on every tick.
class BurnBuffEffect : public FieryLightBuffEffect {
public:
    static constexpr int DAMAGE = 5;
    using FieryLightBuffEffect::FieryLightBuffEffect;

protected:
    void updateTick() override;
};

}  // namespace tessaly
