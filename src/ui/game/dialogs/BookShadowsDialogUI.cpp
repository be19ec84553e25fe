/*
 * Builds the two-page book of bosses and shows for each one its state, portrait, description and
 * drops. The dialog creates seven entries in addChildren() and fills them from a fixed table in
 * init(). Each entry's update() then looks up the spawner for its type in the current world, picks
 * one state from it and from the player's level, and derives the name line, the text and the
 * composed portrait from that state. Drops are handed on to small item slots, which supply their
 * own tooltips. An entry's number decides its place on the pages and whether it counts as a shadow
 * boss.
 */
#include "ui/game/dialogs/BookShadowsDialogUI.h"

#include <algorithm>
#include <cmath>

#include "Context.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/display/HtmlText.h"
#include "ui/base/TextUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/PlacedBitmap.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "ui/game/player_dialog/ItemInfo.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

namespace parts = game_dialog_parts;
using platform::display::BitmapData;
using platform::display::Rect;

namespace {
// Inside an entry: the portrait at twice its size on the left, the name, the description and the
// drops beside it.
constexpr int PORTRAIT_X = 8;
constexpr int PORTRAIT_Y = 8;
constexpr int TEXT_X = 92;
constexpr int TEXT_WIDTH = 272;
constexpr int DROPS_Y = 88;
constexpr int DROP_GAP = 3;
constexpr double NAME_SIZE = 13;
constexpr double STATE_SIZE = 11;

// The portrait over the background, both through the filter when one is given.
UI::BitmapPtr layered(const BitmapData& background, const BitmapData* portrait, const UI::FilterPtr& filter) {
    const Rect all = background.rect();
    auto out = BitmapData::create(background.width(), background.height(), true, 0);
    if (filter)
        out->applyFilter(background, all, {0, 0}, *filter);
    else
        out->copyPixels(background, all, {0, 0});
    if (portrait) {
        // The portrait is first laid on a transparent sheet as large as the background, so that
        // the filter and the final copy can both use the same rectangle.
        auto top = BitmapData::create(background.width(), background.height(), true, 0);
        top->copyPixels(*portrait, portrait->rect(), {0, 0});
        if (filter) {
            auto filtered = BitmapData::create(background.width(), background.height(), true, 0);
            filtered->applyFilter(*top, all, {0, 0}, *filter);
            top = filtered;
        }
        // The last argument blends by alpha, which keeps the background visible wherever the
        // portrait is transparent.
        out->copyPixels(*top, all, {0, 0}, true);
    }
    return out;
}
}  // namespace

// --- a drop ---

void BookShadowsItemUI::init() {
    _width = _height = SIZE;
    UI::init();
    setHitAreaRect(0, 0, SIZE, SIZE);
    setToolTipEnabled(true);
    setToolTipDirection(TOP_TOOLTIP_DIRECTION);
}

void BookShadowsItemUI::addChildren() {
    _background = placedBitmap(*this, 1, 1, UIBitmaps::of(Images::BOOK_SHADOWS_ITEM_BACKGROUND));
    _icon = std::make_shared<platform::display::Bitmap>(nullptr, true);
    addChild(_icon);
}

// A null item empties the slot: update() then clears the icon and initToolTip() adds nothing.
BookShadowsItemUI& BookShadowsItemUI::setItem(const Item* item) {
    return assignAndRedraw(*this, _itemStack, item ? std::make_shared<ItemStack>(item, 0, 1) : nullptr);
}

// Asks for no redraw, because the chance appears only in the tooltip, where initToolTip() reads
// it. The value is a fraction, so 0.3 stands for 30 percent.
BookShadowsItemUI& BookShadowsItemUI::setChanceDrop(double chance) {
    _chanceDrop = chance;
    return *this;
}

void BookShadowsItemUI::update() {
    BitmapPtr icon;
    if (_itemStack) icon = UIBitmaps::of(Images::get(Images::ITEMS, _itemStack->item->id));
    _icon->setBitmapData(icon);
    // The width check keeps the scale from dividing by zero. A 32-pixel icon gets a scale of 28 /
    // 32 = 0.875.
    if (icon && icon->width() > 0) {
        // Centred on the slot at 28 x 28, a pixel past its edges.
        _icon->setScaleX(double(ICON_SIZE) / icon->width());
        _icon->setScaleY(double(ICON_SIZE) / icon->height());
        _icon->setX((SIZE - ICON_SIZE) / 2.0);
        _icon->setY((SIZE - ICON_SIZE) / 2.0);
    }
    UI::update();
}

