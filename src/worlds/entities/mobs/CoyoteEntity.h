#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// A neutral beast of the surface. A skittish one runs from whoever struck it, yelping as a flight
// starts, until being cornered again and again turns it into a fighter; the others bite back.
// It runs faster while fleeing.
class CoyoteEntity : public CombatMobEntity {
public:
    CoyoteEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;
    void dropLoot() override;

    bool skittish() const { return _skittish; }
    bool fleeing() const { return _firstSawEnemy; }

protected:
    // The grey coyote's stats on the same behaviour.
    struct Looks {
        const char* prefix;
        const char* icon;
    };
    CoyoteEntity(double x, double y, const FighterStats& stats, const Looks& looks);

    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateState() override;

private:
    void setBoarSpeed(bool fleeing);
    void flee(CreatureEntity& enemy);

    const char* _iconKey;
    bool _skittish = false;
    bool _firstSawEnemy = false;
    Handle<CreatureEntity> _prevEnemy;
    int _standOnSiteTimer = 0;
    int _standCounter = 0;
};

class CoyoteGrayEntity final : public CoyoteEntity {
public:
    CoyoteGrayEntity(double x = 0, double y = 0);
};

}  // namespace tessaly
