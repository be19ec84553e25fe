/*
 * Builds the daily bonus dialog and draws its own parts: the progress strip, the ten day icons and
 * the large card of today's item. addChildren looks up the ten items and lays out everything that
 * does not depend on the day. showDailyBonus then applies the day to the strip, the icons, the
 * card and the messages, so it needs the children to exist already. Setters of the drawn parts
 * only store a value and invalidate; their draw methods paint from what was stored. The button's
 * click runs onGet and then closes the dialog.
 */
#include "ui/game/dialogs/DailyBonusDialogUI.h"

#include <algorithm>

#include "Game.h"
#include "Text.h"
#include "assets/Images.h"
#include "platform/display/Filters.h"
#include "platform/display/HtmlText.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "utils/Fonts.h"
#include "worlds/Item.h"

namespace tessaly {

namespace {

constexpr uint32_t GET_TEXT_COLOR = 0x3B2208;

const platform::Image& framePicture(int frame) {
    switch (frame) {
        case 2: return Images::CIRCLE_DAY_FRAME_2;
        case 3: return Images::CIRCLE_DAY_FRAME_3;
        default: return Images::CIRCLE_DAY_FRAME_1;
    }
}

// The item's icon at its own size, centred on (cx, cy).
void drawIcon(UI& ui, const Item* item, double cx, double cy) {
    // A day without an item, or an item whose picture has no width, draws nothing, so the round
    // frame stays empty.
    if (!item) return;
    const auto& picture = Images::get(Images::ITEMS, item->id);
    if (picture.width <= 0) return;
    // The halves are taken as doubles and the result is cut to a whole pixel: a picture 33 wide
    // centred on 30 starts at 13.5, drawn at 13.
    ui.drawImage(UIBitmaps::of(picture), int(cx - picture.width / 2.0), int(cy - picture.height / 2.0));
}

// The left part of the ten-day track, up to the day reached.
class ProgressStripUI final : public UI {
public:
    void setShown(int width) {
        _shown = width;
        invalidate();
    }

protected:
    void draw() override {
        clearGraphics();
        const auto& picture = Images::DB_PROGRESS;
        // The width asked for is capped at the picture's own, so a larger value shows the whole
        // strip. Until setShown is called it is 0.
        drawImageEx(UIBitmaps::of(picture), 0, 0, 0, 0, std::min(_shown, picture.width), picture.height);
    }

private:
    int _shown = 0;
};

}  // namespace

// --- one day's icon ---

void DailyBonusItemUI::setFrame(int frame) {
    // Frames outside 1 to 3 are pulled to the nearest end: 0 becomes 1 and 7 becomes 3. The icon's
    // size follows the picture, and addChildren reads that width straight afterwards to centre the
    // day's number.
    _frame = std::clamp(frame, 1, 3);
    const auto& picture = framePicture(_frame);
    setSize(picture.width, picture.height);
    invalidate();
}

void DailyBonusItemUI::setItem(const Item* item) {
    _item = item;
    invalidate();
}

void DailyBonusItemUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(framePicture(_frame)));
    drawIcon(*this, _item, width() / 2, height() / 2);
}

// --- today's card ---

void DailyBonusRewardUI::init() {
    _width = _height = SIZE;
    UI::init();
}

void DailyBonusRewardUI::setReward(const Item* item) {
    _item = item;
    invalidate();
}

void DailyBonusRewardUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(Images::ITEM_BIG_BACKGROUND));
    if (_item) {
        const auto& picture = Images::get(Images::ITEMS, _item->id);
        // Placed by a fixed offset, not by the picture's size: a 34-pixel icon would be exactly
        // centred, as 15 + 34 + 15 = 64.
        if (picture.width > 0) drawImage(UIBitmaps::of(picture), ICON_OFFSET, ICON_OFFSET);
    }
    // The frame is painted last, so it lies over the background and the icon.
    drawImage(UIBitmaps::of(Images::ITEM_BIG_FRAMES[4]));
}

void DailyBonusRewardUI::initToolTip(ToolTipUI& tooltip) {
    // The name is escaped so that characters such as < or & in it show as text and are not read as
    // markup.
    tooltip.setText(_item ? platform::display::escapeHtml(_item->name) : std::string());
}

// --- the dialog ---

int DailyBonusDialogUI::progressWidth(int day) {
    if (day >= MAX_DAYS) return Images::DB_PROGRESS.width;
    const Day& d = TRACK[size_t(std::clamp(day, 1, MAX_DAYS) - 1)];
    return d.x + framePicture(d.frame).width - PROGRESS_X + 3;
}

void DailyBonusDialogUI::construct() {
    DialogUI::construct();
    _canBeClosedEsc = false;
}

