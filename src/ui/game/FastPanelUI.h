#pragma once
#include <array>
#include <memory>

#include "ui/base/UI.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "utils/Signal.h"

namespace tessaly {

class CharacterInventory;
class Controller;
class PlayerEntity;

// One hotbar slot: the stack in the inventory slot of its index, redrawn only when the stack
// object, its count or its item data change. Its tooltip is the item's name alone.
class FastPanelItemUI final : public ItemViewerUI {
public:
    void initToolTip(ToolTipUI& tooltip) override;
    // Redraws on the next end of frame (the player's level decides the slot's frame).
    void redraw() { invalidate(); }

    // The count's box: right-aligned, its text within the frame's inner edge at the bottom right.
    static constexpr int COUNT_X = -8;
    static constexpr int COUNT_Y = 15;
    static constexpr int COUNT_WIDTH = 37;
    static constexpr int COUNT_HEIGHT = 16;
    static constexpr double COUNT_SIZE = 11;

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;

    int _itemCount = -1;
    int _itemData = 0;
};

// The hotbar: nine slots that mirror the first nine slots of the character inventory, and the
// frame around the slot in the player's hand. It only shows the selection; the controller owns
// it (number keys) and the game screen sets it (clicks, wheel).
class FastPanelUI final : public UI, public IInventoryUI {
public:
    void dispose() override;
    static constexpr int SLOTS = 9;
    static constexpr int SLOT_STEP = 40;
    static constexpr int SLOT_OFFSET = 3;
    static constexpr int WIDTH = SLOT_STEP * (SLOTS - 1) + ItemViewerUI::SIZE + 2 * SLOT_OFFSET;
    static constexpr int HEIGHT = ItemViewerUI::SIZE + 2 * SLOT_OFFSET;

    bool canSetItem(ItemViewerUI&, const ItemStackPtr&) override { return true; }
    void setItem(ItemViewerUI&, ItemStackPtr) override {}
    ItemStackPtr getItem(int index) const override;

    FastPanelItemUI& slot(int index) { return *_items.at(index); }
    // The index the frame was last drawn at (-1 before the first frame).
    int selectedItemIndex() const { return _selectedItemIndex; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void dynamiclyUpdate(int elapsed) override;
    void draw() override;

private:
    void player_OnLevelUp(int level);

    PlayerEntity* _player = nullptr;
    CharacterInventory* _inventory = nullptr;
    Controller* _controller = nullptr;
    int _selectedItemIndex = -1;
    std::array<std::shared_ptr<FastPanelItemUI>, SLOTS> _items;
    Connection _levelUp;
};

}  // namespace tessaly
