#pragma once
#include <cstdint>
#include <string>

namespace tessaly {

class ItemStack;
class Modification;

// How the interface presents a stack: its rarity (which picks the slot frame and colours the
// name and the modifier lines everywhere), its name with the stack's own prefix, and the
// tooltip's information lines as HTML paragraphs.
class ItemInfo final {
public:
    ItemInfo() = delete;

    static constexpr int GENERAL_ITEM_TYPE = 0;
    static constexpr int BAD_ITEM_TYPE = 1;
    static constexpr int MAGIC_ITEM_TYPE = 2;
    static constexpr int SET_ITEM_TYPE = 3;
    static constexpr int LEGENDARY_ITEM_TYPE = 4;
    static constexpr int SHADOW_ITEM_TYPE = 5;

    static constexpr uint32_t GENERAL_ITEM_COLOR = 0xFFFFFF;
    static constexpr uint32_t BAD_ITEM_COLOR = 0x808080;
    static constexpr uint32_t MAGIC_ITEM_COLOR = 0x4CB4FF;
    static constexpr uint32_t SET_ITEM_COLOR = 0x8BD442;
    static constexpr uint32_t LEGENDARY_ITEM_COLOR = 0xBF642F;
    static constexpr uint32_t SHADOW_ITEM_COLOR = 0x660066;

    static constexpr uint32_t FACT_COLOR = 0xFFFFFF;
    static constexpr uint32_t DURABILITY_COLOR = 0xCCCCCC;
    // A broken item, and a required level the player lacks.
    static constexpr uint32_t WARNING_COLOR = 0xFF0000;

    static int getItemType(const ItemStack& stack);
    static uint32_t getItemColor(const ItemStack& stack);
    static uint32_t colorOfType(int type);
    // The item's name; with a modification of the stack's own, its prefix on a line before it.
    static std::string getItemName(const ItemStack& stack);
    // The information lines, or the empty text when none applies.
    static std::string getItemInfo(const ItemStack& stack);

    // The level items are measured against: the running game's player's, 0 without one.
    static int playerLevel();

private:
    static void addLine(std::string& html, const std::string& text, uint32_t color);
    static void addModifiers(std::string& html, const Modification& modification, uint32_t color);
};

}  // namespace tessaly
