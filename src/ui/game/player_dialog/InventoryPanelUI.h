#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "inventories/CharacterInventory.h"
#include "ui/CharacterViewerUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "utils/Signal.h"

namespace tessaly {

class CharacterInventory;
class PlayerEntity;

// The left half of the inventory window: the player's 45 item slots (the first row the hotbar),
// three armour, three clothing and three ammunition slots, the character dressed in what they
// hold, the defence and the level. As a container view it maps slot indices onto the character
// inventory and says which stacks the equipment and ammunition slots take, and why not.
class InventoryPanelUI final : public PanelUI, public IInventoryUI {
public:
    static constexpr int ITEMS_COUNT = 45;
    static constexpr int ARMORS_BEG_INDEX = 50;
    static constexpr int ARMORS_END_INDEX = 52;
    static constexpr int SOCIAL_ARMORS_BEG_INDEX = 53;
    static constexpr int SOCIAL_ARMORS_END_INDEX = 55;
    static constexpr int PROJECTILES_BEG_INDEX = 56;
    static constexpr int PROJECTILES_END_INDEX = 58;
    static constexpr int SLOT_PITCH = 34;
    static constexpr uint32_t DEFENSE_COLOR = 0x008686;
    static constexpr uint32_t SET_DEFENSE_COLOR = 0x00EEDE;
    static constexpr uint32_t LEVEL_COLOR = 0x008686;

    bool canSetItem(ItemViewerUI& view, const ItemStackPtr& stack) override;
    void setItem(ItemViewerUI& view, ItemStackPtr stack) override;
    ItemStackPtr getItem(int index) const override;

    // Every slot at once, then the defence and the character.
    void updateAllItems();
    Signal<std::string>& showHintSignal() { return _showHintSignal; }

    // Every slot widget, in index order (items, armour, clothing, ammunition).
    std::vector<ItemViewerUI*> slots() const;
    ItemViewerUI& slot(int index) const;
    LabelUI& defenseCountLabel() { return *_defenseCountLabel; }
    LabelUI& levelLabel() { return *_level; }
    CharacterViewerUI& playerViewer() { return *_playerViewer; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    // The text key of the hint that refuses the stack in that slot, or null when it fits.
    const char* refusal(int index, const ItemStack& stack) const;
    CharacterInventory::Slots* storage(int index, int& position) const;
    void showDefense();
    void setPlayerViewerItems();
    void showLevel();
    void player_OnLevelUp(int level);

    CharacterInventory* _inventory = nullptr;
    PlayerEntity* _player = nullptr;
    std::vector<std::shared_ptr<ItemViewerUI>> _itemsViewers;
    std::vector<std::shared_ptr<ItemViewerUI>> _armorsViewers;
    std::vector<std::shared_ptr<ItemViewerUI>> _socialArmorsViewers;
    std::vector<std::shared_ptr<ItemViewerUI>> _projectilesViewers;
    std::shared_ptr<CharacterViewerUI> _playerViewer;
    std::shared_ptr<LabelUI> _defenseCountLabel;
    std::shared_ptr<LabelUI> _level;
    Signal<std::string> _showHintSignal;
};

}  // namespace tessaly
