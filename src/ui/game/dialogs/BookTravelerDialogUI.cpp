/*
 * Shows the quests as a scrolling list of entries that open and close, under a row of three reward
 * pictures. The dialog creates one entry per quest, fills it and hands it to the container, which
 * stacks the entries and shows a window of them set by the scroll bar. A click on an entry's
 * header runs toggle(), which changes the entry's height and sends a RESIZED event; the container
 * answers by stacking everything again and giving the scroll bar a new maximum. The container must
 * have its size and scroll bar before the final layout, since both decide how far the list can
 * scroll.
 */
#include "ui/game/dialogs/BookTravelerDialogUI.h"

#include <algorithm>

#include "Context.h"
#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "quests/Quest.h"
#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/ScrollBarUI.h"
#include "ui/base/TextUI.h"
#include "ui/base/TooltipBackground.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/PlacedBitmap.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "worlds/Item.h"

namespace tessaly {

namespace parts = game_dialog_parts;
using platform::display::Bitmap;
using platform::display::Event;
using platform::display::MouseEvent;

namespace {
constexpr uint32_t DESCRIPTION_COLOR = 0xFFFFFF;
constexpr uint32_t TASK_COLOR = 0xFFD24A;
constexpr uint32_t CAPTION_COLOR = 0xFFE19F;
constexpr double BODY_ALPHA = 0.7;
constexpr int DESCRIPTION_X = 22;
constexpr int DESCRIPTION_Y = 44;
constexpr int TASK_X = 30;
constexpr int PICTURE_X = 26;
// Where the book's parts stand on its page.
constexpr int REWARD_Y = 30;
constexpr int LIST_X = 34;
constexpr int LIST_Y = 126;

std::shared_ptr<LabelUI> verdana(UI& parent, int x, int y, double size, uint32_t color) {
    auto label = UI::create<LabelUI>(&parent, x, y);
    // In Thai the size passed in is ignored and every label made here gets 14.
    label->setSystemFont("Verdana", TextUI::isThai() ? 14 : size, color);
    return label;
}
}  // namespace

// --- the header ---

void QuestItemHeaderUI::init() {
    _width = WIDTH;
    _height = HEIGHT;
    BaseButtonUI::init();
    setHitAreaRect(0, 0, WIDTH, HEIGHT);
}

void QuestItemHeaderUI::addChildren() {
    _icon = placedBitmap(*this, 2, 2);
    _titleLabel = verdana(*this, 46, 9, 13, 0xFFE9A0);
    _titleLabel->addFilter(UIStyle::COINS_FILTER);
    _titleLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    const auto& mark = Images::TRAVEL_BOOK_COMPLETE;
    // The mark's right edge is held at x 372, whatever its width, which leaves 6 pixels before the
    // completion text at 378.
    _completeMark = placedBitmap(*this, 372 - mark.width, (HEIGHT - mark.height) / 2, UIBitmaps::of(mark));
    _completeMark->setVisible(false);
    _completionLabel = verdana(*this, 378, 9, 12, UNCOMPLETED_COLOR);
    _completionLabel->setFontBold(true);
    const auto& arrow = Images::TRAVEL_BOOK_ARROW_DOWN;
    _arrow = placedBitmap(*this, WIDTH - arrow.width - 10, (HEIGHT - arrow.height) / 2, UIBitmaps::of(arrow));
}

QuestItemHeaderUI& QuestItemHeaderUI::setIcon(const platform::Image* icon) {
    _icon->setBitmapData(icon ? UIBitmaps::of(*icon) : nullptr);
    return *this;
}

QuestItemHeaderUI& QuestItemHeaderUI::setTitle(const std::string& title) {
    _titleLabel->setText(title);
    return *this;
}

QuestItemHeaderUI& QuestItemHeaderUI::setIsCompleted(bool completed) {
    _completeMark->setVisible(completed);
    _completionLabel->setFontColor(completed ? COMPLETED_COLOR : UNCOMPLETED_COLOR);
    // The whole filter list is replaced, so repeated calls do not pile up shadows.
    _completionLabel->setFilters({completed ? UIStyle::BLACK_SHADOW_FILTER : UIStyle::GRAY_SHADOW_FILTER});
    _completionLabel->setText(Text::getValue(completed ? "ui_lbl_completed" : "ui_lbl_uncompleted"));
    return *this;
}

// True shows the down arrow, which an entry uses while its body is closed; toggle() therefore
// passes the opposite of its own state.
QuestItemHeaderUI& QuestItemHeaderUI::setIsOpened(bool flag) {
    _downArrow = flag;
    _arrow->setBitmapData(UIBitmaps::of(flag ? Images::TRAVEL_BOOK_ARROW_DOWN : Images::TRAVEL_BOOK_ARROW_UP));
    return *this;
}

void QuestItemHeaderUI::setOver(bool flag) {
    BaseButtonUI::setOver(flag);
    // The background depends on the button's frame, so a change of hover has to lead to a new
    // draw().
    invalidate();
}

void QuestItemHeaderUI::draw() {
    clearGraphics();
    // The frames lie one below another in a single picture with one pixel row between them, so
    // frame 2 starts at 2 * (HEIGHT + 1).
    drawImageEx(UIBitmaps::of(Images::TRAVEL_BOOK_ELEMENT), 0, 0, 0, (HEIGHT + 1) * currentFrame(), WIDTH, HEIGHT);
}

// --- an entry ---

void QuestItemUI::init() {
    UI::init();
    setSize(QuestItemHeaderUI::WIDTH, QuestItemHeaderUI::HEIGHT);
}

void QuestItemUI::addChildren() {
    // The background goes in before the header and the labels so that it lies behind them; once
    // open it starts at the entry's top and spans its full height.
    _body = std::make_shared<TooltipBackground>();
    _body->setX(BODY_X);
    _body->setAlpha(BODY_ALPHA);
    _body->setVisible(false);
    addChild(_body);
    _header = UI::create<QuestItemHeaderUI>(this);
    _header->setIsOpened(true);
    _descriptionLabel = verdana(*this, DESCRIPTION_X, DESCRIPTION_Y, 12, DESCRIPTION_COLOR);
    _descriptionLabel->setAutoSize(false);
    _descriptionLabel->setWordWrap(true);
    _descriptionLabel->setWidth(BODY_WIDTH - 2 * DESCRIPTION_X);
    _descriptionLabel->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    _descriptionLabel->setVisible(false);
    _taskLabel = verdana(*this, TASK_X, 0, 12, TASK_COLOR);
    _taskLabel->setAutoSize(false);
    _taskLabel->setWordWrap(true);
    _taskLabel->setWidth(BODY_WIDTH - 2 * TASK_X);
    _taskLabel->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    _taskLabel->setFontBold(true);
    _taskLabel->setVisible(false);
    _imageBitmap = std::make_shared<Bitmap>();
    _imageBitmap->setX(PICTURE_X);
    _imageBitmap->setVisible(false);
    addChild(_imageBitmap);
}

void QuestItemUI::addEventListeners() {
    keep(_header->connect(MouseEvent::CLICK, [this](Event&) { toggle(); }));
}

void QuestItemUI::setQuest(const Quest& quest) {
    const std::string& q = quest.id;
    _header->setIcon(&Images::get(Images::QUESTS_ICONS, quest.iconName()).image());
    _header->setTitle(Text::getValue("quest_" + q));
    // Read once, when the entry is filled, so a quest completed later does not change an entry
    // already made. Without a game or its statistics the quest counts as uncompleted.
    const bool completed = Context::game && Context::game->statistics && Context::game->statistics->isQuestCompleted(q);
    _header->setIsCompleted(completed);
    _descriptionLabel->setText(Text::getValue("quest_" + q + "_desc"));
    _taskLabel->setText(Text::getValue("quest_" + q + "_task"));
    _imageBitmap->setBitmapData(UIBitmaps::of(Images::get(Images::QUESTS, quest.pictureName())));
}

// Heights are measured only on opening, so a closed entry needs just the header's height. The new
// size must be set before the event goes out, because the container reads it in layout().
void QuestItemUI::toggle() {
    _opened = !_opened;
    if (_opened) {
        // Both labels wrap and take their height from the text, so they must be up to date before
        // they are measured.
        _descriptionLabel->updateNow();
        _taskLabel->updateNow();
        const int descriptionHeight = int(_descriptionLabel->height());
        const int taskHeight = int(_taskLabel->height());
        const auto& picture = _imageBitmap->bitmapData();
        const int pictureHeight = picture ? picture->height() : 0;
        // With a description 30 high, a task 15 high and a picture 100 high, the task stands at 44
        // + 30 + 4 = 78 and the picture at 78 + 15 + 12 = 105. The entry becomes 215 high, which
        // leaves 10 pixels under the picture.
        const int taskY = DESCRIPTION_Y + descriptionHeight + 4;
        _taskLabel->setY(taskY);
        _imageBitmap->setY(taskY + taskHeight + 12);
        setSize(QuestItemHeaderUI::WIDTH, DESCRIPTION_Y + descriptionHeight + 4 + taskHeight + 6 + pictureHeight + 16);
        // Uses the height set just above, so the two calls cannot change places.
        _body->setSize(BODY_WIDTH, _height);
    } else {
        setSize(QuestItemHeaderUI::WIDTH, QuestItemHeaderUI::HEIGHT);
    }
    _body->setVisible(_opened);
    _descriptionLabel->setVisible(_opened);
    _taskLabel->setVisible(_opened);
    _imageBitmap->setVisible(_opened);
    _header->setIsOpened(!_opened);
    // The event has to bubble: the container listens on itself, while the entry sits one level
    // deeper, inside the scrolled panel.
    Event resized(RESIZED, true);
    dispatchEvent(resized);
}

// --- the list ---

void QuestsContainerUI::addChildren() {
    _scrollRectPanel = UI::create<UI>(this);
}

void QuestsContainerUI::addEventListeners() {
    keep(connect(QuestItemUI::RESIZED, [this](Event&) { layout(); }));
}

void QuestsContainerUI::dispose() {
    // These two connections are handled apart from the kept one because setScroll() can replace
    // them at any time.
    _wheelListener.disconnect();
    _scrollChange.reset();
    UI::dispose();
}

UI& QuestsContainerUI::setSize(int w, int h) {
    UI::setSize(w, h);
    setHitAreaRect(0, 0, w, h);
    _scrollRectPanel->setSize(w, h);
    clip();
    return *this;
}

// Old connections are dropped first, so a single bar drives the list at a time. The bar is not
// owned. A null bar leaves the list showing its top, since clip() then uses a scroll of 0.
void QuestsContainerUI::setScroll(ScrollBarUI* scrollBar) {
    _scrollBar = scrollBar;
    _scrollChange.reset();
    _wheelListener.disconnect();
    if (!scrollBar) return;
    _scrollChange.listen(*scrollBar, Event::CHANGE, [this](Event&) { clip(); });
    _wheelListener = connect(MouseEvent::MOUSE_WHEEL, [this](Event& e) {
        if (!_scrollBar || !_scrollChange.target()) return;
        // A positive delta lowers the value and so moves the list towards its top.
        _scrollBar->setValue(_scrollBar->value() - static_cast<MouseEvent&>(e).delta * WHEEL_STEP);
        clip();
    });
}

void QuestsContainerUI::addItem(const std::shared_ptr<UI>& item) {
    _scrollRectPanel->addChild(item);
    _items.push_back(item);
    // Stacking waits for the next update(); a caller that needs positions at once calls layout()
    // itself.
    invalidate();
}

void QuestsContainerUI::update() {
    layout();
    UI::update();
}

// Spacing goes between entries only. Entries 40, 215 and 40 high start at 0, 40 + SPACING and 255
// + 2 * SPACING.
void QuestsContainerUI::layout() {
    int y = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) y += SPACING;
        _items[i]->setY(y);
        y += int(_items[i]->height());
    }
    _contentHeight = y;
    // The maximum is the part that does not fit: content 700 high in a window of 300 gives 400,
    // and shorter content gives 0. Clipping follows so that it uses the bar's value after this
    // change.
    if (_scrollBar && _scrollChange.target()) _scrollBar->setMaximum(std::max(0, _contentHeight - _height));
    clip();
}

