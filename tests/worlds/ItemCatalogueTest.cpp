/*
 * Checks the catalogues first as a whole and then row by row: slots and counts, the class and
 * values of chosen items, repair materials, text keys in the language files, and the links between
 * items and their walls or blocks. The tables are static and shared, so the fixture asks for them
 * to be built before each test. The last two tests rebuild them again, in full or in part, and
 * check that the links follow. Row pointers should therefore be fetched again after a rebuild and
 * not kept across it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/Catalogues.h"
#include "worlds/EnergyBeamType.h"
#include "worlds/Knockback.h"
#include "worlds/Modification.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/WallItem.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/MaterialItems.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// Holds no state of its own; the tests work on the static tables, which have to be filled before
// Item constants are used.
class ItemCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { test::buildItemCatalogues(); }
};

TEST_F(ItemCatalogueTest, EveryRowSitsInItsOwnSlotWithSoundFields) {
    int others = 0;
    for (size_t id = 0; id < Item::ITEMS.size(); ++id) {
        const Item* item = Item::ITEMS[id];
        if (!item) continue;
        // The index in ITEMS is the item's id, which lets a stored id be looked up directly.
        EXPECT_EQ(item->id, int(id));
        EXPECT_GE(item->maxStackSize, 1) << id;
        // The two fields must agree: an item usable in the hand has a position there, and one that
        // is not has none.
        EXPECT_EQ(item->canUseInHand, item->positionInHand.has_value()) << id;
        EXPECT_NE(item->material, Item::DIAMOND_MATERIAL) << id;
        // Only items that wear out need a durability above 0; for the others the value is not
        // checked.
        if (item->destroyable) {
            EXPECT_GT(item->durability, 0) << id;
        }
        // This counts the ids from BEG_ITEMS_ID up; the loop further down counts those below it,
        // so a row added or lost in either part changes one of the totals.
        if (id >= size_t(Item::BEG_ITEMS_ID)) ++others;
    }
    EXPECT_EQ(others, 180);
    int walls = 0, blocks = 0;
    // Ids below BEG_ITEMS_ID fall into two ranges, and the condition picks which counter to raise:
    // walls under BEG_BLOCKS_ITEMS_ID, blocks from there on. Slot 0 is left out because it must
    // stay empty, which is checked below.
    for (size_t id = 1; id < size_t(Item::BEG_ITEMS_ID); ++id)
        if (Item::ITEMS[id]) ++(id < size_t(Item::BEG_BLOCKS_ITEMS_ID) ? walls : blocks);
    EXPECT_EQ(walls, 30);
    EXPECT_EQ(blocks, 223);  // 224 rows, two of them on id 421
    EXPECT_EQ(Item::ITEMS[0], nullptr);
    // Gaps in the numbering must read as null, so that an id without a row is not taken for an
    // item.
    for (int unassigned : {1112, 1127, 1161, 1165, 1187, 1242, 4095}) EXPECT_EQ(Item::ITEMS[size_t(unassigned)], nullptr);
    // The repair list divides by these points.
    EXPECT_EQ(Item::catalogueProblems(), std::vector<std::string>{});
}

TEST_F(ItemCatalogueTest, RowsHoldTheirKindsAndValues) {
    // Pairs an id with a predicate, so that one loop can check fields of many different classes. A
    // dynamic_cast to a pointer turns a wrong class into a plain false for that id, while the
    // reference form throws std::bad_cast and ends the test there.
    struct Case {
        int id;
        std::function<bool(const Item&)> check;
    } cases[] = {
        {1172, [](const Item& i) {
             return dynamic_cast<const LongSwordItem*>(&i) && i.legendary && i.damage == 9999 && i.crit == 1 &&
                    i.durability == 9999 && i.nameKey == "item_exterminatus" && i.descriptionKey.empty() && !i.canBurn;
         }},
        {1062, [](const Item& i) {
             auto* drill = dynamic_cast<const DrillItem*>(&i);
             // The pointer is tested first, so the drill's fields are read only when the cast
             // succeeded.
             return drill && drill->destroySpeed == 0 && drill->speed == 10 && drill->destroy == 20 &&
                    drill->activeItem == ActiveItemKind::DRILL && drill->material == Item::OBSIDIAN_MATERIAL;
         }},
        {1192, [](const Item& i) { return dynamic_cast<const HammerItem&>(i).destroyWall == 1; }},
        {1057, [](const Item& i) {
             auto& h = dynamic_cast<const HammerItem&>(i);
             // This field holds a knockback level, not a speed; Knockback::toVelocity does that
             // conversion.
             return h.destroyWall == 4 && h.knockback == Knockback::AVERAGE && h.modification == Modification::FLAMY;
         }},
        {1168, [](const Item& i) { return i.maxStackSize == 1; }},
        {1166, [](const Item& i) { return i.maxStackSize == 10 && i.descriptionKey.empty(); }},
        {1167, [](const Item& i) { return i.maxStackSize == 10; }},
        {1121, [](const Item& i) { return dynamic_cast<const VegetableItem*>(&i) && i.maxStackSize == 10; }},
        {1237, [](const Item& i) {
             return dynamic_cast<const FuelItem&>(i).type == ArrowItem::FUEL_TYPE && i.maxStackSize == 200;
         }},
        {1064, [](const Item& i) { return i.material == Item::WOOD_MATERIAL && i.crit == 0.02; }},
        {1228, [](const Item& i) {
             return i.material == Item::HEALTH_POTION_MATERIAL &&
                    i.getMaterialItemForRepair() == std::vector<Item*>{Item::HEALING_POTION, Item::GREAT_HEALING_POTION};
         }},
        {1065, [](const Item& i) {
             return dynamic_cast<const SwordItem*>(&i) && i.maxStackSize == 1 && i.crit == 0.05 && i.damage == 10 &&
                    i.requiredLevel == 2 && i.useAnimType == Item::STRIKE_ANIM_TYPE;
         }},
        {1070, [](const Item& i) {
             auto& bow = dynamic_cast<const CrossbowItem&>(i);
             return bow.ammunitionType == ArrowItem::BOLT_TYPE && bow.strengthShot == 4 && bow.rotationOffset == -30 &&
                    bow.damage == 1 && bow.useAnimType == Item::SHOOT_ANIM_TYPE;
         }},
        {1235, [](const Item& i) {
             return i.shadow && !i.canBurn && i.activeItem == ActiveItemKind::FLAME_THROWER && i.speed == 1;
         }},
        {1082, [](const Item& i) {
             auto& mail = dynamic_cast<const TechnoArmorItem&>(i);
             return mail.defense == 12 && mail.durability == 250 && !mail.canBurn && mail.requiredLevel == 5;
         }},
        {1113, [](const Item& i) {
             auto& glasses = dynamic_cast<const HeadArmorItem&>(i);
             // A head piece that is only clothing gives no defence and does not wear out, so the
             // durability rule above does not apply to it.
             return glasses.clothing && glasses.defense == 0 && !glasses.destroyable && glasses.maxStackSize == 1;
         }},
        {1186, [](const Item& i) {
             auto& potion = dynamic_cast<const HealingPotionItem&>(i);
             return potion.health == 9999 && potion.healingTime == 30 && potion.speed == 20 &&
                    potion.useAnimType == Item::CONSUME_ANIM_TYPE;
         }},
        {1106, [](const Item& i) { return dynamic_cast<const MeatItem&>(i).health == 25; }},
        {1214, [](const Item& i) {
             auto& potion = dynamic_cast<const PotionItem&>(i);
             // The buff is compared by address, so the potion must point at the row that is in the
             // buff catalogue now.
             return potion.buff == Buff::light && potion.buffTime == 360 && potion.material == Item::GLASS_MATERIAL;
         }},
        {1039, [](const Item& i) {
             auto& bucket = dynamic_cast<const BucketItem&>(i);
             return bucket.liquidId == 1 && bucket.useAnimType == Item::DIGGING_ANIM_TYPE && bucket.requiredLevel == 1;
         }},
        {1117, [](const Item& i) { return dynamic_cast<const CageItem&>(i).animal == CageItem::SURINOT; }},
        {1108, [](const Item& i) { return dynamic_cast<const CageItem&>(i).animal == CageItem::EMPTY; }},
        {1116, [](const Item& i) {
             // Having a place in the hand does not imply a use animation; this row has the first
             // without the second.
             return i.positionInHand == HandPosition{4, 8} && i.useAnimType == Item::NONE_USE_ANIM_TYPE && i.legendary;
         }},
        {1233, [](const Item& i) { return dynamic_cast<const FireworkItem&>(i).kind == FireworkItem::STICKY_DYNAMITE; }},
        {1111, [](const Item& i) { return i.maxStackSize == 10 && i.useAnimType == Item::SCROLL_ANIM_TYPE; }},
        {1028, [](const Item& i) { return !i.canBurn && !i.destroyable; }},
        {1029, [](const Item& i) { return dynamic_cast<const OreBarItem*>(&i) != nullptr; }},
        {1033, [](const Item& i) { return dynamic_cast<const FlowerSeedItem&>(i).flowerType == 0 && i.speed == 25; }},
    };
    for (const auto& c : cases) {
        const Item* item = Item::ITEMS[size_t(c.id)];
        // Must be an ASSERT, because the next line dereferences the item.
        ASSERT_TRUE(item) << c.id;
        EXPECT_TRUE(c.check(*item)) << c.id;
    }
    // The later of the two letoch seeds is the one the letoch seedling drops.
    EXPECT_EQ(FlowerSeedItem::getFlowerSeed(2), Item::LETOCH_SEED);
    EXPECT_EQ(FlowerSeedItem::getFlowerSeed(1), Item::TULPAN_SEED);
    // A flower type without a seed gives null, not some default seed, so a caller has to allow for
    // it.
    EXPECT_EQ(FlowerSeedItem::getFlowerSeed(3), nullptr);

    // Rows of unknown material are repaired with fire iron, ore first and then bars. The fixed
    // total shows when a row gains or loses this material unnoticed.
    int unknown = 0;
    for (const Item* item : Item::ITEMS)
        if (item && item->material == Item::UNKNOWN_MATERIAL) {
            ++unknown;
            EXPECT_EQ(item->getMaterialItemForRepair(), (std::vector<Item*>{Item::FIRE_IRON_ORE, Item::FIRE_IRON_BAR}));
        }
    EXPECT_EQ(unknown, 16);
}

// Reads a language file whole and parses it. When the file cannot be opened the text stays empty
// and parse throws, so a missing language fails the test and does not pass as an empty table.
nlohmann::json languageTable(const std::string& code) {
    // The path starts from a macro that the build has to define, so the result does not depend on
    // the directory the test is run from.
    std::ifstream file(std::string(TESSALY_SOURCE_DIR) + "/data/lang/" + code + ".json", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return nlohmann::json::parse(bytes.str());
}

TEST_F(ItemCatalogueTest, EveryTextKeyOfTheCataloguesIsInEveryLanguage) {
    // The loops below gather only name, description and prefix keys. The ability texts are listed
    // by hand, and a new one has to be added here to be checked. A set keeps a key shared by
    // several rows from being checked twice.
    std::set<std::string> keys = {"abil_health", "abil_defense", "abil_damage", "abil_crit", "abil_flamy",
                                  "abil_can_breath_underwater", "abil_protection_from_magma",
                                  "abil_protection_from_explosion", "abil_protection_from_fall",
                                  "abil_friendly_light", "abil_friendly_for_gnomes", "abil_holy_explosion",
                                  "abil_luminary"};
    for (const Item* item : Item::ITEMS)
        if (item) {
            // An empty key means the row has no such text, which is allowed, so it is not looked
            // up.
            if (!item->nameKey.empty()) keys.insert(item->nameKey);
            if (!item->descriptionKey.empty()) keys.insert(item->descriptionKey);
            // Both pointers can be null: an item may have no modification, and a modification may
            // have no set.
            if (item->modification && item->modification->modificationSet)
                keys.insert(item->modification->modificationSet->_prefixCode);
        }
    for (const Buff* buff : Buff::BUFFS)
        if (buff && !buff->nameKey.empty()) keys.insert(buff->nameKey);
    for (const Modification* m : Modification::MODIFICATIONS)
        if (m) keys.insert(m->_prefixCode);
    // Each language must hold the full set of keys by itself; a new language is covered only once
    // its code is in this list.
    for (const char* code : {"en", "ru", "fr", "es", "vi", "ti", "zh"}) {
        const auto table = languageTable(code);
        for (const auto& key : keys) {
            auto it = table.find(key);
            // The end test comes first, since an iterator at the end must not be dereferenced.
            // EXPECT lets the loop go on, so one run lists the missing texts of all languages.
            EXPECT_TRUE(it != table.end() && it->is_string() && !it->get<std::string>().empty()) << code << " " << key;
        }
    }
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST_F(ItemCatalogueTest, WallAndBlockItemsTakeTheirIdsFromTheirNumbers) {
    for (int id = 1; id <= 30; ++id) {
        // For walls the item id is the wall's own number, so the same id is used for both lookups.
        auto* item = dynamic_cast<WallItem*>(Item::ITEMS[size_t(id)]);
        ASSERT_TRUE(item) << id;
        // The link is checked in both directions, because item and wall each hold a pointer to the
        // other.
        EXPECT_EQ(item->wall, Wall::byId(id));
        EXPECT_EQ(Wall::byId(id)->item, item);
        // Compares two booleans: walls 1 to 3 must have no name, and walls 4 to 30 must have one.
        EXPECT_EQ(item->name.empty(), id <= 3) << id;
    }
    // The ids between the last wall and the first block item stay empty.
    for (int id = 31; id < Item::BEG_BLOCKS_ITEMS_ID; ++id) EXPECT_EQ(Item::ITEMS[size_t(id)], nullptr) << id;
    for (int id : {328, 379, 380, 385, 392, 393, 403, 404, 410, 411, 412, 413, 425, 492, 1023})
        EXPECT_EQ(Item::ITEMS[size_t(id)], nullptr) << id;

    auto* dirt = dynamic_cast<BlockItem*>(Item::DIRT);
    ASSERT_TRUE(dirt);
    // For dirt the item id is the block id plus 255: 14 + 255 = 269.
    EXPECT_EQ(dirt->id, 269);
    EXPECT_EQ(dirt->block, Block::DIRT);
    EXPECT_EQ(Block::DIRT->id, 14);

    // A stored 421 is the small right branch; the bronze-ore item keeps the same id unreached.
    EXPECT_EQ(Item::ITEMS[421], Item::BRANCH_TREE_SMALL_R1);
    ASSERT_TRUE(Block::BRONZE_ORE->item);
    // Looking up this item's id in ITEMS gives the branch, so the ore item is reached through its
    // block, and the two must be told apart by pointer, not by id.
    EXPECT_NE(static_cast<Item*>(Block::BRONZE_ORE->item), Item::BRANCH_TREE_SMALL_R1);
    EXPECT_EQ(Block::BRONZE_ORE->item->id, 421);

    // Multi-block items bind every block they place; the beams share one block, the last colour wins.
    EXPECT_EQ(static_cast<Item*>(Block::CLOSED_WOOD_DOOR->item), Item::WOOD_DOOR);
    EXPECT_EQ(static_cast<Item*>(Block::OPENED_WOOD_DOOR->item), Item::WOOD_DOOR);
    EXPECT_EQ(static_cast<Item*>(Block::FURNACE_PART->item), Item::FURNACE);
    EXPECT_EQ(static_cast<Item*>(Block::ENERGY_BEAM->item), Item::ENERGY_BEAM_PURPLE);
    // Sharing one block does not merge the beams: each item still keeps its own colour, though the
    // block points back at the purple one only.
    EXPECT_EQ(dynamic_cast<EnergyBeamItem&>(*Item::ENERGY_BEAM_RED).energyBeamType, EnergyBeamType::RED);
    EXPECT_EQ(dynamic_cast<ArmsRacksItem&>(*Item::ARMS_RACKS_SECOND).rackHeight, 3);

    // These lists are static, so a build that added to them without clearing them first would show
    // here as counts that are too high.
    EXPECT_EQ(Item::SMALL_PICTURES.size(), 4u);
    EXPECT_EQ(Item::MEDIUM_PICTURES.size(), 3u);
    EXPECT_EQ(Item::BIG_PICTURES.size(), 2u);
    EXPECT_EQ(Item::CHALLENGE_PICTURES.size(), 5u);
    EXPECT_EQ(Item::TOTEMS.size(), 4u);

    struct Stack {
        Item* item;
        int size;
    } stacks[] = {{Item::WOOD_DOOR, 1}, {Item::MARKER, 10}, {Item::BANNER_RED, 10}, {Item::STATUE, 10},
                  {Item::TOTEMS[2], 10}, {Item::CHEST, 1}, {Item::TORCH, 50}, {Item::SPIKES_TRAP, 1}};
    for (const auto& s : stacks) EXPECT_EQ(s.item->maxStackSize, s.size) << s.item->id;
    EXPECT_EQ(Item::TORCH->activeItem, ActiveItemKind::TORCH);
    EXPECT_EQ(Item::TORCH->positionInHand, (HandPosition{15, 26}));

    for (Item* fireproof : {Item::WALL_OBSIDIAN, Item::OBSIDIAN, Item::OBSIDIAN_BRICK, Item::OBSIDIAN_PLATE,
                            Item::FIRE_IRON_STORAGE, Item::PURPLE_HOME, Item::HERO_STATUE, Item::BOOK_OF_MEMORIES,
                            Item::BOOK_OF_MEMORIES_PART2})
        EXPECT_FALSE(fireproof->canBurn) << fireproof->id;
    // The counterpart to the list above: without it the test would also pass if no item could
    // burn.
    EXPECT_TRUE(Item::WOOD->canBurn);
}

TEST_F(ItemCatalogueTest, EveryItemThatWearsHasARepairMaterial) {
    // An item that wears out but had no repair material could never be mended, so the list must
    // not be empty for such rows.
    for (const Item* item : Item::ITEMS)
        if (item && item->destroyable) {
            EXPECT_FALSE(item->getMaterialItemForRepair().empty()) << item->id;
        }
    EXPECT_EQ(Item::STONE_PICKAXE->getMaterialItemForRepair(), std::vector<Item*>{Item::COBBLESTONE});
    EXPECT_EQ(Item::getRepairPoints(Item::OBSIDIAN), 100);
}

TEST_F(ItemCatalogueTest, RebuiltWallsAndBlocksAreBoundToTheSameItems) {
    // The items are built last and must bind to the wall and block rows that have just been made,
    // not to those of the build before. Both sides of the link are compared with the new
    // constants.
    Wall::staticInit();
    Block::staticInit();
    Item::staticInit();
    EXPECT_EQ(Wall::STONE->item, Item::WALL_STONE);
    EXPECT_EQ(static_cast<Item*>(Block::DIRT->item), Item::DIRT);
    EXPECT_EQ(dynamic_cast<BlockItem&>(*Item::DIRT).block, Block::DIRT);
}

// A game process or a test may rebuild the walls or the blocks without the items: an item left on
// a freed row would be read the next time it is placed (sprouting grass places flowers).
TEST_F(ItemCatalogueTest, RebuildingWallsOrBlocksAloneLeavesNoItemOnAFreedRow) {
    // Only compares addresses and does not follow the pointer, so it can be asked about a row that
    // may already be freed.
    auto live = [](const auto& table, const auto* row) {
        return std::find(table.begin(), table.end(), row) != table.end();
    };
    // Three rebuilds run one after another on the same items. The second round of blocks shows
    // that items bound anew once can be bound anew again.
    for (const char* rebuilt : {"walls", "blocks", "blocks again"}) {
        SCOPED_TRACE(rebuilt);
        // The first letter chooses the table: "walls" rebuilds the walls, the other two names
        // rebuild the blocks.
        if (rebuilt[0] == 'w') Wall::staticInit();
        else Block::staticInit();
        int walls = 0, blocks = 0;
        for (Item* item : Item::CATALOGUE_SLOTS) {
            // dynamic_cast of a null pointer gives null, so an empty slot falls through both
            // branches.
            if (auto* wallItem = dynamic_cast<WallItem*>(item)) {
                // ASSERT, because the next line reads through the pointer and must not do so when
                // the row is not in the table.
                ASSERT_TRUE(live(Wall::WALLS, wallItem->wall)) << item->id;
                EXPECT_EQ(wallItem->wall->item, wallItem) << item->id;
                ++walls;
            } else if (auto* blockItem = dynamic_cast<BlockItem*>(item); blockItem && blockItem->block) {
                ASSERT_TRUE(live(Block::BLOCKS, blockItem->block)) << item->id;
                // For blocks only a non-null item is asked for. Several items can share a block,
                // as the beams do, and the block then points back at just one of them, while walls
                // and their items pair one to one.
                EXPECT_NE(blockItem->block->item, nullptr) << item->id;
                ++blocks;
            }
        }
        // Without these totals the loop would also pass if the rebuild had left the items with no
        // walls or blocks at all.
        EXPECT_EQ(walls, 30);
        EXPECT_GT(blocks, 200);
    }
    EXPECT_EQ(dynamic_cast<BlockItem&>(*Item::ROSE).block, Block::ROSE);
    EXPECT_EQ(static_cast<Item*>(Block::ROSE->item), Item::ROSE);
}

}  // namespace
}  // namespace tessaly
