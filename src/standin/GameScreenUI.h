#pragma once
// STAND-IN: replaced by the heads-up display (ui/game/GameScreenUI.h and its survival kind):
// panels, hotbar, buttons, banners and notices. This root keeps what the running game hands it,
// so the game's roads can be followed and tested, and shows nothing.

#include <memory>
#include <string>
#include <vector>

#include "tutorial/TutorialQuestItem.h"
#include "ui/base/ScreenUI.h"

namespace tessaly {

namespace platform {
struct Image;
}

class TopPanelUI {  // STAND-IN
public:
    virtual ~TopPanelUI() = default;
    virtual void updatePositions() {}
};

class GameScreenUI : public ScreenUI {  // STAND-IN
public:
    struct Banner {
        std::string title;
        std::string text;
        const platform::Image* picture = nullptr;
    };

    virtual void onPaused(bool /*paused*/) {}
    // The task panel: the step's text with its picture, or its items with their live counts.
    virtual void showTutorialQuest(const std::string& text, const platform::Image* icon,
                                   const std::vector<std::shared_ptr<TutorialQuestItem>>& items) {
        tutorialQuest = text;
        tutorialQuestIcon = icon;
        tutorialQuestItems = items;
        tutorialQuestShown = true;
    }
    virtual void hideTutorialQuest() { tutorialQuestShown = false; }
    virtual void showWarehouseInfo() { warehouseInfoShown = true; }
    virtual void hideWarehouseInfo() { warehouseInfoShown = false; }
    virtual void showWarehouseNotification(const std::string& text) {
        warehouseInfoShown = true;
        warehouseNotifications.push_back(text);
    }
    virtual void showComplete(const std::string& title, const std::string& text, const platform::Image* picture) {
        banners.push_back({title, text, picture});
    }
    virtual void showRewards() { rewardsShown = true; }
    virtual void hideRewards() { rewardsShown = false; }
    virtual void showSavingText(const std::string& text) { savingText = text; }
    virtual void hideSavingText() { savingText.clear(); }

    TopPanelUI* _topPanel = nullptr;
    std::string tutorialQuest;
    const platform::Image* tutorialQuestIcon = nullptr;
    std::vector<std::shared_ptr<TutorialQuestItem>> tutorialQuestItems;
    bool tutorialQuestShown = false;
    bool warehouseInfoShown = false;
    std::vector<std::string> warehouseNotifications;
    std::vector<Banner> banners;
    bool rewardsShown = false;
    std::string savingText;
};

// The survival kind of the heads-up display.
class SurvivalGameScreenUI : public GameScreenUI {  // STAND-IN
};

}  // namespace tessaly
