#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"

namespace tessaly {

// The lobby's own drawn pictures: the parts of the home art and the character podium. Each is
// drawn on first use and kept for the run, like the decoded catalogue pictures.
class LobbyArt final {
public:
    LobbyArt() = delete;

    static constexpr int LANGUAGE_COUNT = 7;
    // The language whose captions frame n (1 to 7) carries.
    static constexpr std::array<const char*, LANGUAGE_COUNT> FRAME_LANGUAGES = {"en", "ru", "fr", "es", "vi", "ti", "zh"};

    // A picture and the point inside it that is its part's origin.
    struct Picture {
        std::shared_ptr<platform::display::BitmapData> bitmap;
        double anchorX = 0;
        double anchorY = 0;
    };
    using Frames = std::array<Picture, LANGUAGE_COUNT>;

    // The game's name; its origin is the top centre.
    static const Picture& title();
    // The art's own backdrop, 800 x 640, origin at the centre.
    static const Picture& background();
    // One frame per language; origins at the bottom centre, so that the buttons stand on the
    // lines the home page puts them on.
    static const Frames& startButton();
    static const Frames& characterButton();
    static const Frames& quitButton();
    // The language control, showing the language's short name; origin at the centre.
    static const Frames& languageButton();
    // The stone plinth under the character; origin at the bottom centre.
    static const Picture& podium();
};

}  // namespace tessaly
