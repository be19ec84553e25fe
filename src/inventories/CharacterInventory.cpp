/*
 * Answers questions about what the player carries and wears straight from four slot lists, with no
 * cached totals to refresh after a slot changes. Loading, saving and adding hand the lists to the
 * shared helpers of the base class. The armour and ability queries walk the lists themselves:
 * unbroken decides whether a piece counts, and activeSet supplies the bonus of a full set. Value
 * queries and yes/no queries run in parallel over the same sources, so a new source has to be
 * added to both.
 */
#include "inventories/CharacterInventory.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "records/RecordRepairs.h"
#include "worlds/Modification.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ProjectileItems.h"

namespace tessaly {

namespace {

constexpr const char* ITEMS_KEY = "items";
constexpr const char* ARMORS_KEY = "armors";
constexpr const char* SOCIAL_ARMORS_KEY = "social_armors";
constexpr const char* PROJECTILES_KEY = "projectiles";

// False for an empty slot, a stack without an item and a durability of exactly 0. Callers
// dereference the item right after this test, so the item check has to stay.
bool unbroken(const ItemStackPtr& stack) { return stack && stack->item && stack->durability() != 0; }

// A stack without an item gives false, since a dynamic_cast of a null pointer is null.
bool isAmmunition(const ItemStack& stack) { return dynamic_cast<const ProjectileItem*>(stack.item) != nullptr; }

// A missing modification and a missing ability both read as 0, so the sums need no tests of their
// own.
double valueOf(const Modification* modification, int ability) {
    if (!modification) return 0;
    auto found = modification->modifiers.find(ability);
    return found == modification->modifiers.end() ? 0 : found->second;
}

// True also for an ability stored with the value 0, which valueOf cannot tell from an absent one.
bool holds(const Modification* modification, int ability) {
    return modification && modification->modifiers.count(ability) != 0;
}

int truncated(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

CharacterInventory::CharacterInventory() { createItems(); }

// The constructor calls this, and a virtual call made there runs this class's version even when a
// derived class overrides it. A later call drops the stacks held in the slots.
void CharacterInventory::createItems() {
    items.assign(ITEMS_COUNT, nullptr);
    armors.assign(ARMORS_COUNT, nullptr);
    socialArmors.assign(SOCIAL_ARMORS_COUNT, nullptr);
    projectiles.assign(PROJECTILES_COUNT, nullptr);
}

void CharacterInventory::load(const nlohmann::json& record, RecordRepairs* repairs) {
    if (!record.is_object()) return;
    const std::pair<const char*, Slots*> lists[] = {
        {ITEMS_KEY, &items}, {ARMORS_KEY, &armors}, {SOCIAL_ARMORS_KEY, &socialArmors}, {PROJECTILES_KEY, &projectiles}};
    for (const auto& [key, slots] : lists) {
        auto found = record.find(key);
        if (found == record.end()) continue;
        // A value of the wrong kind is reported under its key and then still handed to
        // arrayToItems.
        if (!found->is_array() && repairs) repairs->reset("repair_what_inventory", key, *found);
        arrayToItems(*found, *slots, repairs);
    }
}

// Replaces these four keys and leaves others in place. A null record becomes an object at the
// first key; other kinds that are not objects make operator[] throw.
void CharacterInventory::save(nlohmann::json& record) const {
    record[ITEMS_KEY] = itemsToArray(items);
    record[ARMORS_KEY] = itemsToArray(armors);
    record[SOCIAL_ARMORS_KEY] = itemsToArray(socialArmors);
    record[PROJECTILES_KEY] = itemsToArray(projectiles);
}

int CharacterInventory::count(const Item* item) const { return basicCount(items, item); }

bool CharacterInventory::contains(const Item* item, int n) const { return basicContains(items, item, n); }

void CharacterInventory::remove(const Item* item, int n) { basicRemove(items, item, n); }

bool CharacterInventory::canAdd(const ItemStack& stack) const {
    if (isAmmunition(stack) && basicCanAdd(projectiles, stack)) return true;
    return basicCanAdd(items, stack);
}

int CharacterInventory::add(const ItemStackPtr& stack) {
    if (!stack) return 0;
    // The same test as in canAdd, so both pick the same list. Ammunition that would fit only in
    // part is passed to the items whole, not split between the two lists.
    if (isAmmunition(*stack) && basicCanAdd(projectiles, *stack)) return basicAdd(projectiles, stack);
    return basicAdd(items, stack);
}

namespace {

// A filled cosmetic slot decides alone: its durability is not looked at, and an item that is not a
// T gives null instead of falling back to the worn piece.
template <class T>
const T* shownPiece(const ItemStackPtr& social, const ItemStackPtr& worn) {
    if (social && social->item) return dynamic_cast<const T*>(social->item);
    if (unbroken(worn)) return dynamic_cast<const T*>(worn->item);
    return nullptr;
}

}  // namespace

const HeadArmorItem* CharacterInventory::getHeadArmorItem() const {
    return shownPiece<HeadArmorItem>(socialArmors[HEAD_SOCIAL_ARMOR_INDEX], armors[HEAD_ARMOR_INDEX]);
}

const BodyArmorItem* CharacterInventory::getBodyArmorItem() const {
    return shownPiece<BodyArmorItem>(socialArmors[BODY_SOCIAL_ARMOR_INDEX], armors[BODY_ARMOR_INDEX]);
}

const LegsArmorItem* CharacterInventory::getLegsArmorItem() const {
    return shownPiece<LegsArmorItem>(socialArmors[LEGS_SOCIAL_ARMOR_INDEX], armors[LEGS_ARMOR_INDEX]);
}

void CharacterInventory::damageItem(ItemStack& stack, int n) const {
    if (!canDamageItems) return;
    stack.setDurability(stack.durability() - n);
}

void CharacterInventory::damageArmor() {
    if (!canDamageItems) return;
    // Pieces already at 0 are passed over, so wear does not push them below it.
    for (auto& piece : armors)
        if (unbroken(piece)) piece->setDurability(piece->durability() - 1);
}

// A broken piece still fills its slot here, unlike in the queries that test unbroken.
bool CharacterInventory::isArmorSlotsEmpty() const {
    for (const auto& piece : armors)
        if (piece) return false;
    return true;
}

bool CharacterInventory::isSocialArmorSlotsEmpty() const {
    for (const auto& piece : socialArmors)
        if (piece) return false;
    return true;
}

// The pieces go in unfiltered, empty slots as null and broken pieces as they are, so completeSet
// alone decides what makes a set.
Modification* CharacterInventory::activeSet() const {
    return Modification::completeSet(armors[HEAD_ARMOR_INDEX].get(), armors[BODY_ARMOR_INDEX].get(),
                                     armors[LEGS_ARMOR_INDEX].get());
}

int CharacterInventory::getDefense() const {
    int total = 0;
    for (const auto& piece : armors) {
        if (!unbroken(piece)) continue;
        const auto* armor = dynamic_cast<const ArmorItem*>(piece->item);
        const int defense = armor ? armor->defense : 0;
        total += defense;
        // Truncating after each piece keeps fractions from adding up: two pieces of defense 5 with
        // modifier 0.3 give 6 and then 12, where one truncation at the end would give 13. A
        // piece's modifier scales its own defense, while the set's is added below as a flat
        // amount.
        total = truncated(total + defense * getArmorModifier(*piece, Ability::DEFENSE));
    }
    return truncated(total + getSetModifier(Ability::DEFENSE));
}

bool CharacterInventory::hasSet() const { return activeSet() != nullptr; }

// An ability held by both the stack's own modification and its item's counts twice. The item must
// not be null; callers test the stack with unbroken first.
double CharacterInventory::getArmorModifier(const ItemStack& stack, int ability) {
    double value = 0;
    if (stack.hasModification()) value += valueOf(stack.modification(), ability);
    return value + valueOf(stack.item->modification, ability);
}

bool CharacterInventory::holdsModifier(const ItemStack& stack, int ability) {
    return (stack.hasModification() && holds(stack.modification(), ability)) || holds(stack.item->modification, ability);
}

const ItemStackPtr& CharacterInventory::itemInHand() const {
    // A returned reference needs an object that outlives the call, hence one shared empty pointer
    // for an index outside the list.
    static const ItemStackPtr NONE;
    if (itemInHandIndex < 0 || itemInHandIndex >= int(items.size())) return NONE;
    return items[size_t(itemInHandIndex)];
}

const ItemStack* CharacterInventory::countedHeldStack() const {
    const ItemStackPtr& held = itemInHand();
    if (!unbroken(held) || held->item->legendary) return nullptr;
    return held.get();
}

double CharacterInventory::getSetModifier(int ability) const { return valueOf(activeSet(), ability); }

double CharacterInventory::getModifier(int ability) const {
    double sum = 0;
    for (const auto& piece : armors)
        if (unbroken(piece)) sum += getArmorModifier(*piece, ability);
    if (const ItemStack* held = countedHeldStack()) sum += getArmorModifier(*held, ability);
    return sum + getSetModifier(ability);
}

bool CharacterInventory::hasSetModifier(int ability) const { return holds(activeSet(), ability); }

// Has to look at the same sources as getModifier. Values that cancel out give true here and a sum
// of 0 there.
bool CharacterInventory::hasModifier(int ability) const {
    for (const auto& piece : armors)
        if (unbroken(piece) && holdsModifier(*piece, ability)) return true;
    if (const ItemStack* held = countedHeldStack(); held && holdsModifier(*held, ability)) return true;
    return hasSetModifier(ability);
}

bool CharacterInventory::hasSocialSetModifier(int ability) const {
    return holds(Modification::completeSet(socialArmors[HEAD_SOCIAL_ARMOR_INDEX].get(),
                                           socialArmors[BODY_SOCIAL_ARMOR_INDEX].get(),
                                           socialArmors[LEGS_SOCIAL_ARMOR_INDEX].get()),
                 ability);
}

// Only the item's modification is looked at; one carried by the stack itself does not count,
// unlike in holdsModifier.
bool CharacterInventory::hasSocialModifier(int ability) const {
    for (const auto& piece : socialArmors)
        if (unbroken(piece) && holds(piece->item->modification, ability)) return true;
    return hasSocialSetModifier(ability);
}

}  // namespace tessaly
