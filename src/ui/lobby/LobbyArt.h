#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Languages.h"
#include "platform/display/BitmapData.h"

namespace tessaly {

// The lobby's own drawn pictures: the parts of the home art and the character podium. Each is
// drawn on first use and kept for the run, like the decoded catalogue pictures.
class LobbyArt final {
public:
    LobbyArt() = delete;

    // The text keys of the captions drawn into the buttons' frames and the language control's.
    static constexpr const char* START_KEY = "ui_btn_play";
    static constexpr const char* CHARACTER_KEY = "ui_btn_character";
    static constexpr const char* QUIT_KEY = "ui_btn_quit";
    static constexpr const char* LANGUAGE_KEY = "ui_lbl_language_code";

    // A picture and the point inside it that is its part's origin.
    struct Picture {
        std::shared_ptr<platform::display::BitmapData> bitmap;
        double anchorX = 0;
        double anchorY = 0;
    };
    // Frame n (0 to 6) carries the captions of the n-th of Languages::ALL. A frame is drawn when
    // first asked for and kept: the lobby shows one language at a time, and most runs only one.
    class Frames {
    public:
        explicit Frames(std::function<Picture(size_t frame)> draw) : _draw(std::move(draw)) {}
        static constexpr size_t size() { return Languages::COUNT; }
        const Picture& operator[](size_t frame) const;
        // The frame drawn afresh, not kept.
        Picture draw(size_t frame) const { return _draw(frame); }
        // The frame if it was drawn already, else null.
        const Picture* kept(size_t frame) const { return _drawn.at(frame).bitmap ? &_drawn[frame] : nullptr; }

    private:
        std::function<Picture(size_t)> _draw;
        mutable std::array<Picture, Languages::COUNT> _drawn;
    };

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
