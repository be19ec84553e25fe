/*
 * Assembles the home art from named parts and gives the clickable ones their glow and pressed
 * look. Mouse listeners and gotoAndStop change a part's state, and show() turns that state into a
 * bitmap and its position. Language parts fetch their picture from LobbyArt's shared frames inside
 * show(), so choosing a frame is what gets it drawn.
 */
#include "ui/lobby/MainScreenArt.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "platform/display/Filters.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;

namespace {
// Pressed parts sink by this many pixels.
constexpr double PRESS_DEPTH = 2;

}  // namespace

ArtPart::ArtPart(const std::string& name, const LobbyArt::Frames& frames, bool clickable, int frame)
    : ArtPart(name, std::vector<LobbyArt::Picture>{}, clickable) {
    // The delegated constructor ran without frames, so its show() returned at once. The pointer
    // must be set before gotoAndStop, whose range comes from totalFrames(). Only the address is
    // kept, so the frames must outlive the part.
    _languageFrames = &frames;
    gotoAndStop(frame);
}

ArtPart::ArtPart(const std::string& name, std::vector<LobbyArt::Picture> frames, bool clickable)
    : _frames(std::move(frames)), _bitmap(std::make_shared<platform::display::Bitmap>(nullptr, true)) {
    setName(name);
    setMouseChildren(false);
    setMouseEnabled(clickable);
    addChild(_bitmap);
    show();
    if (!clickable) return;
    static const auto glow = std::make_shared<platform::display::GlowFilter>(0xFFF3A8, 0.9, 10, 10, 2);
    addEventListener(MouseEvent::ROLL_OVER, [this](Event&) {
        _over = true;
        setFilters({glow});
    });
    // A release outside the part does not reach its MOUSE_UP listener, so leaving it also ends the
    // press.
    addEventListener(MouseEvent::ROLL_OUT, [this](Event&) {
        _over = false;
        _down = false;
        setFilters({});
        show();
    });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        _down = true;
        show();
    });
    addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
        _down = false;
        show();
    });
}

void ArtPart::gotoAndStop(int frame) {
    _frame = std::clamp(frame, 1, totalFrames());
    show();
}

void ArtPart::show() {
    if (totalFrames() == 0) return;
    const LobbyArt::Picture& picture =
        _languageFrames ? (*_languageFrames)[size_t(_frame - 1)] : _frames[size_t(_frame - 1)];
    // Puts the picture's anchor on the part's origin: an anchor of (50, 40) places the bitmap at
    // (-50, -40), or (-50, -38) while pressed.
    _bitmap->setBitmapData(picture.bitmap);
    _bitmap->setX(-picture.anchorX);
    _bitmap->setY(-picture.anchorY + (_down ? PRESS_DEPTH : 0));
}

MainScreenArt::MainScreenArt(int languageFrame) {
    addChild(std::make_shared<ArtPart>(BACKGROUND, std::vector{LobbyArt::background()}, false));
    addChild(std::make_shared<ArtPart>(GAME_NAME, std::vector{LobbyArt::title()}, false));
    addChild(std::make_shared<ArtPart>(START, LobbyArt::startButton(), true, languageFrame));
    addChild(std::make_shared<ArtPart>(CHARACTER, LobbyArt::characterButton(), true, languageFrame));
    addChild(std::make_shared<ArtPart>(QUIT, LobbyArt::quitButton(), true, languageFrame));
    addChild(std::make_shared<ArtPart>(LANGUAGE, LobbyArt::languageButton(), true, languageFrame));
    // The language control keeps the height it has in the art; the page only moves it sideways.
    part(LANGUAGE)->setY(38);
}

// An unknown name and a child that is not an ArtPart both give null.
ArtPart* MainScreenArt::part(const std::string& name) const {
    return dynamic_cast<ArtPart*>(getChildByName(name));
}

}  // namespace tessaly
