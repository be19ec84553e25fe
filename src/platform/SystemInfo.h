#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::platform {

struct Resolution {
    int width = 0;
    int height = 0;
};

// What the game reports about the machine: the system language, the crash report and the
// console's system page.
class SystemInfo final {
public:
    SystemInfo() = delete;

    static constexpr const char* RUNTIME_TYPE = "tessaly-platform";

    // Two-letter lowercase code of the user's language; "en" when the locale names none.
    static std::string language();
    // The first set of LC_ALL, LC_MESSAGES and LANG decides, as it does for messages.
    static std::string languageFrom(const char* lcAll, const char* lcMessages, const char* lang);
    // "ru_RU.UTF-8" -> "ru"; "C", "POSIX" and anything that is not two letters -> "en".
    static std::string languageOfLocale(std::string_view locale);

    static std::string os();
    static std::string runtimeType() { return RUNTIME_TYPE; }
    static std::string runtimeVersion();
    // Display 0's current mode; 0 x 0 while video is not initialised.
    static Resolution screenResolution();
    // Resident set size in bytes; 0 if it cannot be read.
    static int64_t memoryInUse();
    // Gives the system back the memory the heap holds freed, after large work that will not come
    // again soon (loading, a planet made): the heap keeps tens of megabytes for the frames' reuse
    // otherwise, in every thread's arena. Costs a few milliseconds.
    static void returnFreedMemory();
    static bool isDebugger() { return false; }
    static double dpi();
    static double pixelAspectRatio() { return 1.0; }
};

}  // namespace tessaly::platform
