/*
 * Screens web addresses before they reach SDL or an installed replacement, and keeps a
 * process-wide quit flag. openUrl runs isOpenableUrl ahead of both routes, so a replacement never
 * receives an address that failed the check.
 */
#include "platform/Browser.h"

#include <SDL.h>

#include <atomic>
#include <utility>

namespace tessaly::platform {

namespace {

std::atomic<bool> quitFlag{false};

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> replacement;
    return replacement;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool Browser::isOpenableUrl(std::string_view url) {
    size_t schemeLength;
    if (startsWith(url, "http://"))
        schemeLength = 7;
    else if (startsWith(url, "https://"))
        schemeLength = 8;
    else
        return false;
    if (url.size() == schemeLength) return false;
    // The bytes must be unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and count as below 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool Browser::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    if (opener()) return opener()(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void Browser::setOpener(std::function<bool(const std::string&)> replacement) { opener() = std::move(replacement); }

void Browser::quit() {
    quitFlag.store(true);
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

bool Browser::quitRequested() { return quitFlag.load(); }

}  // namespace tessaly::platform
