/*
 * Measures 16-bit samples and turns a reading outside its limits into a sentence of text, with an
 * empty string for a pass. The seam and silence checks start from one list of 5 ms loudness
 * windows, while the level check takes the RMS of the whole sound and the offset check a mean per
 * channel. One function runs these over a sound and keeps the non-empty answers. The search for
 * duplicates works on a whole set instead, sorting by hash before it compares samples.
 */
#include "Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace tessaly::soundgen {
namespace {

// Digital silence would be minus infinity in dB, and subtracting two such windows gives NaN; the
// floor keeps the steps between windows finite.
constexpr double FLOOR_DB = -90;

double db(double meanSquare) {
    // The input is already squared, hence 10 and not 20: a mean square of 0.25 gives about -6 dB.
    return meanSquare > 0 ? std::max(FLOOR_DB, 10 * std::log10(meanSquare)) : FLOOR_DB;
}

size_t windowFrames(const platform::PcmData& pcm) {
    // 48000 Hz gives 240 frames. The minimum of 1 keeps the loop in windowLoudness moving at very
    // low rates.
    return std::max<size_t>(1, static_cast<size_t>(std::lround(pcm.sampleRate * 0.005)));
}

// Needs at least one frame, as the sum is divided by the count, and a range that lies inside the
// samples.
double loudnessOf(const platform::PcmData& pcm, size_t firstFrame, size_t frames) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    double sum = 0;
    for (size_t i = firstFrame * ch; i < (firstFrame + frames) * ch; ++i) {
        const double v = pcm.samples[i] / 32768.0;
        sum += v * v;
    }
    return db(sum / static_cast<double>(frames * ch));
}

std::string format(const char* fmt, double a, double b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

}  // namespace

std::vector<double> windowLoudness(const platform::PcmData& pcm) {
    const size_t w = windowFrames(pcm);
    std::vector<double> out;
    // A last window that is not full is dropped: 1000 frames at 48000 Hz give four windows and
    // leave 40 frames out.
    for (size_t f = 0; f + w <= pcm.frames(); f += w) out.push_back(loudnessOf(pcm, f, w));
    return out;
}

double rmsDb(const platform::PcmData& pcm) {
    return pcm.frames() ? loudnessOf(pcm, 0, pcm.frames()) : FLOOR_DB;
}

std::string seamFault(const platform::PcmData& pcm) {
    const std::vector<double> inside = windowLoudness(pcm);
    if (inside.size() < 4) return "seam: a loop shorter than four 5 ms windows";
    double largest = 0;
    for (size_t i = 1; i < inside.size(); ++i) largest = std::max(largest, std::abs(inside[i] - inside[i - 1]));
    const size_t w = windowFrames(pcm);
    // The closing window is cut from the very end, so it covers the tail windowLoudness drops. The
    // test for four windows above keeps the subtraction from wrapping.
    const double seam = std::abs(loudnessOf(pcm, 0, w) - loudnessOf(pcm, pcm.frames() - w, w));
    if (seam <= largest + 1) return {};
    return format("seam: loudness steps %.1f dB where the loop wraps, at most %.1f dB inside", seam, largest);
}

std::string offsetFault(const platform::PcmData& pcm) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    double worst = 0;
    for (size_t c = 0; c < ch; ++c) {
        double sum = 0;
        for (size_t i = c; i < pcm.samples.size(); i += ch) sum += pcm.samples[i] / 32768.0;
        const double mean = pcm.frames() ? sum / static_cast<double>(pcm.frames()) : 0;
        // Keeps the sign for the message: means of 0.002 and -0.006 report -0.006. Channels are
        // judged apart so that opposite offsets cannot cancel.
        if (std::abs(mean) > std::abs(worst)) worst = mean;
    }
    if (std::abs(worst) <= 0.005) return {};
    return format("offset: the wave sits at %.4f instead of 0", worst);
}

std::string silenceFault(const platform::PcmData& pcm) {
    const std::vector<double> windows = windowLoudness(pcm);
    if (windows.empty()) return {};
    const double loudest = *std::max_element(windows.begin(), windows.end());
    // In pure silence every window equals the loudest and counts as heard, so this check passes
    // it; levelFault reports it, since -90 is below every band.
    const auto heard = std::count_if(windows.begin(), windows.end(), [&](double l) { return l > loudest - 40; });
    const double share = static_cast<double>(heard) / static_cast<double>(windows.size());
    if (share >= 0.1) return {};
    return format("silence: only %.0f %% of the sound is within 40 dB of its loudest moment", share * 100);
}

// The bands leave each family its own spread (cave calls are distant, a hare's squeal is shrill)
// but keep an interface sound below the music and every sound in the same mix.
LevelBand levelBand(const std::string& family) {
    static const std::map<std::string, LevelBand> bands = {
        {"music", {-22, -12}}, {"jingle", {-25, -15}}, {"ambience", {-28, -14}}, {"atmo", {-36, -11}},
        {"ui", {-30, -16}},    {"voice", {-30, -9}},   {"footfall", {-38, -13}}, {"step", {-26, -14}},
    };
    const auto found = bands.find(family);
    return found != bands.end() ? found->second : LevelBand{-32, -10};
}

std::string levelFault(const platform::PcmData& pcm, const std::string& family) {
    const LevelBand band = levelBand(family);
    const double level = rmsDb(pcm);
    if (level >= band.low && level <= band.high) return {};
    return format("level: RMS %.1f dBFS is outside its family's band", level) + " (" + family + ": " +
           format("%.0f to %.0f dBFS)", band.low, band.high);
}

std::vector<std::string> soundFaults(const platform::PcmData& pcm, bool loop, const std::string& family) {
    std::vector<std::string> faults;
    for (std::string f : {loop ? seamFault(pcm) : std::string(), offsetFault(pcm), silenceFault(pcm), levelFault(pcm, family)})
        if (!f.empty()) faults.push_back(std::move(f));
    return faults;
}

std::vector<std::pair<size_t, size_t>> identicalSounds(const std::vector<const platform::PcmData*>& sounds) {
    std::map<std::pair<size_t, uint64_t>, std::vector<size_t>> byHash;
    for (size_t i = 0; i < sounds.size(); ++i) {
        uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(sounds[i]->channels);
        for (int16_t s : sounds[i]->samples) h = (h ^ static_cast<uint16_t>(s)) * 1099511628211ull;
        // Length and hash only narrow the search; the samples themselves are compared below, so a
        // hash collision cannot report a false pair.
        byHash[{sounds[i]->samples.size(), h}].push_back(i);
    }
    std::vector<std::pair<size_t, size_t>> same;
    // Indices were added in rising order, so each pair has the smaller first: copies at 2, 5 and 7
    // give (2,5), (2,7) and (5,7).
    for (const auto& [key, list] : byHash)
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b)
                if (sounds[list[a]]->channels == sounds[list[b]]->channels &&
                    sounds[list[a]]->samples == sounds[list[b]]->samples)
                    same.emplace_back(list[a], list[b]);
    return same;
}

}  // namespace tessaly::soundgen
