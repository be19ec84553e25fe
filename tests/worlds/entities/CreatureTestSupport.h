/*
 * Gives creature tests a concrete Sheep and a world whose effects can be counted. A lethal hit on
 * a Sheep makes the creature code call the two overridden factories, which start blood emitters
 * and build debris without loaded artwork. The fixture makes its own EffectManager the current one
 * in SetUp, so those emitters end up where started() and lastStarted() look. Both helpers read
 * live emitters, so a test that steps the manager long enough can see counts fall.
 */
#pragma once
#include <memory>
#include <string>

#include "Context.h"
#include "graphics/Texture2D.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "support/EffectDefinitions.h"
#include "support/WorldFixture.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly::test {

// A creature with a hit effect and three body parts, the first one bleeding, and its protected
// state in reach.
class Sheep : public CreatureEntity {
public:
    Sheep(double x = 0, double y = 0) : CreatureEntity(x, y, 28, 60) {
        setPosition(x, y);
        health = 100;
        maxHealthValue = 100;
        // The two lists run side by side, one entry for each part: three parts, with just the
        // first flagged to bleed.
        _partsIndeces = {0, 1, 1};
        _spreadParts = {true, false, false};
    }
    using CreatureEntity::updatePhysics;
    int regenerationPause() const { return _delayRegeneration; }

protected:
    Effect* createHitEffect() override { return effects ? effects->addEffect(Effect::BLOOD_RED) : nullptr; }
    std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int, bool special) override {
        auto part = std::make_unique<CreaturePartEntity>(0, 0, launchKind, partTexture());
        // The bleeding part starts its own emitter of the same kind as the hit effect, so one
        // killing hit counts as two.
        if (special && effects) part->setBloodEffect(effects->addEffect(Effect::BLOOD_RED));
        return part;
    }

public:
    static std::shared_ptr<Texture2D> partTexture() {
        auto texture = std::make_shared<Texture2D>();
        // The size must be set by hand, because tests check that the part's box fits inside the
        // body.
        texture->width = 10;
        texture->height = 14;
        return texture;
    }
};

// The world fixture with an effect manager that keeps what it started.
class CreatureFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadEffectDefinitions();
        // Saved before the replacement, so TearDown can put it back for later tests.
        previousEffects = Context::effects;
        Context::provideEffects(&manager);
    }
    void TearDown() override {
        // Particles and creatures go while the manager is still alive and current, because
        // removing a creature ends the effects attached to it. The manager belongs to this derived
        // class and is destroyed before the base fixture's members.
        world.removeAllParticles();
        world.removeAllCreatures(true);
        Context::provideEffects(previousEffects);
        WorldFixture::TearDown();
    }
    // Live emitters of the definition.
    int started(const EffectInfo& info) const {
        int n = 0;
        // Matches by the definition's address, so the argument must be the shared definition
        // itself and not a copy.
        for (int i = 0; i < manager.effectCount(); ++i) n += manager.effect(i).info == &info;
        return n;
    }
    // The emitter started last, while none has been freed since.
    const Effect& lastStarted() const { return manager.effect(manager.effectCount() - 1); }
    void fillRow(int row, int from, int to, const Block& block) {
        for (int c = from; c <= to; ++c) world.tileAt(c, row).setBlockId(block.id);
    }
    // Both corners are included: columns 0 to 10 fill eleven tiles in each row.
    void fillLiquid(int c0, int r0, int c1, int r1, int id, int level = 7) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) {
                world.tileAt(c, r).setLiquidId(id);
                world.tileAt(c, r).setLiquidState(level);
            }
    }

    EffectManager manager;
    EffectManager* previousEffects = nullptr;
};

}  // namespace tessaly::test
