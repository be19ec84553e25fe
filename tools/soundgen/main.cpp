// soundgen <output_dir> [--stamp FILE] [--only RESOURCE...] [--stats]
// Renders every sound of the manifest into <output_dir>/<RESOURCE>.wav. The same build writes
// the same bytes on every run: each sound's random stream is seeded by its resource name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Checks.h"
#include "Recipes.h"
#include "assets/ParallelEach.h"
#include "assets/SoundList.h"
#include "platform/Wav.h"

namespace tessaly::soundgen {
namespace {

// Peaks sit 1.5 dB below full scale.
constexpr double PEAK = 0.8413951416451951;

// One sound to render. variant and count give its place in a vector of sounds, for instance 2 of
// 5; a single sound is variant 0 of 1.
struct Entry {
    std::string resource;
    Mode mode;
    int variant;
    int count;
    Recipe recipe;
    std::string family;  // the recipe's function name, whose level band the sound keeps to
};

// Takes the text before the first '(', so "thud(0.3)" gives "thud". Text without a parenthesis is
// returned whole, since find then yields npos.
std::string familyOf(const char* recipe) {
    const std::string text = recipe;
    return text.substr(0, text.find('('));
}

// Expands the two sound lists into entries. Each macro uses the recipe argument twice, once as the
// callable and once as text for familyOf, so the family follows the way the recipe is spelled in
// the list.
std::vector<Entry> manifest() {
    std::vector<Entry> list;
#define SINGLE(name, mode, recipe) list.push_back({#name "_CLASS", Mode::mode, 0, 1, recipe, familyOf(#recipe)});
// VECTOR(STEP, 3, ...) adds STEP_0_CLASS to STEP_2_CLASS, which share a recipe and differ in
// variant.
#define VECTOR(name, count, recipe)                                                                         \
    for (int i = 0; i < (count); ++i)                                                                       \
        list.push_back({#name "_" + std::to_string(i) + "_CLASS", Mode::ONCE, i, count, recipe, familyOf(#recipe)});
// Resource names are built from stem; name is dropped here.
#define VECTOR_AS(name, stem, count, recipe) VECTOR(stem, count, recipe)
    TESSALY_SINGLE_SOUNDS(SINGLE)
    TESSALY_SOUND_VECTORS(VECTOR, VECTOR_AS)
#undef SINGLE
#undef VECTOR
#undef VECTOR_AS
    return list;
}

// A constant shift keeps a loop's seam where it was; a one-shot is faded after it.
void removeOffset(Buf& b) {
    // The right buffer of a mono sound is empty, and its mean would be 0/0.
    if (b.empty()) return;
    double sum = 0;
    for (float v : b) sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(b.size()));
    for (float& v : b) v -= mean;
}

// Every sound loses its sub-audible offset; one-shots also their silent tail and any click at
// either end. Loops are otherwise left as their recipe made them, which is already seamless.
platform::PcmData finish(Audio audio, Mode mode) {
    // An empty right buffer is what marks a sound as mono.
    const bool stereo = !audio.right.empty();
    if (stereo) {
        // The shorter channel is padded with zeros, because the interleaving below indexes both
        // channels by the length of the left one.
        const size_t n = std::max(audio.left.size(), audio.right.size());
        audio.left.resize(n);
        audio.right.resize(n);
    }
    if (mode == Mode::ONCE) {
        for (Buf* b : {&audio.left, &audio.right}) {
            if (b->empty()) continue;
            highpass1(*b, 12);
        }
        // end becomes one past the last sample, in either channel, that reaches 2% of the common
        // peak: with a peak of 0.5 that is 0.01. Both channels are cut there, so they stay equally
        // long. In a silent sound the threshold is 0, every sample passes and the length is kept.
        size_t end = 0;
        double top = std::max(peak(audio.left), peak(audio.right));
        for (const Buf* b : {&audio.left, &audio.right})
            for (size_t i = 0; i < b->size(); ++i)
                if (std::abs((*b)[i]) >= top * 0.02) end = std::max(end, i + 1);
        // Below -34 dB under the peak a tail is lost in any game mix; it is let go over its last
        // 100 ms instead of being carried as silence.
        const double out = std::min(0.1, 0.2 * static_cast<double>(end) / SR);
        // The cut comes first so that the mean covers only what is kept, and the fade last because
        // a later shift would move the faded ends off zero. The closing fade is a fifth of the
        // length up to 100 ms: a 0.25 s sound fades over 50 ms, one of 0.5 s or more over 100 ms.
        for (Buf* b : {&audio.left, &audio.right}) {
            if (b->empty()) continue;
            b->resize(end);
            removeOffset(*b);
            fadeEdges(*b, 0.0005, out);
        }
    } else {
        removeOffset(audio.left);
        removeOffset(audio.right);
    }
    // The peak is measured again because the steps above change it. One scale serves both
    // channels, which keeps the stereo balance.
    const double top = std::max(peak(audio.left), peak(audio.right));
    // A level above 1 counts as 1. With level 0.5 and a peak of 0.25 the scale is about 1.68,
    // which puts the peak at 0.42, half of PEAK. Silence gets scale 0 instead of a division by
    // zero.
    const double scale = top > 0 ? PEAK * std::min(1.0, audio.level) / top : 0;
    platform::PcmData pcm;
    pcm.channels = stereo ? 2 : 1;
    pcm.samples.reserve(audio.left.size() * static_cast<size_t>(pcm.channels));
    // Clamping before the conversion keeps the result within +-32767, so it fits int16_t. A sound
    // at level 1 peaks at 27570.
    auto quantize = [scale](float v) {
        return static_cast<int16_t>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767));
    };
    for (size_t i = 0; i < audio.left.size(); ++i) {
        pcm.samples.push_back(quantize(audio.left[i]));
        if (stereo) pcm.samples.push_back(quantize(audio.right[i]));
    }
    return pcm;
}

// A file that can't be opened counts as different, so the caller goes on to write it.
bool sameFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (sameFile(path, bytes)) return;  // unchanged sounds keep their time stamps
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Zero has no logarithm and is reported as -120; 0.5 gives about -6.02.
double dbfs(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

}  // namespace
}  // namespace tessaly::soundgen

