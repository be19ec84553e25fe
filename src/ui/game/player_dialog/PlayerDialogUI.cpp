/*
 * Builds the inventory window and moves stacks between its slots and the pointer. Each show method
 * adds a side panel, connects what it reports, fills it and only then shows the window. Clicks
 * arrive at the window, which finds the slot under them and works through that slot's container.
 * The held stack lives in the moving viewer and _itemMoving tells whether there is one; hold() and
 * emptyHand() change both together. Stacks are shared pointers whose counts are changed in place,
 * so such a change is followed by updateNow() on the viewers that show it.
 */
#include "ui/game/player_dialog/PlayerDialogUI.h"

#include <algorithm>

#include "Context.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/player_dialog/ContainerPanelsUI.h"
#include "ui/game/player_dialog/FurnacePanelUI.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/WarehousePanelUI.h"
#include "utils/Fonts.h"
#include "worlds/Recipe.h"
#include "worlds/World.h"

namespace tessaly {

using platform::display::MouseEvent;

namespace {
constexpr uint32_t CAPTION_COLOR = 0xFFE19F;
constexpr uint32_t TITLE_COLOR = 0xE8D4A8;
}  // namespace

void PlayerDialogUI::init() {
    DialogUI::init();
    // The label is made in addChildren(), so the text can be set only after the base init has
    // built the children.
    _firstCaptionLabel->setText(Text::getValue("ui_lbl_inventory"));
}

// Places the label on the body, so _backgroundPanel must exist before the first call.
std::shared_ptr<LabelUI> PlayerDialogUI::title(int x, int y, int width, const std::string& key, double size) {
    auto label = boxLabel(_backgroundPanel.get(), x, y, width, 20);
    label->setFont(Fonts::ZANTROKE, size, TITLE_COLOR);
    label->addFilter(UIStyle::GRAY_SHADOW_FILTER);
    label->setText(Text::getValue(key));
    return label;
}

void PlayerDialogUI::addChildren() {
    DialogUI::addChildren();
    _backgroundPanel = UI::create<PanelUI>(this);
    _backgroundPanel->setImage(Images::GAME_INVENTORY_BACKGROUND);
    _backgroundPanel->toCenter();
    UI* body = _backgroundPanel.get();

    auto caption = [body](int x, int width) {
        auto label = boxLabel(body, x, 2, width, 24);
        label->setFont(Fonts::ZANTROKE, 16, CAPTION_COLOR);
        label->addFilter(UIStyle::BLACK_STROKE_FILTER);
        return label;
    };
    _firstCaptionLabel = caption(90, 140);
    _secondCaptionLabel = caption(400, 180);
    _inventoryPanel = UI::create<InventoryPanelUI>(body);
    _closeButton = dialog_parts::closeButton(body, 608, 3);

    const std::string& language = UI::language();
    _armorLabel = title(1, 44, 75, "ui_lbl_player_armor_slots", language == "es" ? 10 : 14);
    _clotherLabel = title(244, 44, 75, "ui_lbl_player_clothes_slots", language == "es" ? 9 : language == "vi" ? 12 : 14);
    _ammoLabel = title(4, 250, 110, "ui_lbl_player_ammo_slots", 14);
    _levelLabel = title(234, 252, 123, "ui_lbl_player_level_text", 14);

    // These three are children of the window, not of the body, and are made after it, so they lie
    // above the panels, with the tooltip on top.
    _movingItemViewer = UI::create<ItemViewerUI>(this);
    // The held picture is right under the pointer. If it took the mouse, a click would hit it and
    // not the slot below, and nothing could be put down.
    _movingItemViewer->setMouseEnabled(false);
    _movingItemViewer->setMouseChildren(false);
    _movingItemViewer->setVisible(false);
    _hint = UI::create<PlayerDialogHintUI>(this, PlayerDialogHintUI::MARGIN, PlayerDialogHintUI::MARGIN);
    _toolTip = UI::create<ItemToolTip>(this);
}

void PlayerDialogUI::addEventListeners() {
    CrossDialogUI::addEventListeners();
    keep(_inventoryPanel->showHintSignal().connect(this, &PlayerDialogUI::showHint));
    keep(connect(MouseEvent::CLICK, [this](platform::display::Event& e) {
        onClick(static_cast<MouseEvent&>(e));
    }));
    keep(connect(MouseEvent::RIGHT_CLICK, [this](platform::display::Event& e) {
        onRightClick(static_cast<MouseEvent&>(e));
    }));
    // Listens on the stage, so the held stack follows the pointer outside the window's own area
    // too.
    keep(onStage<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) {
        if (_itemMoving) followPointer(e.stageX, e.stageY);
    }));
}

