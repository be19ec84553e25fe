#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly {

namespace platform {
class AudioClip;
}

// One slot of the sound catalogue: the name of its resource and, once bound, the clip that
// plays. Slots never move or copy, so a reference taken once stays the catalogue's own.
// Binding checks every file; a clip's samples are read at its first play, since most of the
// catalogue never plays in a session and all of it decoded would hold tens of megabytes.
class Sound final {
public:
    // `index` is the slot within a vector, -1 for a single.
    constexpr explicit Sound(std::string_view stem, int index = -1, const platform::AudioClip* clip = nullptr)
        : _stem(stem), _index(index), _bound(clip != nullptr), _clip(clip) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // STEM_CLASS for a single, STEM_i_CLASS for slot i of a vector.
    std::string resource() const;
    std::string_view stem() const { return _stem; }
    int index() const { return _index; }
    bool bound() const { return _bound; }
    // The clip that plays, read at the first call after binding; nullptr while unbound, and when
    // the file can no longer be read (that is logged once, and the slot stays silent).
    const platform::AudioClip* clip() const;
    // The clip if it was read already, without reading it.
    const platform::AudioClip* loadedClip() const { return _clip; }

    // A clip read and decoded on a thread of its own, for a sound that is about to play.
    struct Ahead {
        std::future<std::unique_ptr<platform::AudioClip>> clip;
        unsigned binding = 0;
    };
    // Starts reading the clip from the files of the current binding.
    Ahead decodeAhead() const;
    // Waits for the clip and makes it this slot's, unless the slot read its own meanwhile or was
    // bound again. One that failed is dropped: the first play reads the file itself and says why.
    void adopt(Ahead ahead) const;

    template <std::size_t N>
    static constexpr std::array<Sound, N> slots(std::string_view stem) {
        return slotsOf(stem, std::make_index_sequence<N>());
    }

private:
    friend class Sounds;

    template <std::size_t... I>
    static constexpr std::array<Sound, sizeof...(I)> slotsOf(std::string_view stem, std::index_sequence<I...>) {
        return {Sound(stem, static_cast<int>(I))...};
    }

    std::string_view _stem;
    int _index;
    bool _bound;
    mutable bool _failed = false;
    mutable const platform::AudioClip* _clip;
};

// Alternative recordings of one sound: a fixed number of slots, never resized or replaced, so
// creature kinds, block types and projectiles keep references to it.
class SoundVector final {
public:
    template <std::size_t N>
    constexpr explicit SoundVector(std::array<Sound, N>& slots) : _slots(slots.data()), _length(static_cast<int>(N)) {}
    SoundVector(const SoundVector&) = delete;
    SoundVector& operator=(const SoundVector&) = delete;

    int length() const { return _length; }
    std::size_t size() const { return static_cast<std::size_t>(_length); }
    const Sound& operator[](std::size_t index) const { return _slots[index]; }
    const Sound* begin() const { return _slots; }
    const Sound* end() const { return _slots + _length; }

    // One slot drawn from the shared random stream, the first to the last equally likely.
    const Sound& random() const;

private:
    friend class Sounds;
    Sound* _slots;
    int _length;
};

}  // namespace tessaly
