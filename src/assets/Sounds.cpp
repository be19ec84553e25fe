#include "assets/Sounds.h"

#include <exception>
#include <memory>

#include "assets/ParallelEach.h"
#include "platform/AudioMixer.h"
#include "platform/Resources.h"

namespace tessaly {

namespace {

// The catalogue owns its clips for the whole run.
std::vector<std::unique_ptr<platform::AudioClip>>& clips() {
    static std::vector<std::unique_ptr<platform::AudioClip>> owned;
    return owned;
}

struct Decoded {
    std::unique_ptr<platform::AudioClip> clip;
    std::exception_ptr error;
};

}  // namespace

std::vector<Sound*> Sounds::singles() {
    return {
#define TESSALY_SOUND_SINGLE(name, mode, recipe) &name,
        TESSALY_SINGLE_SOUNDS(TESSALY_SOUND_SINGLE)
#undef TESSALY_SOUND_SINGLE
    };
}

std::vector<SoundVector*> Sounds::vectors() {
    return {
#define TESSALY_SOUND_VECTOR(name, count, recipe) &name,
#define TESSALY_SOUND_VECTOR_AS(name, stem, count, recipe) &name,
        TESSALY_SOUND_VECTORS(TESSALY_SOUND_VECTOR, TESSALY_SOUND_VECTOR_AS)
#undef TESSALY_SOUND_VECTOR
#undef TESSALY_SOUND_VECTOR_AS
    };
}

void Sounds::bind() {
    std::vector<Sound*> slots = singles();
    for (SoundVector* vector : vectors())
        for (int i = 0; i < vector->length(); ++i) slots.push_back(&vector->_slots[i]);

    // Reading and decoding are independent per file, so they spread over a few threads; the
    // slots are then filled in order, stopping at the first resource that failed.
    std::vector<Decoded> decoded(slots.size());
    auto decode = [&](size_t i) {
        try {
            const std::string file = "sounds/" + slots[i]->resource() + ".wav";
            decoded[i].clip = platform::ResourceError::naming(
                file, [&] { return platform::AudioClip::fromWav(platform::Resources::read(file)); });
        } catch (...) {
            decoded[i].error = std::current_exception();
        }
    };
    parallelEach(slots.size(), decode, 8);

    // A second binding (tests, benchmarks) replaces every clip; the old ones, and whatever still
    // plays them, go when this pass ends.
    auto& owned = clips();
    std::vector<std::unique_ptr<platform::AudioClip>> previous = std::move(owned);
    owned.clear();
    owned.reserve(slots.size());
    for (Sound* slot : slots) slot->_clip = nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (decoded[i].error) std::rethrow_exception(decoded[i].error);
        slots[i]->_clip = decoded[i].clip.get();
        owned.push_back(std::move(decoded[i].clip));
    }
}

}  // namespace tessaly
