#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Timer.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "utils/Signal.h"
#include "worlds/TileEntity.h"

namespace tessaly {

class FurnaceTileEntity;

// The furnace beside the inventory: its ingredient, fuel and take-only result slots, the flame
// of the fuel burning down and the bar of the smelt under way. A timer on the main thread's
// queue redraws the panel once a second. The world's tile tick smelts; but the world stands
// still under the window, so while it does the timer takes the tick's place and steps the
// furnace once a second: it smelts at the world's speed while watched, never twice.
class FurnacePanelUI final : public PanelUI, public IInventoryUI {
public:
    static constexpr int REDRAW_TIME = 1000;
    static constexpr int FIRE_X = 62;
    static constexpr int FIRE_Y = 166;
    static constexpr int PROGRESS_X = 90;
    static constexpr int PROGRESS_Y = 143;

    ~FurnacePanelUI() override;

    // Ingredients and fuels by item, with a hint for anything else; nothing goes onto the
    // result, not even more of the same.
    bool canSetItem(ItemViewerUI& view, const ItemStackPtr& stack) override;
    void setItem(ItemViewerUI& view, ItemStackPtr stack) override;
    ItemStackPtr getItem(int index) const override;

    // None once the world let the furnace go: the panel then shows and steps nothing.
    FurnaceTileEntity* furnace() const { return _furnace.get(); }
    void setFurnace(FurnaceTileEntity* furnace);
    // Whether the world's fixed step stands still now; unset, the panel never steps the furnace.
    std::function<bool()> worldStandsStill;
    Signal<std::string>& showHintSignal() { return _showHintSignal; }

    ItemViewerUI& slot(int index) const { return *_itemsViewers.at(static_cast<size_t>(index)); }
    // The share of each bar drawn now: the flame left of the fuel unit and the smelt's progress;
    // both 0 while the furnace has no fuel.
    double fireShare() const;
    double progressShare() const;
    void dispose() override;

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;

private:
    std::shared_ptr<LabelUI> slotLabel(int x, int y, const char* key);

    TileEntityHandle<FurnaceTileEntity> _furnace;
    platform::TimerId _timerUpdateFurnace = platform::Timers::NO_TIMER;
    BitmapPtr _fireImage;
    BitmapPtr _progressImage;
    std::array<std::shared_ptr<ItemViewerUI>, 3> _itemsViewers;
    std::shared_ptr<LabelUI> _discriptionLabel;
    std::shared_ptr<LabelUI> _ingredientLabel;
    std::shared_ptr<LabelUI> _fuelLabel;
    Signal<std::string> _showHintSignal;
};

}  // namespace tessaly
