#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "ui/lobby/LobbyArt.h"

namespace tessaly {

// One named part of the home art: a picture per frame, one frame shown at a time. A clickable
// part lights up under the pointer and sinks while pressed; it takes the pointer for itself.
class ArtPart : public platform::display::Sprite {
public:
    ArtPart(const std::string& name, std::vector<LobbyArt::Picture> frames, bool clickable);
    // A frame per language, shown from `frame` on; a frame is drawn only once it is shown.
    ArtPart(const std::string& name, const LobbyArt::Frames& frames, bool clickable, int frame = 1);

    int totalFrames() const { return _languageFrames ? int(LobbyArt::Frames::size()) : int(_frames.size()); }
    // Counted from 1.
    int currentFrame() const { return _frame; }
    // Kept within 1 .. totalFrames.
    void gotoAndStop(int frame);
    bool isOver() const { return _over; }

private:
    void show();

    std::vector<LobbyArt::Picture> _frames;
    const LobbyArt::Frames* _languageFrames = nullptr;
    std::shared_ptr<platform::display::Bitmap> _bitmap;
    int _frame = 1;
    bool _over = false;
    bool _down = false;
};

// The drawn home art, `main_screen`: the backdrop, the game's name, the start, character and
// quit buttons and the language control, each a part found by its name.
class MainScreenArt : public platform::display::Sprite {
public:
    static constexpr const char* BACKGROUND = "main_menu_bg";
    static constexpr const char* GAME_NAME = "main_menu_gamename";
    static constexpr const char* START = "button_start";
    static constexpr const char* CHARACTER = "button_character";
    static constexpr const char* QUIT = "button_moregames";
    static constexpr const char* LANGUAGE = "language_buttons";

    // The buttons and the language control show the frame given (counted from 1).
    explicit MainScreenArt(int languageFrame = 1);

    // The part of that name, or null.
    ArtPart* part(const std::string& name) const;
};

}  // namespace tessaly
