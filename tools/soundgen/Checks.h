#pragma once
// What a listener would catch in a generated sound before anything else: a loop that jumps in
// loudness where it wraps, a sub-audible offset, a file of mostly silence, a sound far louder or
// quieter than its kind, two files that are the same sound. The generator refuses a sound that
// fails any of them; each check returns what it found, empty when the sound passes.
#include <string>
#include <utility>
#include <vector>

#include "platform/Wav.h"

namespace tessaly::soundgen {

// Loudness of consecutive 5 ms windows in dBFS, all channels together, floored at -90.
std::vector<double> windowLoudness(const platform::PcmData& pcm);
double rmsDb(const platform::PcmData& pcm);

// A loop whose loudness steps at the seam by more than 1 dB beyond its largest step inside.
std::string seamFault(const platform::PcmData& pcm);
// A channel whose mean sits further than 0.005 from zero.
std::string offsetFault(const platform::PcmData& pcm);
// Fewer than a tenth of the 5 ms windows within 40 dB of the loudest one.
std::string silenceFault(const platform::PcmData& pcm);

// The RMS range a family of recipes (the recipe's function name: "ui", "music", ...) sits in.
struct LevelBand {
    double low, high;
};
LevelBand levelBand(const std::string& family);
std::string levelFault(const platform::PcmData& pcm, const std::string& family);

// Every fault of one sound, each starting with its check's name.
std::vector<std::string> soundFaults(const platform::PcmData& pcm, bool loop, const std::string& family);

// Pairs of indices whose samples are the same.
std::vector<std::pair<size_t, size_t>> identicalSounds(const std::vector<const platform::PcmData*>& sounds);

}  // namespace tessaly::soundgen
