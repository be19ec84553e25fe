/*
 * Turns a fixed table of crafting and shop offers into Recipe objects and files each one under its
 * category, so that other code can ask for the offers of one category. The table names items by
 * the address of their catalogue pointers, and those are read only when staticInit runs, so the
 * item catalogue has to be filled before that call. staticInit empties the shared category lists,
 * walks the table once, builds a recipe per row and keeps it alive in one owning vector, while the
 * lists hold plain pointers into that vector. Recipe::list then only reads what the last run left
 * behind.
 */
#include "worlds/Recipe.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "worlds/Item.h"

namespace tessaly {

namespace {

using R = Recipe;

// One line of the table, written as a plain aggregate: the braces fill the fields strictly in the
// order they are declared here. Category and utility are both ints, so swapping those two fields,
// or swapping their values in a row, still compiles and files the recipe in the wrong place.
struct Row {
    // Picks the list the recipe lands in, through listOf. It is independent of the utility: block
    // rows alone use the workbench, the anvil and the techno workbench.
    int category;
    // Handed unchanged to the Recipe constructor and never examined in this code. In the table the
    // shop utility goes with the shop category and with no other, so a new shop row needs both
    // values.
    int utility;
    // Address of the catalogue's pointer, not the item itself. The table can therefore be built
    // while the catalogue is still empty, since the pointer behind the address is looked at only
    // in staticInit. A second staticInit also picks up whatever item the catalogue pointer holds
    // by then.
    Item* const* result;
    // How many pieces one crafting yields, as opposed to the numbers in the ingredient pairs,
    // which are the cost. The row for WALL_DIRT has 4 here and {DIRT, 1} below, so one dirt gives
    // four walls. No range check is made; every row in the table uses 1 or more.
    int count;
    // Pairs of catalogue pointer address and required amount, kept in the order written. Nothing
    // merges pairs that name the same item, and an empty list would give a recipe without
    // ingredients; every row in the table has at least one pair.
    std::vector<std::pair<Item* const*, int>> ingredients;
};

// The whole book, in the order the crafting window lists each category. Shop rows are bought
// with gold bars; the two-diamond offer stands twice in the shop.
const std::vector<Row>& rows() {
    // Built on the first call and kept until the process ends, so later calls cost nothing and the
    // returned reference stays valid. To read a row, take FIREWORK: weapons category, made at the
    // workbench, yields 2, costs 10 clay, 4 coal and 1 fireflower. Within a category the position
    // of a row decides its position in the list, so moving rows changes what the player sees;
    // moving rows of different categories past each other changes nothing.
    static const std::vector<Row> table = {
        // blocks
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_DIRT, 4, {{&Item::DIRT, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_STONE, 4, {{&Item::COBBLESTONE, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_WOOD, 4, {{&Item::WOOD, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_WOOD_PLANKS, 4, {{&Item::WOOD_PLANKS, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_BRICK, 4, {{&Item::BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_STONE_BRICK, 4, {{&Item::STONE_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_WHITE_BRICK, 4, {{&Item::WHITE_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_OBSIDIAN, 4, {{&Item::OBSIDIAN_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_GLASS, 4, {{&Item::GLASS, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_GLASS_BLUE, 4, {{&Item::GLASS_BLUE, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WALL_GLASS_RED, 4, {{&Item::GLASS_RED, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::WALL_BRONZE, 4, {{&Item::BRONZE_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::WALL_METAL, 4, {{&Item::METAL, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::WALL_GOLD, 4, {{&Item::GOLD_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::WALL_TECHNO, 4, {{&Item::FIRE_IRON_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::LOUVER, 2, {{&Item::IRON_BAR, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::WALL_FENCE, 2, {{&Item::WOOD, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::WALL_DESIGNER_CAGE, 4, {{&Item::IRON_BAR, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WOOD_PLATE, 2, {{&Item::WOOD, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_PLATE, 2, {{&Item::COBBLESTONE, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BRICK_PLATE, 2, {{&Item::BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_BRICK_PLATE, 2, {{&Item::STONE_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WHITE_BRICK_PLATE, 2, {{&Item::WHITE_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_PLATE, 2, {{&Item::BRONZE_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::METAL_PLATE, 2, {{&Item::METAL, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_PLATE, 2, {{&Item::GOLD_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::TECHNO_PLATE, 2, {{&Item::FIRE_IRON_STORAGE, 1}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::TILE_PLATE, 2, {{&Item::TILEROOF, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::OBSIDIAN_PLATE, 2, {{&Item::OBSIDIAN_BRICK, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::TILEROOF, 1, {{&Item::CLAY, 2}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WOOD_PLANKS, 2, {{&Item::WOOD, 1}}},
        {R::BLOCKS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::GLASS_BLUE, 1, {{&Item::GLASS, 1}}},
        {R::BLOCKS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::GLASS_RED, 1, {{&Item::GLASS, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WHITE_BRICK, 1, {{&Item::COBBLESTONE, 3}, {&Item::LEATHER_SHEEP, 1}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_BRICK, 1, {{&Item::COBBLESTONE, 4}}},
        {R::BLOCKS_CATEGORY, R::WORKBENCH_UTILITY, &Item::OBSIDIAN_BRICK, 1, {{&Item::OBSIDIAN, 4}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_STORAGE, 1, {{&Item::BRONZE_BAR, 4}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::METAL, 1, {{&Item::IRON_BAR, 4}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_STORAGE, 1, {{&Item::GOLD_BAR, 4}}},
        {R::BLOCKS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_STORAGE, 1, {{&Item::FIRE_IRON_BAR, 4}}},
        {R::BLOCKS_CATEGORY, R::ANVIL_UTILITY, &Item::TILE_DESIGNER_CAGE, 1, {{&Item::IRON_BAR, 1}}},
        // decors
        {R::DECORS_CATEGORY, R::HAND_UTILITY, &Item::LADDER, 4, {{&Item::WOOD, 1}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_LADDER, 4, {{&Item::IRON_BAR, 1}}},
        {R::DECORS_CATEGORY, R::HAND_UTILITY, &Item::WORKBENCH, 1, {{&Item::WOOD, 8}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::FURNACE, 1, {{&Item::COBBLESTONE, 10}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::ANVIL, 1, {{&Item::BRONZE_BAR, 8}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::ALCHEMICAL_TABLE, 1, {{&Item::WOOD, 6}, {&Item::BOTTLE_WITH_WATER, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::TECHNO_WORKBENCH, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::DIAMOND, 2}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::BURNER, 1, {{&Item::FIRE_IRON_BAR, 10}, {&Item::BUCKET_WITH_MAGMA, 2}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::WORKSHOP, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::BOTTLE_WITH_WATER, 6}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MARKER, 1, {{&Item::WOOD, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BED, 1, {{&Item::WOOD, 8}, {&Item::LEATHER_SHEEP, 5}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_BED, 1, {{&Item::IRON_BAR, 8}, {&Item::LEATHER_SHEEP, 8}, {&Item::FEATHER_CHICKEN, 5}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_BED, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::BATTERY, 1}, {&Item::FEATHER_CHICKEN, 10}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::CHAIR, 1, {{&Item::WOOD, 4}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_CHAIR, 1, {{&Item::IRON_BAR, 6}, {&Item::FEATHER_CHICKEN, 5}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_CHAIR, 1, {{&Item::FIRE_IRON_BAR, 6}, {&Item::BATTERY, 1}, {&Item::FEATHER_CHICKEN, 10}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::TABLE, 1, {{&Item::WOOD, 6}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_TABLE, 1, {{&Item::IRON_BAR, 6}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_TABLE, 1, {{&Item::FIRE_IRON_BAR, 6}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BOOKCASE, 1, {{&Item::WOOD, 15}, {&Item::LEATHER_SHEEP, 6}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::BOOKCASE_IRON, 1, {{&Item::IRON_BAR, 10}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_TV, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::GLASS, 2}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_SOFA, 1, {{&Item::IRON_BAR, 8}, {&Item::FEATHER_CHICKEN, 10}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_SOFA, 1, {{&Item::FIRE_IRON_BAR, 12}, {&Item::FEATHER_CHICKEN, 10}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::CHEST, 1, {{&Item::WOOD, 8}, {&Item::IRON_BAR, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WINDOW_DOOR, 1, {{&Item::WOOD, 4}, {&Item::GLASS, 4}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WOOD_DOOR, 1, {{&Item::WOOD, 4}}},
        {R::DECORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_DOOR, 1, {{&Item::IRON_BAR, 8}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TECHNO_DOOR, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WOOD_TRAPDOOR, 1, {{&Item::WOOD, 3}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_WHITE, 1, {{&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_BLACK, 1, {{&Item::SKULLS, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_GREEN, 1, {{&Item::PUMPKIN, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_RED, 1, {{&Item::ROSE, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_ORANGE, 1, {{&Item::FIREFLOWER, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_BLUE, 1, {{&Item::BOTTLE_WITH_WATER, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BANNER_PURPLE, 1, {{&Item::BLUE_MUSHROOM, 2}, {&Item::LEATHER_SHEEP, 2}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BOUQUET_ROSES, 1, {{&Item::CLAY, 1}, {&Item::ROSE, 5}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BIG_BOUQUET_RANDOM, 1, {{&Item::CLAY, 2}, {&Item::LETOCH, 4}, {&Item::TULPAN, 4}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::ARMS_RACKS_FIRST, 1, {{&Item::BRONZE_SWORD, 1}, {&Item::IRON_SWORD, 1}, {&Item::GOLD_SWORD, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::ARMS_RACKS_SECOND, 1, {{&Item::FIRE_IRON_SWORD, 1}, {&Item::DIAMOND_SWORD, 1}, {&Item::DEMONIC_SWORD, 1}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::TVFORWALL, 1, {{&Item::FIRE_IRON_BAR, 4}, {&Item::GLASS, 2}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::CANDELABRUM, 1, {{&Item::BRONZE_BAR, 1}, {&Item::TORCH, 3}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::BIG_CANDELSTICK, 1, {{&Item::GOLD_BAR, 2}, {&Item::TORCH, 3}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::IRON_LAMP, 1, {{&Item::IRON_BAR, 1}, {&Item::DIAMOND, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::CHANDELIER, 1, {{&Item::IRON_BAR, 3}, {&Item::DIAMOND, 1}}},
        {R::DECORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::IRON_CHANDELIER_SMALL, 1, {{&Item::IRON_BAR, 3}, {&Item::BATTERY, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::SURINOT_HOME, 1, {{&Item::WOOD, 8}, {&Item::LEATHER_SHEEP, 4}, {&Item::CAGE_WITH_SURINOT, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::CHICKEN_HOUSE, 1, {{&Item::WOOD, 12}, {&Item::LEATHER_SHEEP, 4}, {&Item::CAGE_WITH_HARE, 1}}},
        {R::DECORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::AQUARIUM, 1, {{&Item::GLASS, 2}, {&Item::BUCKET_WITH_WATER, 1}}},
        // tools
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::PICKER, 1, {{&Item::IRON_BAR, 4}, {&Item::WOOD, 2}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::SHEARS, 1, {{&Item::IRON_BAR, 1}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::BAILER, 1, {{&Item::IRON_BAR, 5}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::EMPTY_BUCKET, 1, {{&Item::IRON_BAR, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::EMPTY_CAGE, 1, {{&Item::IRON_BAR, 2}, {&Item::WOOD, 2}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::EMPTY_BOTTLE, 2, {{&Item::GLASS, 1}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::WOOD_PICKAXE, 1, {{&Item::WOOD, 8}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_PICKAXE, 1, {{&Item::COBBLESTONE, 6}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_PICKAXE, 1, {{&Item::BRONZE_BAR, 6}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_PICKAXE, 1, {{&Item::IRON_BAR, 6}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_PICKAXE, 1, {{&Item::GOLD_BAR, 6}, {&Item::WOOD, 4}, {&Item::DIAMOND, 1}}},
        {R::TOOLS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_PICKAXE, 1, {{&Item::FIRE_IRON_BAR, 6}, {&Item::WOOD, 4}, {&Item::BATTERY, 1}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_SHOVEL, 1, {{&Item::COBBLESTONE, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_SHOVEL, 1, {{&Item::BRONZE_BAR, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_SHOVEL, 1, {{&Item::IRON_BAR, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_SHOVEL, 1, {{&Item::GOLD_BAR, 4}, {&Item::WOOD, 4}, {&Item::DIAMOND, 1}}},
        {R::TOOLS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_SHOVEL, 1, {{&Item::FIRE_IRON_BAR, 4}, {&Item::WOOD, 4}, {&Item::BATTERY, 1}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_AXE, 1, {{&Item::COBBLESTONE, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_AXE, 1, {{&Item::BRONZE_BAR, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_AXE, 1, {{&Item::IRON_BAR, 4}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_AXE, 1, {{&Item::GOLD_BAR, 4}, {&Item::WOOD, 4}, {&Item::DIAMOND, 1}}},
        {R::TOOLS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_AXE, 1, {{&Item::FIRE_IRON_BAR, 4}, {&Item::WOOD, 4}, {&Item::BATTERY, 1}}},
        {R::TOOLS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STONE_HAMMER, 1, {{&Item::COBBLESTONE, 5}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_HAMMER, 1, {{&Item::BRONZE_BAR, 5}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_HAMMER, 1, {{&Item::IRON_BAR, 5}, {&Item::WOOD, 4}}},
        {R::TOOLS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_HAMMER, 1, {{&Item::GOLD_BAR, 5}, {&Item::WOOD, 4}, {&Item::DIAMOND, 1}}},
        {R::TOOLS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_HAMMER, 1, {{&Item::FIRE_IRON_BAR, 5}, {&Item::WOOD, 4}, {&Item::BATTERY, 1}}},
        // armors
        {R::ARMORS_CATEGORY, R::HAND_UTILITY, &Item::WOODEN_HELMET, 1, {{&Item::WOOD, 3}}},
        {R::ARMORS_CATEGORY, R::HAND_UTILITY, &Item::WOODEN_CHAINMAIL, 1, {{&Item::WOOD, 6}}},
        {R::ARMORS_CATEGORY, R::HAND_UTILITY, &Item::WOODEN_GREAVES, 1, {{&Item::WOOD, 3}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::LEATHER_HELMET, 1, {{&Item::LEATHER, 4}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::LEATHER_CHAINMAIL, 1, {{&Item::LEATHER, 6}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::LEATHER_GREAVES, 1, {{&Item::LEATHER, 2}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_HELMET, 1, {{&Item::BRONZE_BAR, 6}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_CHAINMAIL, 1, {{&Item::BRONZE_BAR, 8}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_GREAVES, 1, {{&Item::BRONZE_BAR, 4}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_HELMET, 1, {{&Item::IRON_BAR, 6}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_CHAINMAIL, 1, {{&Item::IRON_BAR, 10}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_GREAVES, 1, {{&Item::IRON_BAR, 6}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_HELMET, 1, {{&Item::GOLD_BAR, 7}, {&Item::DIAMOND, 1}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_CHAINMAIL, 1, {{&Item::GOLD_BAR, 11}, {&Item::DIAMOND, 1}}},
        {R::ARMORS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_GREAVES, 1, {{&Item::GOLD_BAR, 6}, {&Item::DIAMOND, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_HELMET, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_CHAINMAIL, 1, {{&Item::FIRE_IRON_BAR, 12}, {&Item::BATTERY, 2}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_GREAVES, 1, {{&Item::FIRE_IRON_BAR, 8}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::PROTO_HELMET, 1, {{&Item::FIRE_IRON_HELMET, 1}, {&Item::BUCKET_WITH_MAGMA, 1}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::PROTO_CHAINMAIL, 1, {{&Item::FIRE_IRON_CHAINMAIL, 1}, {&Item::BUCKET_WITH_MAGMA, 2}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::PROTO_GREAVES, 1, {{&Item::FIRE_IRON_GREAVES, 1}, {&Item::BUCKET_WITH_MAGMA, 1}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_HEAD_GREEN, 1, {{&Item::LEATHER_SHEEP, 5}, {&Item::LEATHER, 10}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_BODY_GREEN, 1, {{&Item::LEATHER_SHEEP, 8}, {&Item::LEATHER, 15}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_LEGS_GREEN, 1, {{&Item::LEATHER_SHEEP, 6}, {&Item::LEATHER, 12}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_HEAD_BLACK, 1, {{&Item::LEATHER_SHEEP, 5}, {&Item::FEATHER_CHICKEN, 30}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_BODY_BLACK, 1, {{&Item::LEATHER_SHEEP, 10}, {&Item::FEATHER_CHICKEN, 45}}},
        {R::ARMORS_CATEGORY, R::WORKBENCH_UTILITY, &Item::MAGE_LEGS_BLACK, 1, {{&Item::LEATHER_SHEEP, 8}, {&Item::FEATHER_CHICKEN, 40}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::COSMO_HELMET, 1, {{&Item::LEATHER_SHEEP, 5}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::SCOTTISH_JACKET, 1, {{&Item::LEATHER_SHEEP, 10}, {&Item::BATTERY, 1}}},
        {R::ARMORS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::SCOTTISH_SKIRT, 1, {{&Item::LEATHER_SHEEP, 8}, {&Item::BATTERY, 1}}},
        // weapons
        {R::WEAPONS_CATEGORY, R::HAND_UTILITY, &Item::STONE_SWORD, 1, {{&Item::WOOD, 8}}},
        {R::WEAPONS_CATEGORY, R::ANVIL_UTILITY, &Item::BRONZE_SWORD, 1, {{&Item::BRONZE_BAR, 6}, {&Item::WOOD, 4}}},
        {R::WEAPONS_CATEGORY, R::ANVIL_UTILITY, &Item::IRON_SWORD, 1, {{&Item::IRON_BAR, 6}, {&Item::WOOD, 4}}},
        {R::WEAPONS_CATEGORY, R::ANVIL_UTILITY, &Item::GOLD_SWORD, 1, {{&Item::GOLD_BAR, 6}, {&Item::IRON_BAR, 2}, {&Item::DIAMOND, 1}}},
        {R::WEAPONS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::FIRE_IRON_SWORD, 1, {{&Item::FIRE_IRON_BAR, 6}, {&Item::IRON_BAR, 2}, {&Item::BATTERY, 1}}},
        {R::WEAPONS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::DEMONIC_SWORD, 1, {{&Item::DIAMOND_SWORD, 1}, {&Item::FIRE_IRON_SWORD, 1}, {&Item::BATTERY, 1}}},
        {R::WEAPONS_CATEGORY, R::ANVIL_UTILITY, &Item::MINICROSSBOW, 1, {{&Item::WOOD, 10}, {&Item::BRONZE_BAR, 2}, {&Item::LEATHER_SHEEP, 4}}},
        {R::WEAPONS_CATEGORY, R::ANVIL_UTILITY, &Item::REVOLVER, 1, {{&Item::IRON_BAR, 10}, {&Item::COAL, 5}, {&Item::WOOD, 2}}},
        {R::WEAPONS_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::MINIBLASTER, 1, {{&Item::IRON_BAR, 5}, {&Item::BATTERY, 2}}},
        {R::WEAPONS_CATEGORY, R::WORKBENCH_UTILITY, &Item::FIREWORK, 2, {{&Item::CLAY, 10}, {&Item::COAL, 4}, {&Item::FIREFLOWER, 1}}},
        {R::WEAPONS_CATEGORY, R::WORKBENCH_UTILITY, &Item::STICKY_DYNAMITE, 1, {{&Item::FIREWORK, 1}, {&Item::INVISIBILITY_POWDER, 3}}},
        // consumables
        {R::CONSUMABLES_CATEGORY, R::HAND_UTILITY, &Item::TORCH, 2, {{&Item::WOOD, 1}}},
        {R::CONSUMABLES_CATEGORY, R::WORKBENCH_UTILITY, &Item::BOLT, 8, {{&Item::IRON_BAR, 1}, {&Item::FEATHER_CHICKEN, 1}}},
        {R::CONSUMABLES_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::BATTERY, 1, {{&Item::DIAMOND, 3}}},
        {R::CONSUMABLES_CATEGORY, R::WORKBENCH_UTILITY, &Item::BULLET, 15, {{&Item::IRON_BAR, 1}, {&Item::COAL, 1}}},
        {R::CONSUMABLES_CATEGORY, R::WORKBENCH_UTILITY, &Item::BLASTERPOWEREDENERGY, 5, {{&Item::IRON_BAR, 1}, {&Item::COAL, 1}}},
        {R::CONSUMABLES_CATEGORY, R::TECHNO_WORKBENCH_UTILITY, &Item::BLASTERENERGY, 5, {{&Item::IRON_BAR, 1}, {&Item::DIAMOND, 1}}},
        {R::CONSUMABLES_CATEGORY, R::ALCHEMICAL_TABLE_UTILITY, &Item::HEALING_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::APPLE, 2}, {&Item::RED_MUSHROOM, 1}}},
        {R::CONSUMABLES_CATEGORY, R::ALCHEMICAL_TABLE_UTILITY, &Item::ANTIDOTE_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::WITCHES_MUSHROOM, 1}}},
        {R::CONSUMABLES_CATEGORY, R::ALCHEMICAL_TABLE_UTILITY, &Item::GILLS_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::GILLIWEED, 2}}},
        {R::CONSUMABLES_CATEGORY, R::ALCHEMICAL_TABLE_UTILITY, &Item::LIGHT_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::PERESVET, 3}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::GREAT_HEALING_POTION, 1, {{&Item::HEALING_POTION, 2}, {&Item::APPLE, 3}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::SPEED_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::EGG, 3}, {&Item::GELINEYA, 1}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::CHANGE_POSITION_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::LETOCH, 5}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::CHANGE_GENDER_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::FIREFLOWER, 2}, {&Item::APPLE, 1}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::INVISIBILITY_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::ROSE, 2}, {&Item::INVISIBILITY_POWDER, 2}}},
        {R::CONSUMABLES_CATEGORY, R::MECHANICAL_UTILITY, &Item::LEVITATION_POTION, 1, {{&Item::BOTTLE_WITH_WATER, 1}, {&Item::FEATHER_CHICKEN, 2}, {&Item::TULPAN, 1}}},
        // shop
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::SCROLL_TELEPORT, 1, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::POSTER_ROCKET, 1, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::POSTER_HAMSTER, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND, 2, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TREASURE_KEY, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_HELMET, 1, {{&Item::GOLD_BAR, 25}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_CHAINMAIL, 1, {{&Item::GOLD_BAR, 35}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_GREAVES, 1, {{&Item::GOLD_BAR, 20}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_SWORD, 1, {{&Item::GOLD_BAR, 25}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_PICKAXE, 1, {{&Item::GOLD_BAR, 40}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_HAMMER, 1, {{&Item::GOLD_BAR, 15}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND_AXE, 1, {{&Item::GOLD_BAR, 20}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::SHOOTGUN, 1, {{&Item::GOLD_BAR, 30}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::BAGPIPES, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PILLAR, 1, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::STATUE, 1, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_HEAD_GRAY, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_BODY_GRAY, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_LEGS_GRAY, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_HEAD_PURPLE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_BODY_PURPLE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::MAGE_LEGS_PURPLE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::GREAT_BED, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::GREAT_CHAIR, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::GREAT_TABLE, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::BOOKCASE_GOLD, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::GREAT_SOFA, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::CHEST_GOLD, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::GOLD_DOOR, 1, {{&Item::GOLD_BAR, 10}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::IRON_CHANDELIER, 1, {{&Item::GOLD_BAR, 25}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ARROW_TRAP, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::SAW_TRAP, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::FIRE_TRAP, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::FIREBALL_TRAP, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::SPIKES_TRAP, 1, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::DIAMOND, 2, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::FUEL_FLAMETHROWER, 200, {{&Item::GOLD_BAR, 5}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_YELLOW, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_RED, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_GREEN, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_BLUE, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_BLACK, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::TILE_DESIGNER_WHITE, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_YELLOW, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_RED, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_GREEN, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_BLUE, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_BLACK, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::PLATE_DESIGNER_WHITE, 10, {{&Item::GOLD_BAR, 1}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_YELLOW, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_RED, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_GREEN, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_BLUE, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_BLACK, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::WALL_DESIGNER_WHITE, 20, {{&Item::GOLD_BAR, 3}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ENERGY_BEAM_BLUE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ENERGY_BEAM_GREEN, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ENERGY_BEAM_ORANGE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ENERGY_BEAM_PURPLE, 1, {{&Item::GOLD_BAR, 8}}},
        {R::SHOP_CATEGORY, R::SHOP_UTILITY, &Item::ENERGY_BEAM_RED, 1, {{&Item::GOLD_BAR, 8}}},
    };
    // Handed out as a const reference because the rows are a blueprint: staticInit reads them anew
    // at each run and relies on them being the same as before.
    return table;
}

// Sole owner of the recipes built by staticInit. The category lists hold bare pointers to the same
// objects, so clearing this vector ends the life of everything those lists point to, and the lists
// must be emptied first.
std::vector<std::unique_ptr<Recipe>>& owned() {
    // Holding unique_ptr rather than Recipe by value matters: when the vector grows it moves only
    // the small handles, and the recipes stay at their addresses. With recipes stored by value,
    // the first regrowth would leave the pointers already put in the lists dangling.
    static std::vector<std::unique_ptr<Recipe>> kept;
    // Returned as a mutable reference so that staticInit can clear and append in place; the
    // anonymous namespace keeps it out of reach of other source files.
    return kept;
}

// Maps a category number to the shared list that holds its recipes, or to null when the number is
// out of range. Both the filling side (staticInit) and the reading side (list) go through here, so
// they cannot disagree about which list belongs to which number.
std::vector<const Recipe*>* listOf(int category) {
    // The position in this array is the category number: 0 gives BLOCKS, 1 gives DECORS, 7 gives
    // SHOP. The order must therefore match the values of the category constants, and the array
    // needs at least CATEGORIES entries. A new category means a new constant, a new list and a new
    // entry here at the matching place. No row of the table names a machinery or techno workbench
    // category.
    std::vector<const Recipe*>* lists[] = {&R::BLOCKS, &R::DECORS,    &R::TOOLS, &R::ARMORS,         &R::WEAPONS,
                                           &R::CONSUMABLES, &R::MACHINERY, &R::SHOP, &R::TECHNOWORKBENCH};
    // The bounds are tested before the array is touched, so -1 and CATEGORIES both give null and
    // the last accepted number is CATEGORIES - 1. Callers that pass a number from outside have to
    // test the result.
    return category >= 0 && category < R::CATEGORIES ? lists[category] : nullptr;
}

}  // namespace

// Replaces the whole result stack, including anything set on it earlier. The item is dereferenced
// without a test, so it must not be null; staticInit checks the catalogue pointer before it calls
// this. It returns the recipe itself so that setIngredients can be chained on.
Recipe& Recipe::setCraftedItem(const Item* item, int count) {
    // The count goes into the stack as given. For the BULLET row that is 15, so the recipe's
    // result is one stack of fifteen and not fifteen results.
    craftedItem = ItemStack(item, 0, count);
    // Has to follow the assignment above, which overwrites the complete stack and would discard a
    // durability set before it. Items that are not destroyable keep whatever durability the stack
    // constructor gave them. The value is copied from the item at this moment, so a later change
    // to the item's durability does not reach recipes already built.
    if (item->destroyable) craftedItem.setDurability(item->durability);
    return *this;
}

// Takes the list by value so that the caller chooses the cost: staticInit moves its vector in and
// nothing is copied, while a caller that passes a named vector without a move keeps its own copy.
// An earlier list is replaced, not extended, and an empty one is accepted.
Recipe& Recipe::setIngredients(std::vector<Ingredient> list) {
    // The parameter is a local object that is about to go away, so its storage can be taken over
    // instead of copying each ingredient.
    ingredients = std::move(list);
    return *this;
}

// Read access to the recipes of one category, in table order. The reference always names a lasting
// vector, but its contents are rebuilt by staticInit, so recipe pointers or iterators taken from
// it must not be kept across another run. Before the first run there is nothing from the table in
// it.
const std::vector<const Recipe*>& Recipe::list(int category) {
    // Stand-by answer for unknown numbers. It must be static, because the method returns a
    // reference and a local vector would be gone once the call ends.
    static const std::vector<const Recipe*> none;
    const auto* found = listOf(category);
    // A number out of range looks to the caller just like a category without recipes: list(-1)
    // gives an empty vector, so a loop over the result runs zero times and needs no special case.
    return found ? *found : none;
}

// Builds the whole book from scratch. It needs the item catalogue to be complete, and it may be
// called again, for example after the catalogue has changed: each run drops the old recipes and
// makes new objects, so the rows never pile up, but every Recipe pointer from an earlier run
// becomes invalid.
void Recipe::staticInit() {
    // The lists go first because they point into the owning vector; emptied in this order, no list
    // ever holds a pointer to a destroyed recipe. The loop stays within 0 to CATEGORIES - 1, the
    // range for which listOf gives a list, which is why its result is used without a null test.
    // Lists that get no row simply stay empty.
    for (int c = 0; c < CATEGORIES; ++c) listOf(c)->clear();
    // Destroys the recipes of the previous run; on the first run there is nothing to destroy.
    owned().clear();
    // One pass in table order gives each list its order as well, since recipes are only ever
    // appended. The two DIAMOND rows of the shop become two separate Recipe objects with equal
    // contents, because duplicates are not looked for.
    for (const Row& row : rows()) {
        // The row holds an address, so one dereference gives the catalogue's current pointer, and
        // null means that the item was not created. The test must come before setCraftedItem,
        // which reads fields of the item. After a throw the lists keep the recipes of the rows
        // before this one, and the rest of the book is absent.
        if (!*row.result) throw std::runtime_error("A recipe names an item the catalogue does not hold.");
        // Created on the heap so that its address is fixed from here on; the list and the owner
        // below both depend on that. Until the last step of the loop this local handle is the
        // owner, so a throw for a missing ingredient frees the unfinished recipe, which no list
        // has seen yet.
        auto recipe = std::make_unique<Recipe>(row.category, row.utility);
        // Fresh for each row, because the vector is moved into the recipe below and must not be
        // relied on afterwards. Declaring it inside the loop also keeps ingredients of one row
        // from leaking into the next.
        std::vector<Ingredient> ingredients;
        // The first name is still an address of a catalogue pointer, not an item, hence the extra
        // dereference in the body. For IRON_PICKAXE the loop runs twice: 6 of IRON_BAR, then 4 of
        // WOOD.
        for (const auto& [item, count] : row.ingredients) {
            // Same rule as for the result, so a finished book has no null ingredient and its
            // readers can rely on that. The message is shared by both checks and does not say
            // which item is absent.
            if (!*item) throw std::runtime_error("A recipe names an item the catalogue does not hold.");
            // Stores the item pointer as it is now, not the address it came from. From this point
            // the recipe no longer follows the catalogue; only another staticInit refreshes it.
            ingredients.push_back(Ingredient{*item, count});
        }
        // The recipe is completed before it is put in a list, so no reader of the lists meets one
        // without a result or ingredients. Inside the call the catalogue pointer is already known
        // not to be null.
        recipe->setCraftedItem(*row.result, row.count).setIngredients(std::move(ingredients));
        // The raw pointer has to be taken before the handle is moved away in the next step, since
        // get() on a moved-from unique_ptr gives null. A row whose category is out of range is
        // skipped here without an error: its recipe would still be built and owned but would
        // appear in no list.
        if (auto* list = listOf(row.category)) list->push_back(recipe.get());
        // Passes ownership to the lasting vector. Without this the local handle would destroy the
        // recipe at the end of the loop body and the list would be left with a dangling pointer.
        // The move changes only who owns the object, not where it lies, so the pointer stored a
        // moment ago stays good.
        owned().push_back(std::move(recipe));
    }
}

}  // namespace tessaly
