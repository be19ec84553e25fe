#pragma once
#include <array>
#include <functional>
#include <memory>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

class Item;

// One day's round icon on the daily bonus track.
class DailyBonusItemUI final : public UI {
public:
    // 1, 2 or 3: the frame's picture, whose size the icon takes.
    void setFrame(int frame);
    void setItem(const Item* item);
    int frame() const { return _frame; }
    const Item* item() const { return _item; }

protected:
    void draw() override;

private:
    int _frame = 1;
    const Item* _item = nullptr;
};

// The large card of today's item; its tooltip is the item's name.
class DailyBonusRewardUI final : public UI {
public:
    static constexpr int SIZE = 64;
    static constexpr int ICON_OFFSET = 15;
    void setReward(const Item* item);
    const Item* reward() const { return _item; }

protected:
    void init() override;
    void draw() override;
    void initToolTip(ToolTipUI& tooltip) override;

private:
    const Item* _item = nullptr;
};

// The ten-day track of visits, today's item and the get button, which is the only way out:
// no key and no cross close it. The button hands the item over through `onGet` (the game puts it
// into the warehouse and saves the player), then closes the dialog.
class DailyBonusDialogUI final : public DialogUI {
public:
    static constexpr int MAX_DAYS = 10;
    struct Day {
        int frame, x, y;
    };
    // Each day's frame and the top left corner of its icon on the panel.
    static constexpr std::array<Day, MAX_DAYS> TRACK{{{1, 20, 78}, {1, 90, 78}, {2, 160, 73}, {1, 240, 78},
                                                      {1, 310, 78}, {2, 380, 73}, {1, 460, 78}, {1, 530, 78},
                                                      {2, 600, 73}, {3, 680, 68}}};
    static constexpr int PROGRESS_X = 17;
    static constexpr int PROGRESS_Y = 64;
    static constexpr uint32_t GLOW_COLOR = 0xFF9612;
    // How much of the progress bar shows on a day: up to 3 pixels past that day's icon.
    static int progressWidth(int day);

    // Day 1 to 10 (others are kept within).
    void showDailyBonus(int day);
    std::function<void()> onGet;

    int day() const { return _day; }
    ButtonUI& getButton() { return *_getButton; }
    DailyBonusItemUI& dayIcon(int day) { return *_icons[size_t(day - 1)]; }
    DailyBonusRewardUI& rewardTile() { return *_reward; }
    LabelUI& messageLine(int line) { return line == 1 ? *_message1 : *_message2; }
    // How much of the progress bar shows, in pixels from its left edge.
    int progressShown() const { return _progressShown; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    std::array<const Item*, MAX_DAYS> _items{};
    std::array<std::shared_ptr<DailyBonusItemUI>, MAX_DAYS> _icons;
    std::shared_ptr<UI> _progress;
    int _progressShown = 0;
    std::shared_ptr<DailyBonusRewardUI> _reward;
    std::shared_ptr<LabelUI> _titleLabel, _message1, _message2;
    std::shared_ptr<ButtonUI> _getButton;
    int _day = 1;
};

}  // namespace tessaly