// Exits with 2 for bad arguments, 1 for refused sounds or an exception, and 0 otherwise.
int main(int argc, char** argv) {
    using namespace tessaly::soundgen;
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen <output_dir> [--stamp FILE] [--only RESOURCE...] [--stats]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::string stamp;
    std::set<std::string> only;
    bool stats = false;
    // --only takes names up to the next argument that starts with '-'; with no names the set stays
    // empty and the whole manifest is rendered. --stamp as the last argument has no value and ends
    // up as an unknown argument.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stamp" && i + 1 < argc) {
            stamp = argv[++i];
        } else if (arg == "--stats") {
            stats = true;
        } else if (arg == "--only") {
            while (i + 1 < argc && argv[i + 1][0] != '-') only.insert(argv[++i]);
        } else {
            std::fprintf(stderr, "soundgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }

    std::vector<Entry> entries = manifest();
    if (!only.empty()) {
        std::erase_if(entries, [&](const Entry& e) { return !only.count(e.resource); });
        // Three names with one misspelt leave two entries, and 2 != 3 stops the run. This relies
        // on resource names being unique in the manifest.
        if (entries.size() != only.size()) {
            std::fprintf(stderr, "soundgen: unknown resource among --only\n");
            return 2;
        }
    }
    // The long loops go first so the threads finish together.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.mode == Mode::LOOP && b.mode != Mode::LOOP; });

    try {
        std::filesystem::create_directories(dir);
        std::mutex lock;
        std::exception_ptr failure;
        // These vectors get their full size before the threads start, and each task writes only to
        // its own index, so they need no lock. The index also keeps the output in entry order,
        // whichever task ends first.
        std::vector<std::string> lines(entries.size());
        std::vector<std::vector<std::string>> faults(entries.size());
        std::vector<tessaly::platform::PcmData> rendered(entries.size());
        tessaly::parallelEach(entries.size(), [&](size_t i) {
            const Entry& e = entries[i];
            // Exceptions are held inside the task, so the other sounds still get rendered. The
            // first one caught is rethrown after the parallel part.
            try {
                Gen gen{Rng::fromName(e.resource), e.variant, e.count, e.resource};
                rendered[i] = finish(e.recipe(gen), e.mode);
                const tessaly::platform::PcmData& pcm = rendered[i];
                faults[i] = soundFaults(pcm, e.mode == Mode::LOOP, e.family);
                // A sound with faults isn't written, so a file from an earlier run stays as it
                // was.
                if (faults[i].empty()) writeFile(dir / (e.resource + ".wav"), tessaly::platform::encodeWav(pcm));
                if (stats) {
                    double top = 0, sum = 0;
                    for (int16_t s : pcm.samples) {
                        // Measured on the quantized samples with 32768 as full scale, so a sound
                        // at level 1 shows a peak of about -1.50 dBFS. The rms takes the samples
                        // of both channels together.
                        top = std::max(top, std::abs(s / 32768.0));
                        sum += (s / 32768.0) * (s / 32768.0);
                    }
                    char line[160];
                    std::snprintf(line, sizeof line, "%-34s %s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS",
                                  e.resource.c_str(), pcm.channels == 2 ? "st" : "mo",
                                  static_cast<double>(pcm.frames()) / pcm.sampleRate, dbfs(top),
                                  dbfs(std::sqrt(sum / std::max<size_t>(1, pcm.samples.size()))));
                    lines[i] = line;
                }
            } catch (...) {
                std::lock_guard<std::mutex> guard(lock);
                if (!failure) failure = std::current_exception();
            }
        });
        if (failure) std::rethrow_exception(failure);
        for (const auto& line : lines)
            if (!line.empty()) std::printf("%s\n", line.c_str());

        // Counts faults and identical pairs rather than sounds; one sound can add several.
        int refused = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            for (const auto& fault : faults[i]) {
                std::fprintf(stderr, "soundgen: %s: %s\n", entries[i].resource.c_str(), fault.c_str());
                ++refused;
            }
        // The pointers follow the order of entries, so the index pairs that come back can be used
        // to look up the names. Under --only just the chosen sounds are compared.
        std::vector<const tessaly::platform::PcmData*> all;
        for (const auto& pcm : rendered) all.push_back(&pcm);
        for (const auto& [a, b] : identicalSounds(all)) {
            std::fprintf(stderr, "soundgen: identical sounds: %s = %s\n", entries[a].resource.c_str(),
                         entries[b].resource.c_str());
            ++refused;
        }
        // Leaving here skips both the removal of old files and the stamp.
        if (refused) return 1;

        // Under --only, names would hold just the chosen sounds and the loop would delete all the
        // other .wav files.
        if (only.empty()) {
            // Sounds that left the manifest must not linger for the game to find.
            std::set<std::string> names;
            for (const Entry& e : entries) names.insert(e.resource + ".wav");
            for (const auto& file : std::filesystem::directory_iterator(dir))
                if (file.path().extension() == ".wav" && !names.count(file.path().filename().string()))
                    std::filesystem::remove(file.path());
        }
        // Written last, so a new stamp means that nothing was refused and no exception was caught.
        // It is rewritten even when every sound was unchanged and kept its time stamp.
        if (!stamp.empty()) {
            std::ofstream out(stamp, std::ios::trunc);
            out << entries.size() << " sounds\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
