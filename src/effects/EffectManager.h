#pragma once
#include <memory>
#include <vector>

#include "GameComponent.h"
#include "effects/Effect.h"
#include "effects/Particle.h"
#include "utils/Point.h"

namespace tessaly {

class SpriteBatch;

// The one particle system: pools of emitters and particles made in advance, reused and only
// ever grown. Live records stand first in each pool; a dying one swaps with the last live one.
class EffectManager final : public GameComponent {
public:
    static constexpr int INITIAL_PARTICLE_COUNT = 500;
    static constexpr int INITIAL_EFFECT_COUNT = 100;
    static constexpr int EFFECT_GROWTH = 10;

    EffectManager();
    // Live emitters let go of their holders first: no holder keeps a record that is gone.
    ~EffectManager() override;
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    // A live emitter of the definition; the caller sets its target and position next. Throws a
    // ResourceError when the atlas lacks the definition's particle texture.
    Effect* addEffect(const EffectInfo& info);
    // Emits no more; its particles live on and it is freed once the last of them died.
    void removeEffect(Effect& effect);
    void removeEffect(Effect* effect) {
        if (effect) removeEffect(*effect);
    }
    void removeEffect(const EffectHandle& handle) { removeEffect(handle.get()); }
    // Moves the particles, then ages, places and emits from the emitters, over dt seconds.
    void update(double dt);
    // Draws the live particles of the list's emitters that lie in the view.
    void renderEffects(SpriteBatch& batch, const EffectList& list);
    // Frees every record. Emitters still standing in a holder's list leave it.
    void clear();

    int particleCount() const { return _particleCount; }
    int effectCount() const { return _effectCount; }
    int particlePoolSize() const { return int(_particles.size()); }
    int effectPoolSize() const { return int(_effects.size()); }
    // The live records, for inspection.
    const Particle& particle(int i) const { return *_particles[size_t(i)]; }
    Effect& effect(int i) const { return *_effects[size_t(i)]; }

private:
    void growParticles(int count);
    void killParticle(int i);
    void freeEffect(int i);
    void emit(Effect& e, double dt);

    int _particleCount = 0;
    int _effectCount = 0;
    std::vector<Particle*> _particles;
    // The particle records themselves, one block per growth, so the pool stays close in memory.
    std::vector<std::unique_ptr<Particle[]>> _particleBlocks;
    std::vector<std::shared_ptr<Effect>> _effects;
    Point _pointHelper;
};

}  // namespace tessaly
