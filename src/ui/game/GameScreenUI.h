#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Timer.h"
#include "platform/display/Event.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/ScreenUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

namespace platform {
struct Image;
}

class BottomPanelUI;
class BuffViewerUI;
class CompletePanelUI;
class GameControlsUI;
class GameToolTipUI;
class LightingIconUI;
class TopPanelUI;
class TutorialQuestPanelUI;
class WarehouseInfoPanelUI;

// The root of the heads-up display, one full-stage widget in the running game's top layer. It
// owns every heads-up panel, keeps the notification column and the saving caption, and routes
// the pointer: a press on any of its elements (the bottom strip's bare background aside) never
// reaches the game's input, a release over a hotbar slot selects it, and the wheel steps
// through the hotbar anywhere on the stage. Empty parts of it draw nothing, so the pointer there
// goes to the world. The running game shows, hides and pauses it (inactive and disabled) and
// calls its notices.
//
// Children, bottom first: the top panel, the bottom panel, the buff icons, the saving caption,
// the notification column (its glow beneath the buttons), the touch controls and the tooltip;
// the task panel and the warehouse info panel go to the bottom of the stack when made, the
// toast panel above the rest.
class GameScreenUI : public ScreenUI {
public:
    void dispose() override;
    static constexpr int NOTIFY_BUTTON_SIZE = 58;
    static constexpr int NOTIFY_MARGIN = 12;
    static constexpr int NOTIFY_GAP = 8;
    static constexpr int SAVING_DOTS_MS = 500;
    static constexpr double SAVING_CAPTION_SCALE = 2;
    static constexpr double REWARD_SOUND_VOLUME = 0.4;
    static constexpr int BUFFS = 10;
    static constexpr int BUFF_X = 3;
    static constexpr int BUFF_TOP = 80;
    static constexpr int BUFF_STEP = 27;
    static constexpr int COMPLETE_PANEL_RISE = 240;

    ~GameScreenUI() override;

    std::shared_ptr<TopPanelUI> _topPanel;

    ButtonUI& bookTravelerButton() { return *_notifyBookTravelerButton; }
    TopPanelUI& topPanel() { return *_topPanel; }
    BottomPanelUI* bottomPanel() const { return _bottomPanel.get(); }
    LabelUI& savingLabel() { return *_savingLabel; }
    PanelUI& notifyPanel() { return *_notifyPanel; }
    LightingIconUI& notifyLighting() { return *_notifyLighting; }
    ButtonUI& rewardButton() { return *_notifyRewardButton; }
    ButtonUI& tutorialQuestButton() { return *_notifyTutorialQuestButton; }
    ButtonUI& warehouseButton() { return *_notifyWarehouseButton; }
    GameToolTipUI& toolTip() { return *_toolTip; }
    BuffViewerUI& buffViewer(int i) { return *_buffsViewers[size_t(i)]; }
    // Made on first use; none before.
    TutorialQuestPanelUI* tutorialQuestPanel() const { return _tutorialQuestPanel.get(); }
    CompletePanelUI* completePanel() const { return _completePanel.get(); }
    // There while the warehouse holds items.
    WarehouseInfoPanelUI* warehouseInfoPanel() const { return _warehouseInfoPanel.get(); }
    GameControlsUI& gameControls() { return *_gameControlsUi; }

    // --- the running game's notices ---
    virtual void onPaused(bool /*paused*/) {}
    void showSavingText(const std::string& text);
    void hideSavingText();
    // The caption's text without its dots; empty while hidden.
    std::string savingText() const;
    // The task: the step's text with its picture, or its items with their live counts.
    void showTutorialQuest(const std::string& text, const platform::Image* icon,
                           const std::vector<std::shared_ptr<TutorialQuestItem>>& items);
    void hideTutorialQuest();
    bool tutorialQuestShown() const;
    void showComplete(const std::string& title, const std::string& text, const platform::Image* picture);
    void showWarehouseInfo();
    void hideWarehouseInfo();
    // Slides the text in beside the warehouse button.
    void showWarehouseNotification(const std::string& text);
    bool warehouseInfoShown() const;
    void showRewards();
    void hideRewards();
    bool rewardsShown() const;
    // The tutorial's arrows: the bottom panel names its buttons.
    void setElementsForTutorial(std::map<std::string, UI*>& elements);

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void update() override;
    void onStageResize() override;

    // The kind's bottom panel; the base has none.
    virtual std::shared_ptr<BottomPanelUI> createBottomPanel(Container* parent);
    void showNotifyPanel() { _notifyPanel->setVisible(true); }
    void hideNotifyPanel() { _notifyPanel->setVisible(false); }

    // The HUD's scale of the moment (whole pixels per pixel of art).
    int hudScale() const;
    void updateNotifyPositions();
    void placeBuffs();
    void placeWarehouseInfo();
    void placeSavingLabel();
    void onMouseDown(platform::display::MouseEvent& e);
    void onMouseUp(platform::display::MouseEvent& e);
    void onMouseWheel(platform::display::MouseEvent& e);
    void tutorialQuestButton_OnClick();

    std::shared_ptr<BottomPanelUI> _bottomPanel;
    std::array<std::shared_ptr<BuffViewerUI>, BUFFS> _buffsViewers;
    std::shared_ptr<LabelUI> _savingLabel;
    platform::TimerId _savingUpdateTimer = 0;
    int _savingDots = 3;
    std::string _savingText;
    std::shared_ptr<PanelUI> _notifyPanel;
    std::shared_ptr<LightingIconUI> _notifyLighting;
    std::shared_ptr<ButtonUI> _notifyRewardButton;
    std::shared_ptr<ButtonUI> _notifyTutorialQuestButton;
    std::shared_ptr<ButtonUI> _notifyWarehouseButton;
    std::shared_ptr<ButtonUI> _notifyBookTravelerButton;
    std::shared_ptr<TutorialQuestPanelUI> _tutorialQuestPanel;
    std::shared_ptr<CompletePanelUI> _completePanel;
    std::shared_ptr<WarehouseInfoPanelUI> _warehouseInfoPanel;
    std::shared_ptr<GameControlsUI> _gameControlsUi;
    std::shared_ptr<GameToolTipUI> _toolTip;

private:
};

// The survival game's display: the survival bottom panel, and the notification column from the
// start.
class SurvivalGameScreenUI : public GameScreenUI {
protected:
    void init() override;
    std::shared_ptr<BottomPanelUI> createBottomPanel(Container* parent) override;
};

}  // namespace tessaly
