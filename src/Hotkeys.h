#pragma once
#include <string>

#include "Key.h"

namespace tessaly {

// The keys the running game reads by name in its fixed step.
class Hotkeys final {
public:
    Hotkeys() = delete;

    static constexpr int INVENTORY = Key::E;
    static constexpr int SCREENSHOT = Key::O;
    static constexpr int INTERFACE = Key::H;
    static constexpr int PAUSE1 = Key::ESCAPE;
    static constexpr int PAUSE2 = Key::P;
    static constexpr int DEBUG_PANEL = Key::BACKSPACE;

    // "F1" to "F12" for the function keys; otherwise the character whose code is the key's.
    static std::string toString(int code) {
        if (code >= Key::F1 && code <= Key::F12) return "F" + std::to_string(code - Key::F1 + 1);
        return std::string(1, static_cast<char>(code));
    }
};

}  // namespace tessaly