void BookShadowsItemUI::initToolTip(ToolTipUI& tooltip) {
    if (!_itemStack) return;
    // Rounding matters here: 0.29 * 100 is slightly below 29 in floating point, and a plain cast
    // would show 28.
    const std::string chance = Text::getValue("item_info_chance_drop", int(std::lround(_chanceDrop * 100)));
    ItemToolTip::fill(tooltip, ItemInfo::getItemColor(*_itemStack), _itemStack->item->name,
                      "<p><font color='#ffffff'>" + platform::display::escapeHtml(chance) + "</font></p>", "");
}

// --- an entry ---

int BookShadowsMobUI::greyRows(double progress, int height) {
    int grey = int((1 - progress) * height);
    grey = std::clamp(grey, 0, height);
    int coloured = height - grey;
    if (grey == height) {
        grey = height - 1;
    } else if (coloured == height) {
        grey = 1;
    }
    return grey;
}

// The timer counts up towards TIME_TO_RESPAWN. With 61 seconds left the result is 120 / 60 = 2,
// with 60 left it is 119 / 60 = 1, and a timer at or past the end gives 0.
int BookShadowsMobUI::minutesLeft(int respawnTimer) {
    const int left = std::max(0, UMobTileEntity::TIME_TO_RESPAWN - respawnTimer);
    return (left + 59) / 60;
}

void BookShadowsMobUI::init() {
    const auto& background = Images::BOOK_SHADOWS_MOB_BACKGROUND;
    _width = background.width;
    _height = background.height;
    UI::init();
}

void BookShadowsMobUI::addChildren() {
    _portraitBitmap = placedBitmap(*this, PORTRAIT_X, PORTRAIT_Y);
    _portraitBitmap->setScaleX(PORTRAIT_SCALE);
    _portraitBitmap->setScaleY(PORTRAIT_SCALE);

    _nameLabel = UI::create<LabelUI>(this, TEXT_X, 3);
    _nameLabel->setAutoSize(false);
    _nameLabel->setSize(TEXT_WIDTH, 26);
    _nameLabel->setSystemFont("Tahoma", TextUI::isThai() ? NAME_SIZE + 2 : NAME_SIZE, NAME_COLOR);
    _nameLabel->setFontBold(true);

    _descriptionLabel = UI::create<LabelUI>(this, TEXT_X, 30);
    _descriptionLabel->setAutoSize(false);
    _descriptionLabel->setWordWrap(true);
    _descriptionLabel->setSize(TEXT_WIDTH, DROPS_Y - 31);
    _descriptionLabel->setAlign(LabelUI::CENTER_ALIGN);
    _descriptionLabel->setVerticalAlign(LabelUI::TOP_ALIGN);
    _descriptionLabel->setSystemFont("Tahoma", TextUI::isThai() ? 13 : 11, TEXT_COLOR);
    _descriptionLabel->setFontBold(true);

    // The slots are aligned to the right end of the text column: 3 * 26 + 2 * 3 = 84 pixels wide,
    // starting at 92 + 272 - 84 = 280 and ending at 364. The caption gets what remains to their
    // left less a gap of 6, which is 182 pixels.
    const int slotsWidth = MAX_DROPS * BookShadowsItemUI::SIZE + (MAX_DROPS - 1) * DROP_GAP;
    const int slotsX = TEXT_X + TEXT_WIDTH - slotsWidth;
    _dropLabel = boxLabel(this, TEXT_X, DROPS_Y, slotsX - TEXT_X - 6, BookShadowsItemUI::SIZE, LabelUI::RIGHT_ALIGN);
    _dropLabel->setSystemFont("Arial", TextUI::isThai() ? 15 : 12, NAME_COLOR);
    _dropLabel->setFontBold(true);

    for (int i = 0; i < MAX_DROPS; ++i) {
        _drops[size_t(i)] = UI::create<BookShadowsItemUI>(this, slotsX + i * (BookShadowsItemUI::SIZE + DROP_GAP), DROPS_Y);
        _drops[size_t(i)]->setVisible(false);
    }
}

BookShadowsMobUI& BookShadowsMobUI::setMobType(int type) { return assignAndRedraw(*this, _mobType, type); }

// Keeps the pointer and not a copy, so the image must outlive the entry.
BookShadowsMobUI& BookShadowsMobUI::setMobIcon(const platform::Image* icon) { return assignAndRedraw(*this, _mobIcon, icon); }

BookShadowsMobUI& BookShadowsMobUI::setMobDescription(std::optional<std::string> description) {
    return assignAndRedraw(*this, _mobDescription, std::move(description));
}

