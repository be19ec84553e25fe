// Checks on the generated sounds: what a listener would catch first (clipping, clicks at a loop's
// seam, sounds of the wrong length or colour), and that the generator is deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "platform/Wav.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Every resource, with whether it is played as a loop.
struct Entry {
    std::string resource;
    bool loop;
};

std::vector<Entry> manifest() {
    std::set<std::string> loops;
#define SINGLE(name, mode, recipe) \
    if (std::string_view(#mode) == "LOOP") loops.insert(#name "_CLASS");
    TESSALY_SINGLE_SOUNDS(SINGLE)
#undef SINGLE
    std::vector<Entry> list;
    for (const Sound* s : Sounds::singles()) list.push_back({s->resource(), loops.count(s->resource()) > 0});
    for (const SoundVector* v : Sounds::vectors())
        for (const Sound& s : *v) list.push_back({s.resource(), false});
    return list;
}

const fs::path SOUNDS = fs::path(TESSALY_ASSET_DIR) / "sounds";

std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

platform::PcmData load(const std::string& resource) { return platform::decodeWav(bytesOf(SOUNDS / (resource + ".wav"))); }

// One channel as reals in -1..1.
std::vector<double> side(const platform::PcmData& pcm, int channel = 0) {
    std::vector<double> out;
    for (size_t i = static_cast<size_t>(channel); i < pcm.samples.size(); i += static_cast<size_t>(pcm.channels))
        out.push_back(pcm.samples[i] / 32768.0);
    return out;
}

double seconds(const platform::PcmData& pcm) { return static_cast<double>(pcm.frames()) / pcm.sampleRate; }

double energy(const std::vector<double>& x) {
    return std::accumulate(x.begin(), x.end(), 0.0, [](double a, double v) { return a + v * v; });
}

// The frequency the signal's energy sits at, from the energy of its slope.
double brightness(const std::vector<double>& x) {
    double slope = 0;
    for (size_t i = 1; i < x.size(); ++i) slope += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    return 44100 / (2 * M_PI) * std::sqrt(slope / energy(x));
}

// The signal through a second-order low-pass at `hz`, or a high-pass.
std::vector<double> filtered(const std::vector<double>& x, double hz, bool high = false) {
    const double w = 2 * M_PI * hz / 44100, c = std::cos(w), alpha = std::sin(w) / (2 * 0.707);
    const double a0 = 1 + alpha, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    const double b0 = (high ? 1 + c : 1 - c) / 2 / a0, b1 = (high ? -(1 + c) : 1 - c) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<double> out;
    out.reserve(x.size());
    for (double v : x) {
        const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        out.push_back(y);
    }
    return out;
}

// The share of energy below `hz`.
double lowShare(const std::vector<double>& x, double hz) { return energy(filtered(x, hz)) / energy(x); }

double rms(const std::vector<double>& x) { return std::sqrt(energy(x) / double(x.size())); }
double decibels(double ratio) { return 20 * std::log10(ratio); }

// The strongest period between 2 and 20 ms, as a pitch: the voice's fundamental.
double pitch(const std::vector<double>& x) {
    const size_t mid = x.size() / 2, span = std::min<size_t>(4096, x.size() / 2);
    double best = 0;
    int bestLag = 0;
    for (int lag = 44; lag < 882; ++lag) {
        double r = 0;
        for (size_t i = mid - span / 2; i + static_cast<size_t>(lag) < mid + span / 2; ++i) r += x[i] * x[i + static_cast<size_t>(lag)];
        if (r > best) best = r, bestLag = lag;
    }
    return bestLag ? 44100.0 / bestLag : 0;
}

double family(const std::string& prefix, int count, double (*measure)(const std::vector<double>&)) {
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += measure(side(load(prefix + "_" + std::to_string(i) + "_CLASS")));
    return sum / count;
}

TEST(SoundgenTest, EveryResourceIsThereInTheMixersFormatUnclippedAndAudible) {
    const auto entries = manifest();
    ASSERT_EQ(entries.size(), 568u);
    const double ceiling = std::pow(10.0, -1.0 / 20);  // -1 dBFS
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.resource);
        const platform::PcmData pcm = load(e.resource);
        EXPECT_EQ(pcm.sampleRate, 44100);
        EXPECT_TRUE(pcm.channels == 1 || pcm.channels == 2);
        ASSERT_GT(pcm.frames(), 0u);
        int16_t top = 0;
        for (int16_t s : pcm.samples) top = std::max<int16_t>(top, static_cast<int16_t>(std::abs(static_cast<int>(s))));
        EXPECT_LT(top / 32768.0, ceiling);
        EXPECT_GT(top / 32768.0, 0.1);
        if (!e.loop) {  // one-shots end in silence, without a click
            EXPECT_LT(std::abs(pcm.samples.back()), 200);
            EXPECT_LT(std::abs(pcm.samples.front()), 3000);
        }
    }
}

