#pragma once
// STAND-IN: replaced by the player character subsystem (CharacterEntity, CharacterInventory).
// The portrait reads only the looks and the six worn slots.

#include <memory>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

class CharacterInventory {  // STAND-IN
public:
    static constexpr int ARMORS_COUNT = 3;
    static constexpr int SOCIAL_ARMORS_COUNT = 3;
    static constexpr int HEAD_ARMOR_INDEX = 0;
    static constexpr int BODY_ARMOR_INDEX = 1;
    static constexpr int LEGS_ARMOR_INDEX = 2;
    static constexpr int HEAD_SOCIAL_ARMOR_INDEX = 0;
    static constexpr int BODY_SOCIAL_ARMOR_INDEX = 1;
    static constexpr int LEGS_SOCIAL_ARMOR_INDEX = 2;

    // An empty slot holds null.
    std::vector<std::shared_ptr<ItemStack>> armors = std::vector<std::shared_ptr<ItemStack>>(ARMORS_COUNT);
    std::vector<std::shared_ptr<ItemStack>> socialArmors =
        std::vector<std::shared_ptr<ItemStack>>(SOCIAL_ARMORS_COUNT);

    // The item slots, and the least of their counting and taking that crafting needs: the sum
    // of every stack of the item, and taking from the lowest slots first.
    static constexpr int ITEMS_COUNT = 45;
    std::vector<std::shared_ptr<ItemStack>> items = std::vector<std::shared_ptr<ItemStack>>(ITEMS_COUNT);
    bool contains(const Item* item, int count) const {
        long held = 0;
        for (const auto& stack : items)
            if (stack && stack->item == item) held += stack->count;
        return held >= count;
    }
    // The least of the taking that dropped stacks need: only into an empty slot.
    bool canAdd(const ItemStack&) const {
        for (const auto& stack : items)
            if (!stack) return true;
        return false;
    }
    int add(const std::shared_ptr<ItemStack>& stack) {
        for (auto& slot : items)
            if (!slot) {
                slot = stack;
                return 0;
            }
        return stack->count;
    }
    int itemInHandIndex = 0;
    void remove(const Item* item, int count) {
        for (auto& stack : items) {
            if (count <= 0) return;
            if (!stack || stack->item != item) continue;
            if (stack->count > count) {
                stack->count -= count;
                return;
            }
            count -= stack->count;
            stack.reset();
        }
    }
};

class CharacterEntity : public CreatureEntity {  // STAND-IN
public:
    using CreatureEntity::CreatureEntity;

    // The bare hand's strike.
    static constexpr double HAND_CRIT = 0.01;
    static constexpr int HAND_DAMAGE = 1;
    static constexpr double HAND_DAMAGE_RADIUS = 0.3;

    bool gender = true;  // true for male
    int hairIndex = 0;
    int headIndex = 0;
    int hairColorIndex = 0;
    CharacterInventory inventory;
};

}  // namespace tessaly
