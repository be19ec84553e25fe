#include "platform/Browser.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <thread>

extern char** environ;

namespace tessaly::platform {

namespace {

std::atomic<bool> quitFlag{false};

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
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool Browser::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) return false;

    // The opener must not inherit whatever signals this thread blocks.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;

    // Reaped in the background so that no zombie stays behind and nobody waits for the browser.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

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
