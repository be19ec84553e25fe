/*
 * Copies and pastes text through SDL when its video subsystem is running, and through a
 * process-local string otherwise.
 */
#include "platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace tessaly::platform {

namespace {
std::string& localClipboard() {
    static std::string text;
    return text;
}
bool systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void setClipboardText(const std::string& text) {
    // Kept even when the system clipboard is used, though reads then take the system's text.
    localClipboard() = text;
    if (systemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string clipboardText() {
    if (systemClipboard()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        // SDL allocated the text, so SDL must free it, after the copy is made.
        SDL_free(t);
        return out;
    }
    return localClipboard();
}

}  // namespace tessaly::platform
