/*
 * Flattens the catalogue's macro lists into one vector of entries and answers lookups by resource
 * name. Each X definition turns a list row into one or more add() calls, and build() runs the four
 * lists in turn. The vector is built on first use and then stays unchanged. The name index is
 * filled from it and holds views and pointers into it. Images::bind() pairs its decoded results
 * with entries by position in this vector.
 */
#include "assets/ImageManifest.h"

#include <cctype>
#include <unordered_map>

namespace tessaly {

namespace {

// Both ends of a range count: {3, 5} yields 3, 4, 5, and a range whose first exceeds its last
// yields nothing.
template <size_t N>
std::vector<int> keysOf(const ImageKeyRange (&ranges)[N]) {
    std::vector<int> keys;
    for (const auto& r : ranges)
        for (int k = r.first; k <= r.last; ++k) keys.push_back(k);
    return keys;
}

// The array's element type picks the overload, so the number dictionary macro can call
// keysOf(keys) for ranges and plain lists alike.
template <size_t N>
std::vector<int> keysOf(const int (&list)[N]) {
    return std::vector<int>(list, list + N);
}

std::vector<ImageEntry> build() {
    std::vector<ImageEntry> all;
    auto add = [&](ImageEntry entry) {
        all.push_back(std::move(entry));
    };
// The braces fill ImageEntry by position, so the arguments here and in the X definitions below
// must follow the order of its fields. Where a kind has no use for a field, it gets -1 as index, 0
// as number or an empty text. For a vector, stem "FEMALE_HEAD_" and slot 2 give the resource
// "FEMALE_HEAD_2_CLASS", while the container keeps the vector's own name.
#define X(name, family, w, h, frames, fixed, facts) \
    add(ImageEntry{#name "_CLASS", #name, ImageSlotKind::Single, -1, 0, {}, ImageFamily::family, w, h, frames, fixed, facts});
    TESSALY_IMAGE_SINGLES(X)
#undef X
#define X(name, stem, length, family, w, h, frames, fixed, facts)                                                  \
    for (int i = 0; i < (length); ++i)                                                                             \
        add(ImageEntry{std::string(stem) + std::to_string(i) + "_CLASS", #name, ImageSlotKind::VectorSlot, i, 0, {}, \
                      ImageFamily::family, w, h, frames, fixed, facts});
    TESSALY_IMAGE_VECTORS(X)
#undef X
#define X(name, stem, family, w, h, fixed, facts, keys)                                                              \
    for (int key : keysOf(keys))                                                                                     \
        add(ImageEntry{std::string(stem) + std::to_string(key) + "_CLASS", #name, ImageSlotKind::NumberKey, -1, key, \
                      {}, ImageFamily::family, w, h, 0, fixed, facts});
    TESSALY_IMAGE_NUMBER_DICTIONARIES(X)
#undef X
#define X(name, family, w, h, fixed, facts, keys)                                                             \
    for (std::string_view key : keys)                                                                         \
        add(ImageEntry{textKeyResource(key), #name, ImageSlotKind::TextKey, -1, 0, std::string(key),           \
                      ImageFamily::family, w, h, 0, fixed, facts});
    TESSALY_IMAGE_TEXT_DICTIONARIES(X)
#undef X
    return all;
}

}  // namespace

std::string textKeyResource(std::string_view key) {
    std::string name(key);
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_CLASS";
}

const std::vector<ImageEntry>& imageManifest() {
    // A local static is initialised once even when several threads arrive together, and the
    // entries' addresses then hold until the program exits.
    static const std::vector<ImageEntry> all = build();
    return all;
}

const ImageEntry* findImageEntry(std::string_view resource) {
    static const std::unordered_map<std::string_view, const ImageEntry*> byName = [] {
        std::unordered_map<std::string_view, const ImageEntry*> map;
        // emplace keeps the first entry if a resource name occurs twice. The keys view the
        // entries' own strings, so the manifest must never be changed or copied from a temporary
        // here.
        for (const auto& entry : imageManifest()) map.emplace(entry.resource, &entry);
        return map;
    }();
    auto it = byName.find(resource);
    return it == byName.end() ? nullptr : it->second;
}

const char* imageFamilyName(ImageFamily family) {
    switch (family) {
        case ImageFamily::CharacterBase: return "character base layer";
        case ImageFamily::CharacterHead: return "character head";
        case ImageFamily::CharacterHair: return "character hair";
        case ImageFamily::ArmourHead: return "worn head piece";
        case ImageFamily::ArmourBody: return "worn body piece";
        case ImageFamily::ArmourHand: return "worn body piece's arm";
        case ImageFamily::ArmourLegs: return "worn legs piece";
        case ImageFamily::Cursor: return "cursor";
        case ImageFamily::Button: return "button strip";
        case ImageFamily::Toggle: return "toggle strip";
        case ImageFamily::Tab: return "tab strip";
        case ImageFamily::ScrollPiece: return "scroll bar piece";
        case ImageFamily::Panel: return "panel";
        case ImageFamily::Bar: return "bar";
        case ImageFamily::Frame: return "frame";
        case ImageFamily::Badge: return "badge";
        case ImageFamily::RowStrip: return "row strip";
        case ImageFamily::LobbyArt: return "lobby art";
        case ImageFamily::ItemIcon: return "item icon";
        case ImageFamily::BuffIcon: return "buff icon";
        case ImageFamily::MobPortrait: return "creature portrait";
        case ImageFamily::QuestPicture: return "quest picture";
        case ImageFamily::QuestIcon: return "quest icon";
        case ImageFamily::TutorialIcon: return "tutorial task icon";
        case ImageFamily::AchievementIcon: return "achievement icon";
        case ImageFamily::NoticeIcon: return "notice picture";
        case ImageFamily::LightingFrame: return "attention frame";
    }
    // Reached only by a value that no case names; with no default label, compilers can warn about
    // an enumerator left out.
    return "?";
}

}  // namespace tessaly