void PlayerDialogUI::dispose() {
    // Cut before the base takes the window apart, so a side panel's late report can't reach a
    // half-disposed window.
    _sidePanelConnections.clear();
    DialogUI::dispose();
}

void PlayerDialogUI::showCraftingPanel(int utility) {
    _craftingPanel = addSidePanel<CraftingPanelUI>();
    listenToSidePanel(&_craftingPanel->itemsChangedSignal(), &_craftingPanel->showHintSignal());
    // Wired before the station is set: choosing its first tab already reports the category.
    _sidePanelConnections.push_back(
        _craftingPanel->categoryChangedSignal().connect(this, &PlayerDialogUI::setCategoryCaption));
    // Hands the panel the signal that throwAway() dispatches, so it can learn of stacks leaving
    // the hand for the world.
    _craftingPanel->registerItemRemoved(_itemRemovedSignal);
    _craftingPanel->setUtility(utility);
    show();
}

namespace {
// Shared by both chest kinds, which differ in panel type and caption. The connection is made
// before the items are set, so a report sent while filling is heard too. The list still belongs to
// the caller; only its pointer is passed on.
template <class Panel>
void showChest(PlayerDialogUI& window, const std::string& caption, std::vector<ItemStackPtr>* items) {
    auto panel = window.addSidePanel<Panel>();
    window.listenToSidePanel(&panel->itemsChangedSignal(), nullptr);
    panel->setChestItems(items);
    window.setSecondCaption(caption);
    window.show();
}
}  // namespace

void PlayerDialogUI::showChestPanel(std::vector<ItemStackPtr>* items) {
    showChest<ChestPanelUI>(*this, Text::getValue("ui_lbl_chest"), items);
}

void PlayerDialogUI::showSmallChestPanel(const std::string& caption, std::vector<ItemStackPtr>* items) {
    showChest<SmallChestPanelUI>(*this, caption, items);
}

void PlayerDialogUI::showBurnerPanel(BurnerTileEntity* burner) {
    auto panel = addSidePanel<BurnerPanelUI>();
    listenToSidePanel(&panel->itemsChangedSignal(), nullptr);
    panel->setBurner(burner);
    setSecondCaption(Text::getValue("ui_lbl_burner"));
    show();
}

void PlayerDialogUI::showRobotPanel(RobotPanelTileEntity* robot) {
    auto panel = addSidePanel<RobotPanelUI>();
    listenToSidePanel(&panel->itemsChangedSignal(), nullptr);
    panel->setBurner(robot);
    panel->setPlayerDialogUI(this);
    setSecondCaption(Text::getValue("ui_lbl_robot_panel"));
    show();
}

void PlayerDialogUI::showFurnacePanel(FurnaceTileEntity* furnace) {
    auto panel = addSidePanel<FurnacePanelUI>();
    // This panel is followed for its hints alone; no item report is connected.
    listenToSidePanel(nullptr, &panel->showHintSignal());
    panel->setFurnace(furnace);
    setSecondCaption(Text::getValue("ui_lbl_furnace"));
    show();
}

void PlayerDialogUI::showWarehousePanel(WarehouseInventory* warehouse) {
    addSidePanel<WarehousePanelUI>()->setWarehouse(warehouse);
    setSecondCaption(Text::getValue("ui_lbl_warehouse"));
    show();
}

