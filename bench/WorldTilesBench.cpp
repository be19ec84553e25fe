// Tile edits over the whole grid and area queries over a view-sized box.
// tessaly_bench --benchmark_filter='WorldSetAndRemoveBlock|WorldAreaQuery'
#include <benchmark/benchmark.h>

#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {
namespace {

constexpr int VIEW_TILES_X = 25;
constexpr int VIEW_TILES_Y = 20;

struct Rock : Block {
    Rock() : Block(250, Material::STONE) { hard = solid = opaque = true; }
};

// One setBlock and one removeBlock on every cell of the 600 x 500 grid; the time per edit is
// the reported time per item.
void BM_WorldSetAndRemoveBlock(benchmark::State& state) {
    Rock rock;
    World world;
    world.create();
    for (auto _ : state) {
        for (int y = 0; y < world.tilesY; ++y) {
            for (int x = 0; x < world.tilesX; ++x) {
                world.setBlock(x, y, rock);
                world.removeBlock(x, y, &rock);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * world.tilesX * world.tilesY * 2);
    state.counters["ns_per_edit"] = benchmark::Counter(static_cast<double>(state.iterations()) * world.tilesX *
                                                           world.tilesY * 2,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}
BENCHMARK(BM_WorldSetAndRemoveBlock)->Unit(benchmark::kMillisecond);

// Worst cases: the clamping query finds nothing and the strict one matches everywhere, so both
// visit every cell of the box. Boxes stand at the grid's edge so the bound rules take part.
void BM_WorldAreaQueryViewBox(benchmark::State& state) {
    Rock rock;
    World world;
    world.create();
    const bool strict = state.range(0) != 0;
    int x = 0;
    bool answer = false;
    for (auto _ : state) {
        x = (x + 7) % (world.tilesX - VIEW_TILES_X);
        answer ^= strict ? world.onlyEmptyBlocks(x, world.tilesY - VIEW_TILES_Y, VIEW_TILES_X, VIEW_TILES_Y)
                         : world.hasHardBlocks(x - 3, world.tilesY - VIEW_TILES_Y + 5, VIEW_TILES_X, VIEW_TILES_Y);
        benchmark::DoNotOptimize(answer);
    }
    state.SetLabel(strict ? "strict (onlyEmptyBlocks)" : "clamping (hasHardBlocks)");
}
BENCHMARK(BM_WorldAreaQueryViewBox)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tessaly
