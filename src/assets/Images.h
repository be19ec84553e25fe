#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "assets/ImageList.h"
#include "platform/ImageDecoder.h"

namespace tessaly {

// The decoded interface pictures, filled once at start-up and only read afterwards. Users keep
// references to entries and whole vectors; nothing is replaced or released during the run.
class Images final {
public:
    Images() = delete;

    using Picture = platform::Image;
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

    // Decodes every picture from "images/<resource>.png" and stores it in its slot, in
    // declaration order. The first picture that cannot be read or decoded ends the pass with its
    // error; the entries after it stay as they were.
    static void bind();

    // The slot a resource name is bound to, or nullptr; for checks over the whole catalogue.
    static const Picture* find(std::string_view resource);
};

}  // namespace tessaly
