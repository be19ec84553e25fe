/*
 * Drives EffectManager through 16 ms updates and checks emission, ageing, freeing, list order,
 * motion and pooling. A test adds an emitter described by an EffectInfo, usually gives it a holder
 * through setTarget, then calls update; the holder's front and rear lists show what would be
 * drawn, and the emitter's particles show how they moved. An emitter ends in two stages: it stops
 * emitting, and its record is freed once no particle of it is left. Freed records are handed out
 * again, so an EffectHandle reads empty afterwards where a raw pointer would show the next
 * emitter. Emitters point at the info they were given, which must therefore outlive their updates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Context.h"
#include "EffectHelper.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "support/EffectHolders.h"
#include "support/NoAtlases.h"
#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

// Seconds per update. A rate of 1000 gives exactly 16 particles per update, which many counts
// below rest on.
constexpr double STEP = 0.016;

using Holder = test::EffectHolder;
using Mover = test::MovingEffectHolder;

// A burst: `rate` particles per second for `time` seconds, each living `life` seconds.
EffectInfo burst(int rate, double time, double life, int blend = 0) {
    EffectInfo info;
    info.blendMode = blend;
    info.particlesPerSecond = rate;
    info.lifeTime = time;
    // Equal minimum and maximum take the randomness out of the life, so a test can work out the
    // very update in which a particle dies. Speed, gravity, pushes and offsets keep their
    // defaults, and the tests rely on such particles staying where they were born.
    info.particleLifeMin = info.particleLifeMax = life;
    info.sizeStart = info.sizeEnd = 1;
    info.aStart = info.aEnd = 1;
    return info;
}

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws, and so any failure, repeat from run to run.
        Random::setSeed(12345);
        Context::provideEffects(&manager);
    }
    // Runs before the members are destroyed, so Context never points at a dead manager.
    void TearDown() override { Context::provideEffects(nullptr); }
    // Updates until the emitter has emitted, returning how many updates that took.
    int updatesUntilFirstParticle(Effect& e, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            manager.update(STEP);
            if (e.particleCount > 0) return i;
        }
        return -1;
    }

    test::NoAtlases noAtlases;  // simulated, never drawn
    EffectManager manager;
    Holder world;
};

TEST_F(EffectManagerTest, FireCarriesItsResidueAndEmitsFirstInTheSixthUpdate) {
    Effect::staticInit();
    Effect& fire = manager.addEffect(Effect::FIRE)->setTarget(world).setPosition(100, 100);
    // FIRE emits 12 particles per second, so each update adds 12 * 0.016 = 0.192 of a particle.
    // Five updates reach 0.96, still short of a whole one; the sixth reaches 1.152, emits one and
    // carries 0.152 over.
    const double residues[] = {0.192, 0.384, 0.576, 0.768, 0.96};
    for (double residue : residues) {
        manager.update(STEP);
        EXPECT_EQ(fire.particleCount, 0);
        EXPECT_NEAR(fire.emissionResidue, residue, 1e-9);
    }
    manager.update(STEP);
    EXPECT_EQ(fire.particleCount, 1);
    EXPECT_NEAR(fire.emissionResidue, 0.152, 1e-9);
    // Straight up, from inside the 25 x 45 box.
    const Particle& p = *fire.particles[0];
    // Compared with a tolerance because the cosine of -pi/2 is not exactly zero in floating point.
    // Screen y grows downwards, so moving up means a negative velocityY.
    EXPECT_NEAR(p.velocityX, 0, 1e-9);
    EXPECT_LT(p.velocityY, 0);
    // The box is centred on the emitter's position, so the bounds are half its width and half its
    // height.
    EXPECT_LE(std::abs(p.x - 100), 12.5);
    EXPECT_LE(std::abs(p.y - 100), 22.5);
    EXPECT_GE(p.a, 0);
    EXPECT_LE(p.a, 0.76 * 0.14 + 1e-12);
}

TEST_F(EffectManagerTest, ATimedEmitterAgesBeforeItEmitsAndStopsInTheSeventhUpdate) {
    const EffectInfo info = burst(1000, 0.1, 5);
    Effect& e = manager.addEffect(info)->setTarget(world);
    std::vector<int> counts;
    for (int i = 0; i < 7; ++i) {
        manager.update(STEP);
        counts.push_back(e.particleCount);
    }
    // After six updates the age is 0.096 s, below the 0.1 s limit, and 6 * 16 = 96 particles are
    // out. The seventh brings it to 0.112 s, and because ageing comes before emission that update
    // adds nothing.
    EXPECT_EQ(counts, (std::vector<int>{16, 32, 48, 64, 80, 96, 96}));
    EXPECT_EQ(e.age, Effect::END_AGE);
    EXPECT_EQ(manager.particleCount(), 96);
    EXPECT_EQ(manager.effectCount(), 1) << "its particles still live";
}

TEST_F(EffectManagerTest, AnEmitterTooSlowToEmitIsFreedWhenItsTimeRunsOut) {
    // Each update adds only 5 * 0.016 = 0.08 of a particle, so at most 0.48 has built up when the
    // time runs out and none is ever born.
    const EffectInfo info = burst(5, 0.1, 1);
    manager.addEffect(info)->setTarget(world);
    for (int i = 0; i < 6; ++i) manager.update(STEP);
    EXPECT_EQ(manager.effectCount(), 1);
    // With no particles to wait for, the update that ends the emitter also frees it and takes it
    // off the holder's list.
    manager.update(STEP);
    EXPECT_EQ(manager.effectCount(), 0);
    EXPECT_TRUE(world.getEffects(false).empty());
}

TEST_F(EffectManagerTest, ARemovedEmitterDrawsOnUntilItsLastParticleDiesUnlessRestarted) {
    const EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 0.05);
    // The second argument of setTarget picks the rear list, the one getEffects(true) returns.
    Effect& e = manager.addEffect(info)->setTarget(world, true);
    EffectHandle handle = &e;
    manager.update(STEP);
    manager.removeEffect(handle);
    EXPECT_EQ(world.getEffects(true), EffectList{&e});
    // Two more updates bring the first 16 particles to 0.032 s of their 0.05 s life, so the
    // removed emitter must still be listed.
    manager.update(STEP);
    manager.update(STEP);
    EXPECT_GT(e.particleCount, 0);
    EXPECT_FALSE(world.getEffects(true).empty()) << "still drawn while its particles live";
    e.setLifeTime(-1);  // restarted in between: emits again and stays
    // Ten updates cover 0.16 s, over three particle lives. Everything born before the restart is
    // dead by then, so only fresh emission can have kept the record.
    for (int i = 0; i < 10; ++i) manager.update(STEP);
    EXPECT_TRUE(e.emitting());
    EXPECT_TRUE(handle);

    manager.removeEffect(e);
    // The youngest particles were born in the last update. Three more bring them to 0.048 s, still
    // under 0.05; the fourth brings them to 0.064 s and ends them. The limit of 20 keeps a failure
    // from looping forever.
    int updates = 0;
    while (!world.getEffects(true).empty() && updates < 20) manager.update(STEP), ++updates;
    EXPECT_EQ(updates, 4) << "the youngest 50 ms particles die in the 4th update, which also frees it";
    EXPECT_EQ(manager.effectCount(), 0);
    EXPECT_FALSE(handle) << "a handle reads empty once the record is freed";
    // Reusing the same address is what makes the last check meaningful: a plain pointer comparison
    // could not tell the old emitter from the new one.
    Effect* again = manager.addEffect(info);
    EXPECT_EQ(again, &e) << "the record is handed out again";
    EXPECT_FALSE(handle) << "and the old handle does not read the new emitter";
}

TEST_F(EffectManagerTest, ClearFreesEverythingAndHandsOutTheFirstRecordAgain) {
    const EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 1);
    Effect* first = manager.addEffect(info);
    first->setTarget(world);
    // One emitter stands on the front list and one on the rear, so clear has to empty both.
    EffectHandle held = manager.addEffect(info)->setTarget(world, true);
    manager.update(STEP);
    manager.clear();
    EXPECT_EQ(manager.effectCount(), 0);
    EXPECT_EQ(manager.particleCount(), 0);
    EXPECT_FALSE(held);
    EXPECT_TRUE(world.getEffects(false).empty()) << "no list keeps a freed record";
    EXPECT_TRUE(world.getEffects(true).empty());
    // Clearing starts the pool over from its first record, not from the one freed last.
    EXPECT_EQ(manager.addEffect(info), first);
}

TEST_F(EffectManagerTest, NormalEmittersGoFirstNewestAheadAndAdditiveOnesAfterOldestAhead) {
    // Blend mode 0 is normal and 1 additive. Mode 7 is neither, so its emitter gets a target but
    // appears in no list.
    const EffectInfo normal = burst(1, 1, 1, 0), additive = burst(1, 1, 1, 1), odd = burst(1, 1, 1, 7);
    Effect* a1 = manager.addEffect(additive);
    a1->setTarget(world);
    Effect* n1 = manager.addEffect(normal);
    n1->setTarget(world);
    Effect* a2 = manager.addEffect(additive);
    a2->setTarget(world);
    Effect* n2 = manager.addEffect(normal);
    n2->setTarget(world);
    manager.addEffect(odd)->setTarget(world);
    // A new normal emitter goes to the front of the list and a new additive one to the back, so
    // the additive ones come after all the normal ones.
    EXPECT_EQ(world.getEffects(false), (EffectList{n2, n1, a1, a2}));
}

TEST_F(EffectManagerTest, AnEntityEmitterFollowsItsHolderWhileFlyingParticlesKeepTheirCourse) {
    const EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 1);
    Mover mover;
    mover.corner = {200, 300};
    // For this holder the position is an offset from its corner: 200 + 4 gives 204 and 300 + 10
    // gives 310. The absolute place is worked out again in each update.
    Effect& e = manager.addEffect(info)->setTarget(mover).setPosition(4, 10);
    manager.update(STEP);
    EXPECT_EQ(e.absX, 204);
    EXPECT_EQ(e.absY, 310);
    // The particle lives 1 s, so the reference still names the same live particle after the second
    // update.
    const Particle& early = *e.particles[0];
    const double x = early.x;
    mover.corner = {500, 300};
    manager.update(STEP);
    EXPECT_EQ(e.absX, 504);
    EXPECT_EQ(early.x, x) << "a particle with no speed stays where it was born";
}

TEST_F(EffectManagerTest, AParticleAtTheCentreGetsOnlyItsGravityAndANegativeSpeedGoesBack) {
    EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 1);
    // All three forces are on, but at the centre there is no line to push along, so radial and
    // tangential must drop out instead of dividing by a zero distance.
    info.gravityMin = info.gravityMax = 100;
    info.radialAccelMin = info.radialAccelMax = 500;
    info.tangentialAccelMin = info.tangentialAccelMax = 500;
    Effect& still = manager.addEffect(info)->setTarget(world).setPosition(50, 50);
    manager.update(STEP);
    // Stops further emission, so the next update only moves the particles already born. One step
    // of gravity then gives 100 * 0.016 = 1.6 downwards.
    manager.removeEffect(still);
    manager.update(STEP);
    const Particle& p = *still.particles[0];
    EXPECT_EQ(p.velocityX, 0);
    EXPECT_NEAR(p.velocityY, 100 * STEP, 1e-12);

    info.gravityMin = info.gravityMax = 0;
    info.radialAccelMin = info.radialAccelMax = 0;
    info.tangentialAccelMin = info.tangentialAccelMax = 0;
    info.speedMin = info.speedMax = -50;  // drawn to the right, sent left
    info.direction = 0;
    Effect& back = manager.addEffect(info)->setTarget(world);
    manager.update(STEP);
    EXPECT_NEAR(back.particles[0]->velocityX, -50, 1e-9);
}

// Off the centre a particle is pushed along the line from it (radial) and at right angles to
// that line, clockwise on screen (tangential), whichever side of the emitter it is on.
TEST_F(EffectManagerTest, RadialAndTangentialPushesFollowTheSideOfTheCentre) {
    struct Row {
        double offsetX, offsetY, radial, tangential;
        double velocityX, velocityY;
    };
    // The speed gained in one update: 500 * 0.016 = 8.
    constexpr double A = 500 * STEP;
    // With y growing downwards, a particle right of the centre is pushed down by a clockwise turn,
    // and one below it is pushed left.
    const Row rows[] = {
        {10, 0, 0, 500, 0, A},  {0, 10, 0, 500, -A, 0}, {-10, 0, 0, 500, 0, -A}, {0, -10, 0, 500, A, 0},
        {10, 0, 500, 0, A, 0},  {0, 10, 500, 0, 0, A},  {-10, 0, 500, 0, -A, 0}, {0, -10, 500, 0, 0, -A},
    };
    for (const Row& row : rows) {
        EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 1);
        // Equal bounds put every particle at exactly this offset, so particle 0 can stand for all
        // of them.
        info.offsetXMin = info.offsetXMax = row.offsetX;
        info.offsetYMin = info.offsetYMax = row.offsetY;
        info.radialAccelMin = info.radialAccelMax = row.radial;
        info.tangentialAccelMin = info.tangentialAccelMax = row.tangential;
        Effect& e = manager.addEffect(info)->setTarget(world).setPosition(50, 50);
        manager.update(STEP);  // born at rest
        manager.update(STEP);  // one step of push
        const Particle& p = *e.particles[0];
        EXPECT_NEAR(p.velocityX, row.velocityX, 1e-9) << row.offsetX << "," << row.offsetY << " r " << row.radial;
        EXPECT_NEAR(p.velocityY, row.velocityY, 1e-9) << row.offsetX << "," << row.offsetY << " r " << row.radial;
        // Frees the emitter before its info goes out of scope at the end of the pass.
        manager.clear();
    }
}

// Every record where the pools say it is, every list holding exactly the live emitters.
void expectConsistent(const EffectManager& manager, const std::vector<Holder*>& holders) {
    // The ASSERT macros return from this function only, so a caller has to check for a fatal
    // failure itself.
    int particles = 0;
    for (int i = 0; i < manager.effectCount(); ++i) {
        const Effect& e = manager.effect(i);
        // Live records fill the places from 0 to effectCount() - 1 without gaps, and each knows
        // its own place. Particles keep the same rule within their owner.
        ASSERT_EQ(e.index, i);
        for (int k = 0; k < e.particleCount; ++k) {
            ASSERT_EQ(e.particles[size_t(k)]->owner, &e);
            ASSERT_EQ(e.particles[size_t(k)]->ownerIndex, k);
        }
        particles += e.particleCount;
        if (e.target && (e.info->blendMode == 0 || e.info->blendMode == 1)) {
            const EffectList& list = e.target->getEffects(e.rear);
            ASSERT_EQ(std::count(list.begin(), list.end(), &e), 1);
        }
    }
    ASSERT_EQ(particles, manager.particleCount());
    for (int i = 0; i < manager.particleCount(); ++i) {
        // The reverse direction: each live particle must belong to an emitter that is itself live
        // and is found at the place it claims.
        const Effect* owner = manager.particle(i).owner;
        ASSERT_LT(owner->index, manager.effectCount());
        ASSERT_EQ(&manager.effect(owner->index), owner);
    }
    size_t listed = 0;
    for (Holder* h : holders)
        for (bool rear : {false, true})
            for (Effect* e : h->getEffects(rear)) {
                ASSERT_LT(e->index, manager.effectCount()) << "a list holds a freed record";
                ++listed;
            }
    // Each targeted emitter was found once in its own list, so equal totals rule out stray entries
    // elsewhere. This holds only while every targeted emitter has blend mode 0 or 1, as all the
    // churn kinds do.
    size_t targeted = 0;
    for (int i = 0; i < manager.effectCount(); ++i) targeted += manager.effect(i).target ? 1 : 0;
    ASSERT_EQ(listed, targeted);
}

TEST_F(EffectManagerTest, PoolsAndListsStayConsistentUnderChurn) {
    Random::setSeed(777);
    const EffectInfo kinds[] = {burst(900, 0.1, 0.3), burst(300, Effect::CONTINUOUS_AGE, 0.5, 1),
                                burst(40, 0.5, 0.05), burst(2000, 0.02, 0.2, 1)};
    Holder other;
    std::vector<Holder*> holders{&world, &other};
    // Handles, because many of these emitters are freed and their records reused before they are
    // picked for removal. A stale handle reads empty, so it cannot end the emitter that took over
    // the record.
    std::vector<EffectHandle> started;
    for (int i = 0; i < EffectManager::INITIAL_EFFECT_COUNT + 5; ++i)  // past the first pool
        started.push_back(&manager.addEffect(kinds[1])->setTarget(*holders[size_t(i % 2)], i % 3 == 0));
    for (int step = 0; step < 600; ++step) {
        const int roll = Random::nextInt(0, 9);
        if (roll < 5) {
            Effect* e = manager.addEffect(kinds[Random::nextInt(0, 3)]);
            // A roll of 4 leaves the emitter without a target, so the pools also hold emitters
            // that no list knows.
            if (roll < 4) e->setTarget(*holders[size_t(Random::nextInt(0, 1))], Random::nextBool());
            started.push_back(e);
        } else if (roll < 6 && !started.empty()) {
            manager.removeEffect(started[size_t(Random::nextInt(0, int(started.size()) - 1))]);
        }
        // Steps vary from 8 to 32 ms, so emitters and particles end in ever different
        // combinations.
        manager.update(STEP * Random::nextNumber(0.5, 2));
        ASSERT_NO_FATAL_FAILURE(expectConsistent(manager, holders)) << "step " << step;
    }
    EXPECT_GT(manager.particlePoolSize(), EffectManager::INITIAL_PARTICLE_COUNT) << "the pool grew";
    EXPECT_GT(manager.effectPoolSize(), EffectManager::INITIAL_EFFECT_COUNT);
    for (auto& h : started) manager.removeEffect(h);
    // 100 updates cover 1.6 s, far more than the longest particle life of 0.5 s, so everything
    // must have drained.
    for (int i = 0; i < 100; ++i) manager.update(STEP);
    EXPECT_EQ(manager.effectCount(), 0);
    EXPECT_EQ(manager.particleCount(), 0);
    EXPECT_TRUE(world.getEffects(false).empty() && world.getEffects(true).empty());
}

TEST_F(EffectManagerTest, AHolderThatGoesEndsItsEmittersAndIsNeverReachedAgain) {
    const EffectInfo info = burst(1000, Effect::CONTINUOUS_AGE, 0.2), odd = burst(1000, 0.1, 0.2, 7);
    Effect* e = nullptr;
    Effect* unlisted = nullptr;  // a blend mode neither list takes
    {
        Mover gone;
        e = &manager.addEffect(info)->setTarget(gone, true);
        // The holder cannot find this emitter through its lists, yet its target must be cleared
        // too when the holder goes.
        unlisted = &manager.addEffect(odd)->setTarget(gone);
        manager.update(STEP);
    }
    // Reading the records is still valid here: each has 16 live particles and is not freed before
    // they die.
    EXPECT_EQ(e->target, nullptr);
    EXPECT_EQ(unlisted->target, nullptr);
    EXPECT_FALSE(e->emitting());
    for (int i = 0; i < 30; ++i) manager.update(STEP);  // frees it without touching the holder
    EXPECT_EQ(manager.effectCount(), 0);

    // The other way round: a manager that goes first empties the lists it stood in.
    {
        EffectManager shortLived;
        // The block's end destroys this manager while the holder lives on, so the holder must be
        // left with no pointers to its records.
        shortLived.addEffect(info)->setTarget(world);
    }
    EXPECT_TRUE(world.getEffects(false).empty());
}

TEST(EffectHelperTest, SoftSplashesSteamAndBurnsStartOnTheWorldsFrontList) {
    test::NoAtlases none;
    Effect::staticInit();
    EffectManager manager;
    World world;
    Context::provideEffects(&manager);
    Context::provideWorld(&world);
    EffectHelper::splashSoft(100, 200, Liquids::WATER_ID);
    EffectHelper::splashSoft(100, 200, Liquids::MAGMA_ID);
    // An id that is neither water nor magma starts nothing, which is why five calls give four
    // emitters.
    EffectHelper::splashSoft(100, 200, 7);
    EffectHelper::steam(10, 20);
    EffectHelper::burnedInMagma(30, 40);
    const EffectList& front = world.getEffects(false);
    ASSERT_EQ(front.size(), 4u);
    // Counting by address works because emitters point at the shared catalogue records.
    std::map<const EffectInfo*, int> seen;
    for (const Effect* e : front) ++seen[e->info];
    EXPECT_EQ(seen[&Effect::WATER_SPLASH], 1);
    EXPECT_EQ(seen[&Effect::MAGMA_SPLASH], 1);
    // One comes from steam and one from burnedInMagma.
    EXPECT_EQ(seen[&Effect::STEAM], 2);
    for (const Effect* e : front) {
        if (e->info == &Effect::MAGMA_SPLASH) {
            // A fixed white base colour leaves the splash untinted by the light around it.
            EXPECT_FALSE(e->baseColorDynamic) << "magma glows";
            EXPECT_EQ(e->baseColor, 0xFFFFFFu);
        } else {
            EXPECT_TRUE(e->baseColorDynamic);
        }
        if (e->info != &Effect::STEAM) {
            EXPECT_EQ(e->scale, 0.6);
        }
    }
    Context::provideWorld(nullptr);
    Context::provideEffects(nullptr);
}

}  // namespace
}  // namespace tessaly
