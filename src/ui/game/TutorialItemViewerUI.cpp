/*
 * Shows a tutorial item's progress by polling its count rather than being told of changes. Setting
 * an item loads its picture at once but leaves the text to the next update, which also sizes the
 * widget. Later updates do nothing until the count differs from the one last shown.
 */
#include "ui/game/TutorialItemViewerUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "platform/display/Bitmap.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "worlds/Item.h"

namespace tessaly {

void TutorialItemViewerUI::init() {
    UI::init();
    setToolTipEnabled(true);
    setToolTipDirection(BOTTOM_TOOLTIP_DIRECTION);
}

void TutorialItemViewerUI::addChildren() {
    _countLabel = UI::create<LabelUI>(this, 0, 4);
    _countLabel->setSystemFont("Verdana", TextUI::isThai() ? 11 : 9, MISSING_COLOR);
    _countLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    // The picture at its own size: item art is never shrunk smoothly.
    _itemBitmap = std::make_shared<platform::display::Bitmap>();
    addChild(_itemBitmap);
}

void TutorialItemViewerUI::setTutorialItem(std::shared_ptr<TutorialQuestItem> item) {
    _tutorialItem = std::move(item);
    _dynamiclyUpdateEnabled = _tutorialItem != nullptr;
    if (!_tutorialItem) return;
    const Item* it = _tutorialItem->item;
    _itemBitmap->setBitmapData(it ? UIBitmaps::of(Images::get(Images::ITEMS, it->id)) : nullptr);
    // No count of zero or more equals -1, so the next update fills the label even when the new
    // item's count matches the old one's.
    _currentCount = -1;
}

void TutorialItemViewerUI::initToolTip(ToolTipUI& tooltip) {
    const Item* it = _tutorialItem ? _tutorialItem->item : nullptr;
    tooltip.setText(it ? it->name : std::string());
}

void TutorialItemViewerUI::dynamiclyUpdate(int /*elapsed*/) {
    if (!_tutorialItem || _tutorialItem->currentCount == _currentCount) return;
    _currentCount = _tutorialItem->currentCount;
    const int required = _tutorialItem->requiredCount;
    const bool done = _currentCount >= required;
    _countLabel->setFontColor(done ? DONE_COLOR : MISSING_COLOR);
    // Holding 7 of 5 passes 5 and 5 to the text.
    _countLabel->setText(Text::getValue("ui_lbl_tutorial_item_count", done ? required : _currentCount, required));
    // The placing below reads the label's size, so the new text has to be applied first.
    _countLabel->updateNow();
    const auto& icon = _itemBitmap->bitmapData();
    const int iconW = icon ? icon->width() : 0, iconH = icon ? icon->height() : 0;
    _itemBitmap->setX(_countLabel->width() + ICON_GAP);
    setSize(int(_countLabel->width()) + ICON_GAP + iconW, iconH);
    // Centres the label on the picture's height: 32 against a label of 12 gives y = 10.
    _countLabel->setY((iconH - _countLabel->height()) / 2);
}

}  // namespace tessaly
