#pragma once
#include <memory>

#include "animation/FramesAnimation.h"
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/mobs/unique/BossLayers.h"

namespace tessaly {

class SoundEffect;

// A hovering machine that strikes every enemy within four tiles and more with one melee blow.
// It never wanders: idle, it waits for a target; its hum is heard everywhere while it exists.
class UfoEntity : public BossLayers<CombatMobEntity> {
public:
    static constexpr double LOOP_VOLUME = 10;

    explicit UfoEntity(double x = 0, double y = 0);
    ~UfoEntity() override;

    void render(SpriteBatch& batch) override;
    bool addBuff(Buff& buff, int seconds) override;
    void destroy() override;
    void dropLoot() override;
    // The picture of the attack strip shown now.
    int attackPicture() const { return _superAttackAnim.currentFrame(); }
    const SoundEffect* loop() const { return _chainsowSound.get(); }

protected:
    UfoEntity(double x, double y, const BossRow& row);

    Effect* createHitEffect() override;
    void updateAI(int ms) override;
    void updateState() override;

    FramesAnimation _superAttackAnim;
    std::shared_ptr<SoundEffect> _chainsowSound;
};

// The shadow imperator, far stronger.
class UfoShadowEntity : public UfoEntity {
public:
    explicit UfoShadowEntity(double x = 0, double y = 0);
    void dropLoot() override;
};

}  // namespace tessaly
