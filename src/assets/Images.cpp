#include "assets/Images.h"

#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Context.h"
#include "assets/ImageManifest.h"
#include "assets/ParallelEach.h"
#include "platform/Resources.h"
#include "quality/ILogger.h"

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

// The body of the lookups by name below: the address of the slot that bears the name.
#define TESSALY_ADDRESS_IF_NAMED(n, ...) \
    if (name == #n) return &Images::n;

Images::Picture* single(const std::string& name) {
    TESSALY_IMAGE_SINGLES(TESSALY_ADDRESS_IF_NAMED)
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
    TESSALY_IMAGE_NUMBER_DICTIONARIES(TESSALY_ADDRESS_IF_NAMED)
    return nullptr;
}

Images::TextDictionary* textDictionary(const std::string& name) {
    TESSALY_IMAGE_TEXT_DICTIONARIES(TESSALY_ADDRESS_IF_NAMED)
    return nullptr;
}

#undef TESSALY_ADDRESS_IF_NAMED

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

struct Checked {
    int width = 0;
    int height = 0;
    std::exception_ptr error;
    platform::Image kept;
};

platform::Image readPicture(const std::filesystem::path& folder, const std::string& file) {
    return platform::ResourceError::naming(file, [&] {
        auto bytes = platform::Resources::read(folder, file);
        return platform::decodePng(bytes.data(), bytes.size());
    });
}

// What reading and decoding every picture of a folder found, by manifest index.
struct Decoded {
    std::shared_ptr<const std::filesystem::path> folder;
    std::vector<Checked> checked;
};

// Every file is read and decoded side by side, so that a broken one stops the start with its
// name; only the sizes are kept.
Decoded decodeAll(std::shared_ptr<const std::filesystem::path> folder) {
    const auto& entries = imageManifest();
    Decoded out{std::move(folder), std::vector<Checked>(entries.size())};
    auto check = [&](size_t i) {
        Checked& checked = out.checked[i];
        try {
            platform::Image image = readPicture(*out.folder, entries[i].path());
            checked.width = image.width;
            checked.height = image.height;
            // Decoding these again on the main thread at once would double the start's largest decode.
            if (entries[i].family == ImageFamily::LobbyArt) checked.kept = std::move(image);
        } catch (...) {
            checked.error = std::current_exception();
        }
    };
    parallelEach(entries.size(), check, 8);
    return out;
}

std::future<Decoded>& decodingAhead() {
    static std::future<Decoded> pass;
    return pass;
}

}  // namespace

const Images::Picture& Images::get(const NumberDictionary& dictionary, int key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? EMPTY_PICTURE : it->second;
}

const Images::Picture& Images::get(const TextDictionary& dictionary, std::string_view key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? EMPTY_PICTURE : it->second;
}

const platform::Image& Images::Picture::image() const {
    if (_decoded || !_folder) return _image;
    _decoded = true;
    try {
        _image = readPicture(*_folder, _file);
        if (_image.width != width || _image.height != height)
            throw platform::ResourceError(_file, "its size changed since the start");
    } catch (const std::exception& e) {
        if (Context::logger) Context::logger->error("A picture cannot be shown: {0}", std::string(e.what()));
        _image = platform::Image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0)};
    }
    return _image;
}

void Images::Picture::release() const {
    if (!_folder) return;
    _image = platform::Image{};
    _decoded = false;
}

void Images::decodeAhead() {
    forgetDecodedAhead();
    auto folder = std::make_shared<const std::filesystem::path>(platform::Resources::root());
    try {
        decodingAhead() = std::async(std::launch::async, [folder] { return decodeAll(folder); });
    } catch (const std::system_error&) {
        // No thread to spare: bind() decodes as it always could.
    }
}

void Images::forgetDecodedAhead() {
    if (!decodingAhead().valid()) return;
    try {
        decodingAhead().get();
    } catch (...) {
        // What failed to start the pass is of no interest once nobody is to take it.
    }
}

void Images::bind() {
    const auto& entries = imageManifest();
    auto folder = std::make_shared<const std::filesystem::path>(platform::Resources::root());
    Decoded decoded;
    if (decodingAhead().valid()) {
        try {
            decoded = decodingAhead().get();
        } catch (const std::system_error&) {
            // The pass ahead found no threads: this one decodes on its own below.
        }
    }
    if (!decoded.folder || *decoded.folder != *folder) decoded = decodeAll(folder);
    std::vector<Checked>& checked = decoded.checked;
    folder = decoded.folder;

    // The slots are bound in declaration order, so that a failure leaves the same entries
    // unbound as a one-by-one pass would.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (checked[i].error) std::rethrow_exception(checked[i].error);
        Picture& slot = destination(entries[i]);
        slot = Picture();
        slot.width = checked[i].width;
        slot.height = checked[i].height;
        slot._folder = folder;
        slot._file = entries[i].path();
        if (!checked[i].kept.rgba.empty()) {
            slot._image = std::move(checked[i].kept);
            slot._decoded = true;
        }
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
