/*
 * Turns game events such as kills, crafting and mining into counters and flags, and carries them
 * to and from a JSON record. The add methods sort what they are given by its class or by its
 * identity as a catalogue item. Saving and loading walk the two key tables, with the crystal cells
 * and the last visit handled by hand. Day counting rests on rewardLastEnteranceHours, so load has
 * to run before setCounterDays for a returning player. Quest and achievement questions go to their
 * managers, and without one the answer is 0 or no.
 */
#include "Statistics.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Text.h"
#include "achievs/AchievManager.h"
#include "records/RecordRepairs.h"
#include "quests/QuestManager.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/MaterialItems.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

int Statistics::completedQuestCount() const { return _questManager ? _questManager->completedQuestCount : 0; }

bool Statistics::isQuestCompleted(const std::string& id) const {
    return _questManager && _questManager->isQuestCompleted(id);
}

bool Statistics::isAllQuestsCompleted() const { return _questManager && _questManager->allQuestsCompleted; }

bool Statistics::isAchievOpen(const std::string& id) const { return _achievManager && _achievManager->isOpen(id); }

using S = Statistics;

// Pairs of record key and member pointer that load and save both walk, so a counter added here is
// stored and restored without further code. The key is the stored name: after renaming one, older
// records read as lacking it.
const std::vector<S::IntKey> S::INT_KEYS = {
    {"killed_mob_count", &S::killedMobCount},
    {"killed_unique_mob_count", &S::killedUniqueMobCount},
    {"killed_enemy_mob_count", &S::killedEnemyMobCount},
    {"killed_enemy_unique_mob_count", &S::killedEnemyUniqueMobCount},
    {"crafted_item_count", &S::craftedItemCount},
    {"mined_item_count", &S::minedItemCount},
    {"placed_item_count", &S::placedItemCount},
    {"destroyed_item_count", &S::destroyedItemCount},
    {"mined_block_count", &S::minedBlockCount},
    {"melted_ore_count", &S::meltedOreCount},
    {"created_potion_count", &S::createdPotionCount},
    {"grown_flower_count", &S::grownFlowerCount},
    {"placed_torch_count", &S::placedTorchCount},
    {"crafted_metallic_item_count", &S::craftedMetallicItemCount},
    {"melted_roast_count", &S::meltedRoastCount},
    {"ranged_killed_mob_count", &S::rangedKilledMobCount},
    {"grown_tree_count", &S::grownTreeCount},
    {"gargoyle_killed_count", &S::gargoyleKilledCount},
    {"unique_big_spider_killed_count", &S::uniqueBigSpiderKilledCount},
    {"unique_zombie_killed_count", &S::uniqueZombieKilledCount},
    {"unique_stone_golem_killed_count", &S::uniqueStoneGolemKilledCount},
    {"opened_treasure_chests", &S::openedTreasureChests},
    {"crystal_life_found", &S::crystalLifeFound},
    {"reward_day_counter", &S::rewardDayCounter},
    {"shadow_imperator_killed_count", &S::shadowImperatorKilledCount},
    {"shadow_tyrant_killed_count", &S::shadowTyrantKilledCount},
    {"shadow_mosquiton_killed_count", &S::shadowMosquitonKilledCount},
};

const std::vector<S::BoolKey> S::BOOL_KEYS = {
    {"drank_first_potion", &S::drankFirstPotion},
    {"leather_helmet_crafted", &S::leatherHelmetCrafted},
    {"leather_chainmail_crafted", &S::leatherChainmailCrafted},
    {"leather_greaves_crafted", &S::leatherGreavesCrafted},
    {"iron_helmet_crafted", &S::ironHelmetCrafted},
    {"iron_chainmail_crafted", &S::ironChainmailCrafted},
    {"iron_greaves_crafted", &S::ironGreavesCrafted},
    {"iron_sword_crafted", &S::ironSwordCrafted},
    {"iron_pickaxe_crafted", &S::ironPickaxeCrafted},
    {"healing_potion_crafted", &S::healingPotionCrafted},
    {"antidote_potion_crafted", &S::antidotePotionCrafted},
    {"notificationFirstNight", &S::notificationFirstNight},
    {"saved_planet", &S::savedPlanet},
};

