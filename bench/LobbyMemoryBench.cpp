#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "App.h"
#include "BriefRun.h"
#include "FreshProcess.h"
#include "ProgramScene.h"
#include "Context.h"
#include "Program.h"
#include "assets/General.h"
#include "assets/ImageManifest.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/AudioMixer.h"
#include "platform/FramePacer.h"
#include "platform/LocalStore.h"
#include "platform/SystemInfo.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "ui/base/UIBitmaps.h"
#include "ui/lobby/LobbyArt.h"
#include "worlds/earth/EarthWorld.h"

namespace {

using namespace tessaly;

constexpr double MB = 1024.0 * 1024.0;

double resident() { return double(platform::SystemInfo::memoryInUse()) / MB; }

// The highest resident size the process has had.
double residentPeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

double soundBytes() {
    double bytes = 0;
    auto add = [&](const Sound& s) {
        if (s.loadedClip()) bytes += double(s.loadedClip()->byteSize());
    };
    for (Sound* s : Sounds::singles()) add(*s);
    for (SoundVector* v : Sounds::vectors())
        for (const Sound& s : *v) add(s);
    return bytes / MB;
}

double pictureBytes() {
    double bytes = 0;
    for (const ImageEntry& e : imageManifest())
        if (const Images::Picture* p = Images::find(e.resource)) bytes += double(p->keptBytes());
    return bytes / MB;
}

double artBytes() {
    double bytes = 0;
    auto add = [&](const LobbyArt::Picture& p) {
        if (p.bitmap) bytes += double(p.bitmap->width()) * p.bitmap->height() * 4;
    };
    add(LobbyArt::title());
    add(LobbyArt::background());
    add(LobbyArt::podium());
    for (const auto* frames : {&LobbyArt::startButton(), &LobbyArt::characterButton(), &LobbyArt::quitButton(),
                               &LobbyArt::languageButton()})
        for (size_t f = 0; f < frames->size(); ++f)
            if (const auto* p = frames->kept(f)) add(*p);
    return bytes / MB;
}

double keptPictureBytes(const platform::display::DisplayObject& root) {
    double bytes = double(root.keptPictureBytes());
    if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < c->numChildren(); ++i) bytes += keptPictureBytes(*c->getChildAt(i)) * MB;
    return bytes / MB;
}

// The bytes the C library's heap has handed out. (What it holds freed is no figure of
// resident memory: pages given back to the system stay on its lists.)
void heapFigures(bench::Figures& figures, const std::string& when) {
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    figures[when + "_heap_used_MB"] = double(info.uordblks + info.hblkhd) / MB;
#else
    (void)figures, (void)when;
#endif
}

