/*
 * Shows the home art and turns clicks on its parts into calls to the application, mostly through
 * Context::services. addChildren() builds the art and the new-planet button, construct() then
 * settles which of them are visible, and layout() places them after building and on each stage
 * resize. The click handlers hand control over as their last step, and the callbacks they pass to
 * the services capture nothing of the page, so they can run after it is gone.
 */
#include "ui/lobby/HomePageUI.h"

#include "Context.h"
#include "Languages.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/Browser.h"
#include "platform/display/Event.h"
#include "ui/AppServices.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/lobby/LobbyScreenUI.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;

void HomePageUI::init() {
    LobbyLayout::takeViewSize(*this);
    PanelUI::init();
}

// Without application services the first language of the list picks the frame. The button starts
// hidden, and construct() decides whether it shows.
void HomePageUI::addChildren() {
    // The lobby opens in the chosen language: only its frames of the art are drawn.
    _mainScreen = std::make_shared<MainScreenArt>(
        LobbyScreenUI::languageFrame(Context::services ? Context::services->language() : Languages::ALL[0].code));
    addChild(_mainScreen);
    _restartButton = UI::create<ButtonUI>(this);
    _restartButton->setImage(Images::LOBBY_DELSAVE_BUTTON);
    _restartButton->setSize(32, 32);
    _restartButton->setToolTipTextKey("ui_tooltip_create_new_planet");
    _restartButton->setToolTipDirection(TOP_TOOLTIP_DIRECTION);
    _restartButton->setVisible(false);
    layout();
}

void HomePageUI::construct() {
    // Goes first because the lines below need the children to exist.
    PanelUI::construct();
    // Decided once: a lobby built before any game was loaded never offers a new planet.
    _restartButton->setVisible(Context::gameWasLoaded);
    _mainScreen->part(MainScreenArt::BACKGROUND)->setVisible(false);
}

void HomePageUI::addEventListeners() {
    onClicked(*_mainScreen->part(MainScreenArt::START), [this] { onStart(); });
    onClicked(*_mainScreen->part(MainScreenArt::CHARACTER), [this] { onCharacter(); });
    onClicked(*_mainScreen->part(MainScreenArt::QUIT), [this] { onQuit(); });
    onClicked(*_mainScreen->part(MainScreenArt::LANGUAGE), [this] { onLanguage(); });
    onClicked(*_restartButton, [this] { onRestart(); });
}

void HomePageUI::onStageResize() {
    LobbyLayout::takeViewSize(*this);
    layout();
}

// With s = 1 in an 800 x 640 view, start lies at y 430, character at 520 and quit at 600, and the
// new-planet button at 540, 410. The gaps between them are multiplied by s, so they shrink along
// with the buttons.
void HomePageUI::layout() {
    const double w = _width, h = _height;
    const double s = LobbyLayout::fit(w, h), cover = LobbyLayout::cover(w, h);
    auto place = [](DisplayObject& part, double x, double y, double scale) {
        part.setX(x);
        part.setY(y);
        part.setScaleX(scale);
        part.setScaleY(scale);
    };
    place(*_mainScreen->part(MainScreenArt::GAME_NAME), w / 2, h / 2 - 320 * s, s);
    const double startY = h * 430 / 640, characterY = startY + 90 * s;
    place(*_mainScreen->part(MainScreenArt::START), w / 2, startY, s);
    place(*_mainScreen->part(MainScreenArt::CHARACTER), w / 2, characterY, s);
    place(*_mainScreen->part(MainScreenArt::QUIT), w / 2, characterY + 80 * s, s);
    // This part is only moved sideways: it stays 38 units from the right edge and keeps its own
    // scale.
    _mainScreen->part(MainScreenArt::LANGUAGE)->setX(w - 38);
    place(*_mainScreen->part(MainScreenArt::BACKGROUND), w / 2, h / 2, 1.05 * cover);
    place(*_restartButton, w / 2 + 140 * s, startY - 20 * s, s);
}

void HomePageUI::setLanguageFrame(int frame) {
    for (const char* name :
         {MainScreenArt::LANGUAGE, MainScreenArt::START, MainScreenArt::CHARACTER, MainScreenArt::QUIT})
        _mainScreen->part(name)->gotoAndStop(frame);
}

// Each of these may end with the lobby disposed (the application starts a game at once), so
// nothing runs after the call into the application.

void HomePageUI::onStart() {
    playSound(&Sounds::BUTTON_CLICK);
    // Set before startGame(), which may start the game at once.
    Context::savingType = SavingType::LOCAL;
    Context::services->startGame();
}

void HomePageUI::onCharacter() {
    playSound(&Sounds::BUTTON_CLICK);
    Context::savingType = SavingType::LOCAL;
    Context::services->loadPlayerData([] {
        // The services are looked up again because they may be gone when the load finishes.
        if (Context::services) Context::services->showCharacterPage();
    });
}

void HomePageUI::onQuit() {
    playSound(&Sounds::BUTTON_CLICK);
    platform::Browser::quit();
}

void HomePageUI::onRestart() {
    Context::services->showConfirm(Text::getValue("ui_confirm_recreate"), Text::getValue("ui_confirm_recreate_msg"),
                              [](bool ok) {
                                  if (ok) Context::services->startNewGame();
                              });
}

void HomePageUI::onLanguage() { Context::services->showLanguageDialog(); }

}  // namespace tessaly
