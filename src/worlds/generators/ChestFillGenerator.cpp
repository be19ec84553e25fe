/*
 * Collects the chests that generation places and later puts loot into those that still stand.
 * Registration stores a handle beside the chest's position; the fill skips handles that read empty
 * and uses the stored row to choose ores and swords. Ordinary chests get the rolled loot first,
 * then swords and scattered extras, then keys, all from one list of live chests drawn up at the
 * start. Treasure chests are filled apart from these, out of a pool built in the constructor. A
 * reset forgets the registrations and keeps the pool.
 */
#include "worlds/generators/ChestFillGenerator.h"

#include <memory>

#include "Context.h"
#include "quality/ILogger.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/World.h"
#include "worlds/generators/ClusterGenerators.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {

// One row of a chest's loot: with `chance`, one of `items` (each as likely) in a count from
// min to max.
struct LootRow {
    double chance;
    // Holds the addresses of the static item pointers, not their values. The pointer is read when
    // loot is drawn, so the table may be built before the items are set.
    std::vector<Item* const*> items;
    int min, max;
};

// Built on the first call and shared by all chests. Ten kinds share the 0.8 of the potion row, so
// a given potion comes up through it with a chance of 0.08.
const std::vector<LootRow>& lootRows() {
    static const std::vector<LootRow> rows = {
        {0.08, {&Item::CLAY}, 5, 30},
        {0.35, {&Item::TORCH}, 2, 6},
        {0.1, {&Item::FIREWORK}, 1, 5},
        {0.5, {&Item::BOLT}, 1, 15},
        {0.3, {&Item::BULLET}, 1, 15},
        {0.15, {&Item::BLASTERENERGY}, 1, 10},
        {0.25, {&Item::BLASTERPOWEREDENERGY}, 1, 10},
        {0.35, {&Item::LADDER}, 5, 20},
        {0.15, {&Item::IRON_LADDER}, 5, 20},
        {0.8,
         {&Item::HEALING_POTION, &Item::INVISIBILITY_POTION, &Item::GILLS_POTION, &Item::LEVITATION_POTION,
          &Item::ANTIDOTE_POTION, &Item::CHANGE_GENDER_POTION, &Item::CHANGE_POSITION_POTION, &Item::LIGHT_POTION,
          &Item::GREAT_HEALING_POTION, &Item::SPEED_POTION},
         1, 3},
        {0.25, {&Item::BOTTLE_WITH_WATER, &Item::EMPTY_BOTTLE}, 1, 3},
        {0.7, {&Item::ROSE_SEED, &Item::TULPAN_SEED, &Item::LETOCH_SEED}, 5, 20},
        {0.7, {&Item::CARROT_SEED, &Item::PUMPKIN_SEED, &Item::EGGPLANT_SEED}, 5, 20},
        {0.25, {&Item::COAL}, ChestFillGenerator::MIN_ORE, ChestFillGenerator::MAX_ORE},
    };
    return rows;
}

// The ore a chest's depth gives: the first band holding its row wins.
struct OreBand {
    // The end row is outside: with iron's 120 and 210, row 209 belongs to the band and row 210
    // does not.
    int begY, endY;
    double chance;
    Item* const* ore;
};
// The order settles the overlaps. Iron (120 to 210) stands before gold (200 to 300) and bronze (50
// to 150), so chests in rows 130 and 205 both count as iron; moving a line changes the ore of the
// shared rows.
const OreBand ORE_BANDS[] = {
    {OresGenerator::IRON_BEG_Y, OresGenerator::IRON_END_Y, 0.2, &Item::IRON_ORE},
    {OresGenerator::GOLD_BEG_Y, OresGenerator::GOLD_END_Y, 0.2, &Item::GOLD_ORE},
    {OresGenerator::BRONZE_BEG_Y, OresGenerator::BRONZE_END_Y, 0.3, &Item::BRONZE_ORE},
    {OresGenerator::FIRE_IRON_BEG_Y, OresGenerator::FIRE_IRON_END_Y, 0.2, &Item::FIRE_IRON_ORE},
};

