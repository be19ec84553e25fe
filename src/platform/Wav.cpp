#include "platform/Wav.h"

#include <cstring>
#include <string>

namespace tessaly::platform {

namespace {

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

PcmData decodeWav(std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        throw WavError("not a WAVE file");
    PcmData pcm;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint32_t length = le32(p + at + 4);
        const size_t body = at + 8;
        if (length > size - body) throw WavError("truncated WAVE chunk");
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (length < 16) throw WavError("short WAVE format chunk");
            const uint16_t format = le16(p + body);
            const uint16_t bits = le16(p + body + 14);
            pcm.channels = le16(p + body + 2);
            pcm.sampleRate = static_cast<int>(le32(p + body + 4));
            if (format != 1 || bits != 16 || pcm.channels < 1 || pcm.channels > 2 || pcm.sampleRate <= 0)
                throw WavError("unsupported WAVE format (16-bit PCM, mono or stereo only)");
            haveFormat = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!haveFormat) throw WavError("WAVE data before its format");
            const size_t count = length / 2;
            pcm.samples.resize(count);
            for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(le16(p + body + 2 * i));
            pcm.samples.resize(pcm.frames() * static_cast<size_t>(pcm.channels));
            return pcm;
        }
        at = body + length + (length & 1);
    }
    throw WavError("WAVE file without data");
}

std::vector<uint8_t> encodeWav(const PcmData& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(pcm.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<uint16_t>(pcm.channels));
    put32(out, static_cast<uint32_t>(pcm.sampleRate));
    put32(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : pcm.samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace tessaly::platform
