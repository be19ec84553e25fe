#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Wav.h"

namespace tessaly::platform {

// A sound decoded into the mixer's own format (16-bit stereo at 44100 Hz), ready to play on any
// channel any number of times at once. Decoding needs no open device.
class AudioClip final {
public:
    // Mono is spread to both sides; a sample rate other than the mixer's throws WavError.
    static std::unique_ptr<AudioClip> fromPcm(const PcmData& pcm);
    // The same, taking the samples over instead of copying them.
    static std::unique_ptr<AudioClip> fromPcm(PcmData&& pcm);
    static std::unique_ptr<AudioClip> fromWav(std::span<const uint8_t> bytes);
    // A file whose samples are in the mixer's own format, played from the file itself: its pages
    // are read as they play, and forgetReadPages lets them go again, so a long track holds next
    // to nothing. Nullptr for a file of another format (fromWav converts it); throws WavError
    // for one that cannot be read or is no WAVE file.
    static std::unique_ptr<AudioClip> mapWav(const std::filesystem::path& file);
    // Throws WavError, as `fromPcm` would, when the samples cannot play.
    static void checkPlayable(const PcmData& pcm);
    static void checkPlayable(int sampleRate, int channels);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    size_t frames() const { return (_mapped.empty() ? _pcm.size() : _mapped.size()) / size_t(_channels); }
    double seconds() const;
    // The samples held in memory now: one side for a mono clip that never played, none for a
    // clip played from its file.
    size_t byteSize() const { return _pcm.size() * sizeof(int16_t); }
    bool playsFromFile() const { return _map != nullptr; }
    // For a clip played from its file: the pages read so far are given back (read again when
    // played again).
    void forgetReadPages() const;
    // The samples the mixer reads, both sides interleaved. A mono clip spreads its samples to both
    // sides at its first play, so the many sounds a session never plays keep one side only.
    std::span<const int16_t> stereo() const;
    bool isStereo() const { return _channels == 2; }

private:
    AudioClip() = default;
    mutable std::vector<int16_t> _pcm;
    mutable int _channels = 2;
    void* _map = nullptr;
    size_t _mapBytes = 0;
    std::span<const int16_t> _mapped;
};

// A sound started on a channel. The handle goes stale once the channel is given to another
// sound, and then every call on it does nothing, so an owner that kept it cannot disturb the
// newcomer.
class AudioChannel final {
public:
    AudioChannel() = default;
    AudioChannel(int index, uint32_t serial) : _index(index), _serial(serial) {}

    bool isPlaying() const;
    void stop() const;
    // Volume 0 to 1 and pan -1 (left) to 1 (right); values outside are clamped here.
    void assign(double volume, double pan) const;

    // What the channel was last told, while the handle is current (0 when stale).
    double volume() const;
    double pan() const;
    const AudioClip* clip() const;
    int index() const { return _index; }

    bool operator==(const AudioChannel&) const = default;

private:
    bool current() const;
    int _index = -1;
    uint32_t _serial = 0;
};

// The one audio device: a fixed set of channels mixed under a master volume. The channels are
// summed at full precision and the sum goes through a limiter just below full scale: a quiet
// moment plays exactly as loud as its channels say, and the loudest never clips.
class AudioMixer final {
public:
    AudioMixer() = delete;

    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 32;

    // Idempotent; false when no device can be opened (then nothing ever plays).
    static bool open();
    static void close();
    static bool isOpen();

    // Starts `clip` on a free channel with `loops` repeats after the first play; none when the
    // device is closed or every channel is busy.
    static std::optional<AudioChannel> play(const AudioClip& clip, int loops, double volume, double pan);
    // Scales every channel; 0 to 1.
    static void setMasterVolume(double volume);
    static double masterVolume();
    static int playingCount();
    // Handles of the channels that play now, lowest channel first.
    static std::vector<AudioChannel> playing();
    // How many times a clip was started since the device opened: unlike playing(), it does not
    // depend on whether a short clip has already ended.
    static uint64_t timesStarted(const AudioClip& clip);
    // Halts every channel that plays `clip`.
    static void halt(const AudioClip& clip);
    static void haltAll();

    // The highest sample the limiter lets out, about 1 dB below full scale.
    static constexpr int CEILING = 29200;
    // Mixes the next frames of every playing channel into `out` (interleaved stereo), advancing
    // them: what the device asks for each buffer.
    static void mix(std::span<int16_t> out);
    // While held, the device plays silence and leaves the channels where they are, so that a
    // reader can take the mix itself through `mix`.
    static void holdDevice(bool held);
};

}  // namespace tessaly::platform
