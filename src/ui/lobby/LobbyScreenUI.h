#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Tween.h"
#include "sounds/SoundChannelWrapper.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DefaultToolTipUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/ScreenUI.h"
#include "ui/base/ToggleButtonUI.h"
#include "ui/lobby/CharacterPageUI.h"
#include "ui/lobby/CreditsPageUI.h"
#include "ui/lobby/HomePageUI.h"

namespace tessaly {

// The screen between start-up and a game: one of the home, character and credits pages at a
// time over the star background, a bottom bar of back, full-screen, credits and sound buttons,
// one tooltip for everything, and the lobby's own music. Whatever loads, starts or leaves a game
// is the application's; the lobby only calls it.
class LobbyScreenUI : public ScreenUI {
public:
    static constexpr double MUSIC_VOLUME = 0.4;
    static constexpr double MUSIC_RISE_SECONDS = 10;
    static constexpr double MUSIC_FADE_SECONDS = 3;
    static constexpr int BAR_HEIGHT = 36;

    // The frame of the home art's language-dependent parts for a language code: 1 for "en" and
    // every code the lobby does not know.
    static int languageFrame(const std::string& code);

    void showHomePage();
    void showCharacterPage();
    void showCreditsPage();
    void updateLanguageLogo(const std::string& code);
    // The widgets go at once; the music fades out on its own afterwards.
    void dispose() override;

    std::shared_ptr<HomePageUI> _homePage;
    std::shared_ptr<CharacterPageUI> _characterPage;

    CreditsPageUI& creditsPage() const { return *_creditsPage; }
    ButtonUI& backButton() const { return *_backButton; }
    ButtonUI& fullscreenButton() const { return *_fullscreenButton; }
    ButtonUI& creditsButton() const { return *_creditsButton; }
    ToggleButtonUI& soundButton() const { return *_soundButton; }
    PanelUI& bottomBar() const { return *_bottomBar; }
    const std::shared_ptr<SoundChannelWrapper>& lobbyMusicChannel() const { return _lobbyMusicChannel; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void onStageResize() override;
    void construct() override;

private:
    std::array<UI*, 3> pages() const;
    void hidePages();
    void showPage(UI& page);
    void layoutBottomBar();
    void startMusic();
    void fadeMusicOut();
    void toggleFullScreen();

    std::shared_ptr<CreditsPageUI> _creditsPage;
    std::shared_ptr<PanelUI> _bottomBar;
    std::shared_ptr<ButtonUI> _backButton;
    std::shared_ptr<ButtonUI> _fullscreenButton;
    std::shared_ptr<ButtonUI> _creditsButton;
    std::shared_ptr<ToggleButtonUI> _soundButton;
    std::shared_ptr<DefaultToolTipUI> _toolTip;
    std::shared_ptr<SoundChannelWrapper> _lobbyMusicChannel;
    std::shared_ptr<platform::display::Tween> _musicTween;
};

}  // namespace tessaly
