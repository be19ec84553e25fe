// The crash trials of the save roads. Each trial starts the real program headless in a child
// process on one data folder, starts the stored game, and saves again and again, the manual road
// and the autosave in turn, each save marking its generation in the player record (opened
// treasure chests) and in the world (its id). The parent kills the child with SIGKILL at a random
// moment of a save, then a fresh process locks the folder as a start does and reads the pair:
// the player record must parse, the world must inflate whole and load, both must carry one
// generation, and that generation must be the last stored or the one being stored.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "App.h"
#include "Context.h"
#include "GameProcess.h"
#include "Program.h"
#include "Statistics.h"
#include "data/LocalDataProvider.h"
#include "main/saver/GameSaver.h"
#include "platform/ByteBuffer.h"
#include "platform/LocalStore.h"
#include "platform/Runtime.h"
#include "Game.h"
#include "Statistics.h"
#include "utils/zlib/ZlibDecoderAsync.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace fs = std::filesystem;
using namespace tessaly;

namespace {

void say(int fd, const std::string& line) {
    std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) < 0) _exit(3);
}

// The child: the real program, saving until it is killed.
[[noreturn]] void saveForever(const fs::path& folder, int out) {
    platform::LocalStore::setRoot(folder);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::WindowConfig config = Program::defaultConfig();
    config.hidden = true;
    Program program(config);
    auto frame = [&] { program.runtime().runFrame(); };
    auto app = [] { return static_cast<App*>(Context::app); };
    while (!app() || !app()->lobby) frame();
    Context::savingType = SavingType::LOCAL;
    app()->startGame();
    while (!app()->gameProcess->gameLoopRuns) frame();
    Game* game = Context::game;
    int generation = game->statistics->openedTreasureChests;
    for (int n = 0;; ++n) {
        ++generation;
        game->statistics->openedTreasureChests = generation;
        Context::world->worldId = generation;
        const bool manual = n % 2 == 0;
        bool ended = false;
        auto stored = [&, generation] {
            say(out, "S " + std::to_string(generation));
            ended = true;
        };
        auto failed = [&](const std::string& why) {
            say(out, "F " + why);
            ended = true;
        };
        say(out, std::string("B ") + std::to_string(generation) + (manual ? " manual" : " auto"));
        if (manual) {
            platform::ByteBuffer file;
            Context::world->save(file);
            app()->saver->hardSavePlanet(game->savePlayer(), file.bytes(), stored, failed);
        } else {
            WorldPartialData partial;
            Context::world->savePartial(partial);
            app()->saver->backgroundSavePlanet(game->savePlayer(), partial, stored, failed);
        }
        while (!ended) frame();
    }
}

// A fresh start's view of the folder: the generation of the whole pair, or why it is not whole.
std::string verify(const fs::path& folder, int& generation) {
    platform::LocalStoreLock::Result result;
    std::string reason;
    auto lock = platform::LocalStoreLock::acquire(folder, result, reason);
    if (!lock) return "cannot lock: " + reason;
    platform::LocalStore::setRoot(folder);
    auto player = platform::LocalStore::getLocal("player");
    if (player->wasCorrupt()) return "the player record is damaged";
    // Killed before the first save: nothing is stored, as nothing was.
    if (player->size() == 0 && !LocalDataProvider::hasWorldData()) {
        generation = 0;
        return "";
    }
    const int playerGeneration = player->data.value("another_data", nlohmann::json::object()).value("opened_treasure_chests", -1);
    auto stream = LocalDataProvider::getWorldData();
    if (stream.empty()) return "no world";
    ZlibDecoderAsync decoder(1 << 20);
    try {
        decoder.beginDecodeAsync(stream);
        while (!decoder.complete) decoder.updateDecodeAsync();
    } catch (const std::exception& e) {
        return std::string("the world does not inflate: ") + e.what();
    }
    if (decoder.truncated) return "the world is cut short";
    EarthWorld world;
    platform::ByteBuffer file(decoder.resultData);
    try {
        world.load(file);
    } catch (const std::exception& e) {
        return std::string("the world does not load: ") + e.what();
    }
    if (world.worldId != playerGeneration)
        return "a player of generation " + std::to_string(playerGeneration) + " beside a world of " +
               std::to_string(world.worldId);
    generation = playerGeneration;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 20;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "tessaly-savetrial";
    fs::remove_all(folder);
    fs::create_directories(folder);
    Wall::staticInit();
    Block::staticInit();
    std::mt19937 random(std::random_device{}());
    int lastStored = 0, killsManual = 0, killsAuto = 0, foundOld = 0, foundNew = 0, failures = 0;
    for (int t = 0; t < trials; ++t) {
        int pipes[2];
        if (pipe(pipes) != 0) return 2;
        pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            saveForever(folder, pipes[1]);
        }
        close(pipes[1]);
        FILE* in = fdopen(pipes[0], "r");
        // Let a few saves end, then kill at a random moment of the next one.
        const int letPass = int(random() % 3);
        int begun = 0;
        int inFlight = -1;
        bool manual = false;
        char line[512];
        while (fgets(line, sizeof line, in)) {
            int generation = 0;
            char kind[16] = "";
            if (std::sscanf(line, "S %d", &generation) == 1) lastStored = generation;
            if (std::sscanf(line, "B %d %15s", &generation, kind) == 2) {
                inFlight = generation;
                manual = std::string(kind) == "manual";
                if (begun++ == letPass) break;
            }
            if (line[0] == 'F') std::fprintf(stderr, "trial %d: a save failed: %s", t, line + 2);
        }
        // A manual save ends within a few frames, an autosave within a few seconds.
        const int window = manual ? 150 : 4000;
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % window));
        kill(child, SIGKILL);
        // What the child said before it died still counts.
        while (fgets(line, sizeof line, in)) {
            int generation = 0;
            if (std::sscanf(line, "S %d", &generation) == 1) lastStored = generation;
        }
        fclose(in);
        waitpid(child, nullptr, 0);
        ++(manual ? killsManual : killsAuto);

        int found = -1;
        std::string problem = verify(folder, found);
        const bool expected = found == lastStored || found == inFlight;
        if (problem.empty() && !expected)
            problem = "found generation " + std::to_string(found) + ", stored " + std::to_string(lastStored);
        if (!problem.empty()) {
            ++failures;
            std::printf("trial %d (%s): %s\n", t, manual ? "manual" : "auto", problem.c_str());
        } else {
            ++(found == lastStored ? foundOld : foundNew);
            lastStored = found;
        }
        std::fflush(stdout);
    }
    std::printf("%d trials: %d killed in a manual save, %d in an autosave; the start after found the last "
                "stored save %d times and the one being stored %d times; %d damaged or lost\n",
                trials, killsManual, killsAuto, foundOld, foundNew, failures);
    fs::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
