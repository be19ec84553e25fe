/*
 * Plays clips on a fixed table of channels and mixes them in software for SDL. play puts a clip's
 * samples into a free channel and returns a handle of index and serial; the device's thread then
 * calls deviceMix, which sums the playing channels with addChannel and passes the sum through
 * limit. Channels keep bare pointers into clip memory, so a clip halts its channels before it
 * goes. Device calls that wait for the callback are made without holding g_mix, because the
 * callback itself takes that lock.
 */
#include "platform/AudioMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace tessaly::platform {

namespace {

// The limiter lets its gain back up over about a quarter of a second after a loud moment.
constexpr double RELEASE_SECONDS = 0.25;

// A default-built state is a free channel: serial 0 matches no handle. A sound that ends by itself
// only clears playing, so its handle stays current until the channel is reset or reused.
struct ChannelState {
    uint32_t serial = 0;
    double volume = 0;
    double pan = 0;
    const AudioClip* clip = nullptr;
    // What the mix reads, under g_mix.
    std::span<const int16_t> samples;
    size_t frame = 0;
    int loops = 0;  // repeats still to play; negative for endless
    bool playing = false;
    float left = 0;
    float right = 0;
};

bool g_open = false;
bool g_ownsSubsystem = false;
std::atomic<bool> g_held = false;
uint32_t g_lastSerial = 0;
std::map<const AudioClip*, uint64_t> g_started;
double g_master = 1;
// The device's thread mixes while the game starts, stops and turns channels: everything the mix
// reads is changed under this lock.
std::recursive_mutex g_mix;
std::array<ChannelState, AudioMixer::CHANNELS> g_channels;
// The device's thread may still mix while the program's statics are torn down at exit, so the
// sum it writes into is never freed.
std::vector<float>& g_sum = *new std::vector<float>;
// Kept between buffers, so the limiter's recovery runs on smoothly from one device call to the
// next.
double g_gain = 1;

ChannelState& state(int index) { return g_channels[static_cast<size_t>(index)]; }

// Positive pan leans right: volume 0.5, master 0.8 and pan 0.5 give left 0.4 * 0.5 = 0.2 and right
// 0.4.
void applyGains(ChannelState& s) {
    // The side away from the source fades linearly; the near side stays full.
    const double master = g_master;
    s.left = static_cast<float>(s.volume * master * std::min(1.0, 1.0 - s.pan));
    s.right = static_cast<float>(s.volume * master * std::min(1.0, 1.0 + s.pan));
}

// Volume and pan are stored apart from the gains, so setMasterVolume can work the gains out again
// without losing them.
void apply(int index, double volume, double pan) {
    ChannelState& s = state(index);
    s.volume = std::clamp(volume, 0.0, 1.0);
    s.pan = std::clamp(pan, -1.0, 1.0);
    applyGains(s);
}

// Adds up to `frames` frames, wrapping at the clip's end. With 100 frames, position 90, one repeat
// left and 30 wanted, it adds 10, wraps, uses up the repeat and adds 20 more. The clip must hold
// at least one whole frame, or an endless loop would never advance; play marks no empty clip as
// playing.
void addChannel(ChannelState& s, float* sum, size_t frames) {
    size_t done = 0;
    const size_t length = s.samples.size() / 2;
    while (done < frames && s.playing) {
        const size_t run = std::min(frames - done, length - s.frame);
        const int16_t* from = s.samples.data() + s.frame * 2;
        float* to = sum + done * 2;
        for (size_t i = 0; i < run; ++i) {
            to[2 * i] += from[2 * i] * s.left;
            to[2 * i + 1] += from[2 * i + 1] * s.right;
        }
        done += run;
        s.frame += run;
        if (s.frame < length) continue;
        s.frame = 0;
        // Zero ends the sound and leaves the rest of the buffer untouched; a negative count is
        // never lowered, so it repeats without end.
        if (s.loops == 0)
            s.playing = false;
        else if (s.loops > 0)
            --s.loops;
    }
}

// Lowers the gain at once when a frame would pass CEILING, then lets it creep back towards 1. A
// peak of 58400 sets the gain to 0.5 and leaves at 29200; after 11025 quiet frames (0.25 s) the
// gain is back at about 0.82. Both sides share one gain, so the stereo balance holds.
void limit(const float* sum, int16_t* out, size_t frames) {
    static const double release = 1 - std::exp(-1.0 / (RELEASE_SECONDS * AudioMixer::SAMPLE_RATE));
    for (size_t i = 0; i < frames; ++i) {
        const double l = sum[2 * i], r = sum[2 * i + 1];
        const double peak = std::max(std::abs(l), std::abs(r));
        if (peak * g_gain > AudioMixer::CEILING) g_gain = AudioMixer::CEILING / peak;
        out[2 * i] = static_cast<int16_t>(std::lround(l * g_gain));
        out[2 * i + 1] = static_cast<int16_t>(std::lround(r * g_gain));
        g_gain += (1 - g_gain) * release;
    }
}

void SDLCALL deviceMix(void*, Uint8* stream, int len) {
    std::span<int16_t> out(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t));
    // Asked under the lock, so a device mix that waited for it does not run after a hold.
    std::lock_guard lock(g_mix);
    if (g_held) {
        std::fill(out.begin(), out.end(), int16_t{0});
        return;
    }
    // mix takes g_mix again on this same thread, which the recursive mutex allows.
    AudioMixer::mix(out);
}

}  // namespace

