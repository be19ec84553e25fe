#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Event.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"
#include "ui/game/player_dialog/CraftingPanelUI.h"
#include "ui/game/player_dialog/InventoryPanelUI.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "ui/game/player_dialog/PlayerDialogHintUI.h"
#include "utils/Signal.h"

namespace tessaly {

class BurnerTileEntity;
class FurnaceTileEntity;
class RobotPanelTileEntity;
class WarehouseInventory;

// The inventory window: the player's inventory panel on the left, one side panel on the right
// chosen by what opened it, and the one stack the player holds on the pointer while moving
// items. Clicks pick up, put down, merge, swap and split through the slot contract of whatever
// container a slot belongs to; a click on the dimmed area around the body throws the held stack
// into the world, and so does closing while one is held. No stack is ever lost: each is in one
// slot, or held, or thrown.
//
// The running game makes one window per opening on the application's root and disposes it when
// it closes.
class PlayerDialogUI final : public CrossDialogUI {
public:
    void dispose() override;
    static constexpr int SIDE_PANEL_X = 327;
    static constexpr int SIDE_PANEL_Y = 34;
    static constexpr double LARGE_STAGE_SCALE = 2.2;
    static constexpr int LARGE_STAGE_WIDTH = 800;

    // The crafting variant, for a station (Recipe's utilities; by hand, a shop, ...).
    void showCraftingPanel(int utility);
    bool isCraftingPanelOpen() const { return _craftingPanel != nullptr; }
    CraftingPanelUI* craftingPanel() const { return _craftingPanel.get(); }
    // The storage variants: a chest, a treasure chest (captioned by the caller), the burner, the
    // gargoyle statue's panel, a furnace and the warehouse. Each shows its side panel bound to
    // the container's own stacks and shows the window.
    void showChestPanel(std::vector<ItemStackPtr>* items);
    void showSmallChestPanel(const std::string& caption, std::vector<ItemStackPtr>* items);
    void showBurnerPanel(BurnerTileEntity* burner);
    void showRobotPanel(RobotPanelTileEntity* robot);
    void showFurnacePanel(FurnaceTileEntity* furnace);
    void showWarehousePanel(WarehouseInventory* warehouse);
    // Grows the crafting window about the stage's centre on a large stage, never past the stage.
    void scaleForStage();

    // The caption over the right half for a crafting category, 9 being repair.
    static const char* categoryCaptionKey(int category);
    void setCategoryCaption(int category);
    // What side panels report: stacks they changed themselves, and hints for the player.
    void onItemsChanged();
    void showHint(const std::string& text);

    void setElementsForTutorial(std::map<std::string, UI*>& elements);
    // Closes as the close button does; for a side panel that has finished its work.
    void specialClose() { close(true); }
    // Every stack the window throws into the world.
    Signal<ItemStackPtr>& itemRemovedSignal() { return _itemRemovedSignal; }

    // The one side panel, right of the inventory: made on the body at its place and beneath the
    // body's other children, so captions, titles and the close button stay over it. The show
    // operation wires and fills it before the window is shown; it is disposed with the window.
    template <class T, class... Args>
    std::shared_ptr<T> addSidePanel(Args&&... args) {
        auto panel = UI::create<T>(_backgroundPanel.get(), SIDE_PANEL_X, SIDE_PANEL_Y, std::forward<Args>(args)...);
        _backgroundPanel->setChildIndex(panel.get(), 0);
        _sidePanel = panel;
        return panel;
    }
    UI* sidePanel() const { return _sidePanel.get(); }
    // Follows what a side panel reports: stacks it changed by its own buttons, and its hints.
    // Either may be null for a panel that has no such report.
    void listenToSidePanel(Signal<>* itemsChanged, Signal<std::string>* hints);
    void setSecondCaption(const std::string& text);

    const ItemStackPtr& heldStack() const { return _movingItemViewer->itemStack(); }
    bool itemMoving() const { return _itemMoving; }
    PanelUI& backgroundPanel() { return *_backgroundPanel; }
    InventoryPanelUI& inventoryPanel() { return *_inventoryPanel; }
    ItemViewerUI& movingItemViewer() { return *_movingItemViewer; }
    ItemToolTip& toolTip() { return *_toolTip; }
    PlayerDialogHintUI& hint() { return *_hint; }
    LabelUI& firstCaption() { return *_firstCaptionLabel; }
    LabelUI& secondCaption() { return *_secondCaptionLabel; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void close(bool ok = true) override;

private:
    void onClick(platform::display::MouseEvent& e);
    void onRightClick(platform::display::MouseEvent& e);
    void followPointer(double stageX, double stageY);
    void hold(ItemStackPtr stack, ItemViewerUI& from, const platform::display::MouseEvent& e);
    void emptyHand();
    void throwAway();
    std::shared_ptr<LabelUI> title(int x, int y, int width, const std::string& key, double size);

    std::shared_ptr<PanelUI> _backgroundPanel;
    std::shared_ptr<InventoryPanelUI> _inventoryPanel;
    std::shared_ptr<CraftingPanelUI> _craftingPanel;
    std::shared_ptr<UI> _sidePanel;
    std::vector<Connection> _sidePanelConnections;
    std::shared_ptr<LabelUI> _firstCaptionLabel;
    std::shared_ptr<LabelUI> _secondCaptionLabel;
    std::shared_ptr<LabelUI> _armorLabel;
    std::shared_ptr<LabelUI> _clotherLabel;
    std::shared_ptr<LabelUI> _ammoLabel;
    std::shared_ptr<LabelUI> _levelLabel;
    std::shared_ptr<ItemViewerUI> _movingItemViewer;
    std::shared_ptr<PlayerDialogHintUI> _hint;
    std::shared_ptr<ItemToolTip> _toolTip;
    bool _itemMoving = false;
    int _movingItemMarginSide = 0;
    int _movingItemMarginFront = 0;
    Signal<ItemStackPtr> _itemRemovedSignal;
};

}  // namespace tessaly
