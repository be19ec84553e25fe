/*
 * Draws achievement rows and fills them from the data each one is given. dataChanged sets the
 * icon, padlock and texts, while draw paints the background pictures and works out the bar's width
 * from the same data. Both go through achiev(), which covers a row that has no data.
 */
#include "ui/lobby/AchievListUI.h"

#include <algorithm>

#include "assets/Images.h"
#include "ui/base/TextUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"

namespace tessaly {

void AchievListItemUI::init() {
    ListBoxItemUI::init();
    setSize(347, 61);
}

std::shared_ptr<LabelUI> AchievListItemUI::label(int x, int y, int w, int h) {
    auto l = UI::create<LabelUI>(this, x, y);
    l->setAutoSize(false);
    l->setSize(w, h);
    l->setSystemFont(FONT, TextUI::isThai() ? 13 : 11, 0xFFFFFF);
    l->addFilter(UIStyle::BLACK_STROKE_FILTER);
    return l;
}

void AchievListItemUI::addChildren() {
    _icon = std::make_shared<platform::display::Bitmap>(nullptr, true);
    addChild(_icon);
    _padlock = std::make_shared<platform::display::Bitmap>(UIBitmaps::of(Images::SMALL_PADLOCK));
    _padlock->setX(9);
    _padlock->setY(1);
    addChild(_padlock);
    // The name and the count sit on the progress bar, the description below it.
    _nameLabel = label(64, 4, 190, 16);
    _nameLabel->setFontBold(true);
    _progressLabel = label(246, 4, 80, 16);
    _progressLabel->setAlign(LabelUI::RIGHT_ALIGN);
    _descriptionLabel = label(62, 21, 280, 34);
    _descriptionLabel->setWordWrap(true);
    _descriptionLabel->setVerticalAlign(LabelUI::TOP_ALIGN);
}

// Null when there is no data of this type or when the shared pointer itself is empty, so callers
// need only one check.
const AchievListData* AchievListItemUI::achiev() const {
    auto* data = dataAs<AchievListDataPtr>();
    return data && *data ? data->get() : nullptr;
}

void AchievListItemUI::dataChanged(const std::any&) {
    const AchievListData* a = achiev();
    if (!a) return;
    _icon->setBitmapData(UIBitmaps::of(Images::get(Images::ACHIEVEMENTS, a->id)));
    // Reaching the required value is enough: 9/10 is locked, 10/10 is not.
    bool locked = a->currentValue < a->requiredValue;
    // The empty list clears the grey left from an earlier achievement when a row gets new data.
    _icon->setFilters(locked ? platform::display::FilterList{UIStyle::BLACK_WHITE_FILTER} : platform::display::FilterList{});
    _padlock->setVisible(locked);
    _nameLabel->setText(a->name);
    _descriptionLabel->setText(a->description);
    _progressLabel->setText(std::to_string(a->currentValue) + "/" + std::to_string(a->requiredValue));
}

void AchievListItemUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(Images::ACHIEVEMENT_BACKGROUND), 32, 6);
    drawImage(UIBitmaps::of(Images::ACHIEVEMENT_FRAME));
    auto trough = UIBitmaps::of(Images::ACHIEVEMENT_PROGRESS_BACKGROUND);
    drawImage(trough, 60, 8);
    auto bar = UIBitmaps::of(Images::ACHIEVEMENT_PROGRESS_BAR);
    // Stays 0 without data, without a bar picture or with a required value of 0 or less, which
    // also keeps the division below valid. For a bar 200 pixels wide, 3 of 8 fills 75, while 12 of
    // 8 gives 300 and is cut to 200.
    _progressWidth = 0;
    if (const AchievListData* a = achiev(); a && bar && a->requiredValue > 0) {
        // Values come from a stored record: kept inside the bar whatever they are.
        _progressWidth = std::clamp(int(double(bar->width()) * a->currentValue / a->requiredValue), 0, bar->width());
        if (_progressWidth > 0) drawImageEx(bar, 60, 8, 0, 0, _progressWidth, bar->height());
    }
}

void AchievListUI::addChildren() {
    // Rows are 61 high on a pitch of 66, so 5 pixels separate them; the last starts at 66 * 7 =
    // 462.
    for (int i = 0; i < ROWS; ++i) _listItems.push_back(UI::create<AchievListItemUI>(this, 0, ROW_PITCH * i));
}

}  // namespace tessaly
