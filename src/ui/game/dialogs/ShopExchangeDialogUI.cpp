/*
 * Trades a chosen resource for a chosen ore in the player's inventory. fill loads both lists from
 * fixed tables; a new selection then updates its big card, and both it and a new quantity run
 * recompute, which writes the cost and enables or disables the button. A click runs exchange,
 * which reads the same selections, checks them again, moves the items and lowers the row's count.
 * The lists work on row objects that the dialog's source vectors also hold, so a changed row must
 * be announced through updateItem.
 */
#include "ui/game/dialogs/ShopExchangeDialogUI.h"

#include "Context.h"
#include "Game.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "ui/game/player_dialog/PlayerDialogHintUI.h"
#include "utils/Fonts.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"

namespace tessaly {

namespace parts = game_dialog_parts;
using platform::display::Event;

namespace {
// Where things stand on the panel: the player's list on the left, the dwarf's on the right, the
// two big cards between them with the cost over the player's and the quantity over the dwarf's.
constexpr int LIST_Y = 44;
constexpr int PLAYER_LIST_X = 28;
constexpr int DWARF_LIST_X = 452;
constexpr int CARD_Y = 150;
// A card is 62 wide, so the two span 150 to 212 and 338 to 400, between the lists.
constexpr int PLAYER_CARD_X = 150;
constexpr int DWARF_CARD_X = 338;
constexpr int SPINNER_Y = 110;
constexpr int BUTTON_Y = 300;
constexpr uint32_t COST_COLOR = 0xFFE19F;
}  // namespace

// --- the card ---

void ResourceViewerUI::init() {
    _width = _height = SIZE;
    UI::init();
    setHitAreaRect(0, 0, SIZE, SIZE);
}

void ResourceViewerUI::addChildren() {
    _countLabel = boxLabel(this, 0, SIZE - 20, SIZE - 4, 18, LabelUI::RIGHT_ALIGN);
    _countLabel->setSystemFont("Verdana", 10, 0xFFFFFF);
    _countLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _countLabel->setVisible(false);
}

ResourceViewerUI& ResourceViewerUI::setResourceItem(const Item* item) { return assignAndRedraw(*this, _item, item); }

ResourceViewerUI& ResourceViewerUI::setResourceCount(int count) {
    _count = count;
    _countLabel->setText(std::to_string(count));
    invalidate();
    return *this;
}

ResourceViewerUI& ResourceViewerUI::setShowResourceCount(bool flag) { return assignAndRedraw(*this, _showCount, flag); }

void ResourceViewerUI::update() {
    // Both are needed: an empty card shows no number, and the dialog leaves counts off for its two
    // big cards.
    _countLabel->setVisible(_item && _showCount);
    UI::update();
}

void ResourceViewerUI::draw() {
    clearGraphics();
    if (!_item) return;
    drawImage(UIBitmaps::of(Images::ITEM_BIG_BACKGROUND));
    drawImage(UIBitmaps::of(Images::ITEM_BIG_FRAMES[0]));
    const auto& icon = Images::get(Images::ITEMS, _item->id);
    // An item without an icon still gets its background and frame.
    if (icon.width > 0) drawImage(UIBitmaps::of(icon), ICON_X, ICON_Y);
}

void ResourceViewerUI::initToolTip(ToolTipUI& tooltip) {
    if (!_item) return;
    ItemToolTip::fill(tooltip, 0xFFFFFF, _item->name, "", "");
}

// --- a row ---

void ShopExchangeListItemUI::init() {
    _width = _height = SIZE;
    ListBoxItemUI::init();
    // Lets the mouse reach the card inside the row, whose tooltip would otherwise not open.
    setMouseChildren(true);
}

void ShopExchangeListItemUI::addChildren() {
    _viewer = UI::create<ResourceViewerUI>(this, INSET, INSET);
    _viewer->setToolTipEnabled(true);
}

void ShopExchangeListItemUI::draw() {
    clearGraphics();
    if (_selected) drawImage(UIBitmaps::of(Images::SHOP_ITEM_SELECTION));
}

void ShopExchangeListItemUI::dataChanged(const std::any&) {
    auto* data = dataAs<ShopExchangeListDataPtr>();
    if (!data || !*data) return;
    _viewer->setResourceItem((*data)->resourceItem);
    // A count of -1 means none, so it is kept out of the label; 0 is a real count and is shown.
    _viewer->setShowResourceCount((*data)->resourceCount != -1);
    if ((*data)->resourceCount != -1) _viewer->setResourceCount((*data)->resourceCount);
}

// --- a side ---

void ShopExchangeListUI::addChildren() {
    // The rows are 70 high and placed 73 apart, so a gap of 3 lies between them and the fifth runs
    // from 292 to 362.
    for (int i = 0; i < ROWS; ++i) _listItems.push_back(UI::create<ShopExchangeListItemUI>(this, 0, PITCH * i));
}

ListBoxUI& ShopExchangeListUI::setItemsSource(std::shared_ptr<ItemsSource> source) {
    ListBoxUI::setItemsSource(std::move(source));
    // Guards an empty source, where index 0 would point at no row.
    if (!isEmpty()) setSelectedIndex(0);
    return *this;
}

// The result is still owned by the list's source, so use it at once and do not store it; null
// means nothing is selected.
const ShopExchangeListData* ShopExchangeListUI::selected() const {
    auto* value = selectedValueAs<ShopExchangeListDataPtr>();
    return value ? value->get() : nullptr;
}

// --- the dialog ---

std::vector<const Item*> ShopExchangeDialogUI::playerResources() {
    return {Item::DIRT, Item::COBBLESTONE, Item::WOOD, Item::SAND, Item::CLAY};
}

std::vector<const Item*> ShopExchangeDialogUI::dwarfResources() {
    return {Item::COAL, Item::BRONZE_ORE, Item::IRON_ORE, Item::GOLD_ORE, Item::FIRE_IRON_ORE};
}

int ShopExchangeDialogUI::unitPrice(const Item* ore) {
    const std::vector<const Item*> ores = dwarfResources();
    // Matched to dwarfResources by position: gold ore is at index 3 and costs 15. An ore added or
    // moved there needs the same change here; an unknown one costs 0.
    const int prices[] = {5, 5, 10, 15, 25};
    for (size_t i = 0; i < ores.size(); ++i)
        if (ores[i] == ore) return prices[i];
    return 0;
}

void ShopExchangeDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::OPEN_SHOP_EXCHANGE;
}

void ShopExchangeDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::SHOP_EXCHANGE_BACKGROUND);
    _titleLabel = parts::title(*panel, Text::getValue("ui_lbl_shop_exchange"), 200, 15);

    _playerList = UI::create<ShopExchangeListUI>(panel.get(), PLAYER_LIST_X, LIST_Y);
    _dwarfList = UI::create<ShopExchangeListUI>(panel.get(), DWARF_LIST_X, LIST_Y);
    _playerResource = UI::create<ResourceViewerUI>(panel.get(), PLAYER_CARD_X, CARD_Y);
    _dwarfResource = UI::create<ResourceViewerUI>(panel.get(), DWARF_CARD_X, CARD_Y);

    _costLabel = boxLabel(panel.get(), PLAYER_CARD_X - 20, SPINNER_Y, ResourceViewerUI::SIZE + 40, 28);
    _costLabel->setSystemFont("Verdana", 12, COST_COLOR);
    _costLabel->setFontBold(true);
    _costLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);

    // The spinner's box between its minus and plus, centred over the dwarf's card.
    const int centre = DWARF_CARD_X + ResourceViewerUI::SIZE / 2;
    // Half of the 54 wide box lies on each side of the card's middle: 338 + 31 = 369, so it starts
    // at 342.
    auto spinner = parts::spinner(*panel, centre - 27, SPINNER_Y, 54, 4, MIN_COUNT, MAX_COUNT, LARGE_STEP);
    _minus = spinner.minus;
    _plus = spinner.plus;
    _count = spinner.box;

    const int body = parts::bodyWidth(*panel);
    _exchangeButton = UI::create<ButtonUI>(panel.get(), (body - 160) / 2, BUTTON_Y);
    _exchangeButton->setImage(Images::BUTTON_PLAYER_LOAD);
    _exchangeButton->setSize(160, 49);
    _exchangeButton->setTextFont(Fonts::ZANTROKE, 18, 0xFFFFFF);
    _exchangeButton->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
    _exchangeButton->setMargin(0, 2);
    _exchangeButton->setText(Text::getValue("ui_btn_exchange"));
    _exchangeButton->setClickSound(&Sounds::EXCHANGE_ORE);

    _closeButton = parts::closeButton(*panel);
    _hint = UI::create<PlayerDialogHintUI>(this, PlayerDialogHintUI::MARGIN, PlayerDialogHintUI::MARGIN);
    UI::create<ItemToolTip>(this);
}

