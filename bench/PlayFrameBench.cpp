// The real program, headless, in play and in the idle lobby: one whole frame of play (input,
// fixed steps, the world with its sky, the interface, the compose and the swap), and seconds of
// frames paced as the program paces them, as the CPU-seconds the whole process (the renderer's
// threads included) spends per second, read from /proc.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=Program
#include <benchmark/benchmark.h>

#include "BriefRun.h"
#include "ProgramScene.h"

namespace tessaly {
namespace {

using bench::ProgramScene;

// One frame of play as fast as frames come, standing or walking.
void BM_ProgramPlayFrame(benchmark::State& state, bool walking) {
    ProgramScene scene(state);
    if (!scene.program || !scene.startPlay(state)) return;
    for (auto _ : state) scene.runFrame(walking);
}
// The calling thread, and the whole process (the renderer's threads included).
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, main_thread, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, all_threads, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, walking_all_threads, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

enum class Paced { PLAY, WALKING, IDLE_LOBBY };

// Paced seconds of play standing and walking, and of the lobby left alone.
void BM_ProgramPacedCpuPerSecond(benchmark::State& state, Paced what) {
    ProgramScene scene(state);
    if (!scene.program || (what != Paced::IDLE_LOBBY && !scene.startPlay(state))) return;
    double cpu = 0, fps = 0;
    for (auto _ : state) cpu = scene.pacedCpuPerSecond(bench::steadySeconds(4), fps, what == Paced::WALKING);
    state.counters["cpu_s_per_s"] = cpu;
    state.counters["frames_per_s"] = fps;
}
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, play, Paced::PLAY)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, walking, Paced::WALKING)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, idle_lobby, Paced::IDLE_LOBBY)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly
