#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/ImageDecoder.h"

struct SDL_Cursor;

namespace tessaly::platform {

// The runtime's registry of bitmap mouse cursors: still images whose hot spot is their top-left
// pixel, kept under a name and chosen by name. Where the video driver cannot show colour
// cursors (headless runs) the registry and the selection still work; only the system pointer
// stays as it is.
class SystemCursors final {
public:
    SystemCursors() = delete;

    // Registers a cursor made of a copy of the image, replacing one of the same name. Returns
    // whether the system can show it.
    static bool add(std::string_view name, const Image& image);
    static void remove(std::string_view name);
    static bool has(std::string_view name);
    // Makes the pointer show the named cursor; false (and no change) for an unknown name.
    static bool select(std::string_view name);
    // The name last selected, empty before any selection.
    static const std::string& selected();
    // The pixels registered under a name, or nullptr.
    static const Image* image(std::string_view name);
    // Frees every cursor; the pointer goes back to the system's own.
    static void clear();

private:
    struct Entry {
        Image image;
        SDL_Cursor* cursor = nullptr;
    };
    static std::map<std::string, Entry, std::less<>> _cursors;
    static std::string _selected;
};

}  // namespace tessaly::platform
