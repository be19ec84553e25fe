#include "platform/AudioMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tessaly::platform {

namespace {

struct ChannelState {
    uint32_t serial = 0;
    double volume = 0;
    double pan = 0;
    const AudioClip* clip = nullptr;
};

bool g_open = false;
bool g_ownsSubsystem = false;
uint32_t g_lastSerial = 0;
std::map<const AudioClip*, uint64_t> g_started;
double g_master = 1;
std::array<ChannelState, AudioMixer::CHANNELS> g_channels;

int toMixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void apply(int index, double volume, double pan) {
    ChannelState& state = g_channels[static_cast<size_t>(index)];
    state.volume = std::clamp(volume, 0.0, 1.0);
    state.pan = std::clamp(pan, -1.0, 1.0);
    Mix_Volume(index, toMixVolume(state.volume));
    // The side away from the source fades linearly; the near side stays full.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - state.pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + state.pan)));
    Mix_SetPanning(index, left, right);
}

}  // namespace

void AudioClip::checkPlayable(const PcmData& pcm) {
    if (pcm.sampleRate != AudioMixer::SAMPLE_RATE)
        throw WavError("sample rate " + std::to_string(pcm.sampleRate) + " Hz, the mixer runs at 44100 Hz");
    if (pcm.channels != 1 && pcm.channels != 2) throw WavError("only mono and stereo sounds play");
}

std::unique_ptr<AudioClip> AudioClip::fromPcm(const PcmData& pcm) {
    checkPlayable(pcm);
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_channels = pcm.channels;
    clip->_pcm.assign(pcm.samples.begin(), pcm.samples.begin() + static_cast<std::ptrdiff_t>(pcm.frames() * pcm.channels));
    clip->_pcm.shrink_to_fit();
    return clip;
}

Mix_Chunk* AudioClip::chunk() const {
    if (_chunk) return _chunk.get();
    if (_channels == 1) {
        std::vector<int16_t> both(_pcm.size() * 2);
        for (size_t i = 0; i < _pcm.size(); ++i) both[2 * i] = both[2 * i + 1] = _pcm[i];
        _pcm = std::move(both);
        _channels = 2;
    }
    _chunk = std::make_unique<Mix_Chunk>();
    _chunk->allocated = 0;  // the samples belong to the clip, not to the mixer
    _chunk->abuf = reinterpret_cast<Uint8*>(_pcm.data());
    _chunk->alen = static_cast<Uint32>(byteSize());
    _chunk->volume = MIX_MAX_VOLUME;
    return _chunk.get();
}

std::unique_ptr<AudioClip> AudioClip::fromWav(std::span<const uint8_t> bytes) { return fromPcm(decodeWav(bytes)); }

AudioClip::~AudioClip() { AudioMixer::halt(*this); }

double AudioClip::seconds() const { return static_cast<double>(frames()) / AudioMixer::SAMPLE_RATE; }

bool AudioChannel::current() const {
    return g_open && _index >= 0 && _index < AudioMixer::CHANNELS && _serial != 0 &&
           g_channels[static_cast<size_t>(_index)].serial == _serial;
}

bool AudioChannel::isPlaying() const { return current() && Mix_Playing(_index) != 0; }

void AudioChannel::stop() const {
    if (!current()) return;
    Mix_HaltChannel(_index);
    g_channels[static_cast<size_t>(_index)] = ChannelState{};
}

void AudioChannel::assign(double volume, double pan) const {
    if (isPlaying()) apply(_index, volume, pan);
}

double AudioChannel::volume() const { return current() ? g_channels[static_cast<size_t>(_index)].volume : 0; }
double AudioChannel::pan() const { return current() ? g_channels[static_cast<size_t>(_index)].pan : 0; }
const AudioClip* AudioChannel::clip() const {
    return current() ? g_channels[static_cast<size_t>(_index)].clip : nullptr;
}

bool AudioMixer::open() {
    if (g_open) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        g_ownsSubsystem = true;
    }
    // No format changes allowed: SDL converts for the hardware, so clips can stay in one format.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_ownsSubsystem = false;
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    g_channels.fill(ChannelState{});
    g_open = true;
    setMasterVolume(g_master);
    return true;
}

void AudioMixer::close() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ownsSubsystem = false;
    g_open = false;
    g_channels.fill(ChannelState{});
}

bool AudioMixer::isOpen() { return g_open; }

std::optional<AudioChannel> AudioMixer::play(const AudioClip& clip, int loops, double volume, double pan) {
    if (!g_open) return std::nullopt;
    const int index = Mix_GroupAvailable(-1);
    if (index < 0 || index >= CHANNELS) return std::nullopt;
    // Volume and pan go on before the start, so not one buffer plays with the previous sound's.
    apply(index, volume, pan);
    if (Mix_PlayChannel(index, clip.chunk(), loops) < 0) return std::nullopt;
    ChannelState& state = g_channels[static_cast<size_t>(index)];
    state.serial = ++g_lastSerial == 0 ? ++g_lastSerial : g_lastSerial;
    state.clip = &clip;
    ++g_started[&clip];
    return AudioChannel(index, state.serial);
}

void AudioMixer::setMasterVolume(double volume) {
    g_master = std::clamp(volume, 0.0, 1.0);
    if (g_open) Mix_MasterVolume(toMixVolume(g_master));
}

double AudioMixer::masterVolume() { return g_master; }

uint64_t AudioMixer::timesStarted(const AudioClip& clip) {
    auto it = g_started.find(&clip);
    return it == g_started.end() ? 0 : it->second;
}

int AudioMixer::playingCount() { return g_open ? Mix_Playing(-1) : 0; }

std::vector<AudioChannel> AudioMixer::playing() {
    std::vector<AudioChannel> list;
    if (!g_open) return list;
    for (int i = 0; i < CHANNELS; ++i) {
        const uint32_t serial = g_channels[static_cast<size_t>(i)].serial;
        if (serial != 0 && Mix_Playing(i)) list.emplace_back(i, serial);
    }
    return list;
}

void AudioMixer::halt(const AudioClip& clip) {
    if (!g_open) return;
    for (int i = 0; i < CHANNELS; ++i) {
        if (clip.madeChunk() && Mix_GetChunk(i) == clip.madeChunk() && Mix_Playing(i)) Mix_HaltChannel(i);
        if (g_channels[static_cast<size_t>(i)].clip == &clip) g_channels[static_cast<size_t>(i)] = ChannelState{};
    }
}

void AudioMixer::haltAll() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    g_channels.fill(ChannelState{});
}

}  // namespace tessaly::platform
