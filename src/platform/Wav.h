#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tessaly::platform {

// 16-bit PCM samples, interleaved when there is more than one channel.
struct PcmData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a RIFF/WAVE file of 16-bit PCM; throws WavError on anything else.
PcmData decodeWav(std::span<const uint8_t> bytes);

// The canonical 44-byte-header form, the same bytes for the same samples.
std::vector<uint8_t> encodeWav(const PcmData& pcm);

}  // namespace tessaly::platform
