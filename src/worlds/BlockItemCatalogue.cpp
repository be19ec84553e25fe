/*
 * Builds the wall items and block items from two constant tables and ties them to the walls and
 * blocks they stand for. Building turns each row into an item, hands its ownership to the caller's
 * storage and notes the item with its row in a list that lives as long as the process. The bind
 * functions walk that list to set the links in both directions again, without making new items.
 * Building must therefore come first, and the storage must outlive any later binding, since the
 * list holds plain pointers.
 */
#include <memory>
#include <optional>
#include <vector>

#include "worlds/EnergyBeamType.h"
#include "worlds/Catalogues.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/WallItem.h"

namespace tessaly {

namespace {

// A wall item of number n: id n + 1, bound to the wall of that id.
struct WallRow {
    // Passed to the WallItem constructor. The rows run without a gap from 0 to 29, so the items
    // take ids 1 to 30, well below 256, where the block items begin. Number 3, the stone wall, has
    // id 4 and is bound to wall 4.
    int n;
    // Address of the static Item pointer to fill with the built item; null for a row that has
    // none. Holding the address and not the pointer's value lets the table exist before any item
    // does.
    Item** constant;
    // Given to setHitTexture at the build and again at each rebind. Unlike the name it is passed
    // on with no null test, so a row must supply it.
    const char* hit;
    // Null means setName is not called, and the item keeps the name its constructor left, as in
    // the first three rows.
    const char* name = nullptr;
    // The default means setMaterial is not called at all, which keeps what the constructor chose.
    // In the wall table the obsidian wall, number 12, is the row that gives another value.
    int material = Item::NONE_MATERIAL;
};

// Declared ahead because the two types need each other: the function pointer type takes a
// BlockRow, and BlockRow has a field of that pointer type. A reference to an incomplete type is
// enough for the signature.
struct BlockRow;
using BlockMaker = std::unique_ptr<BlockItem> (*)(const BlockRow&, Block*);

// A block item of number n: id 256 + n, bound to every block it places (by block id).
struct BlockRow {
    // Written out in each row, not taken from its position, because the numbers have gaps: 71 is
    // followed by 73, whose id is 329. Block ids follow no formula from it either: number 20
    // places block 21, but number 21 places block 24. The rows use designated initialisers, which
    // C++ accepts only in the order in which the fields are declared, so swapping two fields here
    // stops the table from compiling.
    int n;
    // Null for items with no static pointer of their own, among them the pictures and the totems,
    // which are collected through `array` instead. The build treats the two fields independently,
    // so a row could fill both.
    Item** constant;
    // List the built item is appended to. Its place there follows the order of the rows: numbers
    // 44 to 47 enter SMALL_PICTURES in that order. Moving or inserting a row shifts the places of
    // those after it in the same list.
    std::vector<Item*>* array = nullptr;
    // Decides the class of the item: a row points at the instantiation of `make` for its kind.
    // There is no useful default, as a row that left it out would hold a null pointer, which the
    // build calls without a test.
    BlockMaker make;
    // Ids of the blocks that lead back to this item. At least one is needed, because the build and
    // `bind` read the first without a test. That first one goes to the constructor and, unless
    // `noBlock` is set, is the block the item keeps: number 74 lists 79 before 78, so it keeps
    // block 79 while both blocks point to it. Since vectors allocate, the table is filled during
    // program start-up, so the build must not be called from another static initialiser, which
    // might run earlier.
    std::vector<int> blocks;
    // Names a texture, not a kind or a block, so rows share it freely: dirt, number 13, and grass,
    // number 17, both give `dirt`. As with walls, it is passed on untested and must be given.
    const char* hit;
    // Second argument of setHitTexture. It belongs with the texture name, so both the build and
    // the rebind pass the two together.
    bool glow = false;
    // Not an identity: several rows may carry the same name, as the four small pictures do, so an
    // item cannot be found by it alone. Null leaves the constructor's name in place.
    const char* name = nullptr;
    // Null skips setDescription. It is shared between rows too, for example by the wood, stone and
    // brick plates.
    const char* desc = nullptr;
    // Set for the obsidian block, brick and plate, numbers 2, 75 and 76. For the other rows the
    // setter is not called and the kind's own material stands.
    int material = Item::NONE_MATERIAL;
    // Works one way: true calls setCanBurn(false), while false leaves the kind's own setting alone
    // and does not make the item burnable. Number 12, the fire iron storage, uses it.
    bool noBurn = false;
    // Also one way: true calls setLegendary, and false changes nothing. Numbers 219 to 221 and 229
    // use it.
    bool legendary = false;
    // Goes to setPositionInHand. An empty optional keeps the kind's own position, whereas {0, 0}
    // would count as a real position and be set. The two torches share x = 15 and differ by one in
    // y, 26 against 25.
    std::optional<HandPosition> hand = {};
    // The kind's further constructor argument: a rack's height, a beam's colour, a door's opened
    // block.
    int arg = 0;
    // Binds its blocks but keeps none as its own: the door kinds and the furnace, which place
    // several blocks by their own rules.
    bool noBlock = false;
};

// Wraps a constructor call in a plain function, one instantiation per item class, so that a table
// row can hold it as a pointer. `Kind` must derive from BlockItem, or the result does not convert
// to the return type. The caller owns the new item, and nothing but the number, the block and
// perhaps `arg` is applied here; the rest of the row is left to the build.
template <class Kind>
std::unique_ptr<BlockItem> make(const BlockRow& row, Block* block) {
    // The choice is made at compile time and the other branch is discarded, so a class needs just
    // one of the two constructors. A class that accepts a third int receives `arg` even when the
    // row omits it, which means 0 and not a default its constructor may declare. A class that does
    // not accept one ignores `arg` silently. The test also admits implicit conversions, so a third
    // parameter of type bool or double would count. For number 32, the wood door, the arguments
    // are 32, block 38 and 39.
    if constexpr (std::is_constructible_v<Kind, int, Block*, int>) return std::make_unique<Kind>(row.n, block, row.arg);
    else return std::make_unique<Kind>(row.n, block);
}

// The first three rows have neither constant nor name, yet they are built and bound like the rest,
// so walls 1 to 3 have an item too. Since a wall is found by the item's own id, adding a row needs
// no separate wall field, but its number must be one less than the id of the wall it is meant for.
const WallRow WALL_ROWS[] = {
    {.n = 0, .constant = nullptr, .hit = "dirt"},
    {.n = 1, .constant = nullptr, .hit = "dirt"},
    {.n = 2, .constant = nullptr, .hit = "dirt"},
    {.n = 3, .constant = &Item::WALL_STONE, .hit = "stone", .name = "wall_stone"},
    {.n = 4, .constant = &Item::WALL_DIRT, .hit = "dirt", .name = "wall_dirt"},
    {.n = 5, .constant = &Item::WALL_WOOD, .hit = "wood", .name = "wall_wood"},
    {.n = 6, .constant = &Item::WALL_PLANKED, .hit = "stone", .name = "wall_planked"},
    {.n = 7, .constant = &Item::WALL_BRICK, .hit = "brick", .name = "wall_brick"},
    {.n = 8, .constant = &Item::WALL_STONE_BRICK, .hit = "stone", .name = "wall_stone_brick"},
    {.n = 9, .constant = &Item::WALL_GLASS, .hit = "glass", .name = "wall_glass"},
    {.n = 10, .constant = &Item::WALL_MOSS_STONE_BRICK, .hit = "stone", .name = "wall_moss_stone_brick"},
    {.n = 11, .constant = &Item::WALL_MYSTIC_STONE_BRICK, .hit = "stone", .name = "wall_mystic_stone_brick"},
    {.n = 12, .constant = &Item::WALL_OBSIDIAN, .hit = "obsidian", .name = "wall_obsidian", .material = Item::OBSIDIAN_MATERIAL},
    {.n = 13, .constant = &Item::WALL_GLASS_BLUE, .hit = "glass", .name = "wall_glass_blue"},
    {.n = 14, .constant = &Item::WALL_GLASS_RED, .hit = "glass", .name = "wall_glass_red"},
    {.n = 15, .constant = &Item::WALL_WHITE_BRICK, .hit = "stone", .name = "wall_white_brick"},
    {.n = 16, .constant = &Item::WALL_WOOD_PLANKS, .hit = "wood", .name = "wall_wood_planks"},
    {.n = 17, .constant = &Item::WALL_METAL, .hit = "iron", .name = "wall_metal"},
    {.n = 18, .constant = &Item::WALL_BRONZE, .hit = "bronze", .name = "wall_bronze"},
    {.n = 19, .constant = &Item::WALL_GOLD, .hit = "gold", .name = "wall_gold"},
    {.n = 20, .constant = &Item::WALL_TECHNO, .hit = "bronze", .name = "wall_techno"},
    {.n = 21, .constant = &Item::WALL_FENCE, .hit = "wood", .name = "wall_fence"},
    {.n = 22, .constant = &Item::WALL_MOSS_METAL_BRICK, .hit = "iron", .name = "wall_moss_metal_brick"},
    {.n = 23, .constant = &Item::WALL_DESIGNER_CAGE, .hit = "iron", .name = "wall_designer_cage"},
    {.n = 24, .constant = &Item::WALL_DESIGNER_BLACK, .hit = "design_black_dark", .name = "wall_designer_black"},
    {.n = 25, .constant = &Item::WALL_DESIGNER_WHITE, .hit = "design_white_dark", .name = "wall_designer_white"},
    {.n = 26, .constant = &Item::WALL_DESIGNER_RED, .hit = "design_red_dark", .name = "wall_designer_red"},
    {.n = 27, .constant = &Item::WALL_DESIGNER_GREEN, .hit = "design_green_dark", .name = "wall_designer_green"},
    {.n = 28, .constant = &Item::WALL_DESIGNER_BLUE, .hit = "design_blue_dark", .name = "wall_designer_blue"},
    {.n = 29, .constant = &Item::WALL_DESIGNER_YELLOW, .hit = "design_yellow_dark", .name = "wall_designer_yellow"},
};

// In ascending id; the bronze-ore row comes before the branch row of the same id, so a stored
// 421 is the branch, and the last energy beam built is the one its block reports.
const BlockRow BLOCK_ROWS[] = {
    {.n = 0, .constant = nullptr, .make = &make<BlockItem>, .blocks = {1}, .hit = "bedrock"},
    {.n = 1, .constant = nullptr, .make = &make<BlockItem>, .blocks = {2}, .hit = "bedrock"},
    {.n = 2, .constant = &Item::OBSIDIAN, .make = &make<BlockItem>, .blocks = {3}, .hit = "obsidian", .name = "block_obsidian", .desc = "item_desc_obsidian", .material = Item::OBSIDIAN_MATERIAL},
    {.n = 3, .constant = &Item::STONE, .make = &make<BlockItem>, .blocks = {4}, .hit = "stone", .name = "block_stone"},
    {.n = 4, .constant = nullptr, .make = &make<BlockItem>, .blocks = {5}, .hit = "coal"},
    {.n = 5, .constant = nullptr, .make = &make<BlockItem>, .blocks = {6}, .hit = "iron"},
    {.n = 6, .constant = nullptr, .make = &make<BlockItem>, .blocks = {7}, .hit = "gold"},
    {.n = 7, .constant = nullptr, .make = &make<BlockItem>, .blocks = {8}, .hit = "diamond"},
    {.n = 8, .constant = nullptr, .make = &make<BlockItem>, .blocks = {9}, .hit = "fire_iron", .glow = true},
    {.n = 9, .constant = &Item::IRON_STORAGE, .make = &make<BlockItem>, .blocks = {10}, .hit = "iron", .name = "block_iron_storage"},
    {.n = 10, .constant = &Item::GOLD_STORAGE, .make = &make<BlockItem>, .blocks = {11}, .hit = "gold", .name = "block_gold_storage"},
    {.n = 11, .constant = &Item::DIAMOND_STORAGE, .make = &make<BlockItem>, .blocks = {12}, .hit = "diamond", .name = "block_diamond_storage"},
    {.n = 12, .constant = &Item::FIRE_IRON_STORAGE, .make = &make<BlockItem>, .blocks = {13}, .hit = "fire_iron", .glow = true, .name = "block_fire_iron_storage", .noBurn = true},
    {.n = 13, .constant = &Item::DIRT, .make = &make<BlockItem>, .blocks = {14}, .hit = "dirt", .name = "block_dirt"},
    {.n = 14, .constant = nullptr, .make = &make<BlockItem>, .blocks = {15}, .hit = "dirt"},
    {.n = 15, .constant = &Item::SAND, .make = &make<BlockItem>, .blocks = {16}, .hit = "sand", .name = "block_sand", .desc = "item_desc_sand"},
    {.n = 16, .constant = &Item::CLAY, .make = &make<BlockItem>, .blocks = {17}, .hit = "clay", .name = "block_clay", .desc = "item_desc_clay"},
    {.n = 17, .constant = &Item::GRASS, .make = &make<BlockItem>, .blocks = {18}, .hit = "dirt", .name = "block_grass", .desc = "item_desc_grass"},
    {.n = 18, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {19}, .hit = "plant"},
    {.n = 19, .constant = &Item::ROSE, .make = &make<FlowerItem>, .blocks = {20}, .hit = "plant", .name = "block_rose"},
    {.n = 20, .constant = &Item::TULPAN, .make = &make<FlowerItem>, .blocks = {21}, .hit = "plant", .name = "block_tulpan"},
    {.n = 21, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {24}, .hit = "plant"},
    {.n = 22, .constant = &Item::RED_MUSHROOM, .make = &make<OnHardBlockItem>, .blocks = {25}, .hit = "mushroom", .name = "block_red_mushroom", .desc = "item_desc_red_mushroom"},
    {.n = 23, .constant = &Item::TREE, .make = &make<TreeItem>, .blocks = {26}, .hit = "wood"},
    {.n = 24, .constant = &Item::TREE_SEEDLING, .make = &make<TreeSeedlingItem>, .blocks = {27}, .hit = "wood", .name = "block_tree_seedling", .desc = "item_desc_tree_seedling"},
    {.n = 25, .constant = &Item::LEAVES, .make = &make<LeavesItem>, .blocks = {28}, .hit = "leaves", .name = "block_leaves"},
    {.n = 26, .constant = &Item::WOOD, .make = &make<BlockItem>, .blocks = {29}, .hit = "wood", .name = "block_wood", .desc = "item_desc_wood"},
    {.n = 27, .constant = &Item::BRICK, .make = &make<BlockItem>, .blocks = {30}, .hit = "brick", .name = "block_brick", .desc = "item_desc_brick"},
    {.n = 28, .constant = &Item::WOOD_PLATE, .make = &make<PlateItem>, .blocks = {33}, .hit = "wood", .name = "block_wood_plate", .desc = "item_desc_plate"},
    {.n = 29, .constant = &Item::STONE_PLATE, .make = &make<PlateItem>, .blocks = {34}, .hit = "stone", .name = "block_stone_plate", .desc = "item_desc_plate"},
    {.n = 30, .constant = &Item::BRICK_PLATE, .make = &make<PlateItem>, .blocks = {35}, .hit = "brick", .name = "block_brick_plate", .desc = "item_desc_plate"},
    {.n = 31, .constant = &Item::GLASS, .make = &make<BlockItem>, .blocks = {37}, .hit = "glass", .name = "block_glass", .desc = "item_desc_glass"},
    {.n = 32, .constant = &Item::WOOD_DOOR, .make = &make<DoorItem>, .blocks = {38, 39}, .hit = "wood", .name = "block_wood_door", .desc = "item_desc_door", .arg = 39, .noBlock = true},
    {.n = 33, .constant = &Item::GNOME_DOOR, .make = &make<GnomeDoorItem>, .blocks = {40, 41}, .hit = "wood", .name = "block_gnome_door", .desc = "item_desc_door", .noBlock = true},
    {.n = 34, .constant = &Item::WOOD_TRAPDOOR, .make = &make<TrapdoorItem>, .blocks = {42, 43}, .hit = "wood", .name = "block_wood_trapdoor", .desc = "item_desc_trapdoor", .noBlock = true},
    {.n = 35, .constant = &Item::WORKBENCH, .make = &make<WorkbenchItem>, .blocks = {44}, .hit = "wood", .name = "block_workbench", .desc = "item_desc_workbench"},
    {.n = 36, .constant = &Item::FURNACE, .make = &make<FurnaceItem>, .blocks = {45, 46, 47}, .hit = "stone", .name = "block_furnace", .desc = "item_desc_furnace", .noBlock = true},
    {.n = 37, .constant = &Item::ANVIL, .make = &make<AnvilItem>, .blocks = {48}, .hit = "bronze", .name = "block_anvil", .desc = "item_desc_anvil"},
    {.n = 38, .constant = &Item::ALCHEMICAL_TABLE, .make = &make<AlchemicalTableItem>, .blocks = {49}, .hit = "wood", .name = "block_alchemical_table", .desc = "item_desc_alchemical_table"},
    {.n = 39, .constant = &Item::BED, .make = &make<BedItem>, .blocks = {50}, .hit = "wood", .name = "block_bed", .desc = "item_desc_bed"},
    {.n = 40, .constant = &Item::CHEST, .make = &make<ChestItem>, .blocks = {51}, .hit = "wood", .name = "block_chest", .desc = "item_desc_chest"},
    {.n = 41, .constant = &Item::LADDER, .make = &make<LadderItem>, .blocks = {52}, .hit = "wood", .name = "block_ladder", .desc = "item_desc_ladder"},
    {.n = 42, .constant = &Item::TORCH, .make = &make<TorchItem>, .blocks = {53}, .hit = "wood", .name = "block_torch", .desc = "item_desc_torch", .hand = HandPosition{15, 26}},
    {.n = 43, .constant = &Item::SMALL_TORCH, .make = &make<TorchItem>, .blocks = {54}, .hit = "wood", .name = "block_small_torch", .desc = "item_desc_torch", .hand = HandPosition{15, 25}},
    {.n = 44, .constant = nullptr, .array = &Item::SMALL_PICTURES, .make = &make<SmallPictureItem>, .blocks = {55}, .hit = "wood", .name = "block_small_picture"},
    {.n = 45, .constant = nullptr, .array = &Item::SMALL_PICTURES, .make = &make<SmallPictureItem>, .blocks = {56}, .hit = "wood", .name = "block_small_picture"},
    {.n = 46, .constant = nullptr, .array = &Item::SMALL_PICTURES, .make = &make<SmallPictureItem>, .blocks = {57}, .hit = "wood", .name = "block_small_picture"},
    {.n = 47, .constant = nullptr, .array = &Item::SMALL_PICTURES, .make = &make<SmallPictureItem>, .blocks = {58}, .hit = "wood", .name = "block_small_picture"},
    {.n = 48, .constant = nullptr, .array = &Item::MEDIUM_PICTURES, .make = &make<MediumPictureItem>, .blocks = {59}, .hit = "wood", .name = "block_medium_picture"},
    {.n = 49, .constant = nullptr, .array = &Item::MEDIUM_PICTURES, .make = &make<MediumPictureItem>, .blocks = {60}, .hit = "wood", .name = "block_medium_picture"},
    {.n = 50, .constant = nullptr, .array = &Item::MEDIUM_PICTURES, .make = &make<MediumPictureItem>, .blocks = {61}, .hit = "wood", .name = "block_medium_picture"},
    {.n = 51, .constant = nullptr, .array = &Item::BIG_PICTURES, .make = &make<BigHorPictureItem>, .blocks = {62}, .hit = "wood", .name = "block_big_picture"},
    {.n = 52, .constant = nullptr, .array = &Item::BIG_PICTURES, .make = &make<BigHorPictureItem>, .blocks = {63}, .hit = "wood", .name = "block_big_picture"},
    {.n = 53, .constant = &Item::CHAIR, .make = &make<ChairItem>, .blocks = {64}, .hit = "wood", .name = "block_chair"},
    {.n = 54, .constant = &Item::TABLE, .make = &make<TableItem>, .blocks = {65}, .hit = "wood", .name = "block_table"},
    {.n = 55, .constant = &Item::BOOKCASE, .make = &make<BookcaseItem>, .blocks = {66}, .hit = "wood", .name = "block_bookcase"},
    {.n = 56, .constant = &Item::CHANDELIER, .make = &make<ChandelierItem>, .blocks = {67}, .hit = "iron", .name = "block_chandelier"},
    {.n = 57, .constant = &Item::WEB, .make = &make<OnWallBlockItem>, .blocks = {69}, .hit = "web", .name = "block_web"},
    {.n = 58, .constant = &Item::FLEECE, .make = &make<BlockItem>, .blocks = {70}, .hit = "fleece", .name = "block_fleece"},
    {.n = 59, .constant = &Item::BLUE_CORAL, .make = &make<OnWallBlockItem>, .blocks = {71}, .hit = "blue_coral", .glow = true, .name = "block_blue_coral", .desc = "item_desc_blue_coral"},
    {.n = 60, .constant = &Item::GREEN_CORAL, .make = &make<OnWallBlockItem>, .blocks = {72}, .hit = "green_coral", .glow = true, .name = "block_green_coral", .desc = "item_desc_green_coral"},
    {.n = 61, .constant = &Item::STONE_BRICK, .make = &make<BlockItem>, .blocks = {31}, .hit = "stone", .name = "block_stone_brick"},
    {.n = 62, .constant = &Item::STONE_BRICK_PLATE, .make = &make<PlateItem>, .blocks = {36}, .hit = "stone", .name = "block_stone_brick_plate"},
    {.n = 63, .constant = &Item::GILLIWEED_SEEDLING, .make = &make<GilliweedSeedlingItem>, .blocks = {73}, .hit = "plant"},
    {.n = 64, .constant = &Item::WITCHES_MUSHROOM, .make = &make<OnHardBlockItem>, .blocks = {88}, .hit = "witches_mushroom", .glow = true, .name = "block_witches_mushroom", .desc = "item_desc_witches_mushroom"},
    {.n = 65, .constant = &Item::FIREFLOWER, .make = &make<OnHardBlockItem>, .blocks = {80}, .hit = "fireflower", .glow = true, .name = "block_fireflower", .desc = "item_desc_fireflower"},
    {.n = 66, .constant = &Item::GELINEYA, .make = &make<OnHardBlockItem>, .blocks = {22}, .hit = "plant", .name = "block_yellow_mushroom", .desc = "item_desc_yellow_mushroom"},
    {.n = 67, .constant = &Item::LETOCH, .make = &make<FlowerItem>, .blocks = {23}, .hit = "plant", .name = "block_letoch", .desc = "item_desc_letoch"},
    {.n = 68, .constant = &Item::PERESVET, .make = &make<OnWallBlockItem>, .blocks = {74}, .hit = "plant", .name = "block_peresvet", .desc = "item_desc_peresvet"},
    {.n = 69, .constant = &Item::COBBLESTONE, .make = &make<BlockItem>, .blocks = {75}, .hit = "stone", .name = "block_cobblestone", .desc = "item_desc_cobblestone"},
    {.n = 70, .constant = &Item::BIG_WEB, .make = &make<BigWebItem>, .blocks = {68}, .hit = "web"},
    {.n = 71, .constant = &Item::STALACTITE, .make = &make<StalactiteItem>, .blocks = {76}, .hit = "stone"},
    {.n = 73, .constant = &Item::MOSS_STONE_BRICK, .make = &make<BlockItem>, .blocks = {32}, .hit = "stone", .name = "block_moss_stone_brick"},
    {.n = 74, .constant = &Item::CRYSTAL_LIFE, .make = &make<CrystalLifeItem>, .blocks = {79, 78}, .hit = "stone"},
    {.n = 75, .constant = &Item::OBSIDIAN_BRICK, .make = &make<BlockItem>, .blocks = {81}, .hit = "obsidian", .name = "block_obsidian_brick", .material = Item::OBSIDIAN_MATERIAL},
    {.n = 76, .constant = &Item::OBSIDIAN_PLATE, .make = &make<PlateItem>, .blocks = {82}, .hit = "obsidian", .name = "block_obsidian_plate", .desc = "item_desc_plate", .material = Item::OBSIDIAN_MATERIAL},
    {.n = 77, .constant = &Item::BURNER, .make = &make<BurnerItem>, .blocks = {83}, .hit = "stone", .name = "block_burner", .desc = "item_desc_burner"},
    {.n = 78, .constant = &Item::SLUG_EGGS, .make = &make<SlugEggsItem>, .blocks = {84}, .hit = "fire_iron", .glow = true, .name = "block_slug_eggs", .desc = "item_desc_slug_eggs"},
    {.n = 79, .constant = &Item::SLUG, .make = &make<OnWallBlockItem>, .blocks = {85}, .hit = "fire_iron", .name = "block_slug"},
    {.n = 80, .constant = &Item::SLUG_COLUMN, .make = &make<SlugColumnItem>, .blocks = {86}, .hit = "fire_iron", .glow = true},
    {.n = 81, .constant = &Item::LOUVER, .make = &make<OnWallBlockItem>, .blocks = {87}, .hit = "iron", .name = "block_louver"},
    {.n = 82, .constant = &Item::BOOK_SHADOWS, .make = &make<BookShadowsItem>, .blocks = {89}, .hit = "stone", .name = "block_book_shadows", .desc = "item_desc_book_shadows"},
    {.n = 83, .constant = &Item::SKULLS, .make = &make<OnHardBlockItem>, .blocks = {90}, .hit = "stone", .name = "block_skulls"},
    {.n = 84, .constant = &Item::GARGOYLE, .make = &make<GargoyleItem>, .blocks = {91}, .hit = "stone", .name = "block_skulls"},
    {.n = 85, .constant = &Item::GARGOYLE_PEDESTAL, .make = &make<BlockItem>, .blocks = {92}, .hit = "stone"},
    {.n = 86, .constant = &Item::MARKER, .make = &make<MarkerItem>, .blocks = {93}, .hit = "wood", .name = "block_marker", .desc = "item_desc_marker"},
    {.n = 87, .constant = &Item::GREAT_BED, .make = &make<BedBigItem>, .blocks = {94}, .hit = "wood", .name = "block_great_bed", .desc = "item_desc_bed"},
    {.n = 88, .constant = &Item::GREAT_CHAIR, .make = &make<ChairItem>, .blocks = {95}, .hit = "wood", .name = "block_great_chair"},
    {.n = 89, .constant = &Item::GREAT_TABLE, .make = &make<TableItem>, .blocks = {96}, .hit = "wood", .name = "block_great_table"},
    {.n = 90, .constant = &Item::SHOP_EXCHANGE, .make = &make<ShopExchangeItem>, .blocks = {97}, .hit = "wood", .name = "block_shop_exchange", .desc = "item_desc_shop_exchange"},
    {.n = 91, .constant = &Item::BANNER_BLACK, .make = &make<BannerItem>, .blocks = {98}, .hit = "fleece", .name = "block_banner_black"},
    {.n = 92, .constant = &Item::BANNER_GREEN, .make = &make<BannerItem>, .blocks = {99}, .hit = "fleece", .name = "block_banner_green"},
    {.n = 93, .constant = &Item::BANNER_RED, .make = &make<BannerItem>, .blocks = {100}, .hit = "fleece", .name = "block_banner_red"},
    {.n = 94, .constant = &Item::BOUQUET_ROSES, .make = &make<BouquetItem>, .blocks = {101}, .hit = "clay", .name = "block_bouquet_roses", .desc = "item_desc_bouquet"},
    {.n = 95, .constant = &Item::BIG_BOUQUET_RANDOM, .make = &make<BigBouquetItem>, .blocks = {102}, .hit = "clay", .name = "block_big_bouquet_random", .desc = "item_desc_bouquet"},
    {.n = 96, .constant = &Item::GLASS_BLUE, .make = &make<BlockItem>, .blocks = {103}, .hit = "glass", .name = "block_glass_blue"},
    {.n = 97, .constant = &Item::GLASS_RED, .make = &make<BlockItem>, .blocks = {104}, .hit = "glass", .name = "block_glass_red"},
    {.n = 98, .constant = &Item::BANNER_ORANGE, .make = &make<BannerItem>, .blocks = {105}, .hit = "fleece", .name = "block_banner_orange"},
    {.n = 99, .constant = &Item::SURINOT_HOME, .make = &make<SurinotHomeItem>, .blocks = {106}, .hit = "wood", .name = "block_surinot_home", .desc = "item_desc_surinot_home"},
    {.n = 100, .constant = &Item::BLUETAIL_HOME, .make = &make<BluetailHomeItem>, .blocks = {107}, .hit = "wood", .name = "block_bluetail_home", .desc = "item_desc_bluetail_home"},
    {.n = 101, .constant = &Item::LAMP, .make = &make<LampItem>, .blocks = {108}, .hit = "iron", .name = "block_lamp", .desc = "item_desc_lamp", .hand = HandPosition{14, 2}},
    {.n = 102, .constant = &Item::BANNER_BLUE, .make = &make<BannerItem>, .blocks = {109}, .hit = "fleece", .name = "block_banner_blue"},
    {.n = 103, .constant = &Item::BANNER_PURPLE, .make = &make<BannerItem>, .blocks = {110}, .hit = "fleece", .name = "block_banner_purple"},
    {.n = 104, .constant = &Item::BANNER_WHITE, .make = &make<BannerItem>, .blocks = {111}, .hit = "fleece", .name = "block_banner_white"},
    {.n = 105, .constant = &Item::WHITE_BRICK, .make = &make<BlockItem>, .blocks = {112}, .hit = "fleece", .name = "block_white_brick"},
    {.n = 106, .constant = &Item::WHITE_BRICK_PLATE, .make = &make<PlateItem>, .blocks = {113}, .hit = "fleece", .name = "block_white_brick_plate", .desc = "item_desc_plate"},
    {.n = 107, .constant = &Item::WOOD_PLANKS, .make = &make<BlockItem>, .blocks = {114}, .hit = "wood", .name = "block_wood_planks"},
    {.n = 108, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {115}, .hit = "plant"},
    {.n = 109, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {116}, .hit = "plant"},
    {.n = 110, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {117}, .hit = "plant"},
    {.n = 111, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {118}, .hit = "plant"},
    {.n = 112, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {119}, .hit = "plant"},
    {.n = 113, .constant = nullptr, .make = &make<OnHardBlockItem>, .blocks = {120}, .hit = "plant"},
    {.n = 114, .constant = &Item::SHOP, .make = &make<ShopItem>, .blocks = {121}, .hit = "wood", .name = "block_shop"},
    {.n = 115, .constant = &Item::CANDELABRUM, .make = &make<OnHardOrTableItem>, .blocks = {122}, .hit = "iron", .name = "block_candelabrum", .desc = "item_desc_candelabrum"},
    {.n = 116, .constant = &Item::METAL, .make = &make<BlockItem>, .blocks = {123}, .hit = "iron", .name = "block_metal"},
    {.n = 117, .constant = &Item::METAL_PLATE, .make = &make<PlateItem>, .blocks = {124}, .hit = "iron", .name = "block_metal_plate"},
    {.n = 118, .constant = &Item::SPIKES_TRAP, .make = &make<SpikesTrapItem>, .blocks = {125}, .hit = "iron", .name = "block_spikes_trap"},
    {.n = 119, .constant = &Item::SAW_TRAP, .make = &make<SawTrapItem>, .blocks = {126}, .hit = "iron", .name = "block_saw_trap"},
    {.n = 120, .constant = &Item::FIRE_TRAP, .make = &make<FireTrapItem>, .blocks = {127}, .hit = "iron", .name = "block_fire_trap"},
    {.n = 121, .constant = &Item::FIREBALL_TRAP, .make = &make<FireballTrapItem>, .blocks = {128}, .hit = "iron", .name = "block_fireball_trap"},
    {.n = 122, .constant = &Item::ARROW_TRAP, .make = &make<ArrowTrapItem>, .blocks = {129}, .hit = "iron", .name = "block_arrow_trap"},
    {.n = 125, .constant = nullptr, .array = &Item::TOTEMS, .make = &make<TotemItem>, .blocks = {132}, .hit = "wood", .name = "block_totem"},
    {.n = 126, .constant = nullptr, .array = &Item::TOTEMS, .make = &make<TotemItem>, .blocks = {133}, .hit = "wood", .name = "block_totem"},
    {.n = 127, .constant = nullptr, .array = &Item::TOTEMS, .make = &make<TotemItem>, .blocks = {134}, .hit = "wood", .name = "block_totem"},
    {.n = 128, .constant = nullptr, .array = &Item::TOTEMS, .make = &make<TotemItem>, .blocks = {135}, .hit = "wood", .name = "block_totem"},
    {.n = 130, .constant = &Item::ENERGY_BEAM_BLUE, .make = &make<EnergyBeamItem>, .blocks = {137}, .hit = "iron", .name = "block_energy_beam", .arg = EnergyBeamType::BLUE},
    {.n = 131, .constant = &Item::ENERGY_BEAM_GREEN, .make = &make<EnergyBeamItem>, .blocks = {137}, .hit = "iron", .name = "block_energy_beam", .arg = EnergyBeamType::GREEN},
    {.n = 132, .constant = &Item::ENERGY_BEAM_RED, .make = &make<EnergyBeamItem>, .blocks = {137}, .hit = "iron", .name = "block_energy_beam", .arg = EnergyBeamType::RED},
    {.n = 133, .constant = &Item::ENERGY_BEAM_ORANGE, .make = &make<EnergyBeamItem>, .blocks = {137}, .hit = "iron", .name = "block_energy_beam", .arg = EnergyBeamType::ORANGE},
    {.n = 134, .constant = &Item::ENERGY_BEAM_PURPLE, .make = &make<EnergyBeamItem>, .blocks = {137}, .hit = "iron", .name = "block_energy_beam", .arg = EnergyBeamType::PURPLE},
    {.n = 135, .constant = &Item::MECHANICAL_GUARD, .make = &make<MechanicalGuardItem>, .blocks = {138}, .hit = "iron", .name = "block_mechanical_guard", .desc = "item_desc_mechanical_guard"},
    {.n = 138, .constant = &Item::WORKSHOP, .make = &make<WorkshopItem>, .blocks = {141}, .hit = "wood", .name = "block_workshop", .desc = "item_desc_med_station"},
    {.n = 139, .constant = nullptr, .array = &Item::CHALLENGE_PICTURES, .make = &make<MediumPictureItem>, .blocks = {142}, .hit = "wood", .name = "block_window", .desc = "block_window"},
    {.n = 140, .constant = nullptr, .array = &Item::CHALLENGE_PICTURES, .make = &make<BigHorPictureItem>, .blocks = {143}, .hit = "wood", .name = "block_window", .desc = "block_window"},
    {.n = 141, .constant = nullptr, .array = &Item::CHALLENGE_PICTURES, .make = &make<BigVerPictureItem>, .blocks = {144}, .hit = "wood", .name = "block_window", .desc = "block_window"},
    {.n = 142, .constant = &Item::IRON_BED, .make = &make<BedItem>, .blocks = {145}, .hit = "iron", .name = "block_iron_bed", .desc = "item_desc_bed"},
    {.n = 143, .constant = &Item::IRON_CHANDELIER_SMALL, .make = &make<IronChandelierSmallItem>, .blocks = {146}, .hit = "iron", .name = "block_iron_chandelier_small"},
    {.n = 144, .constant = &Item::IRON_CHANDELIER, .make = &make<IronChandelierItem>, .blocks = {147}, .hit = "gold", .name = "block_iron_chandelier"},
    {.n = 145, .constant = &Item::IRON_DOOR, .make = &make<DoorItem>, .blocks = {148, 149}, .hit = "iron", .name = "block_iron_door", .desc = "item_desc_door", .arg = 149, .noBlock = true},
    {.n = 146, .constant = &Item::IRON_LADDER, .make = &make<LadderItem>, .blocks = {150}, .hit = "iron", .name = "block_iron_ladder", .desc = "item_desc_ladder"},
    {.n = 149, .constant = &Item::IRON_CHAIR, .make = &make<ChairItem>, .blocks = {151}, .hit = "iron", .name = "block_iron_chair"},
    {.n = 150, .constant = &Item::IRON_TABLE, .make = &make<TableItem>, .blocks = {152}, .hit = "iron", .name = "block_iron_table"},
    {.n = 151, .constant = &Item::GARLANDS, .make = &make<GarlandsItem>, .blocks = {153}, .hit = "iron", .name = "block_window", .desc = "block_window"},
    {.n = 152, .constant = &Item::CHRISTMAS_TREE, .make = &make<ChristmasTreeItem>, .blocks = {154}, .hit = "wood", .name = "block_christmas_tree"},
    {.n = 153, .constant = &Item::BIG_CHRISTMAS_TREE, .make = &make<BigChristmasTreeItem>, .blocks = {155}, .hit = "wood", .name = "block_big_christmas_tree"},
    {.n = 158, .constant = &Item::PILLAR, .make = &make<PillarItem>, .blocks = {158}, .hit = "stone", .name = "block_pillar"},
    {.n = 159, .constant = &Item::STATUE, .make = &make<StatueItem>, .blocks = {159}, .hit = "stone", .name = "block_statue"},
    {.n = 160, .constant = &Item::THRONE, .make = &make<ThroneItem>, .blocks = {160}, .hit = "stone", .name = "block_throne"},
    {.n = 161, .constant = nullptr, .array = &Item::CHALLENGE_PICTURES, .make = &make<VeryBigPictureItem>, .blocks = {161}, .hit = "wood", .name = "block_window", .desc = "block_window"},
    {.n = 162, .constant = nullptr, .array = &Item::CHALLENGE_PICTURES, .make = &make<BigVerPictureItem>, .blocks = {162}, .hit = "wood", .name = "block_window", .desc = "block_window"},
    {.n = 163, .constant = &Item::SLIDING_PLATE_TRAP, .make = &make<SlidingPlateTrapItem>, .blocks = {163, 164}, .hit = "iron", .name = "block_window"},
    {.n = 164, .constant = &Item::TREASURE_CHEST, .make = &make<TreasureChestItem>, .blocks = {156}, .hit = "diamond", .name = "block_treasure_chest"},
    {.n = 165, .constant = nullptr, .make = &make<BlockItem>, .blocks = {167}, .hit = "bronze", .glow = true},
    {.n = 165, .constant = &Item::BRANCH_TREE_SMALL_R1, .make = &make<BranchTreeSmallRItem>, .blocks = {165}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 166, .constant = &Item::BRONZE_STORAGE, .make = &make<BlockItem>, .blocks = {166}, .hit = "bronze", .name = "block_bronze_storage"},
    {.n = 167, .constant = &Item::BRANCH_TREE_SMALL_L1, .make = &make<BranchTreeSmallLItem>, .blocks = {169}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 168, .constant = &Item::BRANCH_TREE_SMALL_T1, .make = &make<BranchTreeSmallTItem>, .blocks = {168}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 170, .constant = &Item::BRANCH_TREE_SMALL_T2, .make = &make<BranchTreeSmallTItem>, .blocks = {170}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 171, .constant = &Item::BRANCH_TREE_SMALL_T3, .make = &make<BranchTreeSmallTItem>, .blocks = {171}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 172, .constant = &Item::BRANCH_TREE_SMALL_T4, .make = &make<BranchTreeSmallTItem>, .blocks = {172}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 173, .constant = &Item::BRANCH_TREE_SMALL_R2, .make = &make<BranchTreeSmallRItem>, .blocks = {173}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 174, .constant = &Item::BRANCH_TREE_SMALL_L2, .make = &make<BranchTreeSmallLItem>, .blocks = {174}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 175, .constant = &Item::BRANCH_TREE_SMALL_R3, .make = &make<BranchTreeSmallRItem>, .blocks = {175}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 176, .constant = &Item::BRANCH_TREE_SMALL_L3, .make = &make<BranchTreeSmallLItem>, .blocks = {176}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 177, .constant = &Item::BRANCH_TREE_SMALL_R4, .make = &make<BranchTreeSmallRItem>, .blocks = {177}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 178, .constant = &Item::BRANCH_TREE_SMALL_L4, .make = &make<BranchTreeSmallLItem>, .blocks = {178}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 179, .constant = &Item::BRANCH_TREE_SMALL_R5, .make = &make<BranchTreeSmallRItem>, .blocks = {179}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 180, .constant = &Item::BRANCH_TREE_SMALL_L5, .make = &make<BranchTreeSmallLItem>, .blocks = {180}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 181, .constant = &Item::BRANCH_TREE_SMALL_R6, .make = &make<BranchTreeSmallRItem>, .blocks = {181}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 182, .constant = &Item::BRANCH_TREE_SMALL_L6, .make = &make<BranchTreeSmallLItem>, .blocks = {182}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 183, .constant = &Item::BRANCH_TREE_SMALL_R7, .make = &make<BranchTreeSmallRItem>, .blocks = {183}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 184, .constant = &Item::BRANCH_TREE_SMALL_L7, .make = &make<BranchTreeSmallLItem>, .blocks = {184}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 185, .constant = &Item::BRANCH_TREE_SMALL_R8, .make = &make<BranchTreeSmallRItem>, .blocks = {185}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 186, .constant = &Item::BRANCH_TREE_SMALL_L8, .make = &make<BranchTreeSmallLItem>, .blocks = {186}, .hit = "wood", .name = "block_branch_tree_small", .desc = "item_branch_tree_small_description"},
    {.n = 187, .constant = &Item::TILEROOF, .make = &make<BlockItem>, .blocks = {187}, .hit = "wood", .name = "block_tileroof", .desc = "item_desc_tileroof"},
    {.n = 188, .constant = &Item::TECHNO_BED, .make = &make<BedItem>, .blocks = {188}, .hit = "wood", .name = "block_techno_bed", .desc = "item_desc_bed"},
    {.n = 189, .constant = &Item::TECHNO_CHAIR, .make = &make<ChairItem>, .blocks = {189}, .hit = "wood", .name = "block_techno_chair"},
    {.n = 190, .constant = &Item::GOLD_DOOR, .make = &make<DoorItem>, .blocks = {190, 191}, .hit = "gold", .name = "block_gold_door", .desc = "item_desc_door", .arg = 191, .noBlock = true},
    {.n = 191, .constant = &Item::TECHNO_DOOR, .make = &make<DoorItem>, .blocks = {192, 193}, .hit = "wood", .name = "block_techno_door", .desc = "item_desc_door", .arg = 193, .noBlock = true},
    {.n = 192, .constant = &Item::BOOKCASE_IRON, .make = &make<BookcaseItem>, .blocks = {194}, .hit = "iron", .name = "block_bookcase_iron"},
    {.n = 193, .constant = &Item::BOOKCASE_GOLD, .make = &make<BookcaseItem>, .blocks = {195}, .hit = "gold", .name = "block_bookcase_gold"},
    {.n = 194, .constant = &Item::IRON_SOFA, .make = &make<SofaItem>, .blocks = {196}, .hit = "iron", .name = "block_iron_sofa", .desc = "item_desc_sofa"},
    {.n = 195, .constant = &Item::GREAT_SOFA, .make = &make<SofaItem>, .blocks = {197}, .hit = "iron", .name = "block_great_sofa", .desc = "item_desc_sofa"},
    {.n = 196, .constant = &Item::TECHNO_SOFA, .make = &make<SofaItem>, .blocks = {198}, .hit = "iron", .name = "block_techno_sofa", .desc = "item_desc_sofa"},
    {.n = 197, .constant = &Item::CHEST_GOLD, .make = &make<ChestItem>, .blocks = {199}, .hit = "gold", .name = "block_chest_gold", .desc = "item_desc_chest"},
    {.n = 198, .constant = &Item::TECHNO_TABLE, .make = &make<TableItem>, .blocks = {200}, .hit = "wood", .name = "block_techno_table"},
    {.n = 199, .constant = &Item::TECHNO_TV, .make = &make<TechnoTVItem>, .blocks = {201}, .hit = "wood", .name = "block_techno_tv"},
    {.n = 200, .constant = &Item::TECHNO_WORKBENCH, .make = &make<TechnoWorkbenchItem>, .blocks = {202}, .hit = "wood", .name = "block_techno_workbench", .desc = "item_desc_techno_workbench"},
    {.n = 201, .constant = &Item::BIG_CANDELSTICK, .make = &make<BigCandlestickItem>, .blocks = {203}, .hit = "gold", .name = "block_big_candlestick"},
    {.n = 202, .constant = &Item::IRON_LAMP, .make = &make<IronLampItem>, .blocks = {204}, .hit = "iron", .name = "block_iron_lamp", .desc = "item_desc_Iron_lamp"},
    {.n = 203, .constant = &Item::MOSS_METAL_BLOCK, .make = &make<BlockItem>, .blocks = {205}, .hit = "iron", .name = "block_moss_metal", .desc = "item_desc_moss_metal"},
    {.n = 204, .constant = &Item::TILE_PLATE, .make = &make<PlateItem>, .blocks = {206}, .hit = "brick", .name = "block_tile_plate", .desc = "item_desc_plate"},
    {.n = 205, .constant = &Item::GOLD_PLATE, .make = &make<PlateItem>, .blocks = {207}, .hit = "gold", .name = "block_gold_plate", .desc = "item_desc_plate"},
    {.n = 206, .constant = &Item::BRONZE_PLATE, .make = &make<PlateItem>, .blocks = {208}, .hit = "bronze", .name = "block_bronze_plate", .desc = "item_desc_plate"},
    {.n = 207, .constant = &Item::CHICKEN_HOUSE, .make = &make<ChickenHouseItem>, .blocks = {209}, .hit = "wood", .name = "block_chicken_house"},
    {.n = 208, .constant = &Item::SPACE_SHIP, .make = &make<SpaceShipItem>, .blocks = {210}, .hit = "iron", .name = "block_space_ship"},
    {.n = 209, .constant = &Item::WINDOW_DOOR, .make = &make<DoorItem>, .blocks = {211, 212}, .hit = "glass", .name = "block_window", .desc = "item_desc_window", .arg = 212, .noBlock = true},
    {.n = 210, .constant = &Item::LIGHTHOUSE_LAMP, .make = &make<LighthouseLampItem>, .blocks = {213}, .hit = "glass", .name = "lighthouse_lamp"},
    {.n = 211, .constant = &Item::AQUARIUM, .make = &make<AquariumItem>, .blocks = {214}, .hit = "glass", .name = "block_aquarium"},
    {.n = 212, .constant = &Item::TVFORWALL, .make = &make<TvForWallItem>, .blocks = {215}, .hit = "glass", .name = "block_tvforwall"},
    {.n = 213, .constant = &Item::ARMS_RACKS_FIRST, .make = &make<ArmsRacksItem>, .blocks = {216}, .hit = "iron", .name = "block_arms_rack", .arg = 2},
    {.n = 214, .constant = &Item::ARMS_RACKS_SECOND, .make = &make<ArmsRacksItem>, .blocks = {217}, .hit = "iron", .name = "block_arms_rack", .arg = 3},
    {.n = 215, .constant = &Item::POSTER_HAMSTER, .make = &make<PosterItem>, .blocks = {218}, .hit = "fleece", .name = "item_hamster_banner"},
    {.n = 216, .constant = &Item::POSTER_ROCKET, .make = &make<PosterItem>, .blocks = {219}, .hit = "fleece", .name = "item_rocket_banner"},
    {.n = 217, .constant = &Item::TECHNO_PLATE, .make = &make<PlateItem>, .blocks = {220}, .hit = "fire_iron", .name = "block_techno_plate", .desc = "item_desc_plate"},
    {.n = 218, .constant = &Item::BLUE_MUSHROOM, .make = &make<OnHardBlockItem>, .blocks = {221}, .hit = "mushroom", .name = "block_blue_mushroom", .desc = "item_desc_blue_mushroom"},
    {.n = 219, .constant = &Item::PURPLE_HOME, .make = &make<PurpleHomeItem>, .blocks = {222}, .hit = "wood", .name = "block_purple_home", .desc = "item_desc_purple_home", .legendary = true},
    {.n = 220, .constant = &Item::HERO_STATUE, .make = &make<HeroStatueItem>, .blocks = {223}, .hit = "stone", .name = "block_hero_statue", .desc = "item_desc_hero_statue", .legendary = true},
    {.n = 221, .constant = &Item::BOOK_OF_MEMORIES, .make = &make<BookOfMemoriesItem>, .blocks = {224}, .hit = "stone", .name = "block_book_memories", .desc = "item_desc_book_memories", .legendary = true},
    {.n = 222, .constant = &Item::TILE_DESIGNER_CAGE, .make = &make<BlockItem>, .blocks = {225}, .hit = "iron", .name = "tile_designer_cage"},
    {.n = 223, .constant = &Item::TILE_DESIGNER_BLACK, .make = &make<BlockItem>, .blocks = {226}, .hit = "design_black", .name = "tile_designer_black"},
    {.n = 224, .constant = &Item::TILE_DESIGNER_WHITE, .make = &make<BlockItem>, .blocks = {227}, .hit = "design_white", .name = "tile_designer_white"},
    {.n = 225, .constant = &Item::TILE_DESIGNER_RED, .make = &make<BlockItem>, .blocks = {228}, .hit = "design_red", .name = "tile_designer_red"},
    {.n = 226, .constant = &Item::TILE_DESIGNER_GREEN, .make = &make<BlockItem>, .blocks = {229}, .hit = "design_green", .name = "tile_designer_green"},
    {.n = 227, .constant = &Item::TILE_DESIGNER_BLUE, .make = &make<BlockItem>, .blocks = {230}, .hit = "design_blue", .name = "tile_designer_blue"},
    {.n = 228, .constant = &Item::TILE_DESIGNER_YELLOW, .make = &make<BlockItem>, .blocks = {231}, .hit = "design_yellow", .name = "tile_designer_yellow"},
    {.n = 229, .constant = &Item::BOOK_OF_MEMORIES_PART2, .make = &make<BookOfMemoriesPart2Item>, .blocks = {232}, .hit = "stone", .name = "block_book_memories", .desc = "item_desc_book_memories", .legendary = true},
    {.n = 230, .constant = &Item::PLATE_DESIGNER_BLACK, .make = &make<PlateItem>, .blocks = {233}, .hit = "design_black", .name = "plate_designer_black"},
    {.n = 231, .constant = &Item::PLATE_DESIGNER_WHITE, .make = &make<PlateItem>, .blocks = {234}, .hit = "design_white", .name = "plate_designer_white"},
    {.n = 232, .constant = &Item::PLATE_DESIGNER_RED, .make = &make<PlateItem>, .blocks = {235}, .hit = "design_red", .name = "plate_designer_red"},
    {.n = 233, .constant = &Item::PLATE_DESIGNER_GREEN, .make = &make<PlateItem>, .blocks = {236}, .hit = "design_green", .name = "plate_designer_green"},
    {.n = 234, .constant = &Item::PLATE_DESIGNER_BLUE, .make = &make<PlateItem>, .blocks = {237}, .hit = "design_blue", .name = "plate_designer_blue"},
    {.n = 235, .constant = &Item::PLATE_DESIGNER_YELLOW, .make = &make<PlateItem>, .blocks = {238}, .hit = "design_yellow", .name = "plate_designer_yellow"},
};

// Ties an item to the row it was made from, so that its links can be renewed without building it
// again. Exactly one of the two row pointers is set, and it also tells the item's class: the code
// tests `wallRow` and casts accordingly.
struct Binding {
    // Not owned; the storage given to the build holds the item. The pointer stays valid when that
    // vector grows, because the unique_ptrs move and the items do not, but it dangles once the
    // storage drops the item.
    Item* item;
    // Points into the constant table, which lasts as long as the program, so no copy of the row is
    // kept. Null for a wall item.
    const BlockRow* blockRow;
    // Null for a block item, which is what sends `bind` past its wall branch.
    const WallRow* wallRow;
};

// The one list shared by the build and the bind functions. It is filled in table order, walls
// before blocks, and a pass over it keeps that order, which decides the outcome where several
// items list the same block. Nothing takes entries out, so a second build would leave two sets of
// items in it, and both would be bound from then on.
std::vector<Binding>& bindings() {
    // Made on the first call and put on the heap with no delete, so no destructor runs at exit and
    // the list remains usable however late in shutdown it is reached.
    static auto* list = new std::vector<Binding>();
    return *list;
}

// Walls and blocks are tables of their own, built again with each game process: an item takes
// up the rows of its ids afresh every time.
void bind(const Binding& binding) {
    // The row pointer takes the place of a type check. The casts in both branches are unchecked,
    // and they hold because the build pairs a WallItem with a wall row and a BlockItem with a
    // block row. An entry that broke this pairing would give undefined behaviour, not an error.
    if (binding.wallRow) {
        auto& item = static_cast<WallItem&>(*binding.item);
        // Looked up by the item's id, since wall and wall item share it: number 12 gives id 13 and
        // so wall 13. A null result is stored as well, which replaces a pointer into an earlier
        // table.
        item.wall = Wall::byId(item.id);
        // The link back from the wall to its item. When there is no such wall the item is simply
        // left without one, and no error is raised.
        if (item.wall) item.wall->item = &item;
        // Must leave here: `blockRow` is null for a wall item, and the lines below read through
        // it.
        return;
    }
    // Holds for any kind in the table, because the maker returns its item as a BlockItem whatever
    // class the row names.
    auto& item = static_cast<BlockItem&>(*binding.item);
    // Replaces whatever block the constructor kept. The stone block, number 3, gets block 4, while
    // the wood door, which was constructed with block 38, ends up with null. This runs at each
    // bind, so a kind marked `noBlock` cannot rely on this field and has to find its blocks by
    // other means.
    item.block = binding.blockRow->noBlock ? nullptr : Block::byId(binding.blockRow->blocks.front());
    // Covers all the listed blocks, even when the item keeps none itself, so blocks 38 and 39 both
    // lead to the wood door. Ids that have no block are skipped. The order of the calls matters
    // where rows share a block: numbers 130 to 134 all list block 137, and 134, the purple beam,
    // is bound last.
    for (int id : binding.blockRow->blocks)
        if (Block* block = Block::byId(id)) block->setItem(&item);
}

}  // namespace

// Appends to `storage`, which becomes the owner; what it already holds is untouched. The two loops
// differ in one point: block items are bound on the spot, while wall items wait for bindWallItems
// or rebindWallAndBlockItems. Blocks are looked up during this call, so one that does not exist
// yet stays unlinked until a later bind. Run it once per process: a second run would point the
// constants at new items and append to the picture and totem lists again.
void buildWallAndBlockItems(std::vector<std::unique_ptr<Item>>& storage) {
    for (const WallRow& row : WALL_ROWS) {
        // No maker function is needed, since the rows of this table all become the same class.
        auto item = std::make_unique<WallItem>(row.n);
        item->setHitTexture(row.hit);
        // An optional setter is called only when the row departs from the field's default, so that
        // the constructor's own choice survives otherwise. Both loops follow this pattern, and a
        // new optional field should have a default that can be told apart from a real value.
        if (row.material != Item::NONE_MATERIAL) item->setMaterial(row.material);
        if (row.name) item->setName(row.name);
        // The static pointer refers to the same object as the storage and owns nothing. It has to
        // be taken before the move at the end of the loop body, after which `item` is null.
        if (row.constant) *row.constant = item.get();
        // The row's address can be kept because `row` is a reference into the static table. Were
        // the loop to copy each row, the address would dangle at the end of the turn.
        bindings().push_back({item.get(), nullptr, &row});
        // Last, because moving empties `item`. The object itself stays where it is, so the
        // pointers handed out above remain valid.
        storage.push_back(std::move(item));
    }
    // The rows are taken strictly in table order. That settles the places in the lists filled
    // through `array`, which beam ends up on block 137, and the order in which the two items
    // numbered 165 enter the storage.
    for (const BlockRow& row : BLOCK_ROWS) {
        // The first block is passed even for rows marked `noBlock`, so the constructor of a door
        // still receives one; it is the bind below that clears the item's own field. The whole row
        // goes along because the maker reads the number and `arg` from it.
        auto item = row.make(row, Block::byId(row.blocks.front()));
        // From here on the setters run on a finished object, so what the row says overrides what
        // the kind's constructor chose for itself.
        item->setHitTexture(row.hit, row.glow);
        if (row.material != Item::NONE_MATERIAL) item->setMaterial(row.material);
        if (row.noBurn) item->setCanBurn(false);
        if (row.legendary) item->setLegendary();
        if (row.hand) item->setPositionInHand(row.hand->x, row.hand->y);
        if (row.desc) item->setDescription(row.desc);
        // Some block rows have no name either, such as the tree, number 23, so an item without a
        // name from the table is a normal case and not a broken row.
        if (row.name) item->setName(row.name);
        // Of the two rows numbered 165 only the second has a constant, so BRANCH_TREE_SMALL_R1 is
        // the branch, and the bronze ore before it gets no static pointer.
        if (row.constant) *row.constant = item.get();
        // Appended without clearing first, and the bind functions leave these lists alone.
        // CHALLENGE_PICTURES gathers numbers 139 to 141, 161 and 162, which are of several kinds,
        // so a reader of that list cannot assume one class or size.
        if (row.array) row.array->push_back(item.get());
        // Recorded before the item is bound, so that the first bind and the later ones work from
        // the same entry. The pointer is read while `item` still owns the object.
        bindings().push_back({item.get(), &row, nullptr});
        storage.push_back(std::move(item));
        // Goes through the entry just added, since `item` was emptied by the move on the line
        // before. Binding row by row also means that a block already reports its item while the
        // later rows are being built.
        bind(bindings().back());
    }
}

// Belongs after each new build of the wall table, the first included, because the build of the
// items does not link walls. The items must exist by then: on an empty list it does nothing and
// gives no sign of it. Hit textures are not set again here.
void bindWallItems() {
    // One list serves both kinds, so the pass picks out its own entries by the row pointer that is
    // set.
    for (const Binding& binding : bindings())
        if (binding.wallRow) bind(binding);
}

// The build has bound these items once already; this is for a block table made again later, whose
// blocks have no link to the items yet. It follows the list's order once more, so block 137 is
// again bound last by number 134 and the result matches that of the build. Hit textures stay as
// they are, unlike in rebindWallAndBlockItems.
void bindBlockItems() {
    for (const Binding& binding : bindings())
        if (binding.blockRow) bind(binding);
}

// Renews the links of both kinds in a single pass and sets the hit textures again, so the walls
// and the blocks must both be in place beforehand. Names, materials, hand positions, static
// pointers and lists are not repeated, because the items are still the same objects. A new setting
// in the rows that has to be renewed as well must be added both here and in the build.
void rebindWallAndBlockItems() {
    for (const Binding& binding : bindings()) {
        // No filter is needed in this pass, as `bind` tells the two kinds apart by itself.
        bind(binding);
        // A wall passes the texture name alone, since its row has no glow flag, while a block
        // passes both values, as at the build. The casts rest on the same pairing of class and row
        // pointer as those in `bind`.
        if (binding.wallRow) static_cast<WallItem&>(*binding.item).setHitTexture(binding.wallRow->hit);
        else static_cast<BlockItem&>(*binding.item).setHitTexture(binding.blockRow->hit, binding.blockRow->glow);
    }
}

}  // namespace tessaly
