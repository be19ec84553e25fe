/*
 * Builds the player's slot widgets and links each one to the character inventory by its index
 * alone. storage translates an index into one of four rows of stacks and a position in it, and
 * getItem, setItem and canSetItem all go through it. refusal holds the rules for what a slot
 * accepts, while setItem only stores and refreshes what the change affects. The inventory and
 * player pointers are taken from the running game in init and are not owned here; without a game
 * the slots read as empty and refuse every stack.
 */
#include "ui/game/player_dialog/InventoryPanelUI.h"

#include "Context.h"
#include "Text.h"
#include "Game.h"
#include "inventories/CharacterInventory.h"
#include "worlds/entities/PlayerEntity.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/player_dialog/ItemInfo.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ProjectileItems.h"

namespace tessaly {

namespace {

// True when the item is of the given armour class. With clothingAllowed false, pieces marked as
// clothing are turned away; with it true, both real armour and clothing pass. A null item fails
// the cast and gives false.
template <class Part>
bool isPart(const Item* item, bool clothingAllowed) {
    auto* piece = dynamic_cast<const Part*>(item);
    return piece && (clothingAllowed || !piece->clothing);
}

std::shared_ptr<LabelUI> boldValue(UI* parent, int x, int y, int width, uint32_t color) {
    auto label = boxLabel(parent, x, y, width, 20);
    label->setSystemFont("Verdana", 14, color);
    label->setFontBold(true);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    return label;
}

}  // namespace

void InventoryPanelUI::init() {
    // Must come before PanelUI::init, because addChildren and addEventListeners read _player to
    // dress the character and to connect the level signal.
    if (Context::game) {
        _inventory = Context::game->inventory;
        _player = Context::game->player;
    }
    PanelUI::init();
    // These three write to widgets made in addChildren, so they have to follow PanelUI::init.
    setPlayerViewerItems();
    showDefense();
    showLevel();
}

void InventoryPanelUI::addChildren() {
    PanelUI::addChildren();
    _itemsViewers.reserve(ITEMS_COUNT);
    _defenseCountLabel = boldValue(this, 145, 221, 26, DEFENSE_COLOR);
    _defenseCountLabel->setText("0");
    // Labels take no pointer of their own; this one explains itself.
    _defenseCountLabel->setMouseEnabled(true);
    // The same 26 by 20 as the label's own box, so the tooltip answers over the whole number.
    _defenseCountLabel->setHitAreaRect(0, 0, 26, 20);
    _defenseCountLabel->setToolTipTextKey("ui_tooltip_defense");
    _defenseCountLabel->setToolTipDirection(RIGHT_TOOLTIP_DIRECTION);
    _level = boldValue(this, 234, 274, 123, LEVEL_COLOR);

    _playerViewer = UI::create<CharacterViewerUI>(this, 84, -16);
    _playerViewer->setSize(146, 220);
    if (_player)
        _playerViewer->setGender(_player->gender)
            .setHairIndex(_player->hairIndex)
            .setHeadIndex(_player->headIndex)
            .setHairColorIndex(_player->hairColorIndex);

    for (int i = 0; i < ITEMS_COUNT; ++i) {
        // Indices 0 to 8 form the hotbar, drawn lowest at y 452 although it comes first. The rest
        // fill four rows of nine from y 310: index 13 sits at x 144, y 310, and index 44 at x 280,
        // y 412.
        const bool hotbar = i < 9;
        const int x = 8 + SLOT_PITCH * (i % 9), y = hotbar ? 452 : 310 + SLOT_PITCH * (i / 9 - 1);
        _itemsViewers.push_back(ItemViewerUI::bound(this, i, x, y));
    }
    // The three equipment groups take their indices from the *_BEG_INDEX constants, in the same
    // order refusal tests them: head, body, legs. Changing the order here would put a slot under
    // another part's rule.
    for (int k = 0; k < 3; ++k)
        _armorsViewers.push_back(ItemViewerUI::bound<ArmorVieweUI>(this, ARMORS_BEG_INDEX + k, 23, 67 + 50 * k));
    for (int k = 0; k < 3; ++k)
        _socialArmorsViewers.push_back(
            ItemViewerUI::bound<SocialArmorViewerUI>(this, SOCIAL_ARMORS_BEG_INDEX + k, 266, 67 + 50 * k));
    for (int k = 0; k < 3; ++k)
        _projectilesViewers.push_back(
            ItemViewerUI::bound<ProjectileViewerUI>(this, PROJECTILES_BEG_INDEX + k, 8 + SLOT_PITCH * k, 270));
}

void InventoryPanelUI::addEventListeners() {
    PanelUI::addEventListeners();
    if (_player) keep(_player->levelUpSignal.connect(this, &InventoryPanelUI::player_OnLevelUp));
}

// A level reached while the window is open shows at once, and so do the slots it frees.
void InventoryPanelUI::player_OnLevelUp(int) {
    showLevel();
    updateAllItems();
}

// The pointers are borrowed from the panel's own lists and stay valid only as long as those lists
// hold the widgets.
std::vector<ItemViewerUI*> InventoryPanelUI::slots() const {
    std::vector<ItemViewerUI*> all;
    for (auto* list : {&_itemsViewers, &_armorsViewers, &_socialArmorsViewers, &_projectilesViewers})
        for (auto& slot : *list) all.push_back(slot.get());
    return all;
}

ItemViewerUI& InventoryPanelUI::slot(int index) const {
    if (index >= 0 && index < ITEMS_COUNT) return *_itemsViewers[size_t(index)];
    if (index >= ARMORS_BEG_INDEX && index <= ARMORS_END_INDEX) return *_armorsViewers[size_t(index - ARMORS_BEG_INDEX)];
    if (index >= SOCIAL_ARMORS_BEG_INDEX && index <= SOCIAL_ARMORS_END_INDEX)
        return *_socialArmorsViewers[size_t(index - SOCIAL_ARMORS_BEG_INDEX)];
    if (index >= PROJECTILES_BEG_INDEX && index <= PROJECTILES_END_INDEX)
        return *_projectilesViewers[size_t(index - PROJECTILES_BEG_INDEX)];
    // The indices have gaps: 45 to 49 belong to no slot and end here, as does anything above 58.
    // storage answers the same indices with null instead of throwing.
    throw std::out_of_range("no inventory slot " + std::to_string(index));
}

// Finds the row of stacks behind a slot index and sets position within it: index 54 gives
// socialArmors and position 1. On null, position is left untouched. The row's length is not
// checked here, so getItem and setItem compare position with it themselves.
CharacterInventory::Slots* InventoryPanelUI::storage(int index, int& position) const {
    if (!_inventory) return nullptr;
    if (index >= 0 && index < ITEMS_COUNT) {
        position = index;
        return &_inventory->items;
    }
    if (index >= ARMORS_BEG_INDEX && index <= ARMORS_END_INDEX) {
        position = index - ARMORS_BEG_INDEX;
        return &_inventory->armors;
    }
    if (index >= SOCIAL_ARMORS_BEG_INDEX && index <= SOCIAL_ARMORS_END_INDEX) {
        position = index - SOCIAL_ARMORS_BEG_INDEX;
        return &_inventory->socialArmors;
    }
    if (index >= PROJECTILES_BEG_INDEX && index <= PROJECTILES_END_INDEX) {
        position = index - PROJECTILES_BEG_INDEX;
        return &_inventory->projectiles;
    }
    return nullptr;
}

// The stack must have an item, which canSetItem makes sure of, since the level test reads it
// directly. A wrong kind is reported before a missing level, so only one hint is ever given.
const char* InventoryPanelUI::refusal(int index, const ItemStack& stack) const {
    const Item* item = stack.item;
    const char* kind = nullptr;
    switch (index) {
        case ARMORS_BEG_INDEX: kind = isPart<HeadArmorItem>(item, false) ? nullptr : "ui_hint_only_head_armor"; break;
        case ARMORS_BEG_INDEX + 1: kind = isPart<BodyArmorItem>(item, false) ? nullptr : "ui_hint_only_body_armor"; break;
        case ARMORS_END_INDEX: kind = isPart<LegsArmorItem>(item, false) ? nullptr : "ui_hint_only_legs_armor"; break;
        case SOCIAL_ARMORS_BEG_INDEX:
            kind = isPart<HeadArmorItem>(item, true) ? nullptr : "ui_hint_only_head_clothing";
            break;
        case SOCIAL_ARMORS_BEG_INDEX + 1:
            kind = isPart<BodyArmorItem>(item, true) ? nullptr : "ui_hint_only_body_clothing";
            break;
        case SOCIAL_ARMORS_END_INDEX:
            kind = isPart<LegsArmorItem>(item, true) ? nullptr : "ui_hint_only_legs_clothing";
            break;
        default:
            // Ammunition slots return here and never reach the level test; ordinary item slots
            // accept everything.
            if (index >= PROJECTILES_BEG_INDEX && index <= PROJECTILES_END_INDEX)
                return dynamic_cast<const ProjectileItem*>(item) ? nullptr : "ui_hint_only_projectiles";
            return nullptr;
    }
    if (kind) return kind;
    // An item that requires level 10 is refused at level 7 and accepted at level 10.
    return ItemInfo::playerLevel() < item->requiredLevel ? "ui_hint_short_level" : nullptr;
}

bool InventoryPanelUI::canSetItem(ItemViewerUI& view, const ItemStackPtr& stack) {
    int position = 0;
    // An empty stack, an unknown index or a missing inventory is refused silently, as no hint
    // would apply.
    if (!stack || !stack->item || !storage(view.index(), position)) return false;
    if (const char* hint = refusal(view.index(), *stack)) {
        _showHintSignal.dispatch(Text::getValue(hint));
        return false;
    }
    return true;
}

// Stores without asking refusal, so the caller must have called canSetItem first. An empty stack
// clears the slot.
void InventoryPanelUI::setItem(ItemViewerUI& view, ItemStackPtr stack) {
    int position = 0;
    auto* slots = storage(view.index(), position);
    if (!slots || position >= int(slots->size())) return;
    (*slots)[size_t(position)] = std::move(stack);
    // The row's address tells which group changed. Armour alters both the look and the defence,
    // clothing only the look, and items and ammunition neither.
    if (slots == &_inventory->armors) {
        setPlayerViewerItems();
        showDefense();
    } else if (slots == &_inventory->socialArmors) {
        setPlayerViewerItems();
    }
}

ItemStackPtr InventoryPanelUI::getItem(int index) const {
    int position = 0;
    auto* slots = storage(index, position);
    return slots && position < int(slots->size()) ? (*slots)[size_t(position)] : nullptr;
}

void InventoryPanelUI::updateAllItems() {
    for (ItemViewerUI* slot : slots()) slot->updateNow();
    showDefense();
    setPlayerViewerItems();
}

void InventoryPanelUI::showDefense() {
    // Without an inventory the label keeps the "0" it was given in addChildren.
    if (!_inventory) return;
    _defenseCountLabel->setText(std::to_string(_inventory->getDefense()));
    _defenseCountLabel->setFontColor(_inventory->hasSet() ? SET_DEFENSE_COLOR : DEFENSE_COLOR);
}

void InventoryPanelUI::setPlayerViewerItems() {
    if (!_inventory) return;
    using Inv = CharacterInventory;
    // All six pieces are handed over on each call, so callers need not say which slot changed.
    _playerViewer->setHeadArmor(_inventory->armors[Inv::HEAD_ARMOR_INDEX])
        .setBodyArmor(_inventory->armors[Inv::BODY_ARMOR_INDEX])
        .setLegsArmor(_inventory->armors[Inv::LEGS_ARMOR_INDEX])
        .setHeadSocialArmor(_inventory->socialArmors[Inv::HEAD_SOCIAL_ARMOR_INDEX])
        .setBodySocialArmor(_inventory->socialArmors[Inv::BODY_SOCIAL_ARMOR_INDEX])
        .setLegsSocialArmor(_inventory->socialArmors[Inv::LEGS_SOCIAL_ARMOR_INDEX]);
}

void InventoryPanelUI::showLevel() {
    // Without a player from the game, ItemInfo::playerLevel supplies the number: the world's
    // player's level, or 0 if there is none either.
    _level->setText(Text::getValue("ui_lbl_player_level", _player ? _player->level : ItemInfo::playerLevel()));
}

}  // namespace tessaly