void AudioClip::checkPlayable(const PcmData& pcm) { checkPlayable(pcm.sampleRate, pcm.channels); }

void AudioClip::checkPlayable(int sampleRate, int channels) {
    if (sampleRate != AudioMixer::SAMPLE_RATE)
        throw WavError("sample rate " + std::to_string(sampleRate) + " Hz, the mixer runs at 44100 Hz");
    if (channels != 1 && channels != 2) throw WavError("only mono and stereo sounds play");
}

std::unique_ptr<AudioClip> AudioClip::fromPcm(const PcmData& pcm) {
    checkPlayable(pcm);
    return fromPcm(PcmData(pcm));
}

// Spreads a mono clip in place: 5, -3 becomes 5, 5, -3, -3, and frames() still gives 2 because
// _channels changes with it. Later calls return the same storage, so spans held by channels stay
// valid.
std::span<const int16_t> AudioClip::stereo() const {
    if (_map) return _mapped;
    if (_channels == 1) {
        std::vector<int16_t> both(_pcm.size() * 2);
        for (size_t i = 0; i < _pcm.size(); ++i) both[2 * i] = both[2 * i + 1] = _pcm[i];
        // A mono clip that plays for the first time is never already on a channel.
        _pcm = std::move(both);
        _channels = 2;
    }
    return _pcm;
}

