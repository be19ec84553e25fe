#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// The single spiders: predators of the caves that sense an enemy through rock and turn toward
// it while they wander, and that web and poison never hold.
class BaseSpiderEntity : public CombatMobEntity {
public:
    static constexpr int RADIUS_WATCH = 14 * 32;

    // The row's numbers; the family's kind, prey and speed.
    BaseSpiderEntity(int boxWidth, int boxHeight, const FighterStats& row);

    // Web and poison are refused.
    bool addBuff(Buff& buff, int seconds) override;
    // The enemy sensed at the last decision; none once it left the world.
    CreatureEntity* sensedEnemy() const { return _enemy.get(); }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateState() override;
    // One invisibility powder by chance times the player's share.
    void dropPowder(double chance);

    Handle<CreatureEntity> _enemy;
    const SoundVector* _stepSounds = nullptr;
    double _bloodScale = 1;
};

}  // namespace tessaly