// Reports the fresh process's figures; growths that come out below zero measured nothing.
void report(benchmark::State& state, const bench::Figures& figures, std::initializer_list<const char*> growths) {
    for (const char* growth : growths)
        if (auto it = figures.find(growth); it != figures.end() && it->second < 0)
            return state.SkipWithError((std::string(growth) + " came out below zero").c_str());
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

// Where the lobby's resident memory goes, in a process that did nothing before. The process's
// resident size is taken before the program, after its window and GL context, just before the
// application starts, and in the lobby after a second of frames; the parts that are ours are
// counted from their stores. The first frames and the loading are one figure: the pictures
// and atlases decode on threads from the program's start on, so what a frame between them
// reads holds work in flight. Their peak is the high-water mark. What no store accounts for
// (the fonts' and text layout's caches, the GL driver's allocations, the game process's
// services, the heap's own slack) is the rest.
void BM_LobbyMemory(benchmark::State& state) {
    if (!bench::freshFiguresFile()) {
        for (auto _ : state) {
            const bench::Figures figures = bench::figuresOfFreshProcess(state, "BM_LobbyMemory");
            if (!figures.empty()) report(state, figures, {"window_gl_MB", "loading_MB", "loading_peak_MB"});
        }
        return;
    }
    namespace fs = std::filesystem;
    fs::path store = fs::temp_directory_path() / ("tessaly-bench-memory-" + std::to_string(getpid()));
    platform::LocalStore::setRoot(store);
    bench::Figures figures;
    for (auto _ : state) {
        const double start = resident();
        auto config = Program::defaultConfig();
        config.hidden = true;
        Program program(config);
        const double window = resident();
        auto app = [] { return static_cast<App*>(Context::app); };
        double beforeApp = window, peak = window;
        while (!(app() && app()->lobby)) {
            if (!app()) beforeApp = resident(), peak = residentPeak();
            program.runtime().runFrame();
        }
        for (int i = 0; i < 60; ++i) program.runtime().runFrame();
        const double lobby = resident();
        const auto& stage = program.stage();
        const double sounds = soundBytes(), pictures = pictureBytes(), uiBitmaps = UIBitmaps::bytes() / MB;
        const double art = artBytes(), kept = keptPictureBytes(stage);
        const double stageImage = double(stage.stageWidth()) * stage.stageHeight() * 4 / MB;
        figures["lobby_MB"] = lobby;
        figures["program_MB"] = start;
        figures["window_gl_MB"] = window - start;
        figures["loading_MB"] = beforeApp - window;
        figures["loading_peak_MB"] = peak - window;
        figures["sounds_MB"] = sounds;
        figures["pictures_MB"] = pictures;
        figures["ui_bitmaps_MB"] = uiBitmaps;
        figures["lobby_art_MB"] = art;
        figures["kept_pictures_MB"] = kept;
        figures["stage_MB"] = stageImage;
        figures["rest_MB"] = lobby - beforeApp - sounds - pictures - uiBitmaps - art - kept;
        heapFigures(figures, "lobby");
    }
    fs::remove_all(store);
    bench::writeFreshFigures(figures);
}
BENCHMARK(BM_LobbyMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames paced as the program paces them, for the given seconds; by day the player walks to and
// fro, so that the view goes over new ground.
void play(bench::ProgramScene& scene, double seconds, bool walking) {
    platform::FramePacer pacer;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        scene.runFrame(walking);
        pacer.wait();
    }
}

// A new planet made from the lobby, as its button makes one, and brought into play.
bool playNewPlanet(benchmark::State& state, bench::ProgramScene& scene) {
    App& app = *bench::ProgramScene::app();
    app.quitGame();
    if (!scene.runUntil([&] { return app.lobby != nullptr; })) {
        state.SkipWithError("the lobby never came back");
        return false;
    }
    app.startNewGame();
    return scene.startPlay(state, false);
}

// Resident memory in play, in a process that did nothing before: the lobby, the default planet
// after seconds of play by day (two minutes, as a player's first) and then at night, and a new
// planet made in the same process and played, twice over: what the second leaves above the first
// is what the generator or an old world kept.
void BM_PlayMemory(benchmark::State& state) {
    if (!bench::freshFiguresFile()) {
        for (auto _ : state) {
            const bench::Figures figures = bench::figuresOfFreshProcess(state, "BM_PlayMemory");
            if (!figures.empty()) report(state, figures, {});
        }
        return;
    }
    const double day = bench::steadySeconds(120), night = bench::steadySeconds(30), planet = bench::steadySeconds(30);
    bench::Figures figures;
    for (auto _ : state) {
        bench::ProgramScene scene(state);
        if (!scene.program) return;
        for (int i = 0; i < 60; ++i) scene.runFrame(false);
        figures["lobby_MB"] = resident();
        heapFigures(figures, "lobby");
        if (!scene.startPlay(state)) return;
        play(scene, day, true);
        figures["day_MB"] = resident();
        heapFigures(figures, "day");
        auto* world = dynamic_cast<EarthWorld*>(Context::world);
        if (!world) return state.SkipWithError("no planet to be night on");
        world->setGameTime(23, 0);
        play(scene, night, false);
        figures["night_MB"] = resident();
        heapFigures(figures, "night");
        if (!playNewPlanet(state, scene)) return;
        play(scene, planet, true);
        figures["new_planet_MB"] = resident();
        heapFigures(figures, "new_planet");
        if (!playNewPlanet(state, scene)) return;
        play(scene, planet, true);
        figures["second_new_planet_MB"] = resident();
        heapFigures(figures, "second_new_planet");
        figures["left_by_a_planet_MB"] = figures["second_new_planet_MB"] - figures["new_planet_MB"];
    }
    bench::writeFreshFigures(figures);
}
BENCHMARK(BM_PlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