void PlayerDialogUI::scaleForStage() {
    Stage* s = stage();
    if (!s) return;
    const double w = s->stageWidth(), h = s->stageHeight();
    double scale = 1;
    if (w > LARGE_STAGE_WIDTH) {
        // The body is centred on the stage; what it shows (the character reaches above it) must
        // stay on the stage at the scale chosen.
        UI& body = *_backgroundPanel;
        const Rect shown = body.getBounds(&body);
        const double cx = body.width() / 2, cy = body.height() / 2;
        // Scaling works about the centre, so the side reaching farther from it sets the limit.
        // With a stage of 1600 by 900, a body of 650 by 400 and content reaching 50 above it, the
        // halves are 325 and 250; the limits are 2.2, 2.46 and 1.8, so the scale is 1.8. It never
        // drops below 1.
        const double halfW = std::max(cx - shown.x, shown.right() - cx);
        const double halfH = std::max(cy - shown.y, shown.bottom() - cy);
        scale = std::max(1.0, std::min({LARGE_STAGE_SCALE, w / 2 / halfW, h / 2 / halfH}));
    }
    setScaleX(scale);
    setScaleY(scale);
    // Uses the scaled size, so the window's middle stays at the stage's middle whatever the scale.
    setX((w - _width * scale) / 2);
    setY((h - _height * scale) / 2);
}

const char* PlayerDialogUI::categoryCaptionKey(int category) {
    switch (category) {
        case Recipe::BLOCKS_CATEGORY: return "ui_lbl_item_blocks";
        case Recipe::DECORS_CATEGORY: return "ui_lbl_item_decor";
        case Recipe::TOOLS_CATEGORY: return "ui_lbl_item_tools";
        case Recipe::ARMORS_CATEGORY: return "ui_lbl_item_armor";
        case Recipe::WEAPONS_CATEGORY: return "ui_lbl_item_weapon";
        case Recipe::CONSUMABLES_CATEGORY: return "ui_lbl_item_consumables";
        case Recipe::MACHINERY_CATEGORY: return "ui_lbl_item_machinery";
        case Recipe::SHOP_CATEGORY: return "ui_lbl_item_shop";
        case Recipe::TECHNO_WORKBENCH_CATEGORY: return "ui_lbl_item_techno_workbench";
        // Repair and any category not listed above share this caption.
        default: return "ui_lbl_craft_repair";
    }
}

void PlayerDialogUI::setCategoryCaption(int category) {
    _secondCaptionLabel->setText(Text::getValue(categoryCaptionKey(category)));
}

void PlayerDialogUI::onItemsChanged() {
    // A panel may have changed the count of the held stack in place, so its picture is redrawn
    // along with the inventory.
    if (_itemMoving) _movingItemViewer->updateNow();
    _inventoryPanel->updateAllItems();
}

void PlayerDialogUI::showHint(const std::string& text) { _hint->show(text); }

void PlayerDialogUI::listenToSidePanel(Signal<>* itemsChanged, Signal<std::string>* hints) {
    if (itemsChanged) _sidePanelConnections.push_back(itemsChanged->connect(this, &PlayerDialogUI::onItemsChanged));
    if (hints) _sidePanelConnections.push_back(hints->connect(this, &PlayerDialogUI::showHint));
}

void PlayerDialogUI::setSecondCaption(const std::string& text) { _secondCaptionLabel->setText(text); }

// The map gets plain pointers without a share in ownership, so its entries are good only while the
// window lives. The crafting entries are added only when that panel is open.
void PlayerDialogUI::setElementsForTutorial(std::map<std::string, UI*>& elements) {
    elements["closeButton"] = _closeButton.get();
    if (_craftingPanel) _craftingPanel->setElementsForTutorial(elements);
}

// --- the held stack ---

void PlayerDialogUI::followPointer(double stageX, double stageY) {
    // Converting to the window's own coordinates takes its scale into account. The margins keep
    // the grabbed point under the pointer: at 200, 150 with a grab at 10, 12 the picture goes to
    // 190, 138.
    const Point at = globalToLocal({stageX, stageY});
    _movingItemViewer->setPosition(int(at.x) - _movingItemMarginSide, int(at.y) - _movingItemMarginFront);
}

void PlayerDialogUI::hold(ItemStackPtr stack, ItemViewerUI& from, const MouseEvent& e) {
    _itemMoving = true;
    _movingItemViewer->setItemStack(std::move(stack));
    _movingItemViewer->updateNow();
    _movingItemViewer->setVisible(true);
    // Where in the slot the pointer was. This must be stored before followPointer(), which
    // subtracts it.
    const Point inSlot = from.globalToLocal({e.stageX, e.stageY});
    _movingItemMarginSide = int(inSlot.x);
    _movingItemMarginFront = int(inSlot.y);
    followPointer(e.stageX, e.stageY);
    playSound(&Sounds::BEG_DRAG_ITEM);
}

