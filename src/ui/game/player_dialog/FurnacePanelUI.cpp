/*
 * Places the three furnace slots and turns the furnace's counters into two partly drawn images.
 * init starts a repeating timer whose callback may step the furnace and then redraws the panel, so
 * changes made by either clock become visible. canSetItem, setItem and getItem work on the
 * furnace's own items by index, so the panel holds no stacks itself. The callback captures this,
 * which ties the timer's life to the panel's.
 */
#include "ui/game/player_dialog/FurnacePanelUI.h"

#include <algorithm>
#include <cmath>

#include "Text.h"
#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/player_dialog/SidePanelParts.h"
#include "utils/Fonts.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {

namespace {
struct SlotPlace {
    int index;
    int x;
    int y;
};
// The indices double as positions in _itemsViewers, so they must stay within its three entries.
// All three must be covered, because update() dereferences every entry.
constexpr SlotPlace SLOT_PLACES[] = {
    {FurnaceTileEntity::INGREDIENT_ITEM_INDEX, 58, 92},
    {FurnaceTileEntity::FUEL_ITEM_INDEX, 58, 232},
    {FurnaceTileEntity::RESULT_ITEM_INDEX, 208, 163},
};
constexpr uint32_t SLOT_LABEL_COLOR = 0xE8D4A8;
}  // namespace

void FurnacePanelUI::init() {
    PanelUI::init();
    setImage(Images::FURNACE_BACKGROUND);
    _fireImage = UIBitmaps::of(Images::FURNACE_FIRE);
    _progressImage = UIBitmaps::of(Images::FURNACE_PROGRESS);
    _timerUpdateFurnace = platform::Timers::shared().setInterval(REDRAW_TIME, [this] {
        // The predicate is tested before it is called, since calling an empty std::function
        // throws. The redraw below runs either way, as the world's own tick may have changed the
        // furnace.
        if (_furnace && worldStandsStill && worldStandsStill()) _furnace->update(1);
        updateNow();
    });
}

std::shared_ptr<LabelUI> FurnacePanelUI::slotLabel(int x, int y, const char* key) {
    // Thai's marks reach above and below the line: its box grows about the same middle.
    const int extra = UI::language() == "ti" ? 12 : 0;
    // With extra at 12, a label asked for at y 99 spans 93 to 123 instead of 99 to 117, and both
    // are centred on 108.
    auto label = boxLabel(this, x, y - extra / 2, 100, 18 + extra, LabelUI::LEFT_ALIGN);
    label->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    label->setFont(Fonts::ZANTROKE, 13, SLOT_LABEL_COLOR);
    label->addFilter(UIStyle::GRAY_SHADOW_FILTER);
    label->setText(Text::getValue(key));
    return label;
}

void FurnacePanelUI::addChildren() {
    PanelUI::addChildren();
    for (const SlotPlace& place : SLOT_PLACES)
        _itemsViewers[static_cast<size_t>(place.index)] = ItemViewerUI::bound(this, place.index, place.x, place.y);
    _ingredientLabel = slotLabel(108, 99, "ui_lbl_player_ingredient_slot");
    _fuelLabel = slotLabel(108, 239, "ui_lbl_player_fuel_slot");

    _discriptionLabel = side_panel_parts::descriptionLabel(this, 8, 290, 285, Text::getValue("ui_lbl_furnace_desc"));
}

// No tick may reach a panel that is gone, however it went.
FurnacePanelUI::~FurnacePanelUI() { platform::Timers::shared().clear(_timerUpdateFurnace); }

void FurnacePanelUI::dispose() {
    platform::Timers::shared().clear(_timerUpdateFurnace);
    // The destructor clears the timer again after this, so the id is reset to keep it from naming
    // a timer that is already cleared.
    _timerUpdateFurnace = platform::Timers::NO_TIMER;
    PanelUI::dispose();
}

void FurnacePanelUI::setFurnace(FurnaceTileEntity* furnace) {
    _furnace = furnace;
    invalidate();
}

bool FurnacePanelUI::canSetItem(ItemViewerUI& view, const ItemStackPtr& stack) {
    const Item* item = stack ? stack->item : nullptr;
    switch (view.index()) {
        case FurnaceTileEntity::INGREDIENT_ITEM_INDEX:
            if (FurnaceTileEntity::isIngredient(item)) return true;
            _showHintSignal.dispatch(Text::getValue("ui_hint_not_ingredient"));
            return false;
        case FurnaceTileEntity::FUEL_ITEM_INDEX:
            if (FurnaceTileEntity::isFuel(item)) return true;
            _showHintSignal.dispatch(Text::getValue("ui_hint_not_fueld"));
            return false;
        // The result slot lands here and is refused without a hint.
        default:
            return false;
    }
}

void FurnacePanelUI::setItem(ItemViewerUI& view, ItemStackPtr stack) {
    // Does not ask canSetItem: the caller checks first. The result slot can be written here too,
    // and without a furnace nothing is stored.
    if (ItemStackPtr* entry = slotEntry(_furnace ? &_furnace->items : nullptr, view.index())) *entry = std::move(stack);
}

ItemStackPtr FurnacePanelUI::getItem(int index) const {
    const ItemStackPtr* entry = slotEntry(_furnace ? &_furnace->items : nullptr, index);
    return entry ? *entry : nullptr;
}

double FurnacePanelUI::fireShare() const {
    // The test also keeps the division below from dividing by zero. With 50 left of a burn time of
    // 200 the share is 0.25.
    if (!_furnace || _furnace->fuelBurnTime <= 0) return 0;
    return std::clamp(double(_furnace->timerFuelBurn) / _furnace->fuelBurnTime, 0.0, 1.0);
}

double FurnacePanelUI::progressShare() const {
    // The divisor here is SMELT_TIME, so this test is no division guard: it hides the bar whenever
    // there is no fuel, whatever timerSmelt holds.
    if (!_furnace || _furnace->fuelBurnTime <= 0) return 0;
    return std::clamp(double(_furnace->timerSmelt) / FurnaceTileEntity::SMELT_TIME, 0.0, 1.0);
}

void FurnacePanelUI::update() {
    for (auto& viewer : _itemsViewers) viewer->updateNow();
    PanelUI::update();
}

// The flame keeps its foot and sinks from the top; the bar grows from the left.
void FurnacePanelUI::draw() {
    PanelUI::draw();
    if (_fireImage) {
        const double h = _fireImage->height();
        // For an image 20 high and a share of 0.25, shown is 5: the lowest 5 rows are drawn, 15
        // pixels below FIRE_Y. Rounding down leaves less than one row undrawn.
        const double shown = std::floor(h * fireShare());
        if (shown > 0)
            drawImageEx(_fireImage, FIRE_X, FIRE_Y + (h - shown), 0, h - shown, _fireImage->width(), shown);
    }
    if (_progressImage) {
        const double shown = std::floor(_progressImage->width() * progressShare());
        if (shown > 0) drawImageEx(_progressImage, PROGRESS_X, PROGRESS_Y, 0, 0, shown, _progressImage->height());
    }
}

}  // namespace tessaly
