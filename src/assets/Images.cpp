#include "assets/Images.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "assets/ImageManifest.h"
#include "assets/ParallelEach.h"
#include "platform/Resources.h"

namespace tessaly {

#define X(name, ...) Images::Picture Images::name;
TESSALY_IMAGE_SINGLES(X)
#undef X
#define X(name, stem, length, ...) std::array<Images::Picture, length> Images::name;
TESSALY_IMAGE_VECTORS(X)
#undef X
#define X(name, ...) Images::NumberDictionary Images::name;
TESSALY_IMAGE_NUMBER_DICTIONARIES(X)
#undef X
#define X(name, ...) Images::TextDictionary Images::name;
TESSALY_IMAGE_TEXT_DICTIONARIES(X)
#undef X

namespace {

const Images::Picture EMPTY_PICTURE;

Images::Picture* single(const std::string& name) {
#define X(n, ...) \
    if (name == #n) return &Images::n;
    TESSALY_IMAGE_SINGLES(X)
#undef X
    return nullptr;
}

template <size_t N>
Images::Picture* slotOf(std::array<Images::Picture, N>& vector, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? &vector[index] : nullptr;
}

Images::Picture* vectorSlot(const std::string& name, int index) {
#define X(n, ...) \
    if (name == #n) return slotOf(Images::n, index);
    TESSALY_IMAGE_VECTORS(X)
#undef X
    return nullptr;
}

Images::NumberDictionary* numberDictionary(const std::string& name) {
#define X(n, ...) \
    if (name == #n) return &Images::n;
    TESSALY_IMAGE_NUMBER_DICTIONARIES(X)
#undef X
    return nullptr;
}

Images::TextDictionary* textDictionary(const std::string& name) {
#define X(n, ...) \
    if (name == #n) return &Images::n;
    TESSALY_IMAGE_TEXT_DICTIONARIES(X)
#undef X
    return nullptr;
}

// Where a manifest entry's picture lives; a dictionary entry is created on the way.
Images::Picture& destination(const ImageEntry& entry) {
    switch (entry.kind) {
        case ImageSlotKind::Single: return *single(entry.container);
        case ImageSlotKind::VectorSlot: return *vectorSlot(entry.container, entry.index);
        case ImageSlotKind::NumberKey: return (*numberDictionary(entry.container))[entry.number];
        case ImageSlotKind::TextKey: return (*textDictionary(entry.container))[entry.text];
    }
    throw std::logic_error("unknown image slot kind");
}

struct Decoded {
    Images::Picture picture;
    std::exception_ptr error;
};

}  // namespace

const Images::Picture& Images::get(const NumberDictionary& dictionary, int key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? EMPTY_PICTURE : it->second;
}

const Images::Picture& Images::get(const TextDictionary& dictionary, std::string_view key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? EMPTY_PICTURE : it->second;
}

void Images::bind() {
    const auto& entries = imageManifest();
    std::vector<Decoded> decoded(entries.size());

    // Reading and decoding are independent per picture, so they run side by side; the results
    // are stored afterwards in declaration order so that a failure leaves the same entries
    // unbound as a one-by-one pass would.
    auto decode = [&](size_t i) {
        try {
            decoded[i].picture = platform::ResourceError::naming(entries[i].path(), [&] {
                auto bytes = platform::Resources::read(entries[i].path());
                return platform::decodePng(bytes.data(), bytes.size());
            });
        } catch (...) {
            decoded[i].error = std::current_exception();
        }
    };
    parallelEach(entries.size(), decode, 8);

    for (size_t i = 0; i < entries.size(); ++i) {
        if (decoded[i].error) std::rethrow_exception(decoded[i].error);
        destination(entries[i]) = std::move(decoded[i].picture);
    }
}

const Images::Picture* Images::find(std::string_view resource) {
    const ImageEntry* entry = findImageEntry(resource);
    if (!entry) return nullptr;
    switch (entry->kind) {
        case ImageSlotKind::Single: return single(entry->container);
        case ImageSlotKind::VectorSlot: return vectorSlot(entry->container, entry->index);
        case ImageSlotKind::NumberKey: {
            const auto& d = *numberDictionary(entry->container);
            auto it = d.find(entry->number);
            return it == d.end() ? nullptr : &it->second;
        }
        case ImageSlotKind::TextKey: {
            const auto& d = *textDictionary(entry->container);
            auto it = d.find(entry->text);
            return it == d.end() ? nullptr : &it->second;
        }
    }
    return nullptr;
}

}  // namespace tessaly
