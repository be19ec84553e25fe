#pragma once
#include <memory>

#include "ui/base/LabelUI.h"

namespace tessaly {

struct TutorialQuestItem;

namespace platform::display {
class Bitmap;
}

// One requirement of a tutorial step in the task panel: the count held against the count asked
// for, orange until enough is held and then green, and the item's picture. The count shown
// never passes the requirement.
class TutorialItemViewerUI final : public UI {
public:
    static constexpr uint32_t MISSING_COLOR = 0xFF9A2E;
    static constexpr uint32_t DONE_COLOR = 0x6FE04A;
    static constexpr int ICON_GAP = 2;

    // None switches the viewer off.
    void setTutorialItem(std::shared_ptr<TutorialQuestItem> item);
    const std::shared_ptr<TutorialQuestItem>& tutorialItem() const { return _tutorialItem; }
    LabelUI& countLabel() { return *_countLabel; }
    void initToolTip(ToolTipUI& tooltip) override;

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;

private:
    std::shared_ptr<TutorialQuestItem> _tutorialItem;
    int _currentCount = -1;
    std::shared_ptr<LabelUI> _countLabel;
    std::shared_ptr<platform::display::Bitmap> _itemBitmap;
};

}  // namespace tessaly