void QuestsContainerUI::clip() {
    const double scroll = _scrollBar && _scrollChange.target() ? _scrollBar->value() : 0;
    // Moving the rectangle down by the scroll value shifts the visible window over the entries,
    // whose own positions stay as layout() set them.
    _scrollRectPanel->setScrollRect(platform::display::Rect{0, scroll, double(_width), double(_height)});
}

// --- the book ---

void BookTravelerDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::OPEN_BOOK;
}

void BookTravelerDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::TRAVEL_BOOK_BACKGROUND);
    const int w = static_cast<int>(panel->width());
    _titleLabel = parts::bookTitle(*panel, Text::getValue("ui_lbl_book_traveler"), 199, 15);
    _closeButton = dialog_parts::closeButton(panel.get(), w - 29, 0);

    // The book's own reward: the crown, the throne in the larger middle frame, the guard.
    const auto& outer = Images::DB_DAY_FRAME_2;
    const auto& middle = Images::DB_DAY_FRAME_3;
    const int middleX = (w - middle.width) / 2;
    // Aligns the bottoms of the frames. If the middle one were 80 high and the outer ones 60, the
    // outer ones would start at 30 + 80 - 60 = 50 and all would end at 110.
    const int outerY = REWARD_Y + middle.height - outer.height;
    const struct {
        const platform::Image* frame;
        int x, y;
        const Item* item;
    } rewards[] = {{&outer.image(), middleX - 8 - outer.width, outerY, Item::GRINDOL_CROWN},
                   {&middle.image(), middleX, REWARD_Y, Item::THRONE},
                   {&outer.image(), middleX + middle.width + 8, outerY, Item::MECHANICAL_GUARD}};
    for (const auto& r : rewards) {
        placedBitmap(*panel, r.x, r.y, UIBitmaps::of(*r.frame));
        // The icon is centred in its frame by its own size. A missing item is looked up under id
        // -1 and not dereferenced.
        const auto& icon = Images::get(Images::ITEMS, r.item ? r.item->id : -1);
        _rewardIcons.push_back(placedBitmap(*panel, r.x + (r.frame->width - icon.width) / 2,
                                            r.y + (r.frame->height - icon.height) / 2, UIBitmaps::of(icon)));
    }
    _rewardLabel = UI::create<LabelUI>(panel.get(), (w - 517) / 2, REWARD_Y + middle.height + 1);
    _rewardLabel->setAutoSize(false);
    _rewardLabel->setWordWrap(true);
    _rewardLabel->setWidth(517);
    _rewardLabel->setAlign(LabelUI::CENTER_ALIGN);
    _rewardLabel->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    _rewardLabel->setSystemFont("Tahoma", TextUI::isThai() ? 14 : 11, CAPTION_COLOR);
    _rewardLabel->setFontBold(true);
    _rewardLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _rewardLabel->setText(Text::getValue("ui_lbl_book_traveler_reward"));

    _container = UI::create<QuestsContainerUI>(panel.get(), LIST_X, LIST_Y);
    // The size comes first because layout() needs the window's height to work out the scroll
    // range.
    _container->setSize(LIST_WIDTH, LIST_HEIGHT);
    _scrollBar = UI::create<BrownScrollBarUI>(panel.get(), LIST_X + LIST_WIDTH + 2, LIST_Y, true);
    _scrollBar->setThumbPercent(BrownScrollBarUI::THUMB_PERCENT);
    _scrollBar->setDownButtonY(LIST_HEIGHT - BrownScrollBarUI::BUTTON_SIZE);
    _container->setScroll(&_scrollBar->scrollBar());
    for (const auto& quest : Quest::QUESTS) {
        // The quest table may hold empty places, which get no entry.
        if (!quest) continue;
        auto item = UI::create<QuestItemUI>(nullptr);
        item->setQuest(*quest);
        _container->addItem(item);
        _questItems.push_back(item);
    }
    // Stacks the finished list once now, so the positions and the scroll range are right without
    // waiting for an update.
    _container->layout();
}

}  // namespace tessaly
