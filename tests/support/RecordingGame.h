#pragma once
#include <string>

#include "Game.h"

namespace tessaly::test {

// A bare game that keeps the last texts of its two bubbles instead of showing them.
class RecordingGame : public Game {
public:
    void showPlayerTooltip(const std::string& text, const platform::Image* /*icon*/ = nullptr) override {
        playerTooltip = text;
    }
    void showTileTooltip(double /*x*/, double /*y*/, const std::string& text) override { tileTooltip = text; }

    std::string playerTooltip;
    std::string tileTooltip;
};

}  // namespace tessaly::test