TEST(SoundgenTest, LoopsMeetThemselvesWithoutAJump) {
    int loops = 0;
    for (const Entry& e : manifest()) {
        if (!e.loop) continue;
        ++loops;
        SCOPED_TRACE(e.resource);
        const platform::PcmData pcm = load(e.resource);
        for (int c = 0; c < pcm.channels; ++c) {
            const auto x = side(pcm, c);
            double step = 0;
            for (size_t i = 1; i < x.size(); ++i) step += std::abs(x[i] - x[i - 1]);
            step /= static_cast<double>(x.size() - 1);
            const double seam = std::abs(x.front() - x.back());
            EXPECT_LT(seam, 4 * step + 0.002) << "channel " << c;
        }
    }
    EXPECT_EQ(loops, 19);
}

TEST(SoundgenTest, FamiliesSoundLikeWhatTheyName) {
    // A click is a click; steps are short and landings heavier.
    EXPECT_LT(seconds(load("BUTTON_CLICK_CLASS")), 0.05);
    EXPECT_LT(seconds(load("SELECT_ITEM_CLASS")), 0.08);
    for (const char* step : {"STEP_EARTH", "STEP_GRASS", "STEP_SAND", "STEP_STONE", "STEP_WOOD", "STEP_GLASS", "STEP_METAL"})
        for (int i = 0; i < 3; ++i) EXPECT_LT(seconds(load(std::string(step) + "_" + std::to_string(i) + "_CLASS")), 0.45) << step;
    EXPECT_GT(seconds(load("STEP_EARTH_LAND_0_CLASS")), seconds(load("STEP_EARTH_0_CLASS")));

    // Booms carry their weight low; a click has none there.
    for (const char* blast : {"EXPLOSION_CLASS", "BOMB_EXPLOSION_CLASS", "BOOM_CLASS"})
        EXPECT_GT(lowShare(side(load(blast)), 250), 0.3) << blast;
    EXPECT_LT(lowShare(side(load("BUTTON_CLICK_CLASS")), 250), 0.05);

    // Materials differ: grass and sand hiss above earth's thud; a slice is brighter than a bump.
    EXPECT_GT(family("STEP_GRASS", 3, brightness), 2 * family("STEP_EARTH", 3, brightness));
    EXPECT_GT(family("STEP_SAND", 3, brightness), 2 * family("STEP_EARTH", 3, brightness));
    EXPECT_GT(family("SLICE_FLESH", 3, brightness), 1.5 * family("BUMP_FLESH", 3, brightness));
    EXPECT_GT(family("CHOP_STONE", 3, brightness), family("CHOP_FLESH", 3, brightness));

    // A whole tree groans, falls and lands heavy; a branch only snaps. A pour runs longer than a
    // scoop, and a swallow is a short gulp, darker than a chew.
    EXPECT_GT(seconds(load("DESTROY_TREE_CLASS")), 1.5);
    EXPECT_LT(seconds(load("DESTROY_TREE_BRANCH_CLASS")), 0.8);
    EXPECT_GT(lowShare(side(load("DESTROY_TREE_CLASS")), 250), 2 * lowShare(side(load("DESTROY_TREE_BRANCH_CLASS")), 250));
    EXPECT_GT(seconds(load("POURING_CLASS")), seconds(load("DERIVING_CLASS")));
    for (int i = 0; i < 3; ++i) EXPECT_LT(seconds(load("HUMAN_SWALLOW_" + std::to_string(i) + "_CLASS")), 0.5);
    EXPECT_LT(family("HUMAN_SWALLOW", 3, brightness), family("HUMAN_CHEW", 3, brightness));

    // A zombie groans low, a sheep bleats higher and a gnome higher still.
    const double zombie = pitch(side(load("ZOMBIE_IDLE_0_CLASS")));
    const double sheep = pitch(side(load("SHEEP_IDLE_0_CLASS")));
    const double gnome = pitch(side(load("GNOME_HIT_0_CLASS")));
    EXPECT_LT(zombie, 130);
    EXPECT_GT(sheep, 180);
    EXPECT_GT(gnome, sheep);

    // Themes: stereo, and long enough that their loop is not heard every few bars.
    for (const char* track : {"MAIN_THEME_CLASS", "KAZRU2_DAY_MX_CLASS", "KAZRU2_NIGHT_MX_CLASS", "KAZRU2_CAVE_MX_CLASS"}) {
        const platform::PcmData pcm = load(track);
        EXPECT_EQ(pcm.channels, 2) << track;
        EXPECT_GE(seconds(pcm), 60) << track;
        EXPECT_LE(seconds(pcm), 120) << track;
    }
}

