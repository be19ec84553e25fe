#pragma once
#include "worlds/entities/CommanderMobEntity.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

// The tiny spiders run in packs behind the oldest of them and walk on ceilings: a hop reaches
// the blocks above, a touch at the top reverses their gravity, and liquid, the ceiling's edge,
// a chase or chance lets them fall.
class TinySpiderEntity : public CommanderMobEntity {
public:

    TinySpiderEntity();

    void render(SpriteBatch& batch) override;
    // Toward the ground below while clinging.
    int maxJumpHeight() const override;
    bool onCeiling() const { return _ceiling.on(); }

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateState() override;
    void updateAI(int ms) override;

private:
    CeilingHold _ceiling;
};

class FedTinySpiderEntity : public TinySpiderEntity {
public:
    FedTinySpiderEntity();
};

}  // namespace tessaly
