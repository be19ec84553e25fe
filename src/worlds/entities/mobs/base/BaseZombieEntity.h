#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

struct Texture2D;

// The zombies the holy light and the crystal of life look for: melee hunters that a day hour
// sets burning where no background wall covers them. Burning, a zombie only wanders, screams,
// and dies five seconds later.
class BaseZombieEntity : public CombatMobEntity {
public:
    static constexpr int BEG_FIERY_LIGHT_TIME = 7 * 60000;
    static constexpr int END_FIERY_LIGHT_TIME = 20 * 60000;
    static constexpr int FIERY_LIGHT_SECONDS = 5;
    static constexpr int FIRST_SCREAM_MS = 600;
    static constexpr int SCREAM_MS = 2000;
    static constexpr int BURNING_MS = 5000;
    static constexpr int BURN_DEATH_DAMAGE = 100;

    BaseZombieEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // Once per zombie, and only a kind that can burn.
    virtual void activeFieryLight();
    bool burning() const { return _fieryLightOn; }
    bool canFieryLight() const { return _canFieryLight; }
    void render(SpriteBatch& batch) override;

protected:
    Effect* createHitEffect() override;
    std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int partIndex, bool head) override;
    void updateState() override;
    void updateAI(int ms) override;

    // One row of the family's table: a kind's numbers, its name and its strips.
    struct Kind {
        const char* nameKey;
        int level, defense, health;
        double crit;
        int damage, knockback, coolDown;
        double reachTiles;
        bool burns;
        // The body strips' stem in the earth atlas, and the three eye layers.
        const char* strips;
        const char* eyeIdle;
        const char* eyeMove;
        const char* eyeAttack;
    };
    void setKind(const Kind& kind);

    bool _canFieryLight = false;
    bool _fieryLightOn = false;
    int _delayPlayScream = 0;
    int _delayFieryLightDie = 0;
    Frames _idleEyeFrames, _moveEyeFrames, _attackEyeFrames;
    const SoundVector* _screamSounds = nullptr;

private:
    bool uncoveredInDaylight() const;
};

}  // namespace tessaly
