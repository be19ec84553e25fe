#pragma once
#include <algorithm>

#include "ui/base/UI.h"

namespace tessaly {

// The lobby's pages are laid out for 800 x 640 and follow the view from there.
struct LobbyLayout {
    static constexpr double WIDTH = 800;
    static constexpr double HEIGHT = 640;

    // The scale that fits the 800 x 640 layout into w x h, and the one that covers it.
    static double fit(double w, double h) { return std::min(w / WIDTH, h / HEIGHT); }
    static double cover(double w, double h) { return std::max(w / WIDTH, h / HEIGHT); }

    // Gives a page the size of the view it stands in.
    static void takeViewSize(UI& page) {
        auto* stage = UI::uiStage() ? UI::uiStage() : page.stage();
        if (stage) page.setSize(stage->stageWidth(), stage->stageHeight());
    }
};

}  // namespace tessaly
