#pragma once
#include <memory>

#include "ui/base/LabelUI.h"
#include "ui/base/UI.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class IInventoryUI;

// The one widget that shows an item stack: background, wear bar or bailer fill, rarity or level
// frame, icon and count. Bound to a slot (index 0 upward) it re-reads its stack from the nearest
// container view above it at every redraw; free-standing (index -1) it shows what it is given.
// It never changes a stack or a container: the inventory window makes every move.
class ItemViewerUI : public UI {
public:
    static constexpr int SIZE = 32;
    static constexpr int ICON_SIZE = 26;
    static constexpr int ICON_OFFSET = 3;
    static constexpr double HIGH_DURABILITY = 0.7;
    static constexpr double MIDDLE_DURABILITY = 0.35;

    // Which wear bar a stack shows (0 low, 1 middle, 2 high) and the share of its width.
    struct DurabilityBar {
        size_t image;
        double ratio;
    };
    static DurabilityBar durabilityBar(const ItemStack& stack);
    // The item's picture shrunk to that width (its height in proportion); none without one.
    static const std::shared_ptr<platform::display::BitmapData>& itemIcon(int itemId, int width);

    // A viewer of kind V bound to slot `index` of the container view it is put in.
    template <class V = ItemViewerUI>
    static std::shared_ptr<V> bound(Container* parent, int index, int x, int y) {
        auto viewer = UI::create<V>(parent, x, y);
        viewer->setIndex(index);
        return viewer;
    }

    int index() const { return _index; }
    const ItemStackPtr& itemStack() const { return _itemStack; }
    IInventoryUI* iInventoryUi() const { return _iInventoryUi; }

    ItemViewerUI& setIndex(int index);
    ItemViewerUI& setItemStack(ItemStackPtr stack);
    ItemViewerUI& setAvailableHidden(bool flag);
    ItemViewerUI& setDurabilityHidden(bool flag);
    ItemViewerUI& setHideLessThanTwo(bool flag);

    LabelUI& countLabel() { return *_itemCountLabel; }
    // Fills the item tooltip; any other tooltip gets the item's name as plain text.
    void initToolTip(ToolTipUI& tooltip) override;

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;

    int _index = -1;
    ItemStackPtr _itemStack;
    IInventoryUI* _iInventoryUi = nullptr;
    bool _availableHidden = false;
    bool _durabilityHidden = false;
    bool _hideLessThanTwo = false;
    std::shared_ptr<LabelUI> _itemCountLabel;
};

// The empty equipment and ammunition slots still explain themselves in a grey tooltip.
class EmptySlotViewerUI : public ItemViewerUI {
public:
    static constexpr uint32_t EMPTY_SLOT_COLOR = 0xB2B2B2;
    void initToolTip(ToolTipUI& tooltip) override;

protected:
    EmptySlotViewerUI(int side, const char* nameKey, const char* descriptionKey)
        : _side(side), _nameKey(nameKey), _descriptionKey(descriptionKey) {}
    void update() override;

private:
    int _side;
    const char* _nameKey;
    const char* _descriptionKey;
};

class ArmorVieweUI final : public EmptySlotViewerUI {
public:
    ArmorVieweUI() : EmptySlotViewerUI(RIGHT_TOOLTIP_DIRECTION, "ui_item_slot_armor", "ui_item_slot_armor_desc") {}
};

class SocialArmorViewerUI final : public EmptySlotViewerUI {
public:
    SocialArmorViewerUI()
        : EmptySlotViewerUI(LEFT_TOOLTIP_DIRECTION, "ui_item_slot_clothing", "ui_item_slot_clothing_desc") {}
};

class ProjectileViewerUI final : public EmptySlotViewerUI {
public:
    ProjectileViewerUI()
        : EmptySlotViewerUI(TOP_TOOLTIP_DIRECTION, "ui_item_slot_projectiles", "ui_item_slot_projectiles_desc") {}
};

}  // namespace tessaly
