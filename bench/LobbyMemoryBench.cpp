#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "App.h"
#include "Context.h"
#include "Program.h"
#include "assets/General.h"
#include "assets/ImageManifest.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/AudioMixer.h"
#include "platform/LocalStore.h"
#include "platform/SystemInfo.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "ui/base/UIBitmaps.h"
#include "ui/lobby/LobbyArt.h"

namespace {

using namespace tessaly;

constexpr double MB = 1024.0 * 1024.0;

double resident() { return double(platform::SystemInfo::memoryInUse()) / MB; }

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

// Where the lobby's resident memory goes. The process's resident size is taken before the
// program, after its window and GL context, after the first frame (the loading picture, the
// first text layout and the overlay's upload), before the application starts, and in the lobby
// after a second of frames; the parts that are ours are counted from their stores. What no
// store accounts for (the fonts' and text layout's caches, the GL driver's allocations, the
// game process's services, the heap's own slack) is the rest.
void BM_LobbyMemory(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path store = fs::temp_directory_path() / ("tessaly-bench-memory-" + std::to_string(getpid()));
    platform::LocalStore::setRoot(store);
    for (auto _ : state) {
        const double start = resident();
        auto config = Program::defaultConfig();
        config.hidden = true;
        Program program(config);
        const double window = resident();
        program.runtime().runFrame();
        const double firstFrame = resident();
        auto app = [] { return static_cast<App*>(Context::app); };
        double beforeApp = firstFrame;
        while (!(app() && app()->lobby)) {
            if (!app()) beforeApp = resident();
            program.runtime().runFrame();
        }
        for (int i = 0; i < 60; ++i) program.runtime().runFrame();
        const double lobby = resident();
        const auto& stage = program.stage();
        const double sounds = soundBytes(), pictures = pictureBytes(), uiBitmaps = UIBitmaps::bytes() / MB;
        const double art = artBytes(), kept = keptPictureBytes(stage);
        const double stageImage = double(stage.stageWidth()) * stage.stageHeight() * 4 / MB;
        state.counters["lobby_MB"] = lobby;
        state.counters["program_MB"] = start;
        state.counters["window_gl_MB"] = window - start;
        state.counters["first_frame_MB"] = firstFrame - window;
        state.counters["loading_MB"] = beforeApp - firstFrame;
        state.counters["sounds_MB"] = sounds;
        state.counters["pictures_MB"] = pictures;
        state.counters["ui_bitmaps_MB"] = uiBitmaps;
        state.counters["lobby_art_MB"] = art;
        state.counters["kept_pictures_MB"] = kept;
        state.counters["stage_MB"] = stageImage;
        state.counters["rest_MB"] = lobby - beforeApp - sounds - pictures - uiBitmaps - art - kept;
    }
    fs::remove_all(store);
}
// Once: a second program in the same process would find the catalogues bound already.
BENCHMARK(BM_LobbyMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
