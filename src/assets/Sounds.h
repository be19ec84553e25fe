#pragma once
#include <vector>

#include "assets/Sound.h"
#include "assets/SoundList.h"

namespace tessaly {

// Every sound the game plays, by constant name. Slots start empty and `bind` binds them all
// once at start-up; each clip is read at its first play and kept until the program ends. The
// long ones (the music) play from their files, which hold them in memory only as they play.
class Sounds final {
#define TESSALY_SOUND_SLOTS(name, count, recipe) \
    static inline constinit std::array<Sound, count> _slots_##name = Sound::slots<count>(#name);
#define TESSALY_SOUND_SLOTS_AS(name, stem, count, recipe) \
    static inline constinit std::array<Sound, count> _slots_##name = Sound::slots<count>(#stem);
    TESSALY_SOUND_VECTORS(TESSALY_SOUND_SLOTS, TESSALY_SOUND_SLOTS_AS)
#undef TESSALY_SOUND_SLOTS
#undef TESSALY_SOUND_SLOTS_AS

public:
    Sounds() = delete;

#define TESSALY_SOUND_SINGLE(name, mode, recipe) static inline constinit Sound name{#name};
    TESSALY_SINGLE_SOUNDS(TESSALY_SOUND_SINGLE)
#undef TESSALY_SOUND_SINGLE

#define TESSALY_SOUND_VECTOR(name, count, recipe) static inline constinit SoundVector name{_slots_##name};
#define TESSALY_SOUND_VECTOR_AS(name, stem, count, recipe) TESSALY_SOUND_VECTOR(name, count, recipe)
    TESSALY_SOUND_VECTORS(TESSALY_SOUND_VECTOR, TESSALY_SOUND_VECTOR_AS)
#undef TESSALY_SOUND_VECTOR
#undef TESSALY_SOUND_VECTOR_AS

    // The volumes of the two slots of UNDER_MONSTER, which always play unpositioned.
    static constexpr double UNDER_MONSTER_VOLUMES[2] = {0.2, 0.4};

    // Checks every resource and binds its slot, in declaration order, before returning. A
    // resource that cannot be read or decoded throws, and the slots after it stay unbound.
    static void bind();

    // Files longer than this play from the file itself: decoded, every track heard once would
    // stay in memory, 12 to 17 MB each.
    static constexpr size_t LONG_CLIP_BYTES = 2 << 20;
    // How often the pages of the files that play are given back, in ms of frames.
    static constexpr int FORGET_PAGES_MS = 1000;
    // Counts `elapsedMs`, and every FORGET_PAGES_MS gives back what the clips that play from
    // their files have read: as a track plays on, its pages would stay counted to the last.
    static void forgetReadPages(int elapsedMs);

    // Declaration order; for the binding and for checks over the whole catalogue.
    static std::vector<Sound*> singles();
    static std::vector<SoundVector*> vectors();
};

}  // namespace tessaly
