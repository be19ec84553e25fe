/*
 * Runs the particle simulation and draws it, on pools of emitter and particle records that are
 * reused while the manager lives. In both pools the first _effectCount or _particleCount entries
 * are live and the rest are spare; removing one swaps it with the last live entry. addEffect takes
 * a spare emitter, update moves the particles and then ages, feeds or frees the emitters, and
 * renderEffects draws one holder list at a time. A particle stores its place in its owner's list
 * and an emitter its slot, so each swap must mend those indexes.
 */
#include "effects/EffectManager.h"

#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/Tile.h"

namespace tessaly {

namespace {

double draw(double a, double b) { return Random::nextNumber(a, b); }

// A value drawn from [start, start + (end - start) * var] and its change per second, so that it
// reaches `end` when the particle dies.
void startAndDelta(double start, double end, double var, double life, double& value, double& delta) {
    // With start 1, end 0, var 0.5 and a life of 2, a drawn 0.8 changes by -0.4 per second and
    // stands at 0 after 2 seconds. A life of 0 gives no change, which avoids the division.
    value = draw(start, start + (end - start) * var);
    delta = life > 0 ? (end - value) / life : 0;
}

}  // namespace

EffectManager::EffectManager() {
    growParticles(INITIAL_PARTICLE_COUNT);
    _effects.reserve(INITIAL_EFFECT_COUNT);
    for (int i = 0; i < INITIAL_EFFECT_COUNT; ++i) _effects.push_back(std::make_shared<Effect>());
}

EffectManager::~EffectManager() {
    // Holders' lists keep bare pointers to these records, so live emitters leave them first. Spare
    // records were already detached by freeEffect or clear.
    for (int i = 0; i < _effectCount; ++i) _effects[size_t(i)]->removeTarget();
}

// Adds a new block and leaves the old ones in place, because emitters and the pool keep raw
// pointers to particles.
void EffectManager::growParticles(int count) {
    _particleBlocks.push_back(std::make_unique<Particle[]>(size_t(count)));
    Particle* block = _particleBlocks.back().get();
    _particles.reserve(_particles.size() + size_t(count));
    for (int i = 0; i < count; ++i) _particles.push_back(block + i);
}

Effect* EffectManager::addEffect(const EffectInfo& info) {
    // Looked up first, so that a missing texture leaves no half-made emitter behind.
    std::shared_ptr<const Texture2D> texture = Effect::textureOf(info);
    // Only the shared_ptrs move when the vector grows; the emitters keep their addresses, so
    // pointers in holders' lists stay valid.
    if (_effectCount == int(_effects.size()))
        for (int i = 0; i < EFFECT_GROWTH; ++i) _effects.push_back(std::make_shared<Effect>());
    Effect& e = *_effects[size_t(_effectCount)];
    e.index = _effectCount++;
    e.info = &info;
    e.particleCount = 0;
    e.setTexture(std::move(texture));
    // Also sets age, replacing the END_AGE left from the record's last use.
    e.setLifeTime(info.lifeTime);
    e.emissionResidue = 0;
    e.scale = 1;
    e.baseColor = 0xFFFFFF;
    e.baseColorDynamic = false;
    e.particlesPerSecond = info.particlesPerSecond;
    e.particleLifeMin = info.particleLifeMin;
    e.particleLifeMax = info.particleLifeMax;
    e.speedMin = info.speedMin;
    e.speedMax = info.speedMax;
    e.sizeStart = info.sizeStart;
    e.sizeEnd = info.sizeEnd;
    e.offsetXMin = info.offsetXMin;
    e.offsetXMax = info.offsetXMax;
    e.offsetYMin = info.offsetYMin;
    e.offsetYMax = info.offsetYMax;
    e.direction = info.direction;
    e.spread = info.spread;
    return &e;
}

// Marks only: particles already out live on, and update frees the record once the last has died.
void EffectManager::removeEffect(Effect& effect) { effect.age = Effect::END_AGE; }

// Two swap removals, first in the owner's list, then in the pool. With particles A, B, C, killing
// A puts C at 0 and A at 2 and lowers the count to 2; C must get its new ownerIndex, or its own
// death would remove the wrong entry.
void EffectManager::killParticle(int i) {
    Particle* p = _particles[size_t(i)];
    Effect& e = *p->owner;
    const int last = --e.particleCount;
    Particle* moved = e.particles[size_t(last)];
    e.particles[size_t(p->ownerIndex)] = moved;
    moved->ownerIndex = p->ownerIndex;
    e.particles[size_t(last)] = p;
    std::swap(_particles[size_t(i)], _particles[size_t(--_particleCount)]);
}

void EffectManager::freeEffect(int i) {
    std::shared_ptr<Effect> record = _effects[size_t(i)];
    const int last = --_effectCount;
    _effects[size_t(i)] = _effects[size_t(last)];
    _effects[size_t(i)]->index = i;
    _effects[size_t(last)] = record;
    record->index = last;
    record->removeTarget();
    // Handles that hold the old serial read empty from here on, even after addEffect gives the
    // record out again.
    ++record->_serial;
}

void EffectManager::update(double dt) {
    for (int i = 0; i < _particleCount;) {
        Particle& p = *_particles[size_t(i)];
        p.age += dt;
        if (p.age >= p.terminalAge) {
            killParticle(i);  // the slot now holds the particle that was last: look at it again
            continue;
        }
        const Effect& e = *p.owner;
        const double dx = p.x - e.absX, dy = p.y - e.absY;
        const double d = std::sqrt(dx * dx + dy * dy);
        double ux = 0, uy = 0;
        if (d != 0) {
            ux = dx / d;
            uy = dy / d;
        }
        // (ux, uy) points away from the emitter and (-uy, ux) a quarter turn from that: for a
        // particle straight to the right, positive radialAccel pushes right and positive
        // tangentialAccel down. At the emitter's own spot neither acts.
        p.velocityX += (ux * p.radialAccel - uy * p.tangentialAccel) * dt;
        p.velocityY += (uy * p.radialAccel + ux * p.tangentialAccel) * dt;
        p.velocityY += p.gravity * dt;
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
        p.spin += p.spinDelta * dt;
        p.size += p.sizeDelta * dt;
        p.r += p.rDelta * dt;
        p.g += p.gDelta * dt;
        p.b += p.bDelta * dt;
        p.a += p.aDelta * dt;
        ++i;
    }
    for (int i = 0; i < _effectCount;) {
        Effect& e = *_effects[size_t(i)];
        // CONTINUOUS_AGE is negative, so it skips ageing yet still emits. The update in which the
        // lifetime is reached emits nothing.
        if (e.age >= 0) {
            e.age += dt;
            if (e.age >= e.lifeTime) e.age = Effect::END_AGE;
        }
        if (e.age == Effect::END_AGE) {
            if (e.particleCount == 0) {
                freeEffect(i);  // the last live emitter moved into this slot
                continue;
            }
        } else {
            emit(e, dt);
        }
        ++i;
    }
}

void EffectManager::emit(Effect& e, double dt) {
    if (e._entityTarget) {
        e._entityTarget->setEffectAbsolute(e.x, e.y, _pointHelper);
        e.absX = _pointHelper.x;
        e.absY = _pointHelper.y;
    } else {
        e.absX = e.x;
        e.absY = e.y;
    }
    // The fraction carries over: 100 per second at dt 0.016 makes 1.6, so one particle now and 0.6
    // kept, then 2.2 and two.
    const double t = e.particlesPerSecond * dt + e.emissionResidue;
    const int n = static_cast<int>(t);
    e.emissionResidue = t - n;
    if (n <= 0) return;
    if (_particleCount + n > int(_particles.size())) growParticles(n);
    if (e.particleCount + n > int(e.particles.size())) e.particles.resize(e.particles.size() + size_t(n), nullptr);
    const EffectInfo& info = *e.info;
    for (int k = 0; k < n; ++k) {
        Particle& p = *_particles[size_t(_particleCount++)];
        p.owner = &e;
        p.ownerIndex = e.particleCount;
        e.particles[size_t(e.particleCount++)] = &p;
        p.age = 0;
        p.terminalAge = draw(e.particleLifeMin, e.particleLifeMax);
        p.x = e.absX + draw(e.offsetXMin, e.offsetXMax);
        p.y = e.absY + draw(e.offsetYMin, e.offsetYMax);
        // Centres the spread on direction: a spread of pi/2 around 0 gives angles from -pi/4 to
        // pi/4.
        const double theta = e.direction + draw(0, e.spread) - e.spread * 0.5;
        const double speed = draw(e.speedMin, e.speedMax);
        p.velocityX = std::cos(theta) * speed;
        p.velocityY = std::sin(theta) * speed;
        p.gravity = draw(info.gravityMin, info.gravityMax);
        p.radialAccel = draw(info.radialAccelMin, info.radialAccelMax);
        p.tangentialAccel = draw(info.tangentialAccelMin, info.tangentialAccelMax);
        const double life = p.terminalAge;
        // Size comes from the emitter's own copies, which may differ from the definition; spin and
        // colour come straight from info.
        p.size = draw(e.sizeStart, e.sizeStart + (e.sizeEnd - e.sizeStart) * info.sizeVar);
        p.sizeDelta = life > 0 ? (e.sizeEnd - p.size) / life : 0;
        startAndDelta(info.spinStart, info.spinEnd, info.spinVar, life, p.spin, p.spinDelta);
        startAndDelta(info.rStart, info.rEnd, info.colorVar, life, p.r, p.rDelta);
        startAndDelta(info.gStart, info.gEnd, info.colorVar, life, p.g, p.gDelta);
        startAndDelta(info.bStart, info.bEnd, info.colorVar, life, p.b, p.bDelta);
        startAndDelta(info.aStart, info.aEnd, info.alphaVar, life, p.a, p.aDelta);
    }
}

void EffectManager::renderEffects(SpriteBatch& batch, const EffectList& list) {
    if (!screen) return;
    const KazruScreen& view = *screen;
    for (Effect* e : list) {
        if (!e->texture || !e->texture->owner) continue;  // no atlas: simulated, never drawn
        if (e->baseColorDynamic && lighting) {
            // The tile under the lower-right corner of the emission box.
            const int tx = static_cast<int>((e->absX + e->offsetXMax) / Tile::SIZE);
            const int ty = static_cast<int>((e->absY + e->offsetYMax) / Tile::SIZE);
            e->baseColor = lighting->getLight(tx, ty);
        }
        if (e->particleCount == 0) continue;
        const float red = float((e->baseColor >> 16) & 0xFF) / 255.0f;
        const float green = float((e->baseColor >> 8) & 0xFF) / 255.0f;
        const float blue = float(e->baseColor & 0xFF) / 255.0f;
        const Texture2D& texture = *e->texture;
        // The longer side bounds a texture that is not square: 16 by 32 at scale 2 is tested
        // against the view as a 64 by 64 box.
        const double m = std::max(texture.width, texture.height);
        const int blendMode = e->info->blendMode;
        const float originX = float(e->originX), originY = float(e->originY);
        for (int k = 0; k < e->particleCount; ++k) {
            const Particle& p = *e->particles[size_t(k)];
            const double scale = p.size * e->scale;
            const double s = m * scale;
            if (p.x + s < view.x || p.x >= view.endX || p.y + s < view.y || p.y >= view.endY) continue;
            batch.drawParticle(texture, float(p.x - view.x), float(p.y - view.y), float(scale), float(p.spin * p.age),
                               originX, originY, float(p.r) * red, float(p.g) * green, float(p.b) * blue, float(p.a),
                               blendMode);
        }
    }
}

void EffectManager::clear() {
    for (int i = 0; i < _effectCount; ++i) {
        Effect& e = *_effects[size_t(i)];
        // Must precede the loop below, which nulls target: the holder's list would otherwise keep
        // its pointer to the emitter.
        e.removeTarget();
        ++e._serial;
    }
    for (const auto& record : _effects) {
        record->info = nullptr;
        record->target = nullptr;
        // Spare records are covered too, as freeEffect leaves their texture set and they would
        // keep it alive.
        record->texture.reset();
        record->particleCount = 0;
    }
    _particleCount = 0;
    _effectCount = 0;
}

}  // namespace tessaly