void ShopExchangeDialogUI::addEventListeners() {
    CrossDialogUI::addEventListeners();
    onClicked(*_exchangeButton, [this] { exchange(); });
    auto shown = [this](ShopExchangeListUI& list, ResourceViewerUI& card) {
        if (const ShopExchangeListData* row = list.selected()) card.setResourceItem(row->resourceItem);
        recompute();
    };
    keep(_playerList->connect(Event::SELECT, [this, shown](Event&) { shown(*_playerList, *_playerResource); }));
    keep(_dwarfList->connect(Event::SELECT, [this, shown](Event&) { shown(*_dwarfList, *_dwarfResource); }));
    keep(_count->connect(Event::CHANGE, [this](Event& e) {
        // Only the spinner's own change counts; one raised by another object and delivered here is
        // ignored.
        if (e.targetObject() == _count.get()) recompute();
    }));
}

void ShopExchangeDialogUI::init() {
    DialogUI::init();
    // The base must have created the lists by now, as fill uses them without a check.
    fill();
}

void ShopExchangeDialogUI::fill() {
    // Without a game the inventory is null: the player's rows show 0, the button is disabled and
    // exchange returns early.
    _inventory = Context::game ? Context::game->inventory : nullptr;
    for (const Item* item : playerResources())
        _playerSource.push_back(std::make_shared<ShopExchangeListData>(item, true, _inventory ? _inventory->count(item) : 0));
    _playerList->setItemsSource(&_playerSource);
    for (const Item* item : dwarfResources()) _dwarfSource.push_back(std::make_shared<ShopExchangeListData>(item, false));
    _dwarfList->setItemsSource(&_dwarfSource);
    for (const Item* ore : dwarfResources()) _dwarfResourcesCost[ore] = unitPrice(ore);
    // Setting the lists can select a row before the prices are in the map, when cost gives 0, so
    // the total is worked out again here.
    recompute();
}

const Item* ShopExchangeDialogUI::chosenResource() const {
    const ShopExchangeListData* row = _playerList->selected();
    return row ? row->resourceItem : nullptr;
}

const Item* ShopExchangeDialogUI::chosenOre() const {
    const ShopExchangeListData* row = _dwarfList->selected();
    return row ? row->resourceItem : nullptr;
}

int ShopExchangeDialogUI::cost() const {
    // With no ore chosen the lookup is by null, finds no entry and gives 0. Three gold ore cost 3
    // * 15 = 45, and the largest total is 50 * 25 = 1250.
    auto price = _dwarfResourcesCost.find(chosenOre());
    return price == _dwarfResourcesCost.end() ? 0 : price->second * int(_count->value());
}

void ShopExchangeDialogUI::recompute() {
    const Item* resource = chosenResource();
    // While one side has no selection the label and the button stay as they are.
    if (!resource || !chosenOre()) return;
    const int n = cost();
    _exchangeButton->setEnabled(_inventory && _inventory->count(resource) >= n);
    _costLabel->setText(std::to_string(n));
}

void ShopExchangeDialogUI::exchange() {
    const Item* resource = chosenResource();
    const Item* ore = chosenOre();
    if (!resource || !ore || !_inventory) return;
    const int n = int(_count->value());
    const int price = cost();
    // Checked again here: the button's state is from the last recompute.
    if (_inventory->count(resource) < price) return;
    auto purchase = std::make_shared<ItemStack>(ore, 0, n);
    // Space is tested before anything is taken, with the payment still in the inventory, so a
    // refusal costs the player nothing.
    if (!_inventory->canAdd(*purchase)) {
        _hint->show(Text::getValue("ui_hint_not_enough_space"));
        return;
    }
    _inventory->remove(resource, price);
    [[maybe_unused]] const int left = _inventory->add(purchase);  // canAdd promised room for all of it
    for (auto& row : _playerSource)
        if (row->resourceItem == resource) {
            // The row keeps its own tally: 40 less a price of 15 becomes 25. The list has to be
            // told, as the change is made inside the row object.
            row->resourceCount -= price;
            _playerList->updateItem(row);
        }
    // What is left may no longer cover the same purchase, so the button is judged again.
    recompute();
}

}  // namespace tessaly
