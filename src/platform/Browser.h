#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tessaly::platform {

class Browser final {
public:
    Browser() = delete;

    // Only plain web addresses go to the desktop's opener: http:// or https:// with something
    // after it, and no control characters.
    static bool isOpenableUrl(std::string_view url);
    // Hands the address to the desktop's browser through SDL (no shell), without waiting for
    // it. False if the address is refused or the browser cannot be asked.
    static bool openUrl(const std::string& url);
    // Takes the place of the desktop's browser for addresses that pass the check (tests); none
    // restores it.
    static void setOpener(std::function<bool(const std::string&)> opener);

    // Asks the application to end: an SDL_QUIT event when SDL's events run, and in any case
    // the flag read by quitRequested().
    static void quit();
    static bool quitRequested();
};

}  // namespace tessaly::platform
