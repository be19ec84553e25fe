#pragma once
// STAND-IN: replaced by the application shell (App), which owns the lobby, the dialogs and the
// language switch. The widgets need only the root container they cover the stage from and the
// current language code.

#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"

namespace tessaly {

class App : public platform::display::Sprite {  // STAND-IN
public:
    // One of "en", "ru", "fr", "es", "vi", "ti", "zh".
    std::string _choosedLanguage = "en";

    // STAND-IN: makes the code current and remembers the call; the real one also stores it
    // when asked, reloads the texts and fonts and refreshes every language-dependent name.
    virtual void changeLanguage(const std::string& code, bool store = false) {
        _choosedLanguage = code;
        languageChanges.emplace_back(code, store);
    }
    std::vector<std::pair<std::string, bool>> languageChanges;  // STAND-IN
};

}  // namespace tessaly
