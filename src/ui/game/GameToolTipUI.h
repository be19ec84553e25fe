#pragma once
#include <string>

#include "ui/base/DefaultToolTipUI.h"

namespace tessaly {

// The heads-up display's one tooltip: every bracketed part of its text, brackets included,
// shows in light blue.
class GameToolTipUI final : public DefaultToolTipUI {
public:
    static constexpr const char* BRACKET_COLOR = "#72BDFF";

    // The text as the label gets it (HTML).
    static std::string colourBrackets(const std::string& text);
    void setText(const std::string& text) override;
};

}  // namespace tessaly
