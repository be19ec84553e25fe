/*
 * Builds the lobby's pages, bottom bar and tooltip, switches between the pages and runs the lobby
 * music. Page changes meet in showPage, which hides the old page through hidePages before it turns
 * the new one on. construct uses the widgets made in addChildren, so these must exist once the
 * base construct returns. The music channel is held here while the lobby lives; dispose then hands
 * it to a fade-out tween that does not need the screen.
 */
#include "ui/lobby/LobbyScreenUI.h"

#include "Context.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "platform/display/Event.h"
#include "sounds/SoundManager.h"
#include "ui/AppServices.h"
#include "Languages.h"
#include "ui/lobby/LobbyArt.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::Tween;
using platform::display::TweenVars;

// indexOf counts from 0 and the art's frames from 1, so index 0 gives frame 1 and index 6 gives
// frame 7.
int LobbyScreenUI::languageFrame(const std::string& code) { return int(Languages::indexOf(code)) + 1; }

void LobbyScreenUI::addChildren() {
    _homePage = UI::create<HomePageUI>(this);
    _characterPage = UI::create<CharacterPageUI>(this);
    _creditsPage = UI::create<CreditsPageUI>(this);
    for (UI* page : pages()) {
        page->setActive(false);
        page->setVisible(false);
    }

    _bottomBar = UI::create<PanelUI>(this);
    _bottomBar->setImage(Images::LOBBY_PANEL_BOTTOM);

    auto button = [this](const platform::Image& image, int w, int h) {
        auto b = UI::create<ButtonUI>(this);
        b->setImage(image);
        b->setSize(w, h);
        return b;
    };
    _backButton = button(Images::LOBBY_BACK_BUTTON, 70, 25);
    _backButton->setVisible(false);
    _fullscreenButton = button(Images::LOBBY_FULLSCREEN_BUTTON, 25, 25);
    _fullscreenButton->setToolTipTextKey("ui_tooltip_fullscreen");
    _creditsButton = button(Images::LOBBY_CREDITS_BUTTON, 25, 25);
    _creditsButton->setToolTipTextKey("ui_tooltip_authors");
    _soundButton = UI::create<ToggleButtonUI>(this);
    _soundButton->setImage(Images::LOBBY_SOUND_BUTTON);
    _soundButton->setSize(25, 25);
    _soundButton->setToolTipTextKey("ui_tooltip_sound");
    for (UI* b : {static_cast<UI*>(_fullscreenButton.get()), static_cast<UI*>(_creditsButton.get()),
                  static_cast<UI*>(_soundButton.get())})
        b->setToolTipDirection(TOP_TOOLTIP_DIRECTION);
    // Comes after the bar's widgets are made, because the layout dereferences each of them without
    // a check.
    layoutBottomBar();

    _toolTip = UI::create<DefaultToolTipUI>(this);
}

void LobbyScreenUI::construct() {
    ScreenUI::construct();
    if (Context::services) _soundButton->setSelected(Context::services->soundEnabled());
    showHomePage();
    startMusic();
    if (Context::services) updateLanguageLogo(Context::services->language());
}

void LobbyScreenUI::addEventListeners() {
    keep(_backButton->connect(MouseEvent::CLICK, [this](Event&) { showHomePage(); }));
    keep(_fullscreenButton->connect(MouseEvent::CLICK, [this](Event&) { toggleFullScreen(); }));
    keep(_creditsButton->connect(MouseEvent::CLICK, [this](Event&) { showCreditsPage(); }));
    keep(_soundButton->connect(MouseEvent::CLICK, [this](Event&) {
        if (Context::services) Context::services->setSoundEnabled(_soundButton->selected());
    }));
}

void LobbyScreenUI::onStageResize() {
    ScreenUI::onStageResize();
    layoutBottomBar();
}

