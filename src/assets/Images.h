#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ImageList.h"
#include "platform/ImageDecoder.h"

namespace tessaly {

// The interface pictures, bound once at start-up and only read afterwards. Users keep
// references to entries and whole vectors; nothing is replaced or released during the run.
class Images final {
public:
    Images() = delete;

    // One catalogue picture. Its size is known from the binding on; its pixels are decoded at the
    // first use and kept, since a session shows only a part of the catalogue and all of it
    // decoded would hold some ninety megabytes.
    class Picture {
    public:
        Picture() = default;
        // Pixels given outright (tests, pictures made in code).
        Picture(platform::Image image) : width(image.width), height(image.height), _image(std::move(image)), _decoded(true) {}

        int width = 0;
        int height = 0;

        // The straight-alpha pixels. A file that can no longer be read gives clear pixels of the
        // picture's size, and that is logged once.
        const platform::Image& image() const;
        operator const platform::Image&() const { return image(); }
        // Bytes of pixels held now, without decoding.
        size_t keptBytes() const { return _image.rgba.size(); }
        // Lets go of the pixels of a picture read from a file, for a user that keeps a copy of
        // its own; image() reads them again when asked. Pixels given outright stay.
        void release() const;

    private:
        friend class Images;
        // Where the pixels come from: the resource folder at binding and the file under it; no
        // folder for a picture with pixels of its own.
        std::shared_ptr<const std::filesystem::path> _folder;
        std::string _file;
        mutable platform::Image _image;
        mutable bool _decoded = false;
    };
    using NumberDictionary = std::map<int, Picture>;
    using TextDictionary = std::map<std::string, Picture, std::less<>>;

#define X(name, ...) static Picture name;
    TESSALY_IMAGE_SINGLES(X)
#undef X
#define X(name, stem, length, ...) static std::array<Picture, length> name;
    TESSALY_IMAGE_VECTORS(X)
#undef X
#define X(name, ...) static NumberDictionary name;
    TESSALY_IMAGE_NUMBER_DICTIONARIES(X)
#undef X
#define X(name, ...) static TextDictionary name;
    TESSALY_IMAGE_TEXT_DICTIONARIES(X)
#undef X

    // The entry of a key, or an empty picture when the dictionary has none.
    static const Picture& get(const NumberDictionary& dictionary, int key);
    static const Picture& get(const TextDictionary& dictionary, std::string_view key);

    // Reads and decodes every picture from "images/<resource>.png" and binds its slot, in
    // declaration order; the pixels are dropped again until first use, but for the lobby's
    // backdrop pictures, which show from the start on and keep the pixels decoded here. The first picture that
    // cannot be read or decoded ends the pass with its error; the entries after it stay as they were.
    static void bind();
    // Starts bind()'s reading and decoding on other threads, so that it goes on while the start
    // does other things; the next bind() from the same resource folder waits for it and takes
    // what it found. The pass is forgotten by forgetDecodedAhead() (waiting for it to end).
    static void decodeAhead();
    static void forgetDecodedAhead();

    // The slot a resource name is bound to, or nullptr; for checks over the whole catalogue.
    static const Picture* find(std::string_view resource);
};

}  // namespace tessaly
