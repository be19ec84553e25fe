#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameComponent.h"

namespace tessaly {

class AchievManager;
class Item;
class MobEntity;
class QuestManager;
class RecordRepairs;
class Tutorial;

// The player's counters and flags: kills by kind, crafted, mined, placed, destroyed and smelted
// items, grown plants, found life crystals, opened treasure chests, whether the player has
// saved, and the daily visit counter. Gameplay adds to it through the add… operations and plain
// field writes; progression, the autosave and the daily bonus read the fields.
class Statistics {
public:
    // A key of the player record's `another_data` and the field it is stored from.
    struct IntKey {
        const char* key;
        int Statistics::*field;
    };
    struct BoolKey {
        const char* key;
        bool Statistics::*field;
    };
    static const std::vector<IntKey> INT_KEYS;
    static const std::vector<BoolKey> BOOL_KEYS;
    static constexpr const char* CRYSTAL_LIFE_INDICES_KEY = "crystal_life_indices";
    static constexpr const char* REWARD_LAST_ENTERANCE_HOURS_KEY = "reward_last_enterance_hours";
    static constexpr int MAX_CRYSTALS_LIFE = 3;
    static constexpr double MS_PER_HOUR = 3'600'000;
    static constexpr double HOURS_PER_DAY = 24;

    void addKilledMob(const MobEntity& mob);
    void addCraftedItem(const Item& item, int count = 1);
    void addMinedItem(const Item& item);
    void addDestroyedItem(const Item& item);
    void addMeltedItem(const Item& item);
    void addPlacedItem(const Item& item);
    void addGrownFlower() { ++grownFlowerCount; }
    void addGrownTree() { ++grownTreeCount; }
    void addRangedKilledMob(const MobEntity& /*mob*/) { ++rangedKilledMobCount; }
    void addPickedUpItem(const Item& item);
    void foundCrystalLife(int x, int y);
    // The daily visit counter, on the clock below.
    void setCounterDays();
    // The game's managers, kept for the reads below; without them nothing is completed or open.
    void setTutorial(Tutorial* tutorial) { _tutorial = tutorial; }
    Tutorial* tutorial() const { return _tutorial; }
    void setAchievManager(AchievManager* manager) { _achievManager = manager; }
    void setQuestManager(QuestManager* manager) { _questManager = manager; }
    int completedQuestCount() const;
    bool isQuestCompleted(const std::string& id) const;
    bool isAllQuestsCompleted() const;
    // Throws for an id that names no achievement.
    bool isAchievOpen(const std::string& id) const;

    // Every stored field under its own key; a missing or mistyped key gives the new game's value,
    // and a mistyped one is noted in `repairs`. A day of visits that cannot be read counts as
    // visited now, so a damaged record never hands out the day's bonus again.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    // The record held no progress to read: today counts as visited already.
    void countTodayVisited();
    void save(nlohmann::json& another) const;

    // Milliseconds since the Unix epoch; the wall clock unless a test sets another.
    std::function<double()> clock;

    // --- stored ---
    int killedMobCount = 0;
    int killedUniqueMobCount = 0;
    int killedEnemyMobCount = 0;
    int killedEnemyUniqueMobCount = 0;
    int craftedItemCount = 0;
    int minedItemCount = 0;
    int placedItemCount = 0;
    int destroyedItemCount = 0;
    int minedBlockCount = 0;
    int meltedOreCount = 0;
    int createdPotionCount = 0;
    int grownFlowerCount = 0;
    int placedTorchCount = 0;
    int craftedMetallicItemCount = 0;
    bool drankFirstPotion = false;
    bool leatherHelmetCrafted = false;
    bool leatherChainmailCrafted = false;
    bool leatherGreavesCrafted = false;
    int meltedRoastCount = 0;
    bool ironHelmetCrafted = false;
    bool ironChainmailCrafted = false;
    bool ironGreavesCrafted = false;
    bool ironSwordCrafted = false;
    bool ironPickaxeCrafted = false;
    int rangedKilledMobCount = 0;
    int grownTreeCount = 0;
    bool healingPotionCrafted = false;
    bool antidotePotionCrafted = false;
    int gargoyleKilledCount = 0;
    int uniqueBigSpiderKilledCount = 0;
    int uniqueZombieKilledCount = 0;
    int uniqueStoneGolemKilledCount = 0;
    int openedTreasureChests = 0;
    int crystalLifeFound = 0;
    std::vector<int> crystalLifeIndices;
    bool notificationFirstNight = false;
    bool savedPlanet = false;
    // NaN until the first visit is counted.
    double rewardLastEnteranceHours = std::numeric_limits<double>::quiet_NaN();
    int rewardDayCounter = 0;
    int shadowMosquitonKilledCount = 0;
    int shadowTyrantKilledCount = 0;
    int shadowImperatorKilledCount = 0;

    // --- for this game only ---
    bool workbenchBeenPlaced = false;
    bool repairedItem = false;
    bool surinotHomePlaced = false;
    bool activeSpawnPoint = false;
    bool bookShadowsPickedUp = false;
    bool newDay = false;

private:
    Tutorial* _tutorial = nullptr;
    AchievManager* _achievManager = nullptr;
    QuestManager* _questManager = nullptr;
};

}  // namespace tessaly
