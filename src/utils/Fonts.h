#pragma once
#include <string>

namespace tessaly {

// Family names of the interface's fonts for the current language. The application rewrites the
// title and body names whenever it loads a language; widgets read them when they set their text
// style, so a widget keeps its font until it is styled again.
class Fonts final {
public:
    Fonts() = delete;

    static inline std::string ZANTROKE = "Zantroke";  // titles, buttons, headings
    static inline std::string AVDIRA = "Avdira";      // descriptions, tooltips, lists
    static inline const std::string IFLASH = "iFlash";  // the debug console, in every language
};

}  // namespace tessaly
