#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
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

// Where a WAVE file's samples lie and what they are, as its header says.
struct WavLayout {
    int sampleRate = 44100;
    int channels = 1;
    size_t dataOffset = 0;
    size_t dataBytes = 0;
};

// The header of a RIFF/WAVE file of 16-bit PCM, read from its first bytes (`head`) with the
// whole file's size; throws WavError where decodeWav would, since decodeWav reads it the same
// way. Nullopt when the header reaches past `head`: the caller reads more.
std::optional<WavLayout> readWavLayout(std::span<const uint8_t> head, size_t fileSize);

// Reads a RIFF/WAVE file of 16-bit PCM; throws WavError on anything else.
PcmData decodeWav(std::span<const uint8_t> bytes);

// The canonical 44-byte-header form, the same bytes for the same samples.
std::vector<uint8_t> encodeWav(const PcmData& pcm);

}  // namespace tessaly::platform