// A bomb beside the player, its two blast sounds as play sounds them, against the night as play
// sounds it (its loop and its music): clearly louder over the blast's first second, and heavy,
// its weight below 250 Hz alone well above the night.
TEST(SoundgenTest, ABlastIsClearlyLouderAndHeavierThanTheNight) {
    const double effects = SoundManager::GLOBAL_EFFECT_VOLUME;
    const double blastVolume = std::min(1.0, effects * SoundManager::BLAST_VOLUME);
    const auto loop = side(load("NIGHT_LOOP_CLASS")), music = side(load("KAZRU2_NIGHT_MX_CLASS"));
    std::vector<double> night(loop.size());
    for (size_t i = 0; i < night.size(); ++i) night[i] = effects * (loop[i] + music[i % music.size()]);
    const auto world = side(load("EXPLOSION_CLASS")), bomb = side(load("BOMB_EXPLOSION_CLASS"));
    std::vector<double> blast(44100);
    for (size_t i = 0; i < blast.size(); ++i)
        blast[i] = blastVolume * ((i < world.size() ? world[i] : 0) + (i < bomb.size() ? bomb[i] : 0));
    EXPECT_GT(decibels(rms(blast) / rms(night)), 12);
    EXPECT_GT(decibels(rms(filtered(blast, 250)) / rms(night)), 10);
}

// The crickets of the night loop chirp as live ones do, never in step: the loudness of their
// band, followed in steps of 10 ms round the loop, nowhere nearly repeats itself a chirp on.
TEST(SoundgenTest, TheNightsCricketsDoNotChirpLikeClockwork) {
    const auto loop = side(load("NIGHT_LOOP_CLASS"));
    const auto band = filtered(filtered(loop, 3000, true), 3000, true);
    constexpr size_t BLOCK = 441;
    std::vector<double> envelope;
    for (size_t i = 0; i + BLOCK <= band.size(); i += BLOCK)
        envelope.push_back(rms(std::vector<double>(band.begin() + long(i), band.begin() + long(i + BLOCK))));
    const double mean = std::accumulate(envelope.begin(), envelope.end(), 0.0) / double(envelope.size());
    for (double& v : envelope) v -= mean;
    const double variance = energy(envelope);
    double most = 0;
    for (size_t lag = 30; lag <= 90; ++lag) {  // chirps 0.3 to 0.9 s apart
        double r = 0;
        for (size_t i = 0; i < envelope.size(); ++i) r += envelope[i] * envelope[(i + lag) % envelope.size()];
        most = std::max(most, r / variance);
    }
    EXPECT_LT(most, 0.3);
}

TEST(SoundgenTest, TheGeneratorWritesTheSameBytesEveryRun) {
    const fs::path tool = fs::path(TESSALY_ASSET_DIR).parent_path() / "tools" / "soundgen" / "soundgen";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const std::vector<std::string> sample = {"KAZRU2_CAVE_MX_CLASS", "DAY_LOOP_CLASS", "ZOMBIE_IDLE_2_CLASS",
                                             "CHAINSAW_ATTACK_1_CLASS", "EXPLOSION_CLASS", "STEP_GRASS_0_CLASS"};
    const fs::path out = fs::temp_directory_path() / ("tessaly-soundgen-" + std::to_string(::getpid()));
    std::string command = tool.string() + " " + out.string() + " --only";
    for (const auto& name : sample) command += " " + name;
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const auto& name : sample) EXPECT_EQ(bytesOf(out / (name + ".wav")), bytesOf(SOUNDS / (name + ".wav"))) << name;
        fs::remove_all(out);
    }
}

}  // namespace
}  // namespace tessaly
