/*
 * Turns a table of plain rows into the game's item objects. buildItemCatalogue owns them in one
 * process-wide vector: the first call adds wall and block items, then passes each table row to
 * build, which constructs the right kind and applies the row's fields through setters. The objects
 * are also reached through shared static state, namely Item::ITEMS, filled as items are
 * constructed, and the named Item constants. Modifications, buffs, walls and blocks must exist
 * before the first call, because rows are resolved against them then. Later calls keep the same
 * objects and only rebind and refresh them.
 */
#include "worlds/Catalogues.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/Modification.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/MaterialItems.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {

namespace {

// One value instead of two flags, so a row cannot ask for legendary and shadow at once. PLAIN
// calls neither setter in build and leaves the item's two flags as its constructor set them.
enum class Rarity { PLAIN, LEGENDARY, SHADOW };

// The declaration comes first because the two types refer to each other: Maker takes an ItemRow by
// reference, and ItemRow stores a Maker. A reference to an incomplete type is enough for the
// function pointer type.
struct ItemRow;
using Maker = std::unique_ptr<Item> (*)(const ItemRow&);

// One row of the tools, weapons, armour and other items. An unset field keeps what the kind's
// constructor gave; the loop below applies the rest in the order the setters require.
struct ItemRow {
    // Becomes the index into Item::ITEMS and is stored in worlds and player records, so an
    // existing number must never be reused or renumbered. This field and the next three have no
    // default and every row must give them. Rows use designated initializers, which C++20 accepts
    // only in declaration order, so moving a field here means reordering it in every row that
    // names it.
    int id;
    // Address of the static pointer that other code uses to name this item; build stores the
    // finished object there. Null means the item has no such name and is reachable only by its id,
    // as with row 1172.
    Item** constant;
    // Decides the item's class, and with it which of the kind fields further down the row may use.
    // The constant's name does not tell the class: DIAMOND_AXE is built as a SawItem and
    // DIAMOND_PICKAXE as a DrillItem, while the gold versions are an AxeItem and a PickaxeItem.
    Maker make;
    // A key handed to setName, which throws on an empty one. It need not follow the constant:
    // SPACE_MARINE_GREAVES uses "item_space_marine_boots", so search by id or constant rather than
    // by key.
    const char* name;
    // Null when the row has no description, as for the gear or leather. That differs from an empty
    // string, which setDescription rejects by throwing.
    const char* desc = nullptr;
    // Goes to maxStackSize, which Item starts at 50. Rows for tools such as the shovels leave it
    // out and so take the limit their class chose; a row that must not stack says 1, as the
    // buckets do.
    std::optional<int> stack = {};
    std::optional<int> speed = {};
    // Setting this also resets the material, so a row for an item that wears should give its
    // material too. Clothing, food and raw materials leave it out and keep the durability of their
    // constructor.
    std::optional<int> durability = {};
    // One of Item's ordered material numbers, used for mining comparisons and for choosing what
    // repairs the item. The DIAMOND_ tools and armour carry OBSIDIAN_MATERIAL here, not
    // DIAMOND_MATERIAL, so they rank as 10 and setMaterial makes them fireproof.
    std::optional<int> material = {};
    // This figure, the radius and the crit start from the bare hand's values (1, 0.3 and 0.01)
    // unless the kind's constructor changes them. Launchers such as the bow give no damage in
    // their rows; the figure stands on the ammunition, for example 4 on the arrow and 5 on the
    // bolt.
    std::optional<int> damage = {};
    std::optional<double> radius = {};
    std::optional<double> crit = {};
    std::optional<int> knockback = {};
    // Left out for items without a level demand in the table, such as the stone and bronze tools;
    // the property then stays at its starting value, 0 in Item itself.
    std::optional<int> level = {};
    // Points at the static pointer, not at the modification. The table is initialized before the
    // modifications are built, when the pointer has no object to give yet; build reads it later,
    // when it does. Several rows may name the same one: FLAMY is shared by the fire iron shovel,
    // axe, hammer, pickaxe and sword.
    Modification** modification = nullptr;
    Rarity rarity = Rarity::PLAIN;
    // For rows that name no material and so get no fire protection from setMaterial. The fire iron
    // ore and bar need it; the fire iron tools do not, because their material already turns
    // canBurn off.
    bool noBurn = false;
    // Depends on the picture: a redrawn picture of another size needs a new grip point here. Unset
    // leaves positionInHand as the constructor made it, which is empty in Item itself.
    std::optional<HandPosition> hand = {};
    // Unset and 0 mean different things: unset keeps the class's own value, while 0 is written to
    // the item. Every hammer row states 0 here and puts its strength in destroyWall instead.
    std::optional<double> destroy = {};
    // Accepted only by HammerItem, although the two fields around it belong to the wider
    // MiningItem. The rows run from 1 for stone and bronze to 4 for obsidian and fire iron.
    std::optional<int> destroyWall = {};
    // As with destroy, 0 is a real value: DIAMOND_PICKAXE gives 0 and it is applied, not treated
    // as missing.
    std::optional<int> destroySpeed = {};
    // For kinds derived from RangedWeaponItem, that is the things that shoot. Ammunition rows use
    // damage instead and must not set this, since the cast in applyKindFields would fail unless
    // their class were a ranged weapon.
    std::optional<double> strengthShot = {};
    // Given on armour that protects. No row combines it with the clothing flag: pieces worn for
    // looks have that flag and no defense figure.
    std::optional<int> defense = {};
    // A plain bool is enough here because there is only one direction: true calls setIsClothing,
    // and false leaves the item as constructed rather than clearing anything.
    bool clothing = false;
    // Serves two unrelated families, healing potions and food, which each have a setHealth of
    // their own; applyKindFields chooses between them. Vegetable rows leave it out and keep what
    // their class gives.
    std::optional<int> health = {};
    // Only for HealingPotionItem. Food that sets health must leave this unset, or the cast throws:
    // the roast gives health 50 alone, the healing potion gives health 100 with a time of 60.
    std::optional<int> healingTime = {};
    // Address of the static buff pointer, read at build time for the same reason as the
    // modification, so the buffs must be built first.
    Buff** buff = nullptr;
    // Has effect only together with buff, as both go into one setBuff call; given alone it is
    // ignored. It is not optional, so a row that names a buff and forgets the time passes 0.
    int buffTime = 0;
    // The kind's further constructor argument: a flower or seedling block id, a liquid id, an
    // animal, a firework kind.
    int arg = 0;
};

// Maker for kinds whose constructor takes the id alone. Each instantiation is an ordinary function
// with the Maker signature, so a row can hold its address without any captured state.
template <class Kind>
std::unique_ptr<Item> kind(const ItemRow& row) {
    // The pointer to the derived kind converts to a pointer to Item, which is sound for deletion
    // because Item's destructor is virtual. The row's arg is not read here, so setting arg on a
    // row made with this maker changes nothing.
    return std::make_unique<Kind>(row.id);
}

// Maker for kinds that need one more number at construction, which no setter supplies afterwards.
// The bucket rows show it: 1038, 1039 and 1040 are the same BucketItem class with arg 0 for empty,
// 1 for water and 2 for magma.
template <class Kind>
std::unique_ptr<Item> withArg(const ItemRow& row) {
    // The default of arg is 0, which is a valid value for some kinds, so a forgotten arg is not
    // noticed: a cage row without it would become the cage with the hare (0) instead of the empty
    // one (-1).
    return std::make_unique<Kind>(row.id, row.arg);
}

// Built in this order, one item per row, after the walls and blocks. Ids start at
// Item::BEG_ITEMS_ID, 1024, and skip 1112, 1127 to 1161, 1165 and 1187; this table builds nothing
// there. Two rows with the same id would both be constructed, and the later would take the slot in
// Item::ITEMS, so give a new row an unused number below Item::MAX_ITEMS. A row holds only
// addresses of constants, modifications and buffs, so the table itself does not depend on those
// objects having been built.
const ItemRow ITEM_ROWS[] = {
    {.id = 1024, .constant = &Item::COAL, .make = kind<Item>, .name = "item_coal", .desc = "item_desc_coal", .stack = 50},
    {.id = 1025, .constant = &Item::IRON_ORE, .make = kind<Item>, .name = "item_iron_ore", .desc = "item_desc_iron_ore", .stack = 50},
    {.id = 1026, .constant = &Item::GOLD_ORE, .make = kind<Item>, .name = "item_gold_ore", .desc = "item_desc_gold_ore", .stack = 50},
    {.id = 1027, .constant = &Item::DIAMOND, .make = kind<Item>, .name = "item_diamond", .desc = "item_desc_diamond_ore", .stack = 50},
    {.id = 1028, .constant = &Item::FIRE_IRON_ORE, .make = kind<Item>, .name = "item_fire_iron_ore", .desc = "item_desc_fire_iron_ore", .stack = 50, .noBurn = true},
    {.id = 1029, .constant = &Item::IRON_BAR, .make = kind<OreBarItem>, .name = "item_iron_bar", .desc = "item_desc_iron_bar", .stack = 50},
    {.id = 1030, .constant = &Item::GOLD_BAR, .make = kind<OreBarItem>, .name = "item_gold_bar", .desc = "item_desc_gold_bar", .stack = 50},
    {.id = 1031, .constant = &Item::FIRE_IRON_BAR, .make = kind<OreBarItem>, .name = "item_fire_iron_bar", .desc = "item_desc_fire_iron_bar", .stack = 50, .noBurn = true},
    {.id = 1032, .constant = &Item::RESIN, .make = kind<Item>, .name = "item_resin", .desc = "item_desc_resin", .stack = 50},
    {.id = 1033, .constant = &Item::ROSE_SEED, .make = withArg<FlowerSeedItem>, .name = "item_rose_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 20},
    {.id = 1034, .constant = &Item::TULPAN_SEED, .make = withArg<FlowerSeedItem>, .name = "item_tulpan_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 21},
    {.id = 1035, .constant = &Item::BAILER, .make = kind<BailerItem>, .name = "item_bailer", .desc = "item_desc_bailer", .stack = 1, .speed = 26, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{0, 7}},
    {.id = 1036, .constant = &Item::PICKER, .make = kind<PickerItem>, .name = "item_picker", .desc = "item_desc_picker", .stack = 1, .speed = 20, .durability = 30, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{5, 25}},
    {.id = 1037, .constant = &Item::SHEARS, .make = kind<ShearsItem>, .name = "item_shears", .desc = "item_desc_shears", .stack = 1, .speed = 18, .durability = 40, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{3, 18}},
    {.id = 1038, .constant = &Item::EMPTY_BUCKET, .make = withArg<BucketItem>, .name = "item_empty_bucket", .desc = "item_desc_empty_bucket", .stack = 1, .speed = 24, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{8, 1}, .arg = 0},
    {.id = 1039, .constant = &Item::BUCKET_WITH_WATER, .make = withArg<BucketItem>, .name = "item_bucket_with_water", .desc = "item_desc_bucket_with_water", .stack = 1, .speed = 24, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{8, 1}, .arg = 1},
    {.id = 1040, .constant = &Item::BUCKET_WITH_MAGMA, .make = withArg<BucketItem>, .name = "item_bucket_with_magma", .desc = "item_desc_bucket_with_magma", .stack = 1, .speed = 24, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{8, 1}, .arg = 2},
    {.id = 1041, .constant = &Item::EMPTY_BOTTLE, .make = kind<BottleItem>, .name = "item_empty_bottle", .desc = "item_desc_empty_bottle", .stack = 10, .speed = 20, .material = Item::GLASS_MATERIAL, .hand = HandPosition{5, 9}},
    {.id = 1042, .constant = &Item::BOTTLE_WITH_WATER, .make = kind<BottleWithWaterItem>, .name = "item_bottle_with_water", .desc = "item_desc_bottle_with_water", .stack = 10, .material = Item::GLASS_MATERIAL, .hand = HandPosition{5, 9}},
    {.id = 1043, .constant = &Item::STONE_SHOVEL, .make = kind<ShovelItem>, .name = "item_stone_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 100, .material = Item::STONE_MATERIAL, .damage = 2, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .hand = HandPosition{4, 28}, .destroy = 1.5, .destroySpeed = 18},
    {.id = 1044, .constant = &Item::IRON_SHOVEL, .make = kind<ShovelItem>, .name = "item_iron_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 150, .material = Item::IRON_MATERIAL, .damage = 4, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .level = 2, .hand = HandPosition{4, 28}, .destroy = 2.5, .destroySpeed = 18},
    {.id = 1045, .constant = &Item::GOLD_SHOVEL, .make = kind<ShovelItem>, .name = "item_gold_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 200, .material = Item::GOLD_MATERIAL, .damage = 5, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .level = 3, .hand = HandPosition{4, 30}, .destroy = 3, .destroySpeed = 18},
    {.id = 1046, .constant = &Item::DIAMOND_SHOVEL, .make = kind<ShovelItem>, .name = "item_diamond_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 400, .material = Item::OBSIDIAN_MATERIAL, .damage = 7, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .level = 4, .hand = HandPosition{5, 29}, .destroy = 3.5, .destroySpeed = 14},
    {.id = 1047, .constant = &Item::FIRE_IRON_SHOVEL, .make = kind<ShovelItem>, .name = "item_fire_iron_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .damage = 9, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .level = 5, .modification = &Modification::FLAMY, .hand = HandPosition{5, 31}, .destroy = 4, .destroySpeed = 12},
    {.id = 1048, .constant = &Item::STONE_AXE, .make = kind<AxeItem>, .name = "item_stone_axe", .desc = "item_desc_axe", .speed = 22, .durability = 110, .material = Item::STONE_MATERIAL, .damage = 5, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .hand = HandPosition{4, 22}, .destroy = 2, .destroySpeed = 22},
    {.id = 1049, .constant = &Item::IRON_AXE, .make = kind<AxeItem>, .name = "item_iron_axe", .desc = "item_desc_axe", .speed = 22, .durability = 150, .material = Item::IRON_MATERIAL, .damage = 10, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .level = 2, .hand = HandPosition{4, 22}, .destroy = 3, .destroySpeed = 22},
    {.id = 1050, .constant = &Item::GOLD_AXE, .make = kind<AxeItem>, .name = "item_gold_axe", .desc = "item_desc_axe", .speed = 22, .durability = 200, .material = Item::GOLD_MATERIAL, .damage = 10, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .level = 3, .hand = HandPosition{4, 23}, .destroy = 3.5, .destroySpeed = 22},
    {.id = 1051, .constant = &Item::DIAMOND_AXE, .make = kind<SawItem>, .name = "item_diamond_axe", .desc = "item_desc_axe", .speed = 10, .durability = 400, .material = Item::OBSIDIAN_MATERIAL, .damage = 14, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .level = 4, .hand = HandPosition{1, 38}, .destroy = 20, .destroySpeed = 5},
    {.id = 1052, .constant = &Item::FIRE_IRON_AXE, .make = kind<AxeItem>, .name = "item_fire_iron_axe", .desc = "item_desc_axe", .speed = 18, .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .damage = 18, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .level = 5, .modification = &Modification::FLAMY, .hand = HandPosition{5, 24}, .destroy = 4.5, .destroySpeed = 18},
    {.id = 1053, .constant = &Item::STONE_HAMMER, .make = kind<HammerItem>, .name = "item_stone_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 110, .material = Item::STONE_MATERIAL, .damage = 3, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .hand = HandPosition{4, 28}, .destroy = 0, .destroyWall = 1, .destroySpeed = 30},
    {.id = 1054, .constant = &Item::IRON_HAMMER, .make = kind<HammerItem>, .name = "item_iron_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 150, .material = Item::IRON_MATERIAL, .damage = 5, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .level = 2, .hand = HandPosition{4, 29}, .destroy = 0, .destroyWall = 2, .destroySpeed = 26},
    {.id = 1055, .constant = &Item::GOLD_HAMMER, .make = kind<HammerItem>, .name = "item_gold_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 200, .material = Item::GOLD_MATERIAL, .damage = 10, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .level = 3, .hand = HandPosition{2, 33}, .destroy = 0, .destroyWall = 3, .destroySpeed = 24},
    {.id = 1056, .constant = &Item::DIAMOND_HAMMER, .make = kind<HammerItem>, .name = "item_diamond_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 200, .material = Item::OBSIDIAN_MATERIAL, .damage = 14, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .level = 4, .hand = HandPosition{7, 42}, .destroy = 0, .destroyWall = 4, .destroySpeed = 20},
    {.id = 1057, .constant = &Item::FIRE_IRON_HAMMER, .make = kind<HammerItem>, .name = "item_fire_iron_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .damage = 18, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .level = 5, .modification = &Modification::FLAMY, .hand = HandPosition{3, 35}, .destroy = 0, .destroyWall = 4, .destroySpeed = 18},
    {.id = 1058, .constant = &Item::WOOD_PICKAXE, .make = kind<PickaxeItem>, .name = "item_wood_pickaxe", .desc = "item_desc_wood_pickaxe", .speed = 20, .durability = 70, .material = Item::WOOD_MATERIAL, .damage = 2, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .hand = HandPosition{5, 27}, .destroy = 2.5, .destroySpeed = 16},
    {.id = 1059, .constant = &Item::STONE_PICKAXE, .make = kind<PickaxeItem>, .name = "item_stone_pickaxe", .desc = "item_desc_stone_pickaxe", .speed = 20, .durability = 100, .material = Item::STONE_MATERIAL, .damage = 2, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .hand = HandPosition{5, 28}, .destroy = 3, .destroySpeed = 16},
    {.id = 1060, .constant = &Item::IRON_PICKAXE, .make = kind<PickaxeItem>, .name = "item_iron_pickaxe", .desc = "item_desc_iron_pickaxe", .speed = 20, .durability = 150, .material = Item::IRON_MATERIAL, .damage = 3, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .level = 2, .hand = HandPosition{5, 28}, .destroy = 4, .destroySpeed = 16},
    {.id = 1061, .constant = &Item::GOLD_PICKAXE, .make = kind<PickaxeItem>, .name = "item_gold_pickaxe", .desc = "item_desc_gold_pickaxe", .speed = 20, .durability = 200, .material = Item::GOLD_MATERIAL, .damage = 5, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .level = 3, .hand = HandPosition{5, 29}, .destroy = 4.5, .destroySpeed = 14},
    {.id = 1062, .constant = &Item::DIAMOND_PICKAXE, .make = kind<DrillItem>, .name = "item_diamond_pickaxe", .desc = "item_desc_diamond_pickaxe", .speed = 10, .durability = 400, .material = Item::OBSIDIAN_MATERIAL, .damage = 10, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .level = 7, .hand = HandPosition{2, 19}, .destroy = 20, .destroySpeed = 0},
    {.id = 1063, .constant = &Item::FIRE_IRON_PICKAXE, .make = kind<PickaxeItem>, .name = "item_fire_iron_pickaxe", .desc = "item_desc_fire_iron_pickaxe", .speed = 20, .durability = 300, .material = Item::FIRE_IRON_MATERIAL, .damage = 9, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .level = 5, .modification = &Modification::FLAMY, .hand = HandPosition{4, 31}, .destroy = 5.5, .destroySpeed = 14},
    {.id = 1064, .constant = &Item::STONE_SWORD, .make = kind<SwordItem>, .name = "item_stone_sword", .desc = "item_desc_sword", .speed = 22, .durability = 100, .material = Item::WOOD_MATERIAL, .damage = 6, .radius = 1, .crit = 0.02, .knockback = Knockback::WEAK, .hand = HandPosition{3, 28}},
    {.id = 1065, .constant = &Item::IRON_SWORD, .make = kind<SwordItem>, .name = "item_iron_sword", .desc = "item_desc_sword", .speed = 20, .durability = 150, .material = Item::IRON_MATERIAL, .damage = 10, .radius = 1, .crit = 0.05, .knockback = Knockback::WEAK, .level = 2, .hand = HandPosition{3, 32}},
    {.id = 1066, .constant = &Item::GOLD_SWORD, .make = kind<SwordItem>, .name = "item_gold_sword", .desc = "item_desc_sword", .speed = 20, .durability = 200, .material = Item::GOLD_MATERIAL, .damage = 14, .radius = 1.1, .crit = 0.05, .knockback = Knockback::WEAK, .level = 3, .hand = HandPosition{5, 34}},
    {.id = 1067, .constant = &Item::DIAMOND_SWORD, .make = kind<SwordItem>, .name = "item_diamond_sword", .desc = "item_desc_sword", .speed = 20, .durability = 200, .material = Item::OBSIDIAN_MATERIAL, .damage = 18, .radius = 1.3, .crit = 0.05, .knockback = Knockback::WEAK, .level = 4, .hand = HandPosition{4, 45}},
    {.id = 1068, .constant = &Item::FIRE_IRON_SWORD, .make = kind<SwordItem>, .name = "item_fire_iron_sword", .desc = "item_desc_sword", .speed = 20, .durability = 300, .material = Item::FIRE_IRON_MATERIAL, .damage = 18, .radius = 1.6, .crit = 0.05, .knockback = Knockback::WEAK, .level = 5, .modification = &Modification::FLAMY, .hand = HandPosition{7, 43}},
    {.id = 1069, .constant = &Item::BOW, .make = kind<BowItem>, .name = "item_bow", .desc = "item_desc_bow", .speed = 18, .durability = 60, .material = Item::WOOD_MATERIAL, .level = 2, .hand = HandPosition{2, 22}, .strengthShot = 2.5},
    {.id = 1070, .constant = &Item::CROSSBOW, .make = kind<CrossbowItem>, .name = "item_crossbow", .desc = "item_desc_crossbow", .speed = 26, .durability = 140, .material = Item::IRON_MATERIAL, .level = 4, .hand = HandPosition{14, 15}, .strengthShot = 4},
    {.id = 1071, .constant = &Item::ARROW, .make = kind<ArrowItem>, .name = "item_arrow", .desc = "item_desc_arrow", .stack = 50, .material = Item::WOOD_MATERIAL, .damage = 4},
    {.id = 1072, .constant = &Item::BOLT, .make = kind<BoltItem>, .name = "item_bolt", .desc = "item_desc_bolt", .stack = 50, .material = Item::IRON_MATERIAL, .damage = 5},
    {.id = 1073, .constant = &Item::LEATHER_HELMET, .make = kind<HeadArmorItem>, .name = "item_leather_helmet", .desc = "item_desc_helmet", .durability = 60, .material = Item::LEATHER_MATERIAL, .modification = &Modification::LEATHER_HELMET_PART_SET, .defense = 3},
    {.id = 1074, .constant = &Item::IRON_HELMET, .make = kind<HeadArmorItem>, .name = "item_iron_helmet", .desc = "item_desc_helmet", .durability = 150, .material = Item::IRON_MATERIAL, .level = 2, .modification = &Modification::IRON_HELMET_PART_SET, .defense = 5},
    {.id = 1075, .constant = &Item::GOLD_HELMET, .make = kind<GoldHelmetItem>, .name = "item_gold_helmet", .desc = "item_desc_helmet", .durability = 200, .material = Item::GOLD_MATERIAL, .level = 3, .modification = &Modification::GOLD_HELMET_PART_SET, .defense = 6},
    {.id = 1076, .constant = &Item::DIAMOND_HELMET, .make = kind<ObsidianHelmetItem>, .name = "item_diamond_helmet", .desc = "item_desc_helmet", .durability = 200, .material = Item::OBSIDIAN_MATERIAL, .level = 4, .modification = &Modification::DIAMOND_HELMET_PART_SET, .defense = 8},
    {.id = 1077, .constant = &Item::FIRE_IRON_HELMET, .make = kind<TechnoHelmetItem>, .name = "item_fire_iron_helmet", .desc = "item_desc_helmet", .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .level = 5, .modification = &Modification::FIRE_IRON_HELMET_PART_SET, .defense = 8},
    {.id = 1078, .constant = &Item::LEATHER_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_leather_chainmail", .desc = "item_desc_chainmail", .durability = 60, .material = Item::LEATHER_MATERIAL, .modification = &Modification::LEATHER_CHAINMAIL_PART_SET, .defense = 4},
    {.id = 1079, .constant = &Item::IRON_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_iron_chainmail", .desc = "item_desc_chainmail", .durability = 150, .material = Item::IRON_MATERIAL, .level = 2, .modification = &Modification::IRON_CHAINMAIL_PART_SET, .defense = 6},
    {.id = 1080, .constant = &Item::GOLD_CHAINMAIL, .make = kind<GoldArmorItem>, .name = "item_gold_chainmail", .desc = "item_desc_chainmail", .durability = 200, .material = Item::GOLD_MATERIAL, .level = 3, .modification = &Modification::GOLD_CHAINMAIL_PART_SET, .defense = 10},
    {.id = 1081, .constant = &Item::DIAMOND_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_diamond_chainmail", .desc = "item_desc_chainmail", .durability = 200, .material = Item::OBSIDIAN_MATERIAL, .level = 4, .modification = &Modification::DIAMOND_CHAINMAIL_PART_SET, .defense = 12},
    {.id = 1082, .constant = &Item::FIRE_IRON_CHAINMAIL, .make = kind<TechnoArmorItem>, .name = "item_fire_iron_chainmail", .desc = "item_desc_chainmail", .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .level = 5, .modification = &Modification::FIRE_IRON_CHAINMAIL_PART_SET, .defense = 12},
    {.id = 1083, .constant = &Item::LEATHER_GREAVES, .make = kind<LegsArmorItem>, .name = "item_leather_greaves", .desc = "item_desc_greaves", .durability = 60, .material = Item::LEATHER_MATERIAL, .modification = &Modification::LEATHER_GREAVES_PART_SET, .defense = 2},
    {.id = 1084, .constant = &Item::IRON_GREAVES, .make = kind<LegsArmorItem>, .name = "item_iron_greaves", .desc = "item_desc_greaves", .durability = 150, .material = Item::IRON_MATERIAL, .level = 2, .modification = &Modification::IRON_GREAVES_PART_SET, .defense = 4},
    {.id = 1085, .constant = &Item::GOLD_GREAVES, .make = kind<GoldLegsItem>, .name = "item_gold_greaves", .desc = "item_desc_greaves", .durability = 200, .material = Item::GOLD_MATERIAL, .level = 3, .modification = &Modification::GOLD_GREAVES_PART_SET, .defense = 5},
    {.id = 1086, .constant = &Item::DIAMOND_GREAVES, .make = kind<LegsArmorItem>, .name = "item_diamond_greaves", .desc = "item_desc_greaves", .durability = 200, .material = Item::OBSIDIAN_MATERIAL, .level = 4, .modification = &Modification::DIAMOND_GREAVES_PART_SET, .defense = 8},
    {.id = 1087, .constant = &Item::FIRE_IRON_GREAVES, .make = kind<TechnoLegsItem>, .name = "item_fire_iron_greaves", .desc = "item_desc_greaves", .durability = 250, .material = Item::FIRE_IRON_MATERIAL, .level = 5, .modification = &Modification::FIRE_IRON_GREAVES_PART_SET, .defense = 7},
    {.id = 1088, .constant = &Item::HEALING_POTION, .make = kind<HealingPotionItem>, .name = "item_healing_potion", .desc = "item_desc_healing_potion", .stack = 10, .hand = HandPosition{6, 9}, .health = 100, .healingTime = 60},
    {.id = 1089, .constant = &Item::INVISIBILITY_POTION, .make = kind<PotionItem>, .name = "item_invisibility_potion", .desc = "item_desc_invisibility_potion", .stack = 10, .hand = HandPosition{6, 8}, .buff = &Buff::invisibility, .buffTime = 300},
    {.id = 1090, .constant = &Item::GILLS_POTION, .make = kind<PotionItem>, .name = "item_gills_potion", .desc = "item_desc_gills_potion", .stack = 10, .hand = HandPosition{7, 9}, .buff = &Buff::gills, .buffTime = 300},
    {.id = 1091, .constant = &Item::LEVITATION_POTION, .make = kind<PotionItem>, .name = "item_levitation_potion", .desc = "item_desc_levitation_potion", .stack = 10, .hand = HandPosition{8, 7}, .buff = &Buff::levitation, .buffTime = 120},
    {.id = 1092, .constant = &Item::ANTIDOTE_POTION, .make = kind<AntidotePotionItem>, .name = "item_antidote_potion", .desc = "item_desc_antidote_potion", .stack = 10, .hand = HandPosition{5, 7}},
    {.id = 1093, .constant = &Item::DEMONIC_SWORD, .make = kind<LongSwordItem>, .name = "item_demonic_sword", .desc = "item_desc_demonic_sword", .speed = 22, .durability = 300, .material = Item::FIRE_IRON_MATERIAL, .damage = 30, .radius = 1.7, .crit = 0.06, .knockback = Knockback::HEAVY, .level = 6, .modification = &Modification::DEMONIC_SWORD, .hand = HandPosition{5, 47}},
    {.id = 1094, .constant = &Item::HOOD, .make = kind<HeadArmorItem>, .name = "item_hood", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1095, .constant = &Item::GRINDOL_CROWN, .make = kind<HeadArmorItem>, .name = "item_grindol_crown", .desc = "item_desc_grindol_crown", .durability = 200, .material = Item::GOLD_MATERIAL, .level = 6, .modification = &Modification::GRINDOL_CROWN, .rarity = Rarity::LEGENDARY, .defense = 12},
    {.id = 1096, .constant = &Item::SWORD_DEPTHS, .make = kind<SwordDepthsItem>, .name = "item_sword_depths", .desc = "item_desc_sword_depths", .speed = 20, .durability = 300, .material = Item::UNKNOWN_MATERIAL, .damage = 24, .radius = 1.6, .crit = 0.12, .knockback = Knockback::AVERAGE, .level = 7, .modification = &Modification::SWORD_DEPTHS, .rarity = Rarity::LEGENDARY, .hand = HandPosition{8, 52}},
    {.id = 1097, .constant = &Item::ZARTANE_HELMET, .make = kind<ZartaneHelmetItem>, .name = "item_zartane_helmet", .desc = "item_desc_zartane_armor", .durability = 300, .material = Item::UNKNOWN_MATERIAL, .level = 7, .modification = &Modification::ZARTANE_HELMET_PART_SET, .defense = 9},
    {.id = 1098, .constant = &Item::ZARTANE_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_zartane_chainmail", .desc = "item_desc_zartane_armor", .durability = 300, .material = Item::UNKNOWN_MATERIAL, .level = 7, .modification = &Modification::ZARTANE_CHAINMAIL_PART_SET, .defense = 14},
    {.id = 1099, .constant = &Item::ZARTANE_GREAVES, .make = kind<LegsArmorItem>, .name = "item_zartane_greaves", .desc = "item_desc_zartane_armor", .durability = 300, .material = Item::UNKNOWN_MATERIAL, .level = 7, .modification = &Modification::ZARTANE_GREAVES_PART_SET, .defense = 8},
    {.id = 1100, .constant = &Item::GILLIWEED_SEED, .make = kind<GilliweedSeedItem>, .name = "item_gilliweed_seed", .desc = "item_desc_gilliweed_seed", .stack = 50, .speed = 25},
    {.id = 1101, .constant = &Item::GILLIWEED, .make = kind<Item>, .name = "item_gilliweed", .desc = "item_desc_gilliweed", .stack = 50},
    {.id = 1102, .constant = &Item::ESSENCE_LIVE, .make = kind<Item>, .name = "item_essence_live", .desc = "item_desc_essence_live", .stack = 50},
    {.id = 1103, .constant = &Item::INVISIBILITY_POWDER, .make = kind<Item>, .name = "item_invisibility_powder", .desc = "item_desc_invisibility_powder", .stack = 50},
    {.id = 1104, .constant = &Item::GELINEYA_SEED, .make = withArg<FlowerSeedItem>, .name = "item_gelineya_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 23},
    {.id = 1105, .constant = &Item::LETOCH_SEED, .make = withArg<FlowerSeedItem>, .name = "item_letoch_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 23},
    {.id = 1106, .constant = &Item::MEAT, .make = kind<MeatItem>, .name = "item_meat", .desc = "item_desc_meat", .stack = 10, .hand = HandPosition{5, 8}, .health = 25},
    {.id = 1107, .constant = &Item::ROAST, .make = kind<MeatItem>, .name = "item_roast", .desc = "item_desc_roast", .stack = 10, .hand = HandPosition{5, 8}, .health = 50},
    {.id = 1108, .constant = &Item::EMPTY_CAGE, .make = withArg<CageItem>, .name = "item_empty_cage", .desc = "item_desc_empty_cage", .stack = 1, .speed = 20, .hand = HandPosition{12, 1}, .arg = -1},
    {.id = 1109, .constant = &Item::CAGE_WITH_HARE, .make = withArg<CageItem>, .name = "item_cage_with_hare", .desc = "item_desc_cage_with_animal", .stack = 1, .speed = 20, .hand = HandPosition{12, 1}, .arg = 0},
    {.id = 1110, .constant = &Item::HORN_GARGOYLE, .make = kind<HornItem>, .name = "item_horn_gargoyle", .desc = "item_desc_horn_gargoyle", .stack = 1, .speed = 15, .rarity = Rarity::LEGENDARY, .hand = HandPosition{8, 20}},
    {.id = 1111, .constant = &Item::SCROLL_TELEPORT, .make = kind<ScrollTeleportItem>, .name = "item_scroll_teleport", .desc = "item_desc_scroll_teleport", .stack = 10, .speed = 10, .hand = HandPosition{8, 12}},
    {.id = 1113, .constant = &Item::GNOME_GLASSES, .make = kind<HeadArmorItem>, .name = "item_gnome_glasses", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1114, .constant = &Item::SCOTTISH_JACKET, .make = kind<BodyArmorItem>, .name = "item_scottish_jacket", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1115, .constant = &Item::SCOTTISH_SKIRT, .make = kind<LegsArmorItem>, .name = "item_scottish_skirt", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1116, .constant = &Item::BAGPIPES, .make = kind<BagpipesItem>, .name = "item_bagpipes", .desc = "item_desc_bagpipes", .stack = 1, .speed = 10, .rarity = Rarity::LEGENDARY, .hand = HandPosition{4, 8}},
    {.id = 1117, .constant = &Item::CAGE_WITH_SURINOT, .make = withArg<CageItem>, .name = "item_cage_with_surinot", .desc = "item_desc_cage_with_animal", .stack = 1, .speed = 20, .hand = HandPosition{12, 1}, .arg = 1},
    {.id = 1118, .constant = &Item::SPEED_POTION, .make = kind<PotionItem>, .name = "item_speed_potion", .desc = "item_desc_speed_potion", .stack = 10, .hand = HandPosition{4, 8}, .buff = &Buff::speed, .buffTime = 120},
    {.id = 1119, .constant = &Item::CARROT, .make = kind<VegetableItem>, .name = "item_carrot", .desc = "item_desc_vegetables", .stack = 10, .hand = HandPosition{15, 16}},
    {.id = 1120, .constant = &Item::CARROT_SEED, .make = withArg<VegetableSeedItem>, .name = "item_carrot_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 116},
    {.id = 1121, .constant = &Item::PUMPKIN, .make = kind<VegetableItem>, .name = "item_pumpkin", .desc = "item_desc_vegetables", .stack = 10, .hand = HandPosition{9, 14}},
    {.id = 1122, .constant = &Item::PUMPKIN_SEED, .make = withArg<VegetableSeedItem>, .name = "item_pumpkin_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 118},
    {.id = 1123, .constant = &Item::EGGPLANT, .make = kind<VegetableItem>, .name = "item_eggplant", .desc = "item_desc_vegetables", .stack = 10, .hand = HandPosition{6, 12}},
    {.id = 1124, .constant = &Item::EGGPLANT_SEED, .make = withArg<VegetableSeedItem>, .name = "item_eggplant_seed", .desc = "item_desc_seed", .stack = 50, .speed = 25, .arg = 120},
    {.id = 1125, .constant = &Item::TRADER_JACKET, .make = kind<BodyArmorItem>, .name = "item_trader_jacket", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1126, .constant = &Item::TRADER_PANTS, .make = kind<LegsArmorItem>, .name = "item_trader_pants", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1162, .constant = &Item::GROMON, .make = kind<GromonItem>, .name = "item_gromon", .desc = "item_desc_gromon", .speed = 16, .durability = 400, .material = Item::UNKNOWN_MATERIAL, .damage = 35, .radius = 1.5, .crit = 0.2, .knockback = Knockback::HEAVY, .level = 9, .modification = &Modification::GROMON, .rarity = Rarity::LEGENDARY, .hand = HandPosition{11, 82}},
    {.id = 1163, .constant = &Item::LUMINARY, .make = kind<LuminaryItem>, .name = "item_luminary", .desc = "item_desc_luminary", .speed = 22, .durability = 400, .material = Item::UNKNOWN_MATERIAL, .damage = 40, .radius = 1.5, .crit = 0.12, .knockback = Knockback::HEAVY, .level = 9, .modification = &Modification::LUMINARY, .rarity = Rarity::LEGENDARY, .hand = HandPosition{15, 77}},
    {.id = 1164, .constant = &Item::TREASURE_KEY, .make = kind<TreasureKeyItem>, .name = "item_treasure_key", .desc = "item_desc_treasure_key", .stack = 50},
    {.id = 1166, .constant = &Item::GEAR, .make = kind<Item>, .name = "item_gear", .stack = 10},
    {.id = 1167, .constant = &Item::CIRCULAR_SAW, .make = kind<Item>, .name = "item_circular_saw", .desc = "item_desc_part_of_trap", .stack = 10},
    {.id = 1168, .constant = &Item::BATTERY, .make = kind<Item>, .name = "item_battery", .desc = "item_desc_battery", .stack = 1},
    {.id = 1169, .constant = &Item::PROTO_HELMET, .make = kind<AtomHelmetItem>, .name = "item_proto_helmet", .desc = "item_desc_proto_armor", .durability = 350, .material = Item::UNKNOWN_MATERIAL, .level = 9, .modification = &Modification::PROTO_HELMET_PART_SET, .defense = 10},
    {.id = 1170, .constant = &Item::PROTO_CHAINMAIL, .make = kind<AtomArmorItem>, .name = "item_proto_chainmail", .desc = "item_desc_proto_armor", .durability = 400, .material = Item::UNKNOWN_MATERIAL, .level = 9, .modification = &Modification::PROTO_CHAINMAIL_PART_SET, .defense = 15},
    {.id = 1171, .constant = &Item::PROTO_GREAVES, .make = kind<AtomLegsItem>, .name = "item_proto_greaves", .desc = "item_desc_proto_armor", .durability = 400, .material = Item::UNKNOWN_MATERIAL, .level = 9, .modification = &Modification::PROTO_GREAVES_PART_SET, .defense = 10},
    {.id = 1172, .constant = nullptr, .make = kind<LongSwordItem>, .name = "item_exterminatus", .speed = 10, .durability = 9999, .material = Item::UNKNOWN_MATERIAL, .damage = 9999, .radius = 3, .crit = 1, .knockback = Knockback::HEAVY, .rarity = Rarity::LEGENDARY, .hand = HandPosition{5, 62}},
    {.id = 1173, .constant = &Item::MAGE_HEAD_BLACK, .make = kind<HeadArmorItem>, .name = "item_mage_head_black", .clothing = true},
    {.id = 1174, .constant = &Item::MAGE_BODY_BLACK, .make = kind<BodyArmorItem>, .name = "item_mage_body_black", .clothing = true},
    {.id = 1175, .constant = &Item::MAGE_LEGS_BLACK, .make = kind<LegsArmorItem>, .name = "item_mage_legs_black", .clothing = true},
    {.id = 1176, .constant = &Item::FIREWORK, .make = withArg<FireworkItem>, .name = "item_farework", .stack = 50, .speed = 20, .hand = HandPosition{4, 11}, .arg = 0},
    {.id = 1177, .constant = &Item::MAGE_HEAD_GRAY, .make = kind<HeadArmorItem>, .name = "item_mage_head_gray", .clothing = true},
    {.id = 1178, .constant = &Item::MAGE_BODY_GRAY, .make = kind<BodyArmorItem>, .name = "item_mage_body_gray", .clothing = true},
    {.id = 1179, .constant = &Item::MAGE_LEGS_GRAY, .make = kind<LegsArmorItem>, .name = "item_mage_legs_gray", .clothing = true},
    {.id = 1180, .constant = &Item::MAGE_HEAD_GREEN, .make = kind<HeadArmorItem>, .name = "item_mage_head_green", .clothing = true},
    {.id = 1181, .constant = &Item::MAGE_BODY_GREEN, .make = kind<BodyArmorItem>, .name = "item_mage_body_green", .clothing = true},
    {.id = 1182, .constant = &Item::MAGE_LEGS_GREEN, .make = kind<LegsArmorItem>, .name = "item_mage_legs_green", .clothing = true},
    {.id = 1183, .constant = &Item::MAGE_HEAD_PURPLE, .make = kind<HeadArmorItem>, .name = "item_mage_head_purple", .clothing = true},
    {.id = 1184, .constant = &Item::MAGE_BODY_PURPLE, .make = kind<BodyArmorItem>, .name = "item_mage_body_purple", .clothing = true},
    {.id = 1185, .constant = &Item::MAGE_LEGS_PURPLE, .make = kind<LegsArmorItem>, .name = "item_mage_legs_purple", .clothing = true},
    {.id = 1186, .constant = &Item::GREAT_HEALING_POTION, .make = kind<HealingPotionItem>, .name = "item_great_healing_potion", .desc = "item_desc_great_healing_potion", .stack = 10, .hand = HandPosition{6, 9}, .health = 9999, .healingTime = 30},
    {.id = 1188, .constant = &Item::LEATHER, .make = kind<Item>, .name = "item_leather", .stack = 50},
    {.id = 1189, .constant = &Item::BRONZE_SWORD, .make = kind<SwordItem>, .name = "item_bronze_sword", .desc = "item_desc_sword", .speed = 20, .durability = 125, .material = Item::BRONZE_MATERIAL, .damage = 8, .radius = 1, .crit = 0.05, .knockback = Knockback::WEAK, .hand = HandPosition{3, 28}},
    {.id = 1190, .constant = &Item::BRONZE_SHOVEL, .make = kind<ShovelItem>, .name = "item_bronze_shovel", .desc = "item_desc_shovel", .speed = 20, .durability = 125, .material = Item::BRONZE_MATERIAL, .damage = 3, .radius = 0.9, .crit = 0.02, .knockback = Knockback::WEAK, .hand = HandPosition{4, 28}, .destroy = 2, .destroySpeed = 18},
    {.id = 1191, .constant = &Item::BRONZE_AXE, .make = kind<AxeItem>, .name = "item_bronze_axe", .desc = "item_desc_axe", .speed = 22, .durability = 125, .material = Item::BRONZE_MATERIAL, .damage = 7, .radius = 0.8, .crit = 0.04, .knockback = Knockback::WEAK, .hand = HandPosition{4, 22}, .destroy = 2.5, .destroySpeed = 22},
    {.id = 1192, .constant = &Item::BRONZE_HAMMER, .make = kind<HammerItem>, .name = "item_bronze_hammer", .desc = "item_desc_hammer", .speed = 22, .durability = 125, .material = Item::BRONZE_MATERIAL, .damage = 4, .radius = 0.8, .crit = 0.02, .knockback = Knockback::AVERAGE, .hand = HandPosition{4, 28}, .destroy = 0, .destroyWall = 1, .destroySpeed = 28},
    {.id = 1193, .constant = &Item::BRONZE_PICKAXE, .make = kind<PickaxeItem>, .name = "item_bronze_pickaxe", .desc = "item_desc_bronze_pickaxe", .speed = 20, .durability = 125, .material = Item::BRONZE_MATERIAL, .damage = 2, .radius = 0.8, .crit = 0.03, .knockback = Knockback::WEAK, .hand = HandPosition{5, 28}, .destroy = 3.5, .destroySpeed = 16},
    {.id = 1194, .constant = &Item::BRONZE_ORE, .make = kind<Item>, .name = "item_bronze_ore", .desc = "item_desc_bronze_ore", .stack = 50},
    {.id = 1195, .constant = &Item::BRONZE_BAR, .make = kind<OreBarItem>, .name = "item_bronze_bar", .desc = "item_desc_bronze_bar", .stack = 50},
    {.id = 1196, .constant = &Item::BRONZE_HELMET, .make = kind<HeadArmorItem>, .name = "item_bronze_helmet", .desc = "item_desc_helmet", .durability = 125, .material = Item::BRONZE_MATERIAL, .modification = &Modification::BRONZE_HELMET_PART_SET, .defense = 4},
    {.id = 1197, .constant = &Item::BRONZE_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_bronze_chainmail", .desc = "item_desc_chainmail", .durability = 125, .material = Item::BRONZE_MATERIAL, .modification = &Modification::BRONZE_CHAINMAIL_PART_SET, .defense = 5},
    {.id = 1198, .constant = &Item::BRONZE_GREAVES, .make = kind<LegsArmorItem>, .name = "item_bronze_greaves", .desc = "item_desc_greaves", .durability = 125, .material = Item::BRONZE_MATERIAL, .modification = &Modification::BRONZE_GREAVES_PART_SET, .defense = 3},
    {.id = 1199, .constant = &Item::CHANGE_GENDER_POTION, .make = kind<ChangeGenderPotionItem>, .name = "item_change_gender_potion", .desc = "item_desc_change_gender_potion", .stack = 10, .material = Item::GLASS_MATERIAL, .hand = HandPosition{5, 7}},
    {.id = 1200, .constant = &Item::MINIBLASTER, .make = kind<MiniblasterItem>, .name = "item_miniblaster", .desc = "item_desc_miniblaster", .speed = 15, .durability = 400, .material = Item::IRON_MATERIAL, .level = 4, .hand = HandPosition{10, 19}, .strengthShot = 4},
    {.id = 1201, .constant = &Item::BLASTER, .make = kind<BlasterItem>, .name = "item_blaster", .desc = "item_desc_blaster", .speed = 15, .durability = 400, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{16, 15}, .strengthShot = 6},
    {.id = 1202, .constant = &Item::APPLE, .make = kind<AppleItem>, .name = "item_apple", .desc = "item_desc_roast", .stack = 10, .hand = HandPosition{3, 8}, .health = 5},
    {.id = 1203, .constant = &Item::MINICROSSBOW, .make = kind<MinicrossbowItem>, .name = "item_minicrossbow", .desc = "item_desc_minicrossbow", .speed = 25, .durability = 130, .material = Item::IRON_MATERIAL, .level = 1, .hand = HandPosition{5, 18}, .strengthShot = 3},
    {.id = 1204, .constant = &Item::REVOLVER, .make = kind<RevolverItem>, .name = "item_revolver", .desc = "item_desc_revolver", .speed = 20, .durability = 170, .material = Item::IRON_MATERIAL, .level = 2, .hand = HandPosition{10, 18}, .strengthShot = 4},
    {.id = 1205, .constant = &Item::BLASTERENERGY, .make = kind<BlasterenergyItem>, .name = "item_blasterenergy", .desc = "item_desc_blasterenergy", .stack = 50, .material = Item::FIRE_IRON_MATERIAL, .damage = 10},
    {.id = 1206, .constant = &Item::BLASTERPOWEREDENERGY, .make = kind<BlasterpoweredenergyItem>, .name = "item_blasterpoweredenergy", .desc = "item_desc_blasterpoweredenergy", .stack = 50, .material = Item::IRON_MATERIAL, .damage = 4},
    {.id = 1207, .constant = &Item::BULLET, .make = kind<BulletItem>, .name = "item_bullet", .desc = "item_desc_bullet", .stack = 50, .material = Item::IRON_MATERIAL, .damage = 6},
    {.id = 1208, .constant = &Item::WOODEN_HELMET, .make = kind<HeadArmorItem>, .name = "item_wooden_helmet", .desc = "item_desc_helmet", .durability = 30, .material = Item::WOOD_MATERIAL, .defense = 1},
    {.id = 1209, .constant = &Item::WOODEN_CHAINMAIL, .make = kind<BodyArmorItem>, .name = "item_wooden_chainmail", .desc = "item_desc_chainmail", .durability = 30, .material = Item::WOOD_MATERIAL, .defense = 2},
    {.id = 1210, .constant = &Item::COSMO_HELMET, .make = kind<HeadArmorItem>, .name = "item_cosmo_helmet", .desc = "item_desc_clothing", .clothing = true},
    {.id = 1211, .constant = &Item::EGG, .make = kind<EggItem>, .name = "item_egg", .desc = "item_desc_roast", .stack = 10, .hand = HandPosition{10, 11}, .health = 10},
    {.id = 1212, .constant = &Item::SHOOTGUN, .make = kind<ShootgunItem>, .name = "item_shootgun", .desc = "item_desc_shootgun", .speed = 50, .durability = 250, .material = Item::IRON_MATERIAL, .level = 3, .hand = HandPosition{8, 18}, .strengthShot = 4},
    {.id = 1213, .constant = &Item::CHANGE_POSITION_POTION, .make = kind<ChangePositionPotionItem>, .name = "item_change_position_potion", .desc = "item_desc_change_position_potion", .stack = 10, .material = Item::GLASS_MATERIAL, .hand = HandPosition{5, 7}},
    {.id = 1214, .constant = &Item::LIGHT_POTION, .make = kind<PotionItem>, .name = "item_light_potion", .desc = "item_desc_light_potion", .stack = 10, .material = Item::GLASS_MATERIAL, .hand = HandPosition{5, 7}, .buff = &Buff::light, .buffTime = 360},
    {.id = 1215, .constant = &Item::WOODEN_GREAVES, .make = kind<LegsArmorItem>, .name = "item_wooden_greaves", .desc = "item_desc_greaves", .durability = 30, .material = Item::WOOD_MATERIAL, .defense = 1},
    {.id = 1216, .constant = &Item::LEATHER_SHEEP, .make = kind<Item>, .name = "item_leather_sheep", .stack = 50},
    {.id = 1217, .constant = &Item::FEATHER_CHICKEN, .make = kind<Item>, .name = "item_feather_chicken", .stack = 50},
    {.id = 1218, .constant = &Item::FRIED_EGG, .make = kind<MeatItem>, .name = "item_fried_egg", .desc = "item_desc_roast", .stack = 10, .hand = HandPosition{5, 8}, .health = 50},
    {.id = 1219, .constant = &Item::MEAT_FISH, .make = kind<MeatItem>, .name = "item_meat_fish", .desc = "item_desc_meat", .stack = 10, .hand = HandPosition{5, 8}, .health = 25},
    {.id = 1220, .constant = &Item::ROAST_FISH, .make = kind<MeatItem>, .name = "item_roast_fish", .desc = "item_desc_roast", .stack = 10, .hand = HandPosition{5, 8}, .health = 50},
    {.id = 1221, .constant = &Item::PIRATE_HELMET, .make = kind<HeadArmorItem>, .name = "item_iron_pirate_helmet", .rarity = Rarity::LEGENDARY, .clothing = true},
    {.id = 1222, .constant = &Item::PIRATE_JACKET, .make = kind<BodyArmorItem>, .name = "item_iron_pirate_body", .rarity = Rarity::LEGENDARY, .clothing = true},
    {.id = 1223, .constant = &Item::PIRATE_SKIRT, .make = kind<LegsArmorItem>, .name = "item_iron_pirate_legs", .rarity = Rarity::LEGENDARY, .clothing = true},
    {.id = 1224, .constant = &Item::DRAGON_HELMET, .make = kind<HeadArmorItem>, .name = "item_iron_dragon_helmet", .desc = "item_desc_dragon_helmet", .durability = 125, .material = Item::IRON_MATERIAL, .rarity = Rarity::LEGENDARY, .defense = 5},
    {.id = 1225, .constant = &Item::DAMZAN_EAGLE, .make = kind<RevolverItem>, .name = "item_damzan_eagle", .desc = "item_desc_revolver", .speed = 25, .durability = 250, .material = Item::GOLD_MATERIAL, .level = 3, .rarity = Rarity::LEGENDARY, .hand = HandPosition{8, 18}, .strengthShot = 6},
    {.id = 1226, .constant = &Item::HORSE_MASK, .make = kind<HeadArmorItem>, .name = "item_horse_mask", .rarity = Rarity::LEGENDARY, .clothing = true},
    {.id = 1227, .constant = &Item::RUDE_MACE, .make = kind<SwordItem>, .name = "item_rude_mace", .desc = "item_desc_sword", .speed = 30, .durability = 250, .material = Item::IRON_MATERIAL, .damage = 18, .radius = 1.5, .crit = 0.08, .knockback = Knockback::HEAVY, .level = 2, .rarity = Rarity::LEGENDARY, .hand = HandPosition{8, 40}},
    {.id = 1228, .constant = &Item::BLOODY_SUNRISE_KATANA, .make = kind<SwordItem>, .name = "item_bloody_sunrise_katana", .desc = "item_desc_sword", .speed = 14, .durability = 200, .material = Item::HEALTH_POTION_MATERIAL, .damage = 15, .radius = 2, .crit = 0.1, .knockback = Knockback::WEAK, .level = 5, .rarity = Rarity::LEGENDARY, .hand = HandPosition{6, 45}},
    {.id = 1229, .constant = &Item::BOWLER_HAT, .make = kind<HeadArmorItem>, .name = "item_bowler_hat", .rarity = Rarity::LEGENDARY, .clothing = true},
    {.id = 1230, .constant = &Item::SPACE_MARINE_HELMET, .make = kind<HeadArmorItem>, .name = "item_space_marine_helmet", .durability = 200, .material = Item::UNKNOWN_MATERIAL, .level = 6, .modification = &Modification::SPACE_FORCE_HELMET_PART_SET, .rarity = Rarity::LEGENDARY, .defense = 7},
    {.id = 1231, .constant = &Item::SPACE_MARINE_CHESTPLATE, .make = kind<BodyArmorItem>, .name = "item_space_marine_chestplate", .durability = 200, .material = Item::UNKNOWN_MATERIAL, .level = 6, .modification = &Modification::SPACE_FORCE_CHAINMAIL_PART_SET, .rarity = Rarity::LEGENDARY, .defense = 10},
    {.id = 1232, .constant = &Item::SPACE_MARINE_GREAVES, .make = kind<LegsArmorItem>, .name = "item_space_marine_boots", .durability = 200, .material = Item::UNKNOWN_MATERIAL, .level = 6, .modification = &Modification::SPACE_FORCE_GREAVES_PART_SET, .rarity = Rarity::LEGENDARY, .defense = 6},
    {.id = 1233, .constant = &Item::STICKY_DYNAMITE, .make = withArg<FireworkItem>, .name = "item_sticky_dynamite", .stack = 50, .speed = 20, .hand = HandPosition{4, 11}, .arg = 1},
    {.id = 1234, .constant = &Item::SCYTHE, .make = kind<LongSwordItem>, .name = "item_scythe", .speed = 20, .durability = 400, .material = Item::IRON_MATERIAL, .damage = 43, .radius = 2, .crit = 0.25, .knockback = Knockback::HEAVY, .level = 10, .modification = &Modification::SPEEDER, .rarity = Rarity::SHADOW, .hand = HandPosition{8, 83}},
    {.id = 1235, .constant = &Item::FLAMETHROWER, .make = kind<FlameThrowerItem>, .name = "item_flamethrower", .desc = "item_desc_flamethrower", .speed = 1, .durability = 600, .material = Item::IRON_MATERIAL, .level = 10, .rarity = Rarity::SHADOW, .hand = HandPosition{10, 14}, .strengthShot = 2},
    {.id = 1236, .constant = &Item::ALLIGATOR, .make = kind<LongSwordItem>, .name = "item_alligator", .speed = 22, .durability = 400, .material = Item::IRON_MATERIAL, .damage = 42, .radius = 2, .crit = 0.2, .knockback = Knockback::HEAVY, .level = 10, .modification = &Modification::SPEEDER, .rarity = Rarity::SHADOW, .hand = HandPosition{7, 50}},
    {.id = 1237, .constant = &Item::FUEL_FLAMETHROWER, .make = kind<FuelItem>, .name = "item_fuel_canister", .desc = "item_desc_flamethrower_canister", .stack = 200, .material = Item::IRON_MATERIAL, .damage = 6},
    {.id = 1238, .constant = &Item::ANAPTAN_HELMET, .make = kind<AnaptanHelmetItem>, .name = "item_anaptanium_helmet", .desc = "item_desc_anaptanium_armor", .durability = 800, .material = Item::UNKNOWN_MATERIAL, .level = 12, .modification = &Modification::ANAPTANIUM_HELMET_PART_SET, .rarity = Rarity::SHADOW, .defense = 12},
    {.id = 1239, .constant = &Item::ANAPTAN_CHAINMAIL, .make = kind<AnaptanArmorItem>, .name = "item_anaptanium_chestplate", .desc = "item_desc_anaptanium_armor", .durability = 800, .material = Item::UNKNOWN_MATERIAL, .level = 12, .modification = &Modification::ANAPTANIUM_CHAINMAIL_PART_SET, .rarity = Rarity::SHADOW, .defense = 16},
    {.id = 1240, .constant = &Item::ANAPTAN_GREAVES, .make = kind<AnaptanLegsItem>, .name = "item_anaptanium_boots", .desc = "item_desc_anaptanium_armor", .durability = 800, .material = Item::UNKNOWN_MATERIAL, .level = 12, .modification = &Modification::ANAPTANIUM_GREAVES_PART_SET, .rarity = Rarity::SHADOW, .defense = 12},
    {.id = 1241, .constant = &Item::STICK_SHADOW, .make = kind<StickItem>, .name = "item_stick_shadow", .desc = "item_desc_stick_shadow", .stack = 1, .speed = 15, .rarity = Rarity::LEGENDARY, .hand = HandPosition{10, 24}},
};

// The plain figures of a row, each copied as it is to its property of the item.
template <class T>
struct Figure {
    // A pointer to a member of the row, so one loop can visit fields by table instead of naming
    // each. The member is the optional itself, which lets the loop tell an unset figure from a
    // zero one.
    std::optional<T> ItemRow::*given;
    // The target must be a public data member of Item with exactly type T. A value that needs a
    // check or a side effect belongs in a setter call in build, not in these tables.
    T Item::*property;
};
// A new plain int figure needs its field in ItemRow and a pair here; forgetting the pair compiles,
// but the row's value never reaches the item. The order of the pairs does not matter, as each
// writes a different property.
constexpr Figure<int> INT_FIGURES[] = {{&ItemRow::stack, &Item::maxStackSize},
                                       {&ItemRow::speed, &Item::speed},
                                       {&ItemRow::damage, &Item::damage},
                                       {&ItemRow::knockback, &Item::knockback}};
// Separate from the int table because the type of a member pointer includes the member's type, so
// the two sorts cannot share one array.
constexpr Figure<double> DOUBLE_FIGURES[] = {{&ItemRow::radius, &Item::damageRadius}, {&ItemRow::crit, &Item::crit}};

// The kind-specific setters; a row that names one its kind lacks is bad data and throws.
template <class Kind>
Kind& as(Item& item) {
    // Casting to a reference makes a mismatch throw std::bad_cast, where a pointer cast would give
    // null. A defense figure on an axe row, for instance, stops the catalogue build instead of
    // being dropped unnoticed.
    return dynamic_cast<Kind&>(item);
}

// Applies the fields that exist only on certain classes. The item arrives as a plain Item, so each
// given field is matched against the object's real class at run time; fields left unset do no cast
// at all, which is why an ordinary material row passes through untouched.
void applyKindFields(const ItemRow& row, Item& item) {
    // Tests whether a value is present, not whether it is nonzero. For STONE_HAMMER the optional
    // holds 0, the test is true, and setDestroy(0) runs; testing the number itself would leave the
    // constructor's value in place.
    if (row.destroy) as<MiningItem>(item).setDestroy(*row.destroy);
    if (row.destroySpeed) as<MiningItem>(item).setDestroySpeed(*row.destroySpeed);
    // Narrower cast than the two lines above: a destroyWall on a shovel or pickaxe row throws
    // unless that class derives from HammerItem.
    if (row.destroyWall) as<HammerItem>(item).setDestroyWall(*row.destroyWall);
    if (row.strengthShot) as<RangedWeaponItem>(item).setStrengthShot(*row.strengthShot);
    if (row.defense) as<ArmorItem>(item).setDefense(*row.defense);
    if (row.clothing) as<ArmorItem>(item).setIsClothing();
    // HealingPotionItem is tried first with a pointer cast, since a null result is a normal
    // outcome here and means the item should be food. Only when the item is neither does the
    // FoodItem cast throw. The healing potion's 100 takes the first branch, the meat's 25 the
    // second.
    if (row.health) {
        if (auto* potion = dynamic_cast<HealingPotionItem*>(&item)) potion->setHealth(*row.health);
        else as<FoodItem>(item).setHealth(*row.health);
    }
    // Independent of the health branch: a healing potion may give either figure without the other
    // and keeps its constructor's value for the missing one.
    if (row.healingTime) as<HealingPotionItem>(item).setHealingTime(*row.healingTime);
    // One dereference turns the address in the row into the current Buff pointer, which is passed
    // on with its time, for example Buff::speed with 120 for the speed potion.
    if (row.buff) as<PotionItem>(item).setBuff(*row.buff, row.buffTime);
}

// Makes one item from its row, with the caller's storage as owner. The order of the steps is part
// of the contract: construct, durability, material, plain figures, the remaining setters, kind
// fields, texts, and the named constant last. An exception from a setter leaves through here, and
// the constant is then not assigned.
Item& build(const ItemRow& row, std::vector<std::unique_ptr<Item>>& storage) {
    // The constructor already registers the item under its id in Item::ITEMS, so from this line on
    // the slot points to an item that is not configured yet. An id outside 0 to 4095 throws from
    // the same place.
    storage.push_back(row.make(row));
    // The reference stays valid for the whole run. When the vector grows it moves the unique_ptrs,
    // not the items they own, so the addresses in the slots and constants are unaffected by later
    // rows.
    Item& item = *storage.back();
    // Must come before setMaterial, because this call without a second argument sets the material
    // to NONE. IRON_AXE goes through durability 150 with material NONE and then gets IRON; in the
    // reverse order it would end with no material and so nothing to repair it.
    if (row.durability) item.setDurability(*row.durability);
    // Also switches canBurn off for obsidian and fire iron, and leaves it alone for other
    // materials, which is why no tool row in those two materials needs noBurn.
    if (row.material) item.setMaterial(*row.material);
    // Copies only the figures the row gives. For STONE_SHOVEL speed becomes 20, damage 2 and
    // knockback WEAK, while the unset stack leaves maxStackSize as it was. The parentheses in the
    // assignment are needed, since unary * binds tighter than the .* operator.
    for (const auto& [given, property] : INT_FIGURES)
        if (row.*given) item.*property = *(row.*given);
    // Same scheme for the fractional figures: STONE_SHOVEL gets damageRadius 0.9 and crit 0.02,
    // and an item with neither keeps what its class started with.
    for (const auto& [given, property] : DOUBLE_FIGURES)
        if (row.*given) item.*property = *(row.*given);
    if (row.level) item.setRequiredLevel(*row.level);
    // Reads the static pointer now, so it must already hold its modification. The item keeps a
    // bare pointer, and items that share a modification point to the same object, so changing it
    // through one would show in all of them.
    if (row.modification) item.setModification(*row.modification);
    // The two tests exclude each other because rarity has a single value; at most one of the
    // setters runs for an item.
    if (row.rarity == Rarity::LEGENDARY) item.setLegendary();
    if (row.rarity == Rarity::SHADOW) item.setShadow();
    // Can only turn burning off. It comes after setMaterial and agrees with it, so a row giving
    // both noBurn and a fireproof material still ends with canBurn false.
    if (row.noBurn) item.setCanBurn(false);
    if (row.hand) item.setPositionInHand(row.hand->x, row.hand->y);
    // Runs after the common fields, so a kind's own setter sees the item with its durability,
    // material and figures in place.
    applyKindFields(row, item);
    // The test is required and not just a shortcut: setDescription takes a std::string, and
    // building one from a null pointer is undefined behaviour.
    if (row.desc) item.setDescription(row.desc);
    // No test here, unlike the description: the name is mandatory in every row.
    item.setName(row.name);
    // Published last, so code that goes through the constant does not see a half-configured item.
    // The test lets a row do without a constant, as 1172 does.
    if (row.constant) *row.constant = &item;
    return item;
}

}  // namespace

// The first call builds everything; any later call in the same process takes the refresh path and
// returns early. The owning vector is allocated on the heap and never deleted, so no catalogue
// item is destroyed at exit, when other static objects that its destructor might touch could
// already be gone.
void buildItemCatalogue() {
    // The rows live for the whole run.
    static auto* storage = new std::vector<std::unique_ptr<Item>>();
    // An item in storage is the sign that the catalogue exists. Rebuilding would create second
    // objects under the same ids and change every constant, leaving pointers held elsewhere on the
    // old ones; keeping the objects and renewing what they refer to avoids that.
    if (!storage->empty()) {
        // A new game process built new walls, blocks and atlases.
        rebindWallAndBlockItems();
        // Covers the wall and block items as well, since they live in the same vector. Pictures
        // are the part of an item tied to the atlases; names, figures and modifications are left
        // untouched.
        for (const auto& item : *storage) item->refreshPictures();
        // Skips the slot snapshot and the repair check on purpose of the path: both concern the
        // rows as built, and the refresh adds no rows and changes no durability or material here.
        return;
    }
    // The five lists are emptied before anything is built, so they start without leftovers.
    // Clearing must stay ahead of buildWallAndBlockItems; done later, it would throw away whatever
    // that build had put into them. The refresh path above does not clear them.
    Item::SMALL_PICTURES.clear();
    Item::MEDIUM_PICTURES.clear();
    Item::BIG_PICTURES.clear();
    Item::TOTEMS.clear();
    Item::CHALLENGE_PICTURES.clear();
    // Shares the storage with the table rows, so these items are owned and later refreshed in the
    // same way. They are added first and therefore come ahead of the table's items in the vector.
    buildWallAndBlockItems(*storage);
    // The rows come after the walls and blocks, so if an id were used by both, the table's item
    // would hold the slot.
    for (const ItemRow& row : ITEM_ROWS) build(row, *storage);
    // Copies the whole array of pointers, not the items. It has to follow the last row, or late
    // rows would be missing from it. When a later item takes slot 1024 and is then destroyed, its
    // destructor puts this copy's entry, the coal, back into Item::ITEMS.
    Item::CATALOGUE_SLOTS = Item::ITEMS;
    // The repair list divides by the points of the repair material.
    const auto problems = Item::catalogueProblems();
    // Needs every row finished, because it judges durability and material together. A wearing item
    // whose repair material restores 0 points would lead to a division by zero at repair time;
    // throwing here stops the build instead. Only the first problem is reported, so correcting one
    // may bring up the next.
    if (!problems.empty()) throw std::logic_error("Item catalogue: " + problems.front());
}

}  // namespace tessaly
