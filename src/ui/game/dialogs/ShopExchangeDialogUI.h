#pragma once
#include <map>
#include <memory>
#include <vector>

#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/base/NumericUpDownUI.h"
#include "ui/base/RepeatButtonUI.h"
#include "ui/base/Subscription.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

class CharacterInventory;
class Item;
class PlayerDialogHintUI;

// One row of either side of the exchange: the resource and, on the player's side, how many the
// inventory held when the dialog opened (-1 shows no count).
struct ShopExchangeListData {
    ShopExchangeListData(const Item* item, bool showCount, int count = 0)
        : resourceItem(item), resourceCount(showCount ? count : -1) {}
    const Item* resourceItem = nullptr;
    int resourceCount = -1;
};
using ShopExchangeListDataPtr = std::shared_ptr<ShopExchangeListData>;

// A 62 x 62 card of one resource, with its count along the bottom when counts are shown.
class ResourceViewerUI final : public UI {
public:
    static constexpr int SIZE = 62;
    static constexpr int ICON_X = 15;
    static constexpr int ICON_Y = 16;

    ResourceViewerUI& setResourceItem(const Item* item);
    ResourceViewerUI& setResourceCount(int count);
    ResourceViewerUI& setShowResourceCount(bool flag);
    const Item* resourceItem() const { return _item; }
    bool showsCount() const { return _showCount; }
    LabelUI& countLabel() { return *_countLabel; }

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;
    // Only the item's name, in white.
    void initToolTip(ToolTipUI& tooltip) override;

private:
    const Item* _item = nullptr;
    int _count = 0;
    bool _showCount = false;
    std::shared_ptr<LabelUI> _countLabel;
};

// A row: the card 4 pixels in, the selection drawn behind it while selected.
class ShopExchangeListItemUI final : public ListBoxItemUI {
public:
    static constexpr int SIZE = 70;
    static constexpr int INSET = 4;
    ResourceViewerUI& viewer() { return *_viewer; }

protected:
    void init() override;
    void addChildren() override;
    void draw() override;
    void dataChanged(const std::any& data) override;

private:
    std::shared_ptr<ResourceViewerUI> _viewer;
};

// All five resources of one side at once, the first selected as soon as they are given.
class ShopExchangeListUI final : public ListBoxUI {
public:
    static constexpr int ROWS = 5;
    static constexpr int PITCH = 73;
    using ListBoxUI::setItemsSource;
    ListBoxUI& setItemsSource(std::shared_ptr<ItemsSource> source) override;
    const ShopExchangeListData* selected() const;

protected:
    void addChildren() override;
};

// The exchange counter: the player pays common resources from the character inventory for ores
// at a fixed unit price per ore, 1 to 50 at a time. A full inventory refuses the purchase with a
// hint and nothing is paid; an unaffordable one cannot be clicked. Its cross or E closes it.
class ShopExchangeDialogUI final : public CrossDialogUI {
public:
    static constexpr int MIN_COUNT = 1;
    static constexpr int MAX_COUNT = 50;
    static constexpr int LARGE_STEP = 5;

    // The two sides in list order, and the unit price of each ore.
    static std::vector<const Item*> playerResources();
    static std::vector<const Item*> dwarfResources();
    static int unitPrice(const Item* ore);

    // What the chosen quantity of the chosen ore costs, in units of the chosen resource.
    int cost() const;

    ShopExchangeListUI& playerList() { return *_playerList; }
    ShopExchangeListUI& dwarfList() { return *_dwarfList; }
    ResourceViewerUI& playerResource() { return *_playerResource; }
    ResourceViewerUI& dwarfResource() { return *_dwarfResource; }
    NumericUpDownUI& countSpinner() { return *_count; }
    RepeatButtonUI& minusButton() { return *_minus; }
    RepeatButtonUI& plusButton() { return *_plus; }
    LabelUI& costLabel() { return *_costLabel; }
    LabelUI& titleLabel() { return *_titleLabel; }
    ButtonUI& exchangeButton() { return *_exchangeButton; }
    PlayerDialogHintUI& hint() { return *_hint; }

protected:
    void init() override;
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    void fill();
    void recompute();
    void exchange();
    const Item* chosenResource() const;
    const Item* chosenOre() const;

    CharacterInventory* _inventory = nullptr;
    std::vector<ShopExchangeListDataPtr> _playerSource;
    std::vector<ShopExchangeListDataPtr> _dwarfSource;
    std::map<const Item*, int> _dwarfResourcesCost;

    std::shared_ptr<ShopExchangeListUI> _playerList;
    std::shared_ptr<ShopExchangeListUI> _dwarfList;
    std::shared_ptr<ResourceViewerUI> _playerResource;
    std::shared_ptr<ResourceViewerUI> _dwarfResource;
    std::shared_ptr<NumericUpDownUI> _count;
    std::shared_ptr<RepeatButtonUI> _minus;
    std::shared_ptr<RepeatButtonUI> _plus;
    std::shared_ptr<LabelUI> _costLabel;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ButtonUI> _exchangeButton;
    std::shared_ptr<PlayerDialogHintUI> _hint;
};

}  // namespace tessaly