void DailyBonusDialogUI::addChildren() {
    // The items are looked up once and kept, so the card filled later by showDailyBonus shows the
    // same item as that day's icon.
    for (int d = 1; d <= MAX_DAYS; ++d) _items[size_t(d - 1)] = Game::dailyBonusItem(d);

    auto panel = game_dialog_parts::panel(this, Images::PANEL_DAILY_BONUS_BACKGROUND);
    const int w = static_cast<int>(panel->width());
    _titleLabel = boxLabel(panel.get(), w / 2 - 110, 6, 220, 26);
    _titleLabel->setFont(Fonts::ZANTROKE, 15, 0xFFFFFF);
    _titleLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _titleLabel->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    _titleLabel->setText(Text::getValue("ui_lbl_daily_bonus"));

    auto progress = UI::create<ProgressStripUI>(panel.get(), PROGRESS_X, PROGRESS_Y);
    _progress = progress;

    for (int d = 1; d <= MAX_DAYS; ++d) {
        const Day& day = TRACK[size_t(d - 1)];
        auto icon = UI::create<DailyBonusItemUI>(panel.get(), day.x, day.y);
        icon->setFrame(day.frame);
        icon->setItem(_items[size_t(d - 1)]);
        _icons[size_t(d - 1)] = icon;

        // The 40-pixel box is centred on the icon, half its width being the 20 taken off. This
        // needs the icon's final width, so setFrame has to come before it.
        auto number = boxLabel(panel.get(), day.x + icon->width() / 2 - 20, 40, 40, 20);
        number->setSystemFont("Verdana", 14, 0xFFFFFF);
        number->setFontBold(true);
        number->addFilter(UIStyle::COINS_FILTER);
        number->addFilter(UIStyle::BLACK_STROKE_FILTER);
        number->setText(std::to_string(d));
    }

    _reward = UI::create<DailyBonusRewardUI>(panel.get(), 20, 168);
    _reward->setToolTipEnabled(true);

    for (auto* line : {&_message1, &_message2}) {
        *line = UI::create<LabelUI>(panel.get(), 100, line == &_message1 ? 176 : 200);
        (*line)->setSystemFont("Verdana", 13, 0xFFFFFF);
        (*line)->setFontBold(true);
        (*line)->addFilter(UIStyle::BLACK_STROKE_FILTER);
    }
    // The second line for days 1 to 9; showDailyBonus replaces it on the last day.
    _message2->setText(Text::getValue("ui_lbl_daily_bonus_message_2"));

    _getButton = UI::create<ButtonUI>(panel.get(), w - 280, 220);
    _getButton->setImage(Images::BUTTON_RATING_LOAD);
    _getButton->setSize(250, 49);
    // Dark on the yellow button: white there could hardly be told from it.
    _getButton->setTextFont(Fonts::ZANTROKE, 22, GET_TEXT_COLOR);
    _getButton->setMargin(0, 2);
    _getButton->setText(Text::getValue("ui_btn_get"));
}

void DailyBonusDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    onClicked(*_getButton, [this] {
        // onGet may let go of the last other reference to this dialog, so a strong one is held
        // until close has returned. The callback is copied as well, so it stays valid if onGet is
        // reassigned while it runs. With no callback set, the button just closes.
        auto keep = weak_from_this().lock();
        if (auto get = onGet) get();
        close(true);
    });
}

// Meant to be called once for a dialog: the filters and the last day's message are only added
// here, never taken back.
void DailyBonusDialogUI::showDailyBonus(int day) {
    _day = std::clamp(day, 1, MAX_DAYS);
    if (_day == MAX_DAYS) _message2->setText(Text::getValue("ui_lbl_daily_bonus_message_3"));
    show();
    _progressShown = progressWidth(_day);
    static_cast<ProgressStripUI&>(*_progress).setShown(_progressShown);
    // One glow filter is made on the first call and shared by every later dialog.
    static const auto glow = std::make_shared<platform::display::GlowFilter>(GLOW_COLOR, 0.6, 25, 25, 2, 2);
    for (int d = 1; d <= MAX_DAYS; ++d) {
        auto& icon = *_icons[size_t(d - 1)];
        // On day 4, for example, icons 1 to 3 stay plain, 4 glows and 5 to 10 lose their colour.
        if (d > _day) icon.addFilter(UIStyle::BLACK_WHITE_FILTER);
        if (d == _day) icon.addFilter(glow);
    }
    _reward->setReward(_items[size_t(_day - 1)]);
    _message1->setText(Text::getValue("ui_lbl_daily_bonus_message_1", _day));
}

}  // namespace tessaly
