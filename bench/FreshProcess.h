#pragma once
// A figure of resident memory means something only in a process that did nothing else before:
// after other benchmarks ran, their freed heap and the pages they touched stay counted, and a
// difference of two readings may even come out below zero. A benchmark that measures memory
// runs its scene once more in a fresh copy of this program, which writes its figures to a file
// for the benchmark here to report.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace tessaly::bench {

using Figures = std::map<std::string, double>;

// The file a fresh copy writes its figures to, or nullptr in the benchmark's own process.
inline const char* freshFiguresFile() { return std::getenv("TESSALY_BENCH_FRESH_FIGURES"); }

// In the fresh copy: the figures, one "name value" a line.
inline void writeFreshFigures(const Figures& figures) {
    std::ofstream out(freshFiguresFile());
    for (const auto& [name, value] : figures) out << name << ' ' << value << '\n';
}

// Runs the benchmark `name` alone in a fresh copy of this program and gives back its figures;
// an error on `state` and nothing when the copy failed or wrote none.
inline Figures figuresOfFreshProcess(benchmark::State& state, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("tessaly-bench-fresh-" + std::to_string(getpid()));
    fs::remove(file);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TESSALY_BENCH_FRESH_FIGURES=", 0) != 0) env.emplace_back(*e);
    env.push_back("TESSALY_BENCH_FRESH_FIGURES=" + file.string());
    std::vector<std::string> args{"/proc/self/exe", "--benchmark_filter=^" + name + "(/|$)"};
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (auto& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy's own report would be mistaken for this one's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    Figures figures;
    std::ifstream in(file);
    std::string figure;
    double value = 0;
    while (in >> figure >> value) figures[figure] = value;
    fs::remove(file);
    if (!ran || figures.empty()) {
        state.SkipWithError(("the fresh process measuring " + name + " failed").c_str());
        figures.clear();
    }
    return figures;
}

}  // namespace tessaly::bench
