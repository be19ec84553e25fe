/*
 * Lays out and paints a bottom bar as wide as the stage: a strip of button wells at the left, a
 * repeated tile over the rest, and small sound, language and zoom buttons counted from the right
 * edge. update() recomputes scale and size, places the buttons and then draws, so positions follow
 * the stage at each redraw. The derived survival panel adds three well buttons through the
 * addChildren, addEventListeners and layoutButtons hooks, and their clicks go to the game through
 * askGame.
 */
#include "ui/game/BottomPanelUI.h"

#include <algorithm>

#include "ui/AppServices.h"
#include "Context.h"
#include "Game.h"
#include "KazruScreen.h"
#include "assets/Images.h"
#include "platform/display/Event.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/GameRequests.h"
#include "ui/game/HudScale.h"

namespace tessaly {

using platform::display::Event;
using platform::display::Matrix;

namespace {

// The parent owns the button through the display list; the returned pointer is a second share for
// the panel's field.
template <class Button>
std::shared_ptr<Button> pictureButton(UI* parent, const Images::Picture& strip, int w, int h, const char* tooltipKey) {
    auto button = UI::create<Button>(parent);
    button->setImage(strip);
    button->setSize(w, h);
    button->setToolTipTextKey(tooltipKey);
    return button;
}

}  // namespace

std::string BottomPanelUI::nextLanguage(const std::string& code) {
    constexpr int n = int(std::size(LANGUAGES));
    // The remainder wraps the last language round to the first, and an unknown code also gives the
    // first.
    for (int i = 0; i < n; ++i)
        if (code == LANGUAGES[i]) return LANGUAGES[(i + 1) % n];
    return LANGUAGES[0];
}

void BottomPanelUI::init() {
    UI::init();
    // Must follow UI::init(), which creates the button through addChildren().
    syncSoundButton();
}

void BottomPanelUI::addChildren() {
    _soundButton = pictureButton<ToggleButtonUI>(this, Images::BUTTON_GAME_SOUND, 25, 25, "ui_tooltip_sound");
    _languageButton = pictureButton<ButtonUI>(this, Images::BUTTON_GAME_SMALL_LANGUAGE, 25, 26, "ui_tooltip_language");
    _zoomButton = pictureButton<ButtonUI>(this, Images::BUTTON_GAME_SCALE, 25, 26, "ui_tooltip_scale");
}

void BottomPanelUI::syncSoundButton() {
    if (Context::services) _soundButton->setSelected(Context::services->soundEnabled());
}

void BottomPanelUI::addEventListeners() {
    // Writes only when button and service differ, so a selection that merely mirrors the service,
    // as in syncSoundButton(), is not sent back to it.
    keep(_soundButton->connect(Event::SELECT, [this](Event&) {
        if (Context::services && Context::services->soundEnabled() != _soundButton->selected())
            Context::services->setSoundEnabled(_soundButton->selected());
    }));
    onClicked(*_languageButton, [] {
        // For the running program only: the lobby's choice stays the stored one.
        if (Context::services) Context::services->changeLanguage(nextLanguage(Context::services->language()));
    });
    onClicked(*_zoomButton, [] {
        if (Context::screen) Context::screen->ZoomInOut();
    });
}

void BottomPanelUI::setElementsForTutorial(std::map<std::string, UI*>& /*elements*/) {}

void BottomPanelUI::setButtonsPanel(int buttons) {
    const auto& strip = Images::PANEL_BOTTOM;
    // Cuts the surplus wells off the strip's left side. A count of WELLS cuts nothing, and the
    // clamp keeps counts outside 0 to WELLS within the strip.
    const int from = std::clamp(WELLS - buttons, 0, WELLS) * WELL_WIDTH;
    auto source = UIBitmaps::of(strip);
    // Without a source picture the image is null, and draw() then starts the tiles at the left
    // edge.
    _buttonsPanelImage = source ? clipImage(*source, from, 0, strip.width - from, strip.height) : nullptr;
    _stripHeight = strip.height;
    invalidate();
}

// Computes in unscaled picture pixels and multiplies by the scale last: a button 46 high in a
// strip 60 high starts at 60 - 46 - 2 = 12, which is 24 at scale 2. Needs _scaleFactor and
// _stripHeight to be set.
void BottomPanelUI::placeInWell(UI& button, int well) {
    const double s = _scaleFactor;
    HudScale::apply(button, s);
    // Centred in the well, its foot 2 pixels above the strip's bottom edge.
    button.setPosition(int((WELL_WIDTH * well + (WELL_WIDTH - button.width()) / 2) * s),
                       int((_stripHeight - button.height() - 2) * s));
}

void BottomPanelUI::update() {
    Stage* stage = listeningStage();
    const int w = stage ? stage->stageWidth() : KazruScreen::widthStage;
    const int h = stage ? stage->stageHeight() : KazruScreen::heightStage;
    _scaleFactor = HudScale::of(w, h);
    // Covers a panel for which setButtonsPanel() was not called; the height and all vertical
    // positions below depend on it.
    if (!_stripHeight) _stripHeight = Images::PANEL_BOTTOM.height;
    _width = w;
    _height = int(_stripHeight * _scaleFactor);
    const double s = _scaleFactor;
    // Counts from the right edge, so sound stands one step in, language two and zoom three.
    int step = 1;
    for (UI* button : {static_cast<UI*>(_soundButton.get()), static_cast<UI*>(_languageButton.get()),
                       static_cast<UI*>(_zoomButton.get())}) {
        HudScale::apply(*button, s);
        // On the strip, centred in its height.
        button->setPosition(w - SMALL_BUTTON_STEP * step++, int((_stripHeight - button->height()) * s / 2));
    }
    // Runs after scale and strip height are known, since placeInWell() reads both.
    layoutButtons();
    draw();
}

void BottomPanelUI::draw() {
    clearGraphics();
    const double s = _scaleFactor;
    double x = 0;
    if (_buttonsPanelImage) {
        drawImageAndroid(_buttonsPanelImage, 0, 0, s);
        x = _buttonsPanelImage->width() * s;
    }
    auto tile = UIBitmaps::of(Images::PANEL_BOTTOM_TILE);
    // A strip that already fills the width leaves nothing to tile, and the rectangle's width below
    // would be zero or negative.
    if (!tile || x >= _width) return;
    graphics().beginBitmapFill(tile, Matrix::box(s, s, 0, x, 0), true, false);
    graphics().drawRect(x, 0, _width - x, tile->height() * s);
    graphics().endFill();
}

// ---- survival ----

void SurvivalBottomPanelUI::init() {
    BottomPanelUI::init();
    // Matches the wells 0 to 2 that layoutButtons() fills; the clipped strip starts at the left
    // edge, so well 0 is its first visible one.
    setButtonsPanel(3);
}

void SurvivalBottomPanelUI::addChildren() {
    BottomPanelUI::addChildren();
    _lobbyButton = pictureButton<ButtonUI>(this, Images::BUTTON_MENU_LOBBY, 38, 46, "ui_tooltip_save_and_lobby");
    _saveButton = pictureButton<ButtonUI>(this, Images::BUTTON_GAME_SAVE, 38, 46, "ui_tooltip_save");
    _inventoryButton = pictureButton<ButtonUI>(this, Images::BUTTON_MENU_INVENTORY, 38, 46, "ui_tooltip_inventory");
}

void SurvivalBottomPanelUI::addEventListeners() {
    BottomPanelUI::addEventListeners();
    // The lobby road: saves, then leaves for the lobby.
    onClicked(*_lobbyButton, [] { askGame(&Game::saveAndQuit); });
    onClicked(*_saveButton, [] { askGame(&Game::save); });
    onClicked(*_inventoryButton, [] { askGame(&Game::showInventory); });
}

void SurvivalBottomPanelUI::layoutButtons() {
    placeInWell(*_lobbyButton, 0);
    placeInWell(*_saveButton, 1);
    placeInWell(*_inventoryButton, 2);
}

void SurvivalBottomPanelUI::setElementsForTutorial(std::map<std::string, UI*>& elements) {
    // The map receives raw pointers to buttons this panel owns, so they must not be used after the
    // buttons are gone.
    elements["saveButton"] = _saveButton.get();
    elements["inventoryButton"] = _inventoryButton.get();
}

}  // namespace tessaly
