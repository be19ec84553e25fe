#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/mobs/unique/BossLayers.h"

namespace tessaly {

// A hovering spider: it shoots a web at a target the moment it spots it, its bites may poison,
// and it turns toward an enemy it sees but does not hunt.
class BaseMasquitoEntity : public BossLayers<CombatMobEntity> {
public:
    // The range within which it turns toward a creature it counts as an enemy.
    static constexpr double RADIUS_WATCH = 14 * 32;

    BaseMasquitoEntity(double x, double y, int boxWidth, int boxHeight);

    void render(SpriteBatch& batch) override;
    bool addBuff(Buff& buff, int seconds) override;

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;
    void attackCreature(CreatureEntity& victim) override;

    bool _canShotWeb = true;
    double _chancePoison = 0;
    int _poisonTime = 0;

private:
    void tryShootWeb();
};

}  // namespace tessaly
