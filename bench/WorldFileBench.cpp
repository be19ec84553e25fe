// Saving and loading the default planet, deflate and inflate included, against one-shot
// compress2 and uncompress of the same bytes: the world file's own cost is the difference.
// tessaly_bench --benchmark_filter=WorldFile
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

#include "Context.h"
#include "assets/General.h"
#include "platform/ByteBuffer.h"
#include "standin/Saving.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

struct Planet {
    Planet() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Wall::staticInit();
        Block::staticInit();
        auto stored = General::PLANET.take();
        raw = GameLoader::inflate(std::vector<uint8_t>(stored.data(), stored.data() + stored.length()));
        compressed = deflate(raw);
        platform::ByteBuffer file(raw);
        world.load(file);
    }
    static std::vector<uint8_t> deflate(const std::vector<uint8_t>& bytes) {
        uLongf size = compressBound(uLong(bytes.size()));
        std::vector<uint8_t> out(size);
        if (compress2(out.data(), &size, bytes.data(), uLong(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("compress2");
        out.resize(size);
        return out;
    }
    static std::vector<uint8_t> inflate(const std::vector<uint8_t>& bytes, size_t length) {
        std::vector<uint8_t> out(length);
        uLongf size = length;
        if (uncompress(out.data(), &size, bytes.data(), uLong(bytes.size())) != Z_OK) throw std::runtime_error("uncompress");
        return out;
    }
    std::vector<uint8_t> raw;
    std::vector<uint8_t> compressed;
    EarthWorld world;
};

Planet& planet() {
    static Planet kept;
    return kept;
}

void BM_WorldFileSaveAndDeflate(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) {
        platform::ByteBuffer file;
        p.world.save(file);
        benchmark::DoNotOptimize(Planet::deflate(file.bytes()));
    }
}
BENCHMARK(BM_WorldFileSaveAndDeflate)->Unit(benchmark::kMillisecond);

void BM_WorldFileDeflateOnly(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) benchmark::DoNotOptimize(Planet::deflate(p.raw));
}
BENCHMARK(BM_WorldFileDeflateOnly)->Unit(benchmark::kMillisecond);

void BM_WorldFileInflateAndLoad(benchmark::State& state) {
    Planet& p = planet();
    EarthWorld world;
    for (auto _ : state) {
        platform::ByteBuffer file(Planet::inflate(p.compressed, p.raw.size()));
        world.load(file);
    }
}
BENCHMARK(BM_WorldFileInflateAndLoad)->Unit(benchmark::kMillisecond);

void BM_WorldFileInflateOnly(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) benchmark::DoNotOptimize(Planet::inflate(p.compressed, p.raw.size()));
}
BENCHMARK(BM_WorldFileInflateOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
