#pragma once
#include <memory>
#include <string>
#include <vector>

#include "assets/Images.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/PanelUI.h"
#include "ui/general/ConfirmDialogUI.h"
#include "ui/general/DialogParts.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "utils/Signal.h"
#include "worlds/ItemStack.h"
#include "worlds/TileEntity.h"

namespace tessaly {

class BurnerTileEntity;
class PlayerDialogUI;
class RobotPanelTileEntity;

// A side panel of the inventory window over a container's own row of stacks: a grid of slots
// (slot i shows entry i, any stack may go in) and one big button below them. It keeps no copy:
// what the window moves is in the container at once. A container may hold more entries than
// the grid shows; only the button reaches those.
class ContainerPanelUI : public PanelUI, public IInventoryUI {
public:
    static constexpr int BUTTON_X = 92;
    static constexpr int BUTTON_Y = 373;
    static constexpr int SLOT_PITCH = 34;

    bool canSetItem(ItemViewerUI&, const ItemStackPtr&) override { return true; }
    void setItem(ItemViewerUI& view, ItemStackPtr stack) override;
    ItemStackPtr getItem(int index) const override;

    // Raised after the button changed the stacks.
    Signal<>& itemsChangedSignal() { return _itemsChangedSignal; }
    int slotCount() const { return static_cast<int>(_itemsViewers.size()); }
    ItemViewerUI& slot(int index) const { return *_itemsViewers.at(static_cast<size_t>(index)); }
    ButtonUI& button() { return *_button; }

protected:
    struct Layout {
        const Images::Picture* background;
        int columns;
        int rows;
        int x0;
        int y0;
        const Images::Picture* buttonStrip;
        const char* buttonKey;
        double buttonTextSize;
    };
    explicit ContainerPanelUI(const Layout& layout) : _layout(layout) {}

    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    virtual void onButton() = 0;

    // With an owner, the entries read as none once the world let the owner go.
    void bind(std::vector<ItemStackPtr>* items, TileEntityHandle<> owner = {});
    // Keeps the tile entity and binds its stacks; none binds none.
    template <class Holder>
    void bindTo(TileEntityHandle<Holder>& kept, Holder* holder) {
        kept = holder;
        bind(holder ? &holder->items : nullptr, holder);
    }
    std::vector<ItemStackPtr>* items() const { return _owned && !_owner ? nullptr : _items; }
    void setButtonText(const char* key, double size);
    // Every slot redrawn at once, then the window told.
    void itemsChanged();

    std::vector<std::shared_ptr<ItemViewerUI>> _itemsViewers;
    std::shared_ptr<ButtonUI> _button;

private:
    std::vector<ItemStackPtr>* _items = nullptr;
    TileEntityHandle<> _owner;
    bool _owned = false;
    Layout _layout;
    Signal<> _itemsChangedSignal;
};

// Take all: every stack of the chest that the inventory can take whole, in entry order, the
// entries the grid does not show included; the rest stay.
class ChestTakeAllPanelUI : public ContainerPanelUI {
public:
    void setChestItems(std::vector<ItemStackPtr>* items) { bind(items); }
    void takeAll();

protected:
    using ContainerPanelUI::ContainerPanelUI;
    void onButton() override { takeAll(); }
};

// A chest's 40 entries, 36 of them in a 6 x 6 grid.
class ChestPanelUI final : public ChestTakeAllPanelUI {
public:
    ChestPanelUI();
};

// A treasure chest's 20 entries in a 4 x 5 grid.
class SmallChestPanelUI final : public ChestTakeAllPanelUI {
public:
    SmallChestPanelUI();
};

// A bin: what the player puts in is destroyed by the button, after the player agreed, all 40
// entries at once, also the four the grid does not show.
class BurnerPanelUI final : public ContainerPanelUI {
public:
    BurnerPanelUI();
    void setBurner(BurnerTileEntity* burner);
    // Asks first; an empty burner asks nothing.
    void burnAll();
    // The question while it is asked.
    ConfirmDialogUI* confirmDialog() const { return _confirm.get(); }
    void dispose() override;

protected:
    void onButton() override { burnAll(); }

private:
    void closeConfirm();

    TileEntityHandle<BurnerTileEntity> _burner;
    std::shared_ptr<ConfirmDialogUI> _confirm;
};

// The gargoyle statue's control panel: one slot; with a battery in it the button switches the
// statue on, which uses up everything in the panel, wakes the gargoyle and closes the window.
class RobotPanelUI final : public ContainerPanelUI {
public:
    RobotPanelUI();
    void setBurner(RobotPanelTileEntity* robot);
    void setPlayerDialogUI(PlayerDialogUI* window) { _dialogueUI = window; }
    // The slot's picture asks for its stack at every redraw; the button follows it then.
    ItemStackPtr getItem(int index) const override;
    bool batteryPutted() const { return _battaryPutted; }
    void turnOn();

protected:
    void onButton() override { turnOn(); }

private:
    void updateButton() const;

    TileEntityHandle<RobotPanelTileEntity> _robot;
    PlayerDialogUI* _dialogueUI = nullptr;
    mutable bool _battaryPutted = false;
};

}  // namespace tessaly