// One entry drawn from a list that is not empty, taken out of it.
template <class T>
T takeAny(std::vector<T>& from) {
    // Both ends of nextInt can come up, hence the size less one. An empty list would ask for a
    // draw from 0 to -1.
    const auto at = static_cast<size_t>(Random::nextInt(0, static_cast<int>(from.size()) - 1));
    T taken = std::move(from[at]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
    return taken;
}

}  // namespace

// Reads the item pointers by value, so the items must be set before this generator is made. The
// pool gets 18 stacks: 16 single pieces of wear, one stack of ten statues and one bluetail home.
ChestFillGenerator::ChestFillGenerator(World& w) : Generator(w) {
    const auto one = [this](Item* item, int count = 1) {
        _itemsForTreasure.push_back(std::make_shared<ItemStack>(item, 0, count));
    };
    for (Item* item : {Item::MAGE_HEAD_BLACK, Item::MAGE_HEAD_GRAY, Item::MAGE_HEAD_GREEN, Item::MAGE_HEAD_PURPLE,
                       Item::MAGE_BODY_BLACK, Item::MAGE_BODY_GRAY, Item::MAGE_BODY_GREEN, Item::MAGE_BODY_PURPLE,
                       Item::MAGE_LEGS_BLACK, Item::MAGE_LEGS_GRAY, Item::MAGE_LEGS_GREEN, Item::MAGE_LEGS_PURPLE,
                       Item::COSMO_HELMET, Item::SCOTTISH_JACKET, Item::SCOTTISH_SKIRT, Item::GNOME_GLASSES})
        one(item);
    one(Item::STATUE, 10);
    one(Item::BLUETAIL_HOME);
}

ChestFillGenerator::~ChestFillGenerator() = default;

void ChestFillGenerator::addChest(int x, int y, ChestTileEntity* entity) {
    // A null is refused here because later it would look like a chest that was stamped over, and
    // the fill would pass it by without a word.
    if (!entity) throw GenerationError("chest loot: no chest to register at (" + std::to_string(x) + ", " +
                                       std::to_string(y) + ")");
    _chests.push_back({x, y, entity});
}

void ChestFillGenerator::addTreasureChest(int x, int y, TreasureChestTileEntity* entity) {
    if (!entity) throw GenerationError("chest loot: no treasure chest to register at (" + std::to_string(x) + ", " +
                                       std::to_string(y) + ")");
    _treasureChests.push_back({x, y, entity});
}

void ChestFillGenerator::reset() {
    _chests.clear();
    _treasureChests.clear();
}

void ChestFillGenerator::generate() {
    fillChests();
    fillTreasureChests();
}

std::vector<ChestFillGenerator::ChestItem> ChestFillGenerator::liveChests() const {
    std::vector<ChestItem> live;
    for (const ChestItem& chest : _chests)
        if (chest.entity) live.push_back(chest);
    return live;
}

std::vector<ChestTileEntity*> ChestFillGenerator::chests() const {
    std::vector<ChestTileEntity*> result;
    for (const ChestItem& chest : liveChests()) result.push_back(chest.entity.get());
    return result;
}

std::vector<TreasureChestTileEntity*> ChestFillGenerator::treasureChests() const {
    std::vector<TreasureChestTileEntity*> result;
    for (const TreasureChestItem& chest : _treasureChests)
        if (chest.entity) result.push_back(chest.entity.get());
    return result;
}

void ChestFillGenerator::fillChests() {
    const std::vector<ChestItem> live = liveChests();
    for (const ChestItem& chest : live) addLoot(chest);
    addSword(live, Item::IRON_SWORD, OresGenerator::IRON_BEG_Y, OresGenerator::IRON_END_Y);
    addSword(live, Item::BRONZE_SWORD, OresGenerator::BRONZE_BEG_Y, OresGenerator::BRONZE_END_Y);
    addSword(live, Item::GOLD_SWORD, OresGenerator::GOLD_BEG_Y, OresGenerator::GOLD_END_Y);
    addSword(live, Item::FIRE_IRON_SWORD, OresGenerator::FIRE_IRON_BEG_Y, OresGenerator::FIRE_IRON_END_Y);
    // addItem draws a chest without testing for an empty list, so it must not be reached without
    // one. Each picture and scroll draws anew, and one chest may get several.
    if (!live.empty()) {
        for (int i = 0; i < 2; ++i)
            for (Item* picture : Item::SMALL_PICTURES) addItem(live, picture);
        for (Item* picture : Item::MEDIUM_PICTURES) addItem(live, picture);
        for (int i = 0; i < 20; ++i) addItem(live, Item::SCROLL_TELEPORT);
    }
    addTreasureKeys(live);
}