std::unique_ptr<AudioClip> AudioClip::fromPcm(PcmData&& pcm) {
    checkPlayable(pcm);
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_channels = pcm.channels;
    // Trimmed to whole frames, so the mix never reads half of one.
    pcm.samples.resize(pcm.frames() * static_cast<size_t>(pcm.channels));
    pcm.samples.shrink_to_fit();
    clip->_pcm = std::move(pcm.samples);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::fromWav(std::span<const uint8_t> bytes) { return fromPcm(decodeWav(bytes)); }

AudioClip::~AudioClip() {
    // Must come before the samples go: halt waits for a mix in progress, and after it no channel
    // points into this clip.
    AudioMixer::halt(*this);
    if (_map) munmap(_map, _mapBytes);
}

std::unique_ptr<AudioClip> AudioClip::mapWav(const std::filesystem::path& file) {
    // WAVE samples are little-endian and are read here without conversion.
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw WavError(std::string("cannot be opened (") + std::strerror(errno) + ")");
    struct stat about {};
    std::array<uint8_t, 4096> head{};
    const ssize_t got = fstat(fd, &about) == 0 ? pread(fd, head.data(), head.size(), 0) : -1;
    if (got < 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(fd);
        throw WavError(std::string("cannot be read (") + std::strerror(error) + ")");
    }
    std::optional<WavLayout> layout;
    try {
        layout = readWavLayout(std::span(head.data(), size_t(got)), size_t(about.st_size));
    } catch (...) {
        close(fd);
        throw;
    }
    // The samples are read in place, so they must be aligned for int16_t, hold at least one 4-byte
    // stereo frame and lie within the file; touching mapped pages past its end would raise SIGBUS.
    const bool ownFormat = layout && layout->sampleRate == AudioMixer::SAMPLE_RATE && layout->channels == 2 &&
                           layout->dataOffset % alignof(int16_t) == 0 && layout->dataBytes >= 4 &&
                           layout->dataOffset + layout->dataBytes <= size_t(about.st_size);
    // The whole file is mapped because mmap takes only page-aligned offsets; the data offset is
    // added to the pointer below.
    void* map = ownFormat ? mmap(nullptr, size_t(about.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    // The mapping outlives the descriptor.
    close(fd);
    if (map == MAP_FAILED) return nullptr;
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_map = map;
    clip->_mapBytes = size_t(about.st_size);
    // Counts whole frames only: 10 data bytes give 10 / 4 * 2 = 4 samples, and the last 2 bytes
    // are left out.
    clip->_mapped = {reinterpret_cast<const int16_t*>(static_cast<const uint8_t*>(map) + layout->dataOffset),
                     layout->dataBytes / 4 * 2};
    return clip;
}

void AudioClip::forgetReadPages() const {
    // Clean pages of a file: dropped, they are read again from the file (mostly the system's
    // cache) at the next play of them, even while the mixer plays on.
    if (_map) madvise(_map, _mapBytes, MADV_DONTNEED);
}

double AudioClip::seconds() const { return static_cast<double>(frames()) / AudioMixer::SAMPLE_RATE; }

bool AudioChannel::current() const {
    return g_open && _index >= 0 && _index < AudioMixer::CHANNELS && _serial != 0 && state(_index).serial == _serial;
}

bool AudioChannel::isPlaying() const {
    std::lock_guard lock(g_mix);
    return current() && state(_index).playing;
}

void AudioChannel::stop() const {
    std::lock_guard lock(g_mix);
    // Clearing the whole state also resets the serial, so this handle and its copies go stale at
    // once.
    if (current()) state(_index) = ChannelState{};
}

void AudioChannel::assign(double volume, double pan) const {
    std::lock_guard lock(g_mix);
    if (isPlaying()) apply(_index, volume, pan);
}

double AudioChannel::volume() const { return current() ? state(_index).volume : 0; }
double AudioChannel::pan() const { return current() ? state(_index).pan : 0; }
const AudioClip* AudioChannel::clip() const { return current() ? state(_index).clip : nullptr; }

bool AudioMixer::open() {
    if (g_open) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Remembered so that close shuts down the audio subsystem only if it was started here.
        g_ownsSubsystem = true;
    }
    // No format changes allowed: SDL converts for the hardware, so clips can stay in one format.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_ownsSubsystem = false;
        return false;
    }
    {
        std::lock_guard lock(g_mix);
        g_channels.fill(ChannelState{});
        g_gain = 1;
        g_open = true;
    }
    // The whole mix is ours, handed over as the music stream; the mixer's own channels stay unused.
    Mix_HookMusic(deviceMix, nullptr);
    return true;
}

void AudioMixer::close() {
    if (!g_open) return;
    // Unhooked and closed before g_mix is taken: SDL waits for a running callback, and that
    // callback may be waiting for g_mix.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ownsSubsystem = false;
    std::lock_guard lock(g_mix);
    g_open = false;
    // Old handles go stale here, and g_lastSerial is not reset, so they do not match sounds
    // started after a reopen.
    g_channels.fill(ChannelState{});
}

bool AudioMixer::isOpen() { return g_open; }

std::optional<AudioChannel> AudioMixer::play(const AudioClip& clip, int loops, double volume, double pan) {
    if (!g_open) return std::nullopt;
    // Called before the lock, so spreading a mono clip does not keep the device's thread waiting.
    const std::span<const int16_t> samples = clip.stereo();
    std::lock_guard lock(g_mix);
    int index = 0;
    while (index < CHANNELS && state(index).playing) ++index;
    if (index == CHANNELS) return std::nullopt;
    ChannelState& s = state(index);
    s = ChannelState{};
    apply(index, volume, pan);
    // Skips 0 when the counter wraps, because 0 marks a free channel: after 4294967295 comes 1.
    s.serial = ++g_lastSerial == 0 ? ++g_lastSerial : g_lastSerial;
    s.clip = &clip;
    s.samples = samples;
    s.loops = loops;
    s.playing = !samples.empty();
    ++g_started[&clip];
    return AudioChannel(index, s.serial);
}

void AudioMixer::setMasterVolume(double volume) {
    std::lock_guard lock(g_mix);
    g_master = std::clamp(volume, 0.0, 1.0);
    // Sounds already playing take the new master volume from the next mix on.
    for (ChannelState& s : g_channels) applyGains(s);
}

double AudioMixer::masterVolume() { return g_master; }

uint64_t AudioMixer::timesStarted(const AudioClip& clip) {
    auto it = g_started.find(&clip);
    return it == g_started.end() ? 0 : it->second;
}

int AudioMixer::playingCount() {
    std::lock_guard lock(g_mix);
    return static_cast<int>(std::count_if(g_channels.begin(), g_channels.end(), [](const auto& s) { return s.playing; }));
}

std::vector<AudioChannel> AudioMixer::playing() {
    std::vector<AudioChannel> list;
    std::lock_guard lock(g_mix);
    for (int i = 0; i < CHANNELS; ++i)
        if (state(i).serial != 0 && state(i).playing) list.emplace_back(i, state(i).serial);
    return list;
}

// Compares the clip rather than the playing flag, so channels whose sound has ended also drop
// their pointer to it.
void AudioMixer::halt(const AudioClip& clip) {
    std::lock_guard lock(g_mix);
    for (ChannelState& s : g_channels)
        if (s.clip == &clip) s = ChannelState{};
}

void AudioMixer::haltAll() {
    std::lock_guard lock(g_mix);
    g_channels.fill(ChannelState{});
}

void AudioMixer::mix(std::span<int16_t> out) {
    const size_t frames = out.size() / 2;
    std::lock_guard lock(g_mix);
    // Zeroed for each call, as channels only add to it; the vector's capacity is reused.
    g_sum.assign(frames * 2, 0.0f);
    for (ChannelState& s : g_channels)
        if (s.playing) addChannel(s, g_sum.data(), frames);
    // Runs even when nothing plays, so the gain keeps recovering through silence.
    limit(g_sum.data(), out.data(), frames);
}

void AudioMixer::holdDevice(bool held) {
    // Waits for a mix in progress, so once a hold returns the device no longer advances the
    // channels.
    std::lock_guard lock(g_mix);
    g_held = held;
}

}  // namespace tessaly::platform
