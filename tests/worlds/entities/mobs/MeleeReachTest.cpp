/*
 * Checks how far each kind of creature can strike by making many of it and comparing the smallest
 * and largest reach. Bosses and machines must show no spread at all, while ordinary kinds must
 * vary within eight pixels below their full reach. Both tests feed tables of Kind entries to
 * reachSpread(), and the creatures are asked for their reach without being added to the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "worlds/entities/mobs/BigDogGuardEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/MechanicalGolemEvilEntity.h"
#include "worlds/entities/mobs/MechanicalGolemGuardEntity.h"
#include "worlds/entities/mobs/MobFamilyFixture.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"
#include "worlds/entities/mobs/unique/UGnomeEntity.h"
#include "worlds/entities/mobs/unique/UStoneGolemEntity.h"
#include "worlds/entities/mobs/unique/UTransformerEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/entities/mobs/unique/UfoEntity.h"

namespace tessaly {
namespace {

using MeleeReachTest = test::MobFamilyFixture;

// The maker is called again for each sample, because one creature would only show its own reach.
// For ordinary kinds, reach is the upper limit, before the cut.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<MobEntity>()> make;
    double reach;
};

// Wraps each type in the same signature, so that unrelated kinds can share one table.
template <class T>
std::function<std::unique_ptr<MobEntity>()> maker() {
    return [] { return std::make_unique<T>(); };
}

constexpr int MADE = 40;

// The smallest and largest reach over many of the kind, each drawing its own.
std::pair<double, double> reachSpread(const Kind& kind) {
    // Starting values far outside any reach in the tables, so the first sample replaces both.
    double least = 1e9, most = -1e9;
    for (int i = 0; i < MADE; ++i) {
        // The creature lives only to the end of this statement; just the number is kept.
        const double reach = kind.make()->getRadiusAttack();
        least = std::min(least, reach);
        most = std::max(most, reach);
    }
    return {least, most};
}

TEST_F(MeleeReachTest, TheBossesAndMachinesReachExactlyTheirWholePixels) {
    const Kind kinds[] = {
        {"transformer", maker<UTransformerEntity>(), 32},
        {"gargoyle", maker<UGargoyleEntity>(), 32},
        {"spider boss", maker<UBigSpiderEntity>(), 32},
        {"shadow spider", maker<UBigShadowSpiderEntity>(), 38},
        {"saucer", maker<UfoEntity>(), 128},
        {"shadow saucer", maker<UfoShadowEntity>(), 144},
        {"zombie boss", maker<UZombieEntity>(), 83},
        {"shadow tyrant", maker<UShadowZombieEntity>(), 92},
        {"gnome chief", maker<UGnomeEntity>(), 12},
        {"stone golem lord", maker<UStoneGolemEntity>(), 57},
        {"guard dog", maker<BigDogGuardEntity>(), 57},
        {"guard golem", maker<MechanicalGolemGuardEntity>(), 57},
        {"evil golem", maker<MechanicalGolemEvilEntity>(), 57},
        {"mad gnome", maker<MadGnomeEntity>(), 64},
    };
    for (const Kind& kind : kinds) {
        // If the smallest and the largest both equal the expected value, all 40 samples do. Whole
        // pixels are exact in a double, so no tolerance is needed.
        const auto [least, most] = reachSpread(kind);
        EXPECT_EQ(least, kind.reach) << kind.name;
        EXPECT_EQ(most, kind.reach) << kind.name;
    }
}

TEST_F(MeleeReachTest, AnOrdinaryFamilyLosesUpToEightPixelsDrawnPerCreature) {
    const Kind kinds[] = {
        {"demon", maker<DemonEntity>(), 64},
        {"gnome warrior", maker<GnomeWarriorEntity>(), 12.8},
        {"fire zombie", maker<FireZombieEntity>(), 32},
    };
    for (const Kind& kind : kinds) {
        const auto [least, most] = reachSpread(kind);
        // A demon may thus reach from 56 to 64 px and a gnome warrior from 4.8 to 12.8 px.
        EXPECT_GE(least, kind.reach - 8) << kind.name;
        EXPECT_LE(most, kind.reach) << kind.name;
        // Forty equal samples would fail here, which is what tells a cut drawn for each creature
        // from a constant one within the same limits.
        EXPECT_LT(least, most) << kind.name << ": the cut is drawn, not fixed";
    }
}

}  // namespace
}  // namespace tessaly
