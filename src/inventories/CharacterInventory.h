#pragma once
#include "InventoryBase.h"

namespace tessaly {

class HeadArmorItem;
class BodyArmorItem;
class LegsArmorItem;
class Modification;

// What the player carries (45 slots, the first 9 the hotbar), wears (head, body, legs), wears
// for looks only, and shoots. Defence, modifiers, set state and the armour to draw are worked out
// from the slots at every call, so a slot written by anyone counts at the next question.
// Which stack may stand in a worn, cosmetic or ammunition slot is the inventory window's rule.
class CharacterInventory : public InventoryBase {
public:
    static constexpr int ITEMS_COUNT = 45;
    static constexpr int ARMORS_COUNT = 3;
    static constexpr int SOCIAL_ARMORS_COUNT = 3;
    static constexpr int PROJECTILES_COUNT = 3;
    static constexpr int HEAD_ARMOR_INDEX = 0;
    static constexpr int BODY_ARMOR_INDEX = 1;
    static constexpr int LEGS_ARMOR_INDEX = 2;
    static constexpr int HEAD_SOCIAL_ARMOR_INDEX = 0;
    static constexpr int BODY_SOCIAL_ARMOR_INDEX = 1;
    static constexpr int LEGS_SOCIAL_ARMOR_INDEX = 2;

    CharacterInventory();

    // Reads "items", "armors", "social_armors" and "projectiles" of the player record's
    // "another_data" object into the slots; absent keys and null entries leave their slots as
    // they are, so load into a fresh inventory.
    void load(const nlohmann::json& record, RecordRepairs* repairs = nullptr) override;
    void save(nlohmann::json& record) const override;
    // These three look at the 45 item slots only.
    int count(const Item* item) const override;
    bool contains(const Item* item, int n = 1) const override;
    void remove(const Item* item, int n) override;
    // Ammunition goes to the ammunition slots when the whole stack fits there, else to the items.
    bool canAdd(const ItemStack& stack) const override;
    [[nodiscard]] int add(const ItemStackPtr& stack) override;

    // The piece to draw for a region: the cosmetic one when that slot is filled, else the worn
    // one while unbroken, else none.
    const HeadArmorItem* getHeadArmorItem() const;
    const BodyArmorItem* getBodyArmorItem() const;
    const LegsArmorItem* getLegsArmorItem() const;
    // Whether the item wears is the caller's test.
    void damageItem(ItemStack& stack, int n = 1) const;
    // Each unbroken worn piece loses 1; cosmetic pieces never wear.
    void damageArmor();
    bool isArmorSlotsEmpty() const;
    bool isSocialArmorSlotsEmpty() const;
    int getDefense() const;
    bool hasSet() const;
    // The sum over the unbroken worn pieces, the held stack (unbroken, not legendary) and the
    // complete set.
    double getModifier(int ability) const;
    double getSetModifier(int ability) const;
    // Any source counted by getModifier holds the ability, whatever its value.
    bool hasModifier(int ability) const;
    // The cosmetic pieces' own item modifications, or their complete cosmetic set, hold it.
    bool hasSocialModifier(int ability) const;

    // The stack in the hand slot, or none.
    const ItemStackPtr& itemInHand() const;

    int itemInHandIndex = 0;
    bool canDamageItems = true;
    Slots items;
    Slots armors;
    Slots socialArmors;
    Slots projectiles;

protected:
    virtual void createItems();

private:
    Modification* activeSet() const;
    bool hasSetModifier(int ability) const;
    bool hasSocialSetModifier(int ability) const;
    static double getArmorModifier(const ItemStack& stack, int ability);
    static bool holdsModifier(const ItemStack& stack, int ability);
    // The held stack whose modifiers count: unbroken and not legendary.
    const ItemStack* countedHeldStack() const;
};

}  // namespace tessaly