BookShadowsMobUI& BookShadowsMobUI::setMobDroppedItems(std::vector<const Item*> items) {
    return assignAndRedraw(*this, _mobDroppedItems, std::move(items));
}

BookShadowsMobUI& BookShadowsMobUI::setMobItemsChanceDrop(std::vector<double> chances) {
    return assignAndRedraw(*this, _mobItemsChanceDrop, std::move(chances));
}

void BookShadowsMobUI::showName(const std::string& text, double size, uint32_t color) {
    // The size setter doubles Thai sizes, which would not fit the line; Thai gets a few pixels more.
    if (TextUI::isThai())
        _nameLabel->setSystemFont("Tahoma", size + 2, color);
    else
        _nameLabel->setFontSize(size);
    _nameLabel->setFontColor(color);
    _nameLabel->setText(text);
}

// Progress matters only while respawning. Without a boss icon the background is composed alone,
// and without a background there is no portrait at all.
UI::BitmapPtr BookShadowsMobUI::composePortrait(State state, double progress) const {
    auto background = UIBitmaps::of(Images::AVATAR_BACKGROUND_BLUE);
    if (!background) return nullptr;
    UI::BitmapPtr boss = _mobIcon ? UIBitmaps::of(*_mobIcon) : nullptr;
    switch (state) {
        case State::AVAILABLE: return layered(*background, boss.get(), nullptr);
        case State::RESPAWNING: {
            // Colour rises from the bottom as the boss comes back.
            auto out = layered(*background, boss.get(), nullptr);
            // The same picture is composed twice, in colour and in grey, and the top rows of the
            // grey one are then copied over the coloured one. The copy replaces pixels, so no
            // colour shows through.
            auto grey = layered(*background, boss.get(), UIStyle::BLACK_WHITE_FILTER);
            const int rows = greyRows(progress, background->height());
            out->copyPixels(*grey, {0, 0, double(background->width()), double(rows)}, {0, 0});
            return out;
        }
        // Locked and missing bosses both end up here and look the same; only their name line tells
        // them apart.
        default: return layered(*background, boss.get(), UIStyle::DARK_FILTER);
    }
}

void BookShadowsMobUI::update() {
    // The type is still unset, so there is no spawner to look up; the state stays NONE and the
    // labels are left as they were.
    if (_mobType == -1) {
        UI::update();
        return;
    }
    _dropLabel->setText(Text::getValue("drop_text"));
    World* world = Context::world;
    // A shadow boss has the same type as its ordinary twin, so both read the same spawner and are
    // locked, respawning or available together.
    const UMobTileEntity* spawner = world ? world->getUniqueMobSpawn(_mobType) : nullptr;
    // Without a world or a player the level counts as 0, which locks every boss that requires a
    // higher one.
    const int level = world && world->player ? world->player->getLevel() : 0;
    const std::string description = _mobDescription.value_or("");
    double progress = 0;
    if (!spawner) {
        // A planet without this boss: its page stays dark, with no level to promise.
        _state = State::MISSING;
        showName("", STATE_SIZE, NAME_COLOR);
        // The order of these cases matters. The level is tested before the respawn, so a player
        // below the required level sees that level and not the time left.
        _descriptionLabel->setText(Text::getValue("ui_sbook_desc_closed"));
    } else if (level < spawner->requiredLevel) {
        _state = State::LOCKED;
        showName(Text::getValue("ui_sbook_required_level", spawner->requiredLevel), STATE_SIZE, NAME_COLOR);
        _descriptionLabel->setText(Text::getValue("ui_sbook_desc_closed"));
    } else if (spawner->respawning) {
        _state = State::RESPAWNING;
        // The cast comes before the division, since whole numbers would give 0 until the timer
        // reached its end.
        progress = double(spawner->respawnTimer) / UMobTileEntity::TIME_TO_RESPAWN;
        showName(Text::getValue("ui_sbook_respawning", minutesLeft(spawner->respawnTimer)), STATE_SIZE, NAME_COLOR);
        _descriptionLabel->setText(description);
    } else {
        _state = State::AVAILABLE;
        // Entries 0 to 3 are the ordinary bosses and 4 to 6 their shadow twins, which differ here
        // in the name's variant and colour.
        const bool shadow = _mobNumber > 3;
        showName(spawner->getName(shadow ? 1 : 0), NAME_SIZE, shadow ? ItemInfo::SHADOW_ITEM_COLOR : NAME_COLOR);
        _descriptionLabel->setText(description);
    }
    _portrait = composePortrait(_state, progress);
    _portraitBitmap->setBitmapData(_portrait);

    _dropLabel->setVisible(_mobHasItems);
    for (size_t i = 0; i < _drops.size(); ++i) {
        // Slots are matched by index. A null item hides its own slot without moving the others up,
        // and items beyond the last slot are not shown.
        const bool filled = _mobHasItems && i < _mobDroppedItems.size() && _mobDroppedItems[i];
        _drops[i]->setVisible(filled);
        if (!filled) continue;
        _drops[i]->setItem(_mobDroppedItems[i]);
        // The chances run parallel to the items; a missing one counts as 0.
        _drops[i]->setChanceDrop(i < _mobItemsChanceDrop.size() ? _mobItemsChanceDrop[i] : 0);
    }
    UI::update();
}

void BookShadowsMobUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(Images::BOOK_SHADOWS_MOB_BACKGROUND));
}

// --- the book ---

void BookShadowsDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::OPEN_SBOOK;
}

void BookShadowsDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::BOOK_SHADOWS_BACKGROUND);
    const int w = static_cast<int>(panel->width());
    _titleLabel = parts::bookTitle(*panel, Text::getValue("ui_lbl_book_shadows"), 206, 12);

    const int rowHeight = Images::BOOK_SHADOWS_MOB_BACKGROUND.height + ROW_GAP;
    // Entry 4, for example, goes to page 1 and row 1, so it stands at x 14 + 400 = 414, level with
    // entry 1, its ordinary twin. The index is also passed on as the entry's number.
    for (int i = 0; i < MOBS; ++i) {
        const int x = LEFT_PAGE_X + pageOf(i) * PAGE_OFFSET;
        const int y = FIRST_ROW_Y + rowOf(i) * rowHeight;
        _mobsItems[size_t(i)] = UI::create<BookShadowsMobUI>(panel.get(), x, y, i);
    }
    _closeButton = dialog_parts::closeButton(panel.get(), w - 29, 0);
    _toolTip = UI::create<ItemToolTip>(this);
}

void BookShadowsDialogUI::init() {
    DialogUI::init();
    struct Entry {
        int type;
        const char* portrait;
        const char* description;
        std::vector<const Item*> drops;
        std::vector<double> chances;
    };
    // The position in this table is the entry's number, so the first four must be the ordinary
    // bosses and the rest must follow in the order of their twins from entry 1 on. Each chance
    // belongs to the drop at the same place in its list. A null description leaves the text empty
    // even when the boss is available.
    const Entry entries[MOBS] = {
        {TileEntity::GARGOYLE_TYPE, "robot_transformer", "ui_sbook_gargoyle_desc", {Item::HORN_GARGOYLE, Item::SWORD_DEPTHS}, {1, 1}},
        {TileEntity::BIG_SPIDER_TYPE, "u_big_spider", "ui_sbook_big_spider_desc", {Item::BLOODY_SUNRISE_KATANA}, {0.3}},
        {TileEntity::ZOMBIE_TYPE, "u_zombie", "ui_sbook_zombie_desc",
         {Item::ZARTANE_HELMET, Item::ZARTANE_CHAINMAIL, Item::ZARTANE_GREAVES}, {0.5, 0.5, 0.5}},
        {TileEntity::STONE_GOLEM_TYPE, "u_big_ufo", "ui_sbook_stone_golem_desc", {Item::GROMON}, {0.3}},
        {TileEntity::BIG_SPIDER_TYPE, "u_big_shadow_spider", nullptr, {Item::SCYTHE}, {0.3}},
        {TileEntity::ZOMBIE_TYPE, "u_shadow_zombie", nullptr, {Item::ALLIGATOR}, {0.3}},
        {TileEntity::STONE_GOLEM_TYPE, "u_big_shadow_ufo", nullptr,
         {Item::ANAPTAN_HELMET, Item::ANAPTAN_CHAINMAIL, Item::ANAPTAN_GREAVES}, {0.3, 0.3, 0.3}},
    };
    for (int i = 0; i < MOBS; ++i) {
        const Entry& e = entries[i];
        // The entries made in addChildren() must exist by now, because mob() dereferences them
        // without a check.
        mob(i).setMobType(e.type)
            .setMobIcon(&Images::get(Images::MOBS_ICONS, e.portrait).image())
            .setMobDescription(e.description ? std::optional<std::string>(Text::getValue(e.description)) : std::nullopt)
            .setMobDroppedItems(e.drops)
            .setMobItemsChanceDrop(e.chances);
    }
}

}  // namespace tessaly
