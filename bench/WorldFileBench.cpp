// Saving and loading the default planet, deflate and inflate included, against one-shot
// compress2 and uncompress of the same bytes: the world file's own cost is the difference. Then
// the save roads' own compression (the manual save's one pass, the load's 10,240-byte steps)
// against the same one-shot calls, and the autosave's frame slices over the full world.
// tessaly_bench --benchmark_filter='WorldFile|SaveRoad'
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <time.h>
#include <vector>

#include "Context.h"
#include "assets/General.h"
#include "platform/ByteBuffer.h"
#include "platform/LocalStore.h"
#include "main/saver/BackgroundPlanetSaver.h"
#include "main/saver/PlanetSaver.h"
#include "main/PlanetDecoder.h"
#include "platform/display/Event.h"
#include "utils/zlib/ZlibDecoderAsync.h"
#include "utils/zlib/ZlibEncoder.h"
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
        ZlibDecoderAsync decoder(1 << 20);
        decoder.beginDecodeAsync(stored.bytes());
        while (!decoder.complete) decoder.updateDecodeAsync();
        raw = std::move(decoder.resultData);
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

// The reader alone, on bytes already inflated (a copy of them each time, as a load takes its own).
void BM_WorldFileLoadOnly(benchmark::State& state) {
    Planet& p = planet();
    EarthWorld world;
    for (auto _ : state) {
        platform::ByteBuffer file(p.raw);
        world.load(file);
    }
}
BENCHMARK(BM_WorldFileLoadOnly)->Unit(benchmark::kMillisecond);

void BM_WorldFileInflateOnly(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) benchmark::DoNotOptimize(Planet::inflate(p.compressed, p.raw.size()));
}
BENCHMARK(BM_WorldFileInflateOnly)->Unit(benchmark::kMillisecond);

// The two above, in turns within each iteration (their order swapped every other one), so that
// both meet the same load on a shared machine; each timed by the CPU time of this thread.
// Counters: the milliseconds of each and the world file's share, load over plain inflate.
void BM_WorldFileLoadOverInflate(benchmark::State& state) {
    Planet& p = planet();
    EarthWorld world;
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
    };
    double inflateOnly = 0, inflateAndLoad = 0;
    bool loadFirst = false;
    for (auto _ : state) {
        auto inflate = [&] {
            const double start = cpuMs();
            benchmark::DoNotOptimize(Planet::inflate(p.compressed, p.raw.size()));
            inflateOnly += cpuMs() - start;
        };
        auto load = [&] {
            const double start = cpuMs();
            platform::ByteBuffer file(Planet::inflate(p.compressed, p.raw.size()));
            world.load(file);
            inflateAndLoad += cpuMs() - start;
        };
        if (loadFirst) load();
        inflate();
        if (!loadFirst) load();
        loadFirst = !loadFirst;
    }
    const double n = double(state.iterations());
    state.counters["inflate_ms"] = inflateOnly / n;
    state.counters["inflate_and_load_ms"] = inflateAndLoad / n;
    state.counters["ratio"] = inflateOnly > 0 ? inflateAndLoad / inflateOnly : 0;
}
BENCHMARK(BM_WorldFileLoadOverInflate)->Unit(benchmark::kMillisecond);

// The manual save's deflate: one pass of 131,072-byte steps; compare BM_WorldFileDeflateOnly.
void BM_SaveRoadManualDeflate(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) benchmark::DoNotOptimize(ZlibEncoder(PlanetSaver::ENCODER_BUFFER_SIZE).encode(p.raw));
}
BENCHMARK(BM_SaveRoadManualDeflate)->Unit(benchmark::kMillisecond);

// The load's inflate, all its 10,240-byte steps back to back; compare BM_WorldFileInflateOnly.
void BM_SaveRoadLoadInflate(benchmark::State& state) {
    Planet& p = planet();
    for (auto _ : state) {
        ZlibDecoderAsync decoder(PlanetDecoder::DECODER_BUFFER_SIZE);
        decoder.expectedOutput = PlanetDecoder::EXPECTED_WORLD_FILE;
        decoder.beginDecodeAsync(p.compressed);
        while (!decoder.complete) decoder.updateDecodeAsync();
        benchmark::DoNotOptimize(decoder.resultData.data());
    }
}
BENCHMARK(BM_SaveRoadLoadInflate)->Unit(benchmark::kMillisecond);

// One whole autosave of the full planet: the snapshot in the frame of the request, then one
// slice per frame. Counters: the longest copying or compressing slice, the request frame, the
// world's part of that request frame, the last frame (which takes the finished write's outcome:
// the records are written, into a scratch folder, on a thread of their own) and the frames it
// takes.
void BM_SaveRoadAutosaveSlices(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    Planet& p = planet();
    std::string scratch = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
    if (!mkdtemp(scratch.data())) throw std::runtime_error("mkdtemp");
    platform::LocalStore::setRoot(scratch);
    platform::display::EventDispatcher frames;
    double longest = 0, request = 0, snapshot = 0, last = 0;
    int count = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        WorldPartialData partial;
        p.world.savePartial(partial);
        snapshot = std::max(snapshot, ms(Clock::now() - start));
        auto saver = std::make_shared<BackgroundPlanetSaver>(frames);
        saver->save(nlohmann::json::object(), partial);
        request = std::max(request, ms(Clock::now() - start));
        count = 0;
        while (!saver->ended()) {
            // The write runs on a thread of its own; a frame only looks whether it has ended.
            if (saver->state() == PlanetSaverBase::State::STORING) std::this_thread::sleep_for(std::chrono::microseconds(200));
            auto sliceStart = Clock::now();
            platform::display::Event e(platform::display::Event::SAVE_FRAME);
            platform::display::EventDispatcher::broadcast(e);
            const double slice = ms(Clock::now() - sliceStart);
            ++count;
            if (saver->ended())
                last = std::max(last, slice);
            else
                longest = std::max(longest, slice);
        }
        if (saver->state() != PlanetSaverBase::State::STORED) throw std::runtime_error("the autosave was not stored");
    }
    platform::LocalStore::setRoot({});
    std::filesystem::remove_all(scratch);
    state.counters["longest_slice_ms"] = longest;
    state.counters["request_frame_ms"] = request;
    state.counters["world_snapshot_ms"] = snapshot;
    state.counters["storing_frame_ms"] = last;
    state.counters["frames"] = count;
}
BENCHMARK(BM_SaveRoadAutosaveSlices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tessaly