// The bar and its buttons keep to the bottom edge and the bar spans the width, at every size.
void LobbyScreenUI::layoutBottomBar() {
    // At 800 x 640 the bar starts at y 604 and the 25-pixel buttons run from 610 to 635. The
    // right-hand three stand at x 700, 735 and 770, with gaps of 10 between them and a margin of
    // 5.
    _bottomBar->setPosition(0, _height - BAR_HEIGHT);
    // A bar of width 0 keeps its scale, which avoids a division by zero.
    if (_bottomBar->width() > 0) _bottomBar->setScaleX(double(_width) / _bottomBar->width());
    const int y = _height - 30;
    _backButton->setPosition(5, y);
    _fullscreenButton->setPosition(_width - 100, y);
    _creditsButton->setPosition(_width - 65, y);
    _soundButton->setPosition(_width - 30, y);
}

// ---- pages ----

std::array<UI*, 3> LobbyScreenUI::pages() const { return {_homePage.get(), _characterPage.get(), _creditsPage.get()}; }

void LobbyScreenUI::hidePages() {
    // Leaving the character page always stores the look shown there.
    if (_characterPage->visible()) _characterPage->save();
    // The flags are cleared only after the check above, which reads visible() to know whether the
    // character page was on show.
    for (UI* page : pages()) {
        page->setActive(false);
        page->setVisible(false);
    }
}

// Every page but the home page offers the way back to it.
void LobbyScreenUI::showPage(UI& page) {
    hidePages();
    _backButton->setVisible(&page != _homePage.get());
    page.setActive(true);
    page.setVisible(true);
}

void LobbyScreenUI::showHomePage() { showPage(*_homePage); }

void LobbyScreenUI::showCharacterPage() {
    showPage(*_characterPage);
    // Runs after showPage, so when the page is already open its look is saved before onShow is
    // called again.
    _characterPage->onShow();
}

void LobbyScreenUI::showCreditsPage() { showPage(*_creditsPage); }

void LobbyScreenUI::updateLanguageLogo(const std::string& code) { _homePage->setLanguageFrame(languageFrame(code)); }

void LobbyScreenUI::toggleFullScreen() {
    platform::display::Stage* s = stage();
    platform::Runtime* runtime = s ? s->runtime() : nullptr;
    if (!runtime) return;
    platform::Window& window = runtime->window();
    window.setFullScreen(!window.fullScreen());
}

// ---- music ----

void LobbyScreenUI::startMusic() {
    if (!Context::sounds) return;
    std::unique_ptr<SoundChannelWrapper> channel = Context::sounds->playMusic(Sounds::MAIN_THEME, true, 0);
    if (!channel) return;
    _lobbyMusicChannel = std::move(channel);
    // The tween's callbacks hold the channel itself and not this screen, so they stay valid after
    // the member is emptied.
    auto music = _lobbyMusicChannel;
    TweenVars vars;
    vars.property([music] { return music->volume(); }, [music](double v) { music->setVolume(v); }, MUSIC_VOLUME);
    _musicTween = Tween::to(MUSIC_RISE_SECONDS, std::move(vars));
}

void LobbyScreenUI::dispose() {
    if (_disposed) return;
    ScreenUI::dispose();
    fadeMusicOut();
}

void LobbyScreenUI::fadeMusicOut() {
    // The rise must end first: if the lobby closes 4 seconds into its 10, two tweens would
    // otherwise pull the same volume, one towards 0.4 and one towards 0.
    if (_musicTween) _musicTween->kill();
    _musicTween.reset();
    // Empty when no music was started or when a fade has already taken the channel, so a repeated
    // call starts no second fade.
    if (!_lobbyMusicChannel) return;
    // The tween owns the channel from here: the music outlives the lobby until it has faded.
    auto music = std::move(_lobbyMusicChannel);
    TweenVars vars;
    vars.property([music] { return music->volume(); }, [music](double v) { music->setVolume(v); }, 0);
    vars.onComplete = [music] { music->channel.stop(); };
    Tween::to(MUSIC_FADE_SECONDS, std::move(vars));
}

}  // namespace tessaly
