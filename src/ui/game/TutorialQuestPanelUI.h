#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"
#include "platform/display/Bitmap.h"
#include "ui/base/LabelUI.h"
#include "ui/game/SlidingPanelUI.h"
#include "ui/game/TutorialItemViewerUI.h"

namespace tessaly {

// The tutorial's task panel: the current step's text with its picture or with up to three
// required items and their live counts. Its origin stands on the stage's right edge; the content
// slides in to the left of it and of the buttons there (show) and back out beyond the edge (hide),
// and follows a new right inset at once while shown.
class TutorialQuestPanelUI final : public RightEdgePanelUI {
public:
    static constexpr int MAX_ITEMS = 3;
    static constexpr int TEXT_Y = 8;
    static constexpr int ITEM_SLOT = 64;
    static constexpr int ITEM_GAP = 20;
    // Room under the text for a row of items, whose pictures are 32 pixels high.
    static constexpr int ITEMS_HEIGHT = 36;

    TutorialQuestPanelUI() : RightEdgePanelUI(Pointer::TAKEN) {}

    void setQuestWithIcon(const std::string& text, const platform::Image* icon);
    void setQuestWithItems(const std::string& text, const std::vector<std::shared_ptr<TutorialQuestItem>>& items);
    void show();
    void hide();
    bool shown() const { return _contentVisible; }

    LabelUI& textLabel() { return *_textLabel; }
    TutorialItemViewerUI& itemViewer(int i) { return *_tutorialItems[size_t(i)]; }
    const platform::display::Bitmap& iconBitmap() const { return *_iconBitmap; }

protected:
    void init() override;
    void addChildren() override;
    void rightInsetChanged() override;

private:
    // Lays the text out and sizes the content for what goes under it; slid out.
    void fill(const std::string& text, int underText);
    bool _contentVisible = false;
    std::shared_ptr<LabelUI> _textLabel;
    std::shared_ptr<platform::display::Bitmap> _iconBitmap;
    std::array<std::shared_ptr<TutorialItemViewerUI>, MAX_ITEMS> _tutorialItems;
};

}  // namespace tessaly