void ChestFillGenerator::addLoot(const ChestItem& chest) {
    for (const LootRow& row : lootRows()) {
        if (Random::probability() >= row.chance) continue;
        Item* const* chosen = *Random::getValue(row.items);
        chest.entity->addGeneralItem(**chosen, row.min, row.max);
    }
    for (const OreBand& band : ORE_BANDS) {
        if (chest.y < band.begY || chest.y >= band.endY) continue;
        if (Random::probability() < band.chance) chest.entity->addGeneralItem(**band.ore, MIN_ORE, MAX_ORE);
        // Leaves after the first band that holds the row, even if the draw failed: a chest in row
        // 130 that misses iron's 0.2 gets no try at bronze.
        break;
    }
}

std::vector<ChestFillGenerator::ChestItem> ChestFillGenerator::getFilteredChests(const std::vector<ChestItem>& live,
                                                                                 int begY, int endY) const {
    std::vector<ChestItem> result;
    for (const ChestItem& chest : live)
        if (chest.y >= begY && chest.y < endY) result.push_back(chest);
    return result;
}

void ChestFillGenerator::addSword(const std::vector<ChestItem>& live, const Item* sword, int begY, int endY) {
    // This copy shrinks as chests are taken, so the blunt sword lands in a different chest from
    // the skilful one. A band with one chest gets the skilful sword alone.
    std::vector<ChestItem> band = getFilteredChests(live, begY, endY);
    if (band.empty()) return;
    takeAny(band).entity->addModItem(*sword, {Modification::SKILLFUL});
    if (band.empty()) return;
    takeAny(band).entity->addModItem(*sword, {Modification::BLUNT});
}

void ChestFillGenerator::addItem(const std::vector<ChestItem>& live, const Item* item) {
    ChestTileEntity* chest = Random::getValue(live)->entity.get();
    // Tops up the first stack of this item that has room; a new stack is made only when there is
    // none. A slot may hold null, so the pointer is tested first.
    for (ItemStackPtr& stack : chest->items)
        if (stack && stack->item == item && stack->count < item->maxStackSize) {
            ++stack->count;
            return;
        }
    chest->addItem(std::make_shared<ItemStack>(item, 0, 1));
}

// Ten distinct chests hold a key each. Fewer chests than keys is no reason to build the planet
// again: each chest there is gets one, and the log says how many went missing.
void ChestFillGenerator::addTreasureKeys(std::vector<ChestItem> live) {
    if (static_cast<int>(live.size()) < TREASURE_KEYS && Context::logger)
        Context::logger->warning("Chest loot: {0} chests for {1} treasure keys", static_cast<int>(live.size()),
                                 TREASURE_KEYS);
    // The list came by value, so taking chests out of it leaves the caller's whole. With 7 chests
    // the loop ends after 7 keys.
    for (int i = 0; i < TREASURE_KEYS && !live.empty(); ++i)
        takeAny(live).entity->addItem(std::make_shared<ItemStack>(Item::TREASURE_KEY, 0, 1));
}

void ChestFillGenerator::fillTreasureChests() {
    // Copies the pointers, so the draws shorten this list and the member stays full for the next
    // planet. At three stacks a chest, 18 stacks last for six chests; a seventh gets only gold.
    std::vector<ItemStackPtr> pool = _itemsForTreasure;
    for (const TreasureChestItem& chest : _treasureChests) {
        if (!chest.entity) continue;
        chest.entity->addItem(std::make_shared<ItemStack>(Item::GOLD_BAR, 0, Random::nextInt(1, 20)));
        // The chest receives its own copy of the stack. The drawn one is still shared with
        // _itemsForTreasure, and changes to it would carry over into later fills.
        for (int i = 0; i < 3 && !pool.empty(); ++i) chest.entity->addItem(std::make_shared<ItemStack>(*takeAny(pool)));
    }
}

}  // namespace tessaly
