// Creatures at work: whole fixed steps of a busy band with 60 fighting mobs walking, jumping,
// swimming and striking each other, the same with 60 creatures of the real families (golems,
// coyotes, fire robots, fire blobs, demons, skeleton archers, fire worms, spiders and gnomes
// in their packs) fighting and shooting, a night's crowd of zombies hunting animals that flee,
// and one ground decision of a walker against a wall.
// tessaly_bench --benchmark_filter=Mobs
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "WorldScene.h"
#include "worlds/World.h"
#include "worlds/ai/TerrestrialAi.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/FireWormEntity.h"
#include "worlds/entities/mobs/GnomeAlchemistEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SkeletonArcherEntity.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/Buff.h"

namespace tessaly {
namespace {

constexpr int CREATURES = 60;

// A fighter of one of two sides, hunting the other; too tough to die within a run.
class Fighter : public CombatMobEntity {
public:
    Fighter(double x, double y, bool good) : CombatMobEntity(x, y, 30, 56) {
        setPosition(x, y);
        if (good) makeGood(); else makeEvil();
        setMaxHealth(1 << 30);
        setHealth(1 << 30);
        setMoveSpeed(1.1);
        _radiusVision = 8 * 32;
        _radiusAttack = toAttackRadius(0.5);
        _damage = 1;
        _knockback = 1;
        _attackSpeed = 14;
        _attackAnim = Animation(500, 4);
        _idleAnim = Animation(500, 4);
        _moveAnim = Animation(500, 4);
        needOxygen = false;
    }
};

// The current world with a screen in the middle of the grid, over a band of terraces: floors
// every four rows with gaps, steps of one and two blocks and pools on some floors.
struct Band : WorldScene<> {
    Band() {
        // Penned in by walls and a bottom row inside the update band, so nobody wanders off.
        const int x0 = screen.tileX - 20, x1 = screen.endTileX + 20, y0 = screen.tileY - 10, y1 = screen.endTileY + 10;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int row = y - screen.tileY, column = x - screen.tileX;
                const bool pen = x == x0 || x == x1 || y == y1;
                if (pen || (row % 4 == 3 && column % 29 != 14)) world.setBlock(x, y, *Block::STONE);
                if (row % 4 == 2 && column % 11 == 5) world.setBlock(x, y, *Block::STONE);
                if (row % 4 == 1 && column % 22 == 5) world.setBlock(x, y, *Block::STONE);
                if (row % 8 == 2 && column % 17 < 4 && world.blockAt(x, y) == nullptr) world.setLiquid(x, y, Liquids::WATER_ID);
            }
        world.prepareToGame();
        world.update(0);
    }
};

void BM_MobsWalkingAndFightingFixedStep(benchmark::State& state) {
    Band band;
    std::mt19937 random(5);
    for (int i = 0; i < CREATURES; ++i) {
        // In pairs on the same floor, so that every fighter has a foe near.
        const int floor = static_cast<int>(random() % 5) * 4 + 3;
        const double x = band.screen.x + static_cast<double>(random() % 760);
        const double y = (band.screen.tileY + floor) * 32.0 - 56;
        band.world.addCreature(std::make_unique<Fighter>(x, y, i % 2 == 0));
    }
    for (int i = 0; i < 60; ++i) band.world.update(16);  // they find each other and close in
    if (band.world.creatures.size() != CREATURES) {
        state.SkipWithError("fighters were lost before timing");
        return;
    }
    int fighting = 0;
    for (auto _ : state) {
        band.world.update(16);
        benchmark::ClobberMemory();
    }
    for (const auto& c : band.world.creatures)
        fighting += static_cast<const MobEntity*>(c.get())->state >= CombatMobEntity::CHASE_STATE;
    if (band.world.creatures.size() != CREATURES) state.SkipWithError("fighters were lost while timing");
    state.counters["creatures"] = static_cast<double>(band.world.creatures.size());
    state.counters["chasing_or_attacking"] = fighting;
}
BENCHMARK(BM_MobsWalkingAndFightingFixedStep)->Unit(benchmark::kMicrosecond);

// One of each family in turn, too tough to die within a run.
std::unique_ptr<CombatMobEntity> familyMember(int i) {
    std::unique_ptr<CombatMobEntity> mob;
    switch (i % 16) {
        case 0: mob = std::make_unique<StoneGolemEntity>(0, 0, StoneGolemEntity::GOOD_IDEOLOGY); break;
        case 1: mob = std::make_unique<StoneGolemEvilEntity>(); break;
        case 2: mob = std::make_unique<CoyoteEntity>(); break;
        case 3: mob = std::make_unique<CoyoteGrayEntity>(); break;
        case 4: mob = std::make_unique<FireRobotEntity>(); break;
        case 5: mob = std::make_unique<FireBlobEntity>(); break;
        case 6: mob = std::make_unique<DemonEntity>(); break;
        case 7: mob = std::make_unique<SkeletonArcherEntity>(); break;
        case 8: mob = std::make_unique<FireWormEntity>(); break;
        case 9: mob = std::make_unique<SpiderEntity>(); break;
        case 10: mob = std::make_unique<BigSpiderEntity>(); break;
        case 11: mob = std::make_unique<TinySpiderEntity>(); break;
        case 12: mob = std::make_unique<FedTinySpiderEntity>(); break;
        case 13: mob = std::make_unique<GnomeWarriorEntity>(); break;
        case 14: mob = std::make_unique<GnomeMinerEntity>(); break;
        default: mob = std::make_unique<GnomeAlchemistEntity>(); break;
    }
    mob->setMaxHealth(1 << 30);
    mob->setHealth(1 << 30);
    return mob;
}

// The creatures made by `member`, strewn over the band's five floors from a fixed seed and left to
// settle for a second; false, with the benchmark told, when any was lost on the way.
template <class Member>
bool strew(Band& band, benchmark::State& state, unsigned seed, Member member) {
    std::mt19937 random(seed);
    for (int i = 0; i < CREATURES; ++i) {
        auto mob = member(i);
        const int floor = static_cast<int>(random() % 5) * 4 + 3;
        const double x = band.screen.x + static_cast<double>(random() % 700);
        mob->setPosition(x, (band.screen.tileY + floor) * 32.0 - mob->height);
        band.world.addCreature(std::move(mob));
    }
    for (int i = 0; i < 60; ++i) band.world.update(16);
    if (band.world.creatures.size() == CREATURES) return true;
    state.SkipWithError("creatures were lost before timing");
    return false;
}

void BM_MobsOfEveryFamilyFixedStep(benchmark::State& state) {
    Band band;
    Buff::staticInit();
    if (!strew(band, state, 7, familyMember)) return;
    for (auto _ : state) {
        band.world.update(16);
        benchmark::ClobberMemory();
    }
    int fighting = 0;
    for (const auto& c : band.world.creatures)
        fighting += static_cast<const MobEntity*>(c.get())->state >= CombatMobEntity::CHASE_STATE;
    if (band.world.creatures.size() != CREATURES) state.SkipWithError("creatures were lost while timing");
    state.counters["chasing_or_attacking"] = fighting;
    state.counters["shots_in_flight"] = static_cast<double>(band.world.projectiles.size());
}
BENCHMARK(BM_MobsOfEveryFamilyFixedStep)->Unit(benchmark::kMicrosecond);

// A night's crowd of the planet's own kinds: zombies of all four kinds hunting sheep, chickens,
// fennecs and hares that flee, every one too tough to die within a run.
std::unique_ptr<MobEntity> nightCrowdMember(int i) {
    std::unique_ptr<MobEntity> mob;
    switch (i % 8) {
        case 0: mob = std::make_unique<ZombieEntity>(); break;
        case 1: mob = std::make_unique<ArmoredZombieEntity>(); break;
        case 2: mob = std::make_unique<FireZombieEntity>(); break;
        case 3: mob = std::make_unique<SpitZombieEntity>(); break;
        case 4: mob = std::make_unique<SheepEntity>(); break;
        case 5: mob = std::make_unique<ChickenEntity>(); break;
        case 6: mob = std::make_unique<FenicEntity>(); break;
        default: mob = std::make_unique<ZombieEntity>(); break;
    }
    mob->setMaxHealth(1 << 30);
    mob->setHealth(1 << 30);
    return mob;
}

void BM_MobsNightCrowdFixedStep(benchmark::State& state) {
    Band band;
    Buff::staticInit();
    band.world.gameTime = 0;
    if (!strew(band, state, 11, nightCrowdMember)) return;
    for (auto _ : state) {
        band.world.update(16);
        benchmark::ClobberMemory();
    }
    int hunting = 0;
    for (const auto& c : band.world.creatures)
        hunting += static_cast<const MobEntity*>(c.get())->state >= CombatMobEntity::CHASE_STATE &&
                   dynamic_cast<const CombatMobEntity*>(c.get()) != nullptr;
    if (band.world.creatures.size() != CREATURES) state.SkipWithError("creatures were lost while timing");
    state.counters["hunting"] = hunting;
    state.counters["spits_in_flight"] = static_cast<double>(band.world.projectiles.size());
}
BENCHMARK(BM_MobsNightCrowdFixedStep)->Unit(benchmark::kMicrosecond);

// The costliest decision of the ground AI: a climber against a wall too high to jump scans
// every row it could jump for a gap and then for a ladder, and turns back. In the open sky
// above the band, so that no ceiling cuts the scans short.
void BM_MobsGroundDecision(benchmark::State& state) {
    Band band;
    const int floorRow = band.screen.tileY - 20;
    const int wallColumn = band.screen.tileX + 40;
    for (int x = wallColumn - 3; x <= wallColumn; ++x) band.world.setBlock(x, floorRow, *Block::STONE);
    for (int y = floorRow - 6; y < floorRow; ++y) band.world.setBlock(wallColumn, y, *Block::STONE);
    Fighter walker(wallColumn * 32.0 - 30, floorRow * 32.0 - 56, true);
    walker.canUseLadders = true;
    walker.onGround = true;
    walker.rightCollided = true;
    const Point place = walker.position;
    TerrestrialAi& ai = walker.ai();
    for (auto _ : state) {
        walker.position = place;
        walker.velocity = {1, 0};
        walker.direction = 1;
        walker.move();
        ai.update(16);
        benchmark::DoNotOptimize(walker.direction);
    }
    state.counters["turned_back"] = walker.direction == -1;
}
BENCHMARK(BM_MobsGroundDecision)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tessaly
