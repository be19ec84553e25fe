/*
 * Keeps a map from name to picture and SDL cursor, and remembers the name last selected. add()
 * stores an entry even when no SDL cursor could be made, so lookups and selection work without
 * video. remove() is the one place where a stored cursor is freed; add() and clear() both go
 * through it.
 */
#include "platform/SystemCursors.h"

#include <SDL2/SDL.h>

namespace tessaly::platform {

std::map<std::string, SystemCursors::Entry, std::less<>> SystemCursors::_cursors;
std::string SystemCursors::_selected;

namespace {
SDL_Cursor* makeCursor(const Image& image) {
    if (image.width <= 0 || image.height <= 0 || !SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    // The surface borrows the image's pixels, four bytes each, so a row spans width * 4 bytes. SDL
    // only reads them here, which is what makes the const_cast acceptable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
    return cursor;
}
}  // namespace

bool SystemCursors::add(std::string_view name, const Image& image) {
    remove(name);
    Entry entry{image, makeCursor(image)};
    bool shown = entry.cursor != nullptr;
    _cursors.emplace(std::string(name), std::move(entry));
    return shown;
}

void SystemCursors::remove(std::string_view name) {
    auto it = _cursors.find(name);
    if (it == _cursors.end()) return;
    if (it->second.cursor) {
        // The pointer moves to the default cursor before the one on show is freed. The selected
        // name stays as it was.
        if (SDL_GetCursor() == it->second.cursor) SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(it->second.cursor);
    }
    _cursors.erase(it);
}

bool SystemCursors::has(std::string_view name) { return _cursors.find(name) != _cursors.end(); }

bool SystemCursors::select(std::string_view name) {
    auto it = _cursors.find(name);
    if (it == _cursors.end()) return false;
    _selected = it->first;
    if (it->second.cursor) SDL_SetCursor(it->second.cursor);
    return true;
}

const std::string& SystemCursors::selected() { return _selected; }

const Image* SystemCursors::image(std::string_view name) {
    auto it = _cursors.find(name);
    return it == _cursors.end() ? nullptr : &it->second.image;
}

void SystemCursors::clear() {
    while (!_cursors.empty()) remove(_cursors.begin()->first);
    _selected.clear();
}

}  // namespace tessaly::platform