namespace {

// The bosses with a counter of their own, by class name, so that the boss classes need not be
// known here; the first that matches counts.
struct BossCounter {
    std::string_view className;
    int Statistics::*field;
};
// Names must equal the class name exactly: a renamed class, or a subclass of a listed one, would
// miss its counter without any error. Two classes share gargoyleKilledCount.
const BossCounter BOSS_COUNTERS[] = {
    {"UTransformerEntity", &S::gargoyleKilledCount},
    {"UBigSpiderEntity", &S::uniqueBigSpiderKilledCount},
    {"UZombieEntity", &S::uniqueZombieKilledCount},
    {"UBigShadowSpiderEntity", &S::shadowMosquitonKilledCount},
    {"UShadowZombieEntity", &S::shadowTyrantKilledCount},
    {"UfoShadowEntity", &S::shadowImperatorKilledCount},
    {"UGargoyleEntity", &S::gargoyleKilledCount},
    {"UStoneGolemEntity", &S::uniqueStoneGolemKilledCount},
};

// The class name without its namespaces.
std::string classNameOf(const MobEntity& mob) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used, which matches no boss.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(mob).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(mob).name();
    // In "tessaly::UZombieEntity" the last separator is at 7, so the part from 9 on is kept.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

double wallClockMs() {
    using namespace std::chrono;
    // The system clock counts from the epoch, so a stored hour stays comparable after a restart,
    // which a steady clock would not give.
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// Unique and ordinary kills are counted apart, so the total is the sum of both. A unique mob whose
// class has no counter of its own still raises killedUniqueMobCount. With no world or player, the
// kill is left out of the enemy counters.
void Statistics::addKilledMob(const MobEntity& mob) {
    if (mob.unique) {
        ++killedUniqueMobCount;
        const std::string name = classNameOf(mob);
        for (const auto& boss : BOSS_COUNTERS)
            if (boss.className == name) {
                ++(this->*boss.field);
                break;
            }
    } else {
        ++killedMobCount;
    }
    const World* world = GameComponent::world;
    const PlayerEntity* player = world ? world->player : nullptr;
    if (player && player->isInbornEnemy(mob)) ++(mob.unique ? killedEnemyUniqueMobCount : killedEnemyMobCount);
}

void Statistics::addCraftedItem(const Item& item, int count) {
    // One per call whatever count is, whereas potions add count: a batch of 3 raises this by 1 and
    // createdPotionCount by 3.
    ++craftedItemCount;
    if (item.isMetallic()) ++craftedMetallicItemCount;
    if (dynamic_cast<const PotionItem*>(&item)) createdPotionCount += count;
    const std::pair<Item* const*, bool Statistics::*> flags[] = {
        {&Item::LEATHER_HELMET, &S::leatherHelmetCrafted},   {&Item::LEATHER_CHAINMAIL, &S::leatherChainmailCrafted},
        {&Item::LEATHER_GREAVES, &S::leatherGreavesCrafted}, {&Item::BRONZE_HELMET, &S::ironHelmetCrafted},
        {&Item::BRONZE_CHAINMAIL, &S::ironChainmailCrafted}, {&Item::BRONZE_GREAVES, &S::ironGreavesCrafted},
        {&Item::BRONZE_SWORD, &S::ironSwordCrafted},         {&Item::BRONZE_PICKAXE, &S::ironPickaxeCrafted},
        {&Item::HEALING_POTION, &S::healingPotionCrafted},   {&Item::ANTIDOTE_POTION, &S::antidotePotionCrafted},
    };
    // Compares addresses, so the item must be the catalogue object itself, not a copy. The iron
    // flags answer to the BRONZE_ items.
    for (const auto& [constant, flag] : flags)
        if (*constant == &item) {
            this->*flag = true;
            break;
        }
}

void Statistics::addMinedItem(const Item& item) {
    ++minedItemCount;
    if (dynamic_cast<const BlockItem*>(&item)) ++minedBlockCount;
}

void Statistics::addDestroyedItem(const Item& /*item*/) { ++destroyedItemCount; }

void Statistics::addMeltedItem(const Item& item) {
    if (dynamic_cast<const OreBarItem*>(&item))
        ++meltedOreCount;
    else if (&item == Item::ROAST)
        ++meltedRoastCount;
}

void Statistics::addPlacedItem(const Item& item) {
    ++placedItemCount;
    if (dynamic_cast<const TorchItem*>(&item)) ++placedTorchCount;
    if (&item == Item::WORKBENCH) workbenchBeenPlaced = true;
    if (&item == Item::CHICKEN_HOUSE) surinotHomePlaced = true;
}

void Statistics::addPickedUpItem(const Item& item) {
    if (&item == Item::BOOK_SHADOWS) bookShadowsPickedUp = true;
}

void Statistics::foundCrystalLife(int x, int y) {
    if (crystalLifeFound >= MAX_CRYSTALS_LIFE) return;
    // Flattens the cell to one number, row by row: cell (3, 2) becomes 3 + 2 * width. The number
    // identifies a crystal already counted, and stored indices keep their meaning only while the
    // width stays the same.
    const int index = x + y * World::DEFAULT_WORLD_WIDTH;
    if (std::find(crystalLifeIndices.begin(), crystalLifeIndices.end(), index) != crystalLifeIndices.end()) return;
    crystalLifeIndices.push_back(index);
    ++crystalLifeFound;
}

void Statistics::setCounterDays() {
    const double hours = (clock ? clock() : wallClockMs()) / MS_PER_HOUR;
    // NaN marks a player never counted. It needs its own branch ahead of the comparison, since >=
    // with NaN is false and the first day would never come.
    if (std::isnan(rewardLastEnteranceHours)) {
        rewardDayCounter = 1;
        rewardLastEnteranceHours = hours;
        newDay = true;
    } else if (hours - rewardLastEnteranceHours >= HOURS_PER_DAY) {
        // A day is elapsed time since the last counted visit, not a change of date. A gap of
        // several days still adds 1, and a clock set back adds nothing.
        ++rewardDayCounter;
        rewardLastEnteranceHours = hours;
        newDay = true;
    } else {
        newDay = false;
    }
}

// Moves the reference hour alone; rewardDayCounter and newDay stay, so the next day is due a full
// HOURS_PER_DAY after this call.
void Statistics::countTodayVisited() { rewardLastEnteranceHours = (clock ? clock() : wallClockMs()) / MS_PER_HOUR; }

void Statistics::load(const nlohmann::json& another, RecordRepairs* repairs) {
    if (!another.is_object()) return;
    constexpr const char* WHAT = "repair_what_statistics";
    for (const auto& [key, field] : INT_KEYS) {
        // crystalLifeFound gets the range 0 to MAX_CRYSTALS_LIFE because foundCrystalLife stops at
        // that cap; the other counters get the whole 32-bit range.
        const bool crystals = field == &Statistics::crystalLifeFound;
        this->*field = int(readInteger(another, key, 0, crystals ? 0 : INT32_MIN, crystals ? MAX_CRYSTALS_LIFE : INT32_MAX,
                                       repairs, WHAT, key));
    }
    for (const auto& [key, field] : BOOL_KEYS) this->*field = readBoolean(another, key, false, repairs, WHAT, key);
    // Emptied first, as load may run on an object already in use and the loop below appends.
    crystalLifeIndices.clear();
    // Multiplied in 64 bits so that the product cannot overflow int; valid indices run from 0 to
    // CELLS - 1.
    constexpr int64_t CELLS = int64_t(World::DEFAULT_WORLD_WIDTH) * World::DEFAULT_WORLD_HEIGHT;
    if (auto found = another.find(CRYSTAL_LIFE_INDICES_KEY); found != another.end() && !found->is_array()) {
        if (repairs) repairs->reset(WHAT, CRYSTAL_LIFE_INDICES_KEY, *found);
    } else if (found != another.end()) {
        for (const auto& index : *found) {
            // The type is tested before get, which would throw on a string or an object. A bad
            // index is dropped alone, and crystalLifeFound is not adjusted to the list.
            if (index.is_number_integer() && index.get<int64_t>() >= 0 && index.get<int64_t>() < CELLS)
                crystalLifeIndices.push_back(int(index.get<int64_t>()));
            else if (repairs)
                repairs->dropped(WHAT, CRYSTAL_LIFE_INDICES_KEY, index);
        }
    }
    // Set before the lookup, so a record without the key loads as a player never counted, and
    // setCounterDays then starts at day 1.
    rewardLastEnteranceHours = std::numeric_limits<double>::quiet_NaN();
    if (auto hours = another.find(REWARD_LAST_ENTERANCE_HOURS_KEY); hours != another.end()) {
        // NaN is a player never counted yet; no clock gives an infinite hour.
        if (hours->is_number() && !std::isinf(hours->get<double>())) {
            rewardLastEnteranceHours = hours->get<double>();
        } else {
            // Whether the day's bonus was taken is lost with it: it counts as taken.
            countTodayVisited();
            if (repairs) repairs->changed("repair_what_last_visit", {}, *hours, Text::getValue("repair_today"));
        }
    }
}

void Statistics::save(nlohmann::json& another) const {
    // Writes into the given object in place, so entries under other keys survive.
    for (const auto& [key, field] : INT_KEYS) another[key] = this->*field;
    for (const auto& [key, field] : BOOL_KEYS) another[key] = this->*field;
    another[CRYSTAL_LIFE_INDICES_KEY] = crystalLifeIndices;
    another[REWARD_LAST_ENTERANCE_HOURS_KEY] = rewardLastEnteranceHours;
}

}  // namespace tessaly
