/*
 * Answers questions about the machine from the environment, uname, SDL, /proc and the C library.
 * Each query that can fail has a fallback value instead of an error, so callers need no handling
 * of their own. The display queries first check that SDL video is running.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <fstream>

namespace tessaly::platform {

namespace {

constexpr const char* DEFAULT_LANGUAGE = "en";
constexpr double DEFAULT_DPI = 96.0;

bool isSet(const char* value) { return value && *value; }

}  // namespace

std::string SystemInfo::language() {
    return languageFrom(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string SystemInfo::languageFrom(const char* lcAll, const char* lcMessages, const char* lang) {
    // A variable set to nothing counts as unset, so an empty LC_ALL lets LC_MESSAGES decide. With
    // all three null, the result is the default language.
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    return languageOfLocale(locale ? locale : "");
}

std::string SystemInfo::languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // "de_AT.UTF-8" has been cut to "de" here and passes; "C.UTF-8" has become "C", one character,
    // and gives the default.
    if (code.size() != 2) return DEFAULT_LANGUAGE;
    std::string result;
    for (char c : code) {
        // Plain ASCII arithmetic keeps the result independent of the process's C locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return DEFAULT_LANGUAGE;
        result += c;
    }
    return result;
}

std::string SystemInfo::os() {
    struct utsname names {};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::runtimeVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    // Comma-separated like the runtime version texts the loading frame's check reads.
    return "SDL " + std::to_string(v.major) + "," + std::to_string(v.minor) + "," + std::to_string(v.patch);
}

Resolution SystemInfo::screenResolution() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

int64_t SystemInfo::memoryInUse() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    // The kernel counts statm in pages, the second number being the resident ones: 5000 pages of
    // 4096 bytes make 20480000 bytes.
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

void SystemInfo::returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

double SystemInfo::dpi() {
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi;
    return DEFAULT_DPI;
}

}  // namespace tessaly::platform