void PlayerDialogUI::emptyHand() {
    _itemMoving = false;
    _movingItemViewer->setItemStack(nullptr);
    _movingItemViewer->updateNow();
    _movingItemViewer->setVisible(false);
}

void PlayerDialogUI::throwAway() {
    // Copied, because heldStack() returns a reference to the viewer's own pointer, which
    // emptyHand() sets to null. Emptying the hand first also means that listeners of the signal
    // find the stack no longer held.
    ItemStackPtr stack = heldStack();
    emptyHand();
    if (!stack) return;
    if (Context::world && Context::world->player) Context::world->dropPlayerItem(stack);
    _itemRemovedSignal.dispatch(stack);
}

void PlayerDialogUI::close(bool ok) {
    // Must precede the base close, while the window still has its hand and its listeners.
    if (_itemMoving) throwAway();
    DialogUI::close(ok);
}

// --- clicks ---

void PlayerDialogUI::onClick(MouseEvent& e) {
    DisplayObject* target = e.targetObject();
    // The window itself is the target only when no child was hit, which means the area around the
    // body.
    if (target == this) {
        if (_itemMoving) throwAway();
        return;
    }
    auto* slot = findEventTarget<ItemViewerUI>(target);
    // Free-standing viewers have index -1 and belong to no container slot, so they can't be picked
    // from or dropped on.
    if (!slot || slot == _movingItemViewer.get() || slot->index() == -1 || !slot->iInventoryUi()) return;
    IInventoryUI& container = *slot->iInventoryUi();
    const ItemStackPtr held = _itemMoving ? heldStack() : nullptr;
    // Asked only when something is being put down; taking a stack needs no such consent. A refusal
    // leaves slot and hand as they were.
    if (held && !container.canSetItem(*slot, held)) return;
    // The container's own stack, not the picture's: what lies there now is what the hand takes.
    const ItemStackPtr lying = container.getItem(slot->index());

    // Stacks merge only when their data agree, so no wear or modification is lost.
    if (held && lying && held->item == lying->item && held->itemData == lying->itemData &&
        lying->count < lying->item->maxStackSize) {
        // With a limit of 99, 90 lying and 20 held, room is 9: the slot fills to 99 and 11 stay in
        // the hand. With 9 or fewer held, all go in and the hand is emptied. A slot already full
        // doesn't get here and is swapped below.
        const int room = lying->item->maxStackSize - lying->count;
        if (held->count > room) {
            held->count -= room;
            lying->count += room;
            _movingItemViewer->updateNow();
        } else {
            lying->count += held->count;
            emptyHand();
        }
        slot->updateNow();
        playSound(&Sounds::BEG_DROP_ITEM);
        _toolTip->refill(slot);
        return;
    }

    // One call covers picking up, putting down and swapping, as held is null for an empty hand.
    // The lying stack had to be read before this, since the slot's content is replaced here.
    container.setItem(*slot, held);
    slot->updateNow();
    if (lying) {
        hold(lying, *slot, e);
    } else {
        emptyHand();
        // The slot has just been re-read from its container, so the sound plays only if a stack
        // now lies there, not after a click on an empty slot with an empty hand.
        if (slot->itemStack()) playSound(&Sounds::BEG_DROP_ITEM);
    }
    // The pointer is still on the slot, so the tooltip must be filled again to match its new
    // content.
    _toolTip->refill(slot);
}

void PlayerDialogUI::onRightClick(MouseEvent& e) {
    if (_itemMoving) return;
    auto* slot = findEventTarget<ItemViewerUI>(e.targetObject());
    if (!slot || slot == _movingItemViewer.get() || slot->index() == -1 || !slot->iInventoryUi()) return;
    const ItemStackPtr lying = slot->iInventoryUi()->getItem(slot->index());
    if (!lying || lying->count <= 1) return;
    // The hand takes the smaller half: of 5, 2 are taken and 3 stay. A single item can't be split,
    // so neither part is ever empty.
    const int half = lying->count / 2;
    // A new stack object is needed, because the hand and the slot must count separately from here
    // on.
    auto taken = std::make_shared<ItemStack>(lying->item, lying->itemData, half);
    lying->count -= half;
    slot->updateNow();
    hold(std::move(taken), *slot, e);
    _toolTip->refill(slot);
}

}  // namespace tessaly
