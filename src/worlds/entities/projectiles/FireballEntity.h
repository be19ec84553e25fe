#pragma once
#include <memory>

#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

class Buff;
class FireLightEffect;

// A glowing ball with a particle trail: it breaks into sparks on a tile, goes out with steam
// in any liquid, and on a hit may give the victim its buff. The fireball flies straight; the
// poison ball curves down.
class BallShotEntity : public ProjectileEntity {
public:
    static constexpr int BOX = 8;
    static constexpr double BALL_SPEED = 8;
    static constexpr double SPIN = 4;
    static constexpr double FALL_STEP = 0.1;
    static constexpr double MAX_FALL_SPEED = 16;

    ~BallShotEntity() override;
    void update(int ms) override;
    void destroy() override;
    void collided(CreatureEntity& creature) override;

    int damage() const { return _damage; }
    Effect* trail() const { return _fireballEffect.get(); }

protected:
    struct Kind {
        const char* texture;
        const char* parts;
        const EffectInfo* trail;
        // Null until the buff catalogue is built.
        Buff* const* buff;
        int buffSeconds;
        bool falls;
    };
    BallShotEntity(double x, double y, int damage, double chance, const Kind& kind);

    void destruction(bool hitCreature, CreatureEntity* creature) override;
    std::unique_ptr<ParticleEntity> createPart(double x, double y, int launchKind, int frameIndex) override;
    virtual void damageCreature(CreatureEntity& creature);

    int _damage;
    double _chance;
    EffectHandle _fireballEffect;
    LightRegistration<FireLightEffect> _lightEffect;

private:
    void release();

    const Kind _kind;
};

// The fire robot's shot; burns one hit in five.
class FireballEntity : public BallShotEntity {
public:
    static constexpr double CHANCE_BURN = 0.2;
    FireballEntity(double x, double y, int damage);

protected:
    FireballEntity(double x, double y, int damage, double chance);
};

// The spitting zombie's shot; poisons one hit in two.
class PoisonballEntity final : public BallShotEntity {
public:
    static constexpr double CHANCE_POISON = 0.5;
    PoisonballEntity(double x, double y, int damage);
};

// The fireball trap's shot: ownerless, always burns, and hits hard.
class TrapFireballEntity final : public FireballEntity {
public:
    static constexpr int SURVIVAL_DAMAGE = 30;
    static constexpr double OTHER_GAMES_SHARE = 0.55;
    TrapFireballEntity();

protected:
    void damageCreature(CreatureEntity& creature) override;
};

// The traps' damage: a fixed blow in the survival game, a share of the victim's health in the
// others.
bool survivalGame();
int trapShare(const CreatureEntity& creature);

}  // namespace tessaly
