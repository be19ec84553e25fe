#include "assets/Sounds.h"

#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "Context.h"
#include "assets/ParallelEach.h"
#include "platform/AudioMixer.h"
#include "platform/Resources.h"
#include "platform/Wav.h"
#include "quality/ILogger.h"

namespace tessaly {

namespace {

// The clips read so far; the catalogue owns them for the whole run.
std::vector<std::unique_ptr<platform::AudioClip>>& clips() {
    static std::vector<std::unique_ptr<platform::AudioClip>> owned;
    return owned;
}

// The resource folder at the last binding: a clip read later comes from the files that were checked.
std::filesystem::path& boundFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Enough for the header our files have, and for most others.
constexpr size_t HEAD_BYTES = 4096;

// Counts the bindings, so that a clip read ahead from an earlier one is not taken.
unsigned& bindingNumber() {
    static unsigned number = 0;
    return number;
}

std::string fileOf(const Sound& sound) { return "sounds/" + sound.resource() + ".wav"; }

std::unique_ptr<platform::AudioClip> readClip(const std::filesystem::path& folder, const std::string& file) {
    return platform::ResourceError::naming(file, [&] {
        const std::filesystem::path path = platform::Resources::pathOf(folder, file);
        std::error_code error;
        if (std::filesystem::file_size(path, error) > Sounds::LONG_CLIP_BYTES && !error)
            if (auto clip = platform::AudioClip::mapWav(path)) return clip;
        return platform::AudioClip::fromWav(platform::Resources::read(folder, file));
    });
}

}  // namespace

Sound::Ahead Sound::decodeAhead() const {
    Ahead ahead;
    ahead.binding = bindingNumber();
    if (!_bound || _clip || _failed) return ahead;
    ahead.clip = std::async(std::launch::async, readClip, boundFolder(), fileOf(*this));
    return ahead;
}

void Sound::adopt(Ahead ahead) const {
    if (!ahead.clip.valid()) return;
    std::unique_ptr<platform::AudioClip> clip;
    try {
        clip = ahead.clip.get();
    } catch (const std::exception&) {
        return;
    }
    if (ahead.binding != bindingNumber() || !_bound || _clip || _failed || !clip) return;
    _clip = clip.get();
    clips().push_back(std::move(clip));
}

const platform::AudioClip* Sound::clip() const {
    if (_clip || !_bound || _failed) return _clip;
    try {
        auto clip = readClip(boundFolder(), fileOf(*this));
        _clip = clip.get();
        clips().push_back(std::move(clip));
    } catch (const std::exception& e) {
        _failed = true;
        if (Context::logger) Context::logger->error("A sound cannot play: {0}", std::string(e.what()));
    }
    return _clip;
}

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

    // Every file's header is checked, side by side on a few threads, so that a missing or broken
    // one stops the start with its name; the samples are read at first play.
    const std::filesystem::path folder = platform::Resources::root();
    std::vector<std::exception_ptr> errors(slots.size());
    auto check = [&](size_t i) {
        try {
            const std::string file = fileOf(*slots[i]);
            platform::ResourceError::naming(file, [&] {
                // The header is all that can be wrong with a file of samples: it alone is read.
                size_t size = 0;
                auto head = platform::Resources::readHead(folder, file, HEAD_BYTES, size);
                std::optional<platform::WavLayout> layout = platform::readWavLayout(head, size);
                if (!layout) {
                    head = platform::Resources::read(folder, file);
                    layout = platform::readWavLayout(head, head.size());
                }
                platform::AudioClip::checkPlayable(layout->sampleRate, layout->channels);
            });
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    parallelEach(slots.size(), check, 8);

    // A second binding (tests, benchmarks) drops every clip read so far; whatever still plays
    // them stops when this pass ends. The slots are then bound in order up to the first failure.
    std::vector<std::unique_ptr<platform::AudioClip>> previous = std::move(clips());
    clips().clear();
    boundFolder() = folder;
    ++bindingNumber();
    for (Sound* slot : slots) slot->_bound = false, slot->_failed = false, slot->_clip = nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (errors[i]) std::rethrow_exception(errors[i]);
        slots[i]->_bound = true;
    }
}

void Sounds::forgetReadPages(int elapsedMs) {
    static int sinceLast = 0;
    sinceLast += elapsedMs;
    if (sinceLast < FORGET_PAGES_MS) return;
    sinceLast = 0;
    for (const auto& clip : clips())
        if (clip->playsFromFile()) clip->forgetReadPages();
}

}  // namespace tessaly
