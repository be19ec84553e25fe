#pragma once
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "ui/base/BaseButtonUI.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/Subscription.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

class BrownScrollBarUI;
class Quest;
class ScrollBarUI;
class TooltipBackground;

// A quest's header row: its icon, title, completion and the arrow that opens or closes it.
class QuestItemHeaderUI final : public BaseButtonUI {
public:
    static constexpr int DEFAULT_FRAME = 0;
    static constexpr int OVER_FRAME = 1;
    static constexpr int WIDTH = 520;
    static constexpr int HEIGHT = 40;
    static constexpr uint32_t COMPLETED_COLOR = 0x1E7A1E;
    static constexpr uint32_t UNCOMPLETED_COLOR = 0x4A2A10;

    QuestItemHeaderUI& setIcon(const platform::Image* icon);
    QuestItemHeaderUI& setTitle(const std::string& title);
    QuestItemHeaderUI& setIsCompleted(bool completed);
    // True shows the arrow that opens the entry (pointing down), false the one that closes it.
    QuestItemHeaderUI& setIsOpened(bool flag);

    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& completionLabel() { return *_completionLabel; }
    bool completedMarkShown() const { return _completeMark->visible(); }
    bool showsDownArrow() const { return _downArrow; }
    int currentFrame() const override { return _over ? OVER_FRAME : DEFAULT_FRAME; }

protected:
    void init() override;
    void addChildren() override;
    void draw() override;
    void setOver(bool flag) override;

private:
    std::shared_ptr<platform::display::Bitmap> _icon;
    std::shared_ptr<platform::display::Bitmap> _completeMark;
    std::shared_ptr<platform::display::Bitmap> _arrow;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _completionLabel;
    bool _downArrow = true;
};

// One quest of the book: its header, and below it while open the description, the task and the
// picture on a bubble.
class QuestItemUI final : public UI {
public:
    // The bubbling notice by which an entry that opened or closed asks the list to lay out again.
    static constexpr const char* RESIZED = "questItemResized";
    static constexpr int BODY_X = 4;
    static constexpr int BODY_WIDTH = 512;

    void setQuest(const Quest& quest);
    // What a click on the header does.
    void toggle();

    bool opened() const { return _opened; }
    QuestItemHeaderUI& header() { return *_header; }
    LabelUI& descriptionLabel() { return *_descriptionLabel; }
    LabelUI& taskLabel() { return *_taskLabel; }
    platform::display::Bitmap& picture() { return *_imageBitmap; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    bool _opened = false;
    std::shared_ptr<QuestItemHeaderUI> _header;
    std::shared_ptr<TooltipBackground> _body;
    std::shared_ptr<LabelUI> _descriptionLabel;
    std::shared_ptr<LabelUI> _taskLabel;
    std::shared_ptr<platform::display::Bitmap> _imageBitmap;
};

// A clipped column of entries 2 pixels apart, scrolled by pixels through its bar and the wheel.
class QuestsContainerUI final : public UI {
public:
    void dispose() override;
    static constexpr int SPACING = 2;
    static constexpr int WHEEL_STEP = 10;

    UI& setSize(int w, int h) override;
    void setScroll(ScrollBarUI* scrollBar);
    void addItem(const std::shared_ptr<UI>& item);
    // Places the entries and sets the bar's range and the clip from the scroll value.
    void layout();

    int contentHeight() const { return _contentHeight; }
    UI& scrollRectPanel() { return *_scrollRectPanel; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void update() override;

private:
    void clip();

    std::shared_ptr<UI> _scrollRectPanel;
    std::vector<std::shared_ptr<UI>> _items;
    ScrollBarUI* _scrollBar = nullptr;
    Subscription _scrollChange;
    Connection _wheelListener;
    int _contentHeight = 0;
};

// The traveller's quest book: the reward for completing it, then every quest in catalogue order,
// each marked completed or not as it stood when the book opened. Its cross or E closes it.
class BookTravelerDialogUI final : public CrossDialogUI {
public:
    static constexpr int LIST_WIDTH = 520;
    static constexpr int LIST_HEIGHT = 334;

    QuestsContainerUI& questsContainer() { return *_container; }
    BrownScrollBarUI& scrollBar() { return *_scrollBar; }
    const std::vector<std::shared_ptr<QuestItemUI>>& questItems() const { return _questItems; }
    const std::vector<std::shared_ptr<platform::display::Bitmap>>& rewardIcons() const { return _rewardIcons; }
    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& rewardLabel() { return *_rewardLabel; }

protected:
    void construct() override;
    void addChildren() override;

private:
    std::shared_ptr<QuestsContainerUI> _container;
    std::shared_ptr<BrownScrollBarUI> _scrollBar;
    std::vector<std::shared_ptr<QuestItemUI>> _questItems;
    std::vector<std::shared_ptr<platform::display::Bitmap>> _rewardIcons;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _rewardLabel;
};

}  // namespace tessaly
