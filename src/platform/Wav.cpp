/*
 * Reads and writes 16-bit PCM WAVE data, mono or stereo. readWavLayout() walks the chunks to find
 * the format and where the samples lie; decodeWav() uses that layout to copy the samples out.
 * encodeWav() writes a fixed 44-byte header followed by the samples. Numbers are little-endian in
 * the file whatever the machine's own order.
 */
#include "platform/Wav.h"

#include <bit>
#include <cstring>
#include <string>

namespace tessaly::platform {

namespace {

// The top byte is widened to unsigned before the shift, since 128 or more shifted by 24 does not
// fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// Bounds are checked against the whole file's length, while bytes are read only from `head`. An
// empty result means `head` ends before the data chunk's header was reached, so a longer one is
// needed; a malformed file throws.
std::optional<WavLayout> readWavLayout(std::span<const uint8_t> head, size_t fileSize) {
    const uint8_t* p = head.data();
    const size_t size = fileSize;
    if (size < 12) throw WavError("not a WAVE file");
    if (head.size() < 12) return std::nullopt;
    if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) throw WavError("not a WAVE file");
    WavLayout layout;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        if (at + 8 > head.size()) return std::nullopt;
        const uint32_t length = le32(p + at + 4);
        const size_t body = at + 8;
        // The loop condition keeps size - body from going below zero, and comparing this way
        // avoids overflow in body + length.
        if (length > size - body) throw WavError("truncated WAVE chunk");
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (length < 16) throw WavError("short WAVE format chunk");
            if (body + 16 > head.size()) return std::nullopt;
            const uint16_t format = le16(p + body);
            const uint16_t bits = le16(p + body + 14);
            layout.channels = le16(p + body + 2);
            layout.sampleRate = static_cast<int>(le32(p + body + 4));
            if (format != 1 || bits != 16 || layout.channels < 1 || layout.channels > 2 || layout.sampleRate <= 0)
                throw WavError("unsupported WAVE format (16-bit PCM, mono or stereo only)");
            haveFormat = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!haveFormat) throw WavError("WAVE data before its format");
            layout.dataOffset = body;
            layout.dataBytes = length;
            return layout;
        }
        // Chunks are padded to an even length, and the pad byte is not counted: a 5-byte body at
        // 44 puts the next chunk at 50.
        at = body + length + (length & 1);
    }
    throw WavError("WAVE file without data");
}

PcmData decodeWav(std::span<const uint8_t> bytes) {
    // With the whole file given as the head, the result is never empty, because each chunk has
    // been checked to fit; errors leave as WavError.
    const WavLayout layout = *readWavLayout(bytes, bytes.size());
    PcmData pcm;
    pcm.sampleRate = layout.sampleRate;
    pcm.channels = layout.channels;
    // Whole frames only: a stereo file's odd last sample is dropped.
    const size_t count = layout.dataBytes / 2 / static_cast<size_t>(layout.channels) * static_cast<size_t>(layout.channels);
    // Ten data bytes in stereo are 5 samples, hence 2 whole frames and a count of 4.
    pcm.samples.resize(count);
    const uint8_t* data = bytes.data() + layout.dataOffset;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(pcm.samples.data(), data, count * 2);
    } else {
        for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(le16(data + 2 * i));
    }
    return pcm;
}

std::vector<uint8_t> encodeWav(const PcmData& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(pcm.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF length leaves out its own tag and length field, 8 of the 44 header bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<uint16_t>(pcm.channels));
    put32(out, static_cast<uint32_t>(pcm.sampleRate));
    // Bytes per second: 44100 stereo frames of 4 bytes give 176400.
    put32(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : pcm.samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace tessaly::platform
