#pragma once
// STAND-IN: the in-game dialogs not built yet (the inventory window with its panels, the trap,
// marker, shop, book, reward, daily bonus and pause dialogs). Each is replaced by its own
// dialog where the running game opens it; until then the road opens this panel in its place,
// so the pause, the closing keys and the follow-ups run as they will.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

class StandinDialogUI : public DialogUI {  // STAND-IN
public:
    // What it stands for, for tests and the log; the title is shown when it has one.
    void showStandin(std::string kind, const std::string& title = "");
    const std::string& kind() const { return _kind; }
    // Keys besides E that close it.
    std::vector<unsigned> exitKeys;
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;
    void onKeyUp(platform::display::KeyboardEvent& e) override;

    std::string _kind;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

// The pause dialog: Escape, P and E and its play button close it; its quit button stands for the
// heads-up display's lobby button (save, then the lobby) until that display is built.
class StandinPauseDialogUI final : public StandinDialogUI {  // STAND-IN
public:
    void showPause();
    std::function<void()> onQuit;
    ButtonUI& playButton() { return *_playButton; }
    ButtonUI& quitButton() { return *_quitButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;

private:
    std::shared_ptr<ButtonUI> _playButton;
    std::shared_ptr<ButtonUI> _quitButton;
};

// The daily bonus dialog: no key and no cross close it; its get button takes the day's item
// (handed to `onGet`, which starts the player-only save) and closes it.
class StandinDailyBonusDialogUI final : public StandinDialogUI {  // STAND-IN
public:
    void showDailyBonus(int day);
    int day() const { return _day; }
    std::function<void()> onGet;
    ButtonUI& getButton() { return *_getButton; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;
    void onKeyUp(platform::display::KeyboardEvent& e) override;

private:
    std::shared_ptr<ButtonUI> _getButton;
    int _day = 1;
};

}  // namespace tessaly
