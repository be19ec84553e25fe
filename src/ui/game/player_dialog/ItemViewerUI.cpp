/*
 * Draws one item slot and fills its tooltip. A redraw first fetches the stack of a bound slot,
 * then paints from back to front: background, wear bar or filling, frame, icon. The container is
 * looked up once, in init(), so a viewer must already sit beneath its container by then. Scaled
 * icons live in one cache for all viewers, while each viewer holds its stack through a shared
 * pointer and only reads it.
 */
#include "ui/game/player_dialog/ItemViewerUI.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Text.h"
#include "assets/Images.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemInfo.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "worlds/items/TileToolItems.h"

namespace tessaly {

using platform::display::BitmapData;
using platform::display::Matrix;

// Made once per picture and width and shared by every widget. Scaled without smoothing, so the
// pixel art stays crisp.
const std::shared_ptr<BitmapData>& ItemViewerUI::itemIcon(int itemId, int width) {
    struct Scaled {
        std::shared_ptr<BitmapData> source, icon;
    };
    // Keyed by item id and width. The source bitmap is kept beside the icon so that a changed
    // picture is noticed and the icon made again under the same key. Map entries keep their
    // address, so a returned reference stays valid as more icons are added.
    static std::map<std::pair<int, int>, Scaled> icons;
    static const std::shared_ptr<BitmapData> NONE;
    const auto& picture = Images::get(Images::ITEMS, itemId);
    if (picture.width <= 0 || width <= 0) return NONE;
    auto source = UIBitmaps::of(picture);
    Scaled& s = icons[{itemId, width}];
    if (source && s.source != source) {
        // The height follows the width's scale and is at least 1: a 64 by 32 picture at width 26
        // gives a scale of 0.40625 and a height of 13.
        const double scale = double(width) / source->width();
        const int h = std::max(1, int(std::lround(source->height() * scale)));
        s.icon = BitmapData::create(width, h, true, 0);
        s.icon->draw(*source, Matrix::box(scale, scale, 0, 0, 0), false);
        s.source = std::move(source);
    }
    return s.icon;
}

ItemViewerUI::DurabilityBar ItemViewerUI::durabilityBar(const ItemStack& stack) {
    // With a full durability of 200, 150 left gives 0.75 and image 2, 80 gives 0.4 and image 1, 40
    // gives 0.2 and image 0. An item with no durability of its own counts as whole, which also
    // avoids dividing by zero.
    const int full = stack.item->durability;
    const double ratio = full > 0 ? std::min(1.0, double(stack.durability()) / full) : 1;
    const size_t image = ratio >= HIGH_DURABILITY ? 2 : ratio >= MIDDLE_DURABILITY ? 1 : 0;
    // A broken item shows the whole of the lowest bar.
    return {image, stack.durability() == 0 ? 1 : ratio};
}

void ItemViewerUI::init() {
    _width = _height = SIZE;
    UI::init();
    for (Container* p = parent(); p; p = p->parent())
        if (auto* container = dynamic_cast<IInventoryUI*>(p)) {
            _iInventoryUi = container;
            break;
        }
    setHitAreaRect(0, 0, SIZE, SIZE);
}

void ItemViewerUI::addChildren() {
    _itemCountLabel = boxLabel(this, 0, 20, 36, 14, LabelUI::RIGHT_ALIGN);
    _itemCountLabel->setVerticalAlign(LabelUI::TOP_ALIGN);
    _itemCountLabel->setSystemFont("Verdana", 10, 0xFFFFFF);
    _itemCountLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _itemCountLabel->setVisible(false);
}

ItemViewerUI& ItemViewerUI::setIndex(int index) { return assignAndRedraw(*this, _index, index); }

// On a bound slot the given stack lasts only until the next update(), which reads the container's
// again.
ItemViewerUI& ItemViewerUI::setItemStack(ItemStackPtr stack) { return assignAndRedraw(*this, _itemStack, std::move(stack)); }

ItemViewerUI& ItemViewerUI::setAvailableHidden(bool flag) { return assignAndRedraw(*this, _availableHidden, flag); }

ItemViewerUI& ItemViewerUI::setDurabilityHidden(bool flag) { return assignAndRedraw(*this, _durabilityHidden, flag); }

ItemViewerUI& ItemViewerUI::setHideLessThanTwo(bool flag) { return assignAndRedraw(*this, _hideLessThanTwo, flag); }

void ItemViewerUI::update() {
    if (_index != -1 && _iInventoryUi) _itemStack = _iInventoryUi->getItem(_index);
    setToolTipEnabled(_itemStack != nullptr);
    UI::update();
}

void ItemViewerUI::draw() {
    clearGraphics();
    if (!_itemStack || !_itemStack->item) {
        _itemCountLabel->setVisible(false);
        return;
    }
    const ItemStack& stack = *_itemStack;
    const Item& item = *stack.item;
    drawImage(UIBitmaps::of(Images::ITEM_BACKGROUND));

    if (!_durabilityHidden) {
        if (item.destroyable && item.durability > 0) {
            const DurabilityBar bar = durabilityBar(stack);
            const auto& image = UIBitmaps::of(Images::ITEM_DURABILITY[bar.image]);
            // The bar is cut on the right to whole pixels: an image 26 wide at ratio 0.5 shows 13
            // columns.
            if (image) drawImageEx(image, ICON_OFFSET, ICON_OFFSET, 0, 0, std::floor(image->width() * bar.ratio), image->height());
        } else if (dynamic_cast<const BailerItem*>(&item)) {
            const double fill = std::clamp(double(stack.general()) / BailerItem::VOLUME, 0.0, 1.0);
            const auto& image = UIBitmaps::of(Images::ITEM_FILLING);
            if (image && fill > 0) {
                // The filling rises from the bottom, so the same offset moves both source and
                // target. At a height of 26 and a quarter full, top is 20 and the lowest 6 rows
                // show.
                const double top = std::ceil(image->height() - image->height() * fill);
                drawImageEx(image, ICON_OFFSET, ICON_OFFSET + top, 0, top, image->width(), image->height() - top);
            }
        }
    }

    const bool aboveLevel = !_availableHidden && item.requiredLevel > ItemInfo::playerLevel();
    drawImage(UIBitmaps::of(aboveLevel ? Images::ITEM_FRAME_LVL
                                       : Images::ITEM_FRAMES[size_t(ItemInfo::getItemType(stack))]));
    if (const auto& icon = itemIcon(item.id, ICON_SIZE)) drawImage(icon, ICON_OFFSET, ICON_OFFSET);

    const bool counted = item.maxStackSize > 1 && !(_hideLessThanTwo && stack.count == 1);
    _itemCountLabel->setVisible(counted);
    if (counted) _itemCountLabel->setText(std::to_string(stack.count == 0 ? 1 : stack.count));
}

void ItemViewerUI::initToolTip(ToolTipUI& tooltip) {
    if (!_itemStack || !_itemStack->item) return;
    const ItemStack& stack = *_itemStack;
    ItemToolTip::fill(tooltip, ItemInfo::getItemColor(stack), ItemInfo::getItemName(stack), ItemInfo::getItemInfo(stack),
                      stack.item->description);
}

void EmptySlotViewerUI::update() {
    ItemViewerUI::update();
    // The base update has just switched the tooltip off for an empty slot, so this must come after
    // it.
    setToolTipEnabled(true);
    setToolTipDirection(_side);
}

void EmptySlotViewerUI::initToolTip(ToolTipUI& tooltip) {
    if (_itemStack && _itemStack->item) {
        ItemViewerUI::initToolTip(tooltip);
        return;
    }
    ItemToolTip::fill(tooltip, EMPTY_SLOT_COLOR, Text::getValue(_nameKey), "", Text::getValue(_descriptionKey));
}

}  // namespace tessaly
