// One fixed step of physics and tile collision for 200 creatures on a cave-heavy grid.
// tessaly_bench --benchmark_filter=CreaturePhysics
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Context.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {
namespace {

// Five walkers share each of the 40 tunnel bands, as a walker's band is its index modulo 40.
constexpr int CREATURES = 200;

struct Rock : Block {
    Rock() : Block(250, Material::STONE) { hard = solid = opaque = true; }
};

// Unsigned arithmetic wraps on overflow, so a cell hashes to the same value in every run: the
// caves stay comparable, and a floor can be computed again after carving.
uint32_t mix(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Rock with winding tunnels two to four cells high, plates and pools in some of them.
void carveCaves(World& world, const Rock& rock, const Block& plate) {
    for (int y = 0; y < world.tilesY; ++y)
        for (int x = 0; x < world.tilesX; ++x) world.tileAt(x, y).setBlockId(rock.id);
    // Bands lie 12 rows apart. The last has base row 10 + 39 * 12 = 478 and a floor of at most
    // 480, so the grid needs at least 480 rows.
    for (int band = 0; band < 40; ++band) {
        const int baseRow = 10 + band * 12;
        for (int x = 1; x < world.tilesX - 1; ++x) {
            const int floor = baseRow + static_cast<int>(mix(x / 6, band) % 3);
            const int height = 2 + static_cast<int>(mix(x / 5, band + 99) % 3);
            for (int y = floor - height; y < floor; ++y) {
                Tile& t = world.tileAt(x, y);
                t.setBlockId(0);
                if (mix(x, y) % 9 == 0) {
                    t.setLiquidId(Liquids::WATER_ID);
                    t.setLiquidState(7);
                }
            }
            // Placed after the column is opened, which would otherwise clear it again; floor - 1
            // is the lowest open row.
            if (mix(x, band) % 11 == 0) world.tileAt(x, floor - 1).setBlockId(plate.id);
        }
    }
}

class Walker : public CreatureEntity {
public:
    Walker(double x, double y) : CreatureEntity(x, y, 28, 60) {
        setPosition(x, y);
        health = maxHealthValue = 1000;
        maxOxygen = oxygen = 20;
        canUseLadders = true;
        _stepSoundSpeed = 300;
    }
};

void BM_CreaturePhysicsStep(benchmark::State& state) {
    Rock rock;
    PlateBlock plate(251, Material::WOOD);
    World world;
    World* previous = Context::world;
    Context::provideWorld(&world);
    world.create();
    carveCaves(world, rock, plate);

    std::vector<std::unique_ptr<Walker>> walkers;
    std::vector<Point> starts;
    for (int i = 0; i < CREATURES; ++i) {
        // Just above a tunnel's floor, falling onto it.
        const int band = i % 40;
        const int column = 2 + i * 97 % (world.tilesX - 4);
        // Must match the floor formula in carveCaves, or walkers would start inside rock or too
        // high.
        const int floor = 10 + band * 12 + static_cast<int>(mix(column / 6, band) % 3);
        const double x = column * 32.0;
        // For floor 22, y is 642: the 60-high body ends at 702, two short of the floor's top at
        // 704.
        const double y = floor * 32.0 - 62;
        walkers.push_back(std::make_unique<Walker>(x, y));
        starts.push_back({x, y});
    }
    for (auto _ : state) {
        // Position and velocity are put back before each update, so every iteration measures the
        // landing and not walkers already settled or gone elsewhere.
        for (size_t i = 0; i < walkers.size(); ++i) {
            Walker& w = *walkers[i];
            w.setPosition(starts[i].x, starts[i].y);
            w.velocity = {i % 2 ? 3.0 : -3.0, 1.5};
            w.update(16);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CREATURES);
    // Done before the local world is destroyed, so the context never keeps a pointer to it.
    Context::provideWorld(previous);
}
BENCHMARK(BM_CreaturePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
