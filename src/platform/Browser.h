#pragma once
#include <string>
#include <string_view>

namespace tessaly::platform {

class Browser final {
public:
    Browser() = delete;

    // Only plain web addresses go to the desktop's opener: http:// or https:// with something
    // after it, and no control characters.
    static bool isOpenableUrl(std::string_view url);
    // Hands the address to xdg-open without a shell and without waiting for it. False if the
    // address is refused or the opener cannot be started.
    static bool openUrl(const std::string& url);

    // Asks the application to end: an SDL_QUIT event when SDL's events run, and in any case
    // the flag read by quitRequested().
    static void quit();
    static bool quitRequested();
};

}  // namespace tessaly::platform
