#pragma once
#include <memory>

#include "platform/display/EventDispatcher.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/PanelUI.h"
#include "ui/lobby/MainScreenArt.h"

namespace tessaly {

// The lobby's first page: the drawn home art with its start, character, quit and language
// parts, and the new-planet button, which shows only in a lobby built after a game was loaded
// in this run. Always the size of the view.
class HomePageUI : public PanelUI {
public:
    MainScreenArt& mainScreen() const { return *_mainScreen; }
    ButtonUI& restartButton() const { return *_restartButton; }
    // Frame 1 to 7 of the four language-dependent parts.
    void setLanguageFrame(int frame);

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void onStageResize() override;
    void construct() override;

private:
    void layout();
    void onStart();
    void onCharacter();
    void onQuit();
    void onRestart();
    void onLanguage();

    std::shared_ptr<MainScreenArt> _mainScreen;
    std::shared_ptr<ButtonUI> _restartButton;
};

}  // namespace tessaly
