/*
 * Passes the tooltip's text through character by character, setting a font tag before each opening
 * bracket and after each closing one, and hands the result to the base class.
 */
#include "ui/game/GameToolTipUI.h"

namespace tessaly {

std::string GameToolTipUI::colourBrackets(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += std::string("<font color=\"") + BRACKET_COLOR + "\">[";
        else if (c == ']')
            out += "]</font>";
        else
            out += c;
    }
    return out;
}

void GameToolTipUI::setText(const std::string& text) { DefaultToolTipUI::setText(colourBrackets(text)); }

}  // namespace tessaly
