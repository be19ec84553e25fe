#pragma once
// STAND-IN: replaced by the application shell (App), which owns the lobby, the dialogs and the
// language switch. The widgets need only the root container they cover the stage from and the
// current language code.

#include <string>

#include "platform/display/Sprite.h"

namespace tessaly {

class App : public platform::display::Sprite {  // STAND-IN
public:
    // One of "en", "ru", "fr", "es", "vi", "ti", "zh".
    std::string _choosedLanguage = "en";
};

}  // namespace tessaly
