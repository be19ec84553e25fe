/*
 * Checks that a character survives saving and loading, and that a record with bad values still
 * loads. Keepers holds a game's objects around one PlayerRecord; a test fills them or hands load a
 * JSON tree, then looks at the objects, at the tree save returns and at the repairs load returns.
 * throughTheStore sends a tree through a real file, and expectSameTree compares two trees and
 * names the path where they differ. The fixture builds the item catalogues first, as the tests use
 * Item's entries, and puts a recording logger in Context for the length of a test.
 */
#include "main/PlayerRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Context.h"
#include "Controller.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "platform/LocalStore.h"
#include "quality/ILogger.h"
#include "support/ProgressionGame.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class RecordingLogger : public ILogger {
public:
    void log(int, std::string_view message, const std::vector<std::string>& args) override {
        std::string line(message);
        for (const auto& a : args) line += " | " + a;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

// One character's keepers, as a game holds them.
struct Keepers {
    // Comes first because members are initialised in the order they are declared: the references
    // below bind to its parts, and the record is made by it. A copy's references would still point
    // into the original's game, so a Keepers is passed by reference.
    test::ProgressionGame game;
    CharacterInventory& inventory = game._inventory;
    WarehouseInventory& warehouse = game._warehouse;
    Statistics& statistics = game._statistics;
    PlayerEntity& player = game._player;
    Controller& controller = game._controller;
    PlayerRecord record = game.record();
};

// Count comes before data here, the other way round from ItemStack's constructor, so that data can
// be left at 0.
ItemStackPtr stack(const Item* item, int count, int32_t data = 0) { return std::make_shared<ItemStack>(item, data, count); }

// The record as the store gives it back: through the file's own encoding.
nlohmann::json throughTheStore(const nlohmann::json& record) {
    std::string pattern = (fs::temp_directory_path() / "tessaly-record-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    {
        auto out = platform::LocalStore::getLocal("player", pattern);
        out->data = record;
        out->flush();
    }
    nlohmann::json back = platform::LocalStore::getLocal("player", pattern)->data;
    fs::remove_all(pattern);
    return back;
}

// Equal, NaN included, and integers kept apart from reals.
void expectSameTree(const nlohmann::json& a, const nlohmann::json& b, const std::string& at = "") {
    // Signed or unsigned is the parser's choice; an integer against a real is a fault.
    if (a.is_number_integer() && b.is_number_integer()) {
        EXPECT_EQ(a.get<int64_t>(), b.get<int64_t>()) << at;
        return;
    }
    // An ASSERT leaves this call only; the callers go on with the other keys, so one run can
    // report several differences.
    ASSERT_EQ(a.type(), b.type()) << at;
    if (a.is_number_float() && std::isnan(a.get<double>())) {
        EXPECT_TRUE(std::isnan(b.get<double>())) << at;
    } else if (a.is_object()) {
        // With equal sizes, finding each key of a in b is enough to show that b has no further
        // ones.
        ASSERT_EQ(a.size(), b.size()) << at;
        for (auto it = a.begin(); it != a.end(); ++it) {
            ASSERT_TRUE(b.contains(it.key())) << at << "/" << it.key();
            expectSameTree(it.value(), b[it.key()], at + "/" + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << at;
        for (size_t i = 0; i < a.size(); ++i) expectSameTree(a[i], b[i], at + "/" + std::to_string(i));
    } else {
        EXPECT_EQ(a, b) << at;
    }
}

class PlayerRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::buildItemCatalogues();
        // Kept for TearDown: the logger is a member of the fixture, and Context would otherwise
        // hold a pointer to it after the test is gone.
        previousLogger = Context::logger;
        Context::provideLogger(&logger);
    }
    void TearDown() override { Context::provideLogger(previousLogger); }
    RecordingLogger logger;
    ILogger* previousLogger = nullptr;
};

TEST_F(PlayerRecordTest, TheStartingPlayerRestoresTheLookAloneAndSavesEveryKey) {
    Keepers k;
    EXPECT_TRUE(k.record.load({{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}}).empty());
    EXPECT_EQ(k.player.level, 1);
    EXPECT_EQ(k.player.health, 100);
    EXPECT_EQ(k.controller.selectedItemIndex, 0);
    nlohmann::json saved = k.record.save();
    const nlohmann::json& another = saved["another_data"];
    for (const char* key : {"items", "armors", "social_armors", "projectiles", "completed", "cur_task", "timer_spent",
                            "tasks", "hints", "achievs", "quests", "rewards", "item_in_hand", "health",
                            "experience_version", "killed_mob_count", "reward_last_enterance_hours"})
        EXPECT_TRUE(another.contains(key)) << key;
    // 57 keys in all. The loop above names 17 of them; the exact size also catches a key lost or
    // added among the others, so a new saved key changes this sum.
    EXPECT_EQ(another.size(), 4u + 8u + 42u + 3u);
    EXPECT_EQ(another["items"].size(), 45u);
    EXPECT_EQ(another["tasks"].size(), 12u);
    EXPECT_EQ(saved["warehouse_data"], nlohmann::json::array()) << "a warehouse that never received anything";
    EXPECT_TRUE(saved["name"].is_null());
    EXPECT_EQ(saved["level"], 1);
    EXPECT_EQ(saved["gender"], true);
}

TEST_F(PlayerRecordTest, SaveLoadSaveThroughTheStoreGivesTheSameRecord) {
    Keepers k;
    k.record.load({{"gender", false}, {"hair", 2}, {"head", 3}, {"hair_color", 4}});
    k.inventory.items[0] = stack(Item::WOOD, 30);
    k.inventory.items[44] = stack(Item::IRON_BAR, 2);
    k.inventory.armors[0] = stack(Item::LEATHER_HELMET, 1, Item::LEATHER_HELMET->durability - 5);
    k.warehouse.add(stack(Item::APPLE, 3));
    k.warehouse.add(stack(Item::TORCH, 10));
    // Blanked after both stacks are in, so the torches stay in the second slot; a save that closed
    // the gap would bring them back in the first.
    k.warehouse.items[0] = nullptr;  // an empty slot before a stack
    k.statistics.killedMobCount = 7;
    k.statistics.shadowTyrantKilledCount = 2;
    k.statistics.crystalLifeIndices = {5};
    k.statistics.crystalLifeFound = 1;
    k.statistics.savedPlanet = true;
    k.controller.setSelectedItemIndex(4);
    k.player.setExperience(1500);
    // Taken after setExperience, so it is 10 below the limit as it then stands and loading has no
    // reason to bound it.
    k.player.health = k.player.maxHealth() - 10;
    // What the progression pieces stored, a quest id no quest has included.
    nlohmann::json progress = {
        {"hints", {"set_torch", "bailer"}},
        {"quests", {{"completed_quest_count", 2}, {"all_quests_completed", false}, {"first_night", true},
                    {"level_up", true}, {"a_quest_of_later", true}}},
        {"achievs", {{"hero", {{"open", true}, {"value", 12}}}}},
        {"rewards", {"quest_shop", "achiev_book_traveler"}},
        {"cur_task", 5},
        {"timer_spent", 1234},
        {"tasks", {true, true, true, true, false, false, false, false, false, false, false, false}},
    };
    // The pieces read the same tree, and go round PlayerRecord here: its load is tested below on
    // what its own save made of them.
    k.game._tutorial.load(progress);
    k.game._hints.load(progress);
    k.game._achievs.load(progress);
    k.game._quests.load(progress);
    k.game._rewards.load(progress);

    const nlohmann::json first = k.record.save();
    EXPECT_TRUE(std::isnan(first["another_data"]["reward_last_enterance_hours"].get<double>()));
    Keepers again;
    const RecordRepairs repairs = again.record.load(throughTheStore(first));
    EXPECT_TRUE(repairs.empty()) << repairs.describe();
    EXPECT_EQ(again.player.health, k.player.health);
    EXPECT_EQ(again.warehouse.items.size(), 2u);
    EXPECT_FALSE(again.warehouse.items[0]);
    EXPECT_TRUE(again.game._quests.isQuestCompleted("level_up"));
    EXPECT_TRUE(again.game._achievs.isOpen("hero"));
    EXPECT_EQ(again.game._rewards.ids(), (std::vector<std::string>{"quest_shop", "achiev_book_traveler"}));
    EXPECT_EQ(again.game._tutorial.currentQuestIndex(), 5);
    // The first tree is compared as save made it, before the file's encoding, so a real that came
    // back as an integer or a NaN that came back as null fails on its type.
    expectSameTree(first, throughTheStore(again.record.save()));
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(PlayerRecordTest, BadEntriesAreDroppedOrBoundedAndTheRestLoads) {
    Keepers k;
    nlohmann::json record = {{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}};
    record["another_data"] = {
        {"items", {{Item::WOOD->id, 0, 5}, {4095, 0, 1}, {Item::APPLE->id, 0, 2}}},
        {"cur_task", 40},
        {"item_in_hand", 77},
        {"health", 100000},
        {"hints", "not a list"},
        {"achievs", {{"hero", {{"open", "yes"}, {"value", 1e30}}}, {"an_achiev_of_later", {{"open", true}}}}},
        {"quests", {{"completed_quest_count", -4}, {"first_night", "done"}}},
        {"rewards", {"a_reward_of_later", 7, "quest_shop"}},
        {"tasks", {true, "x"}},
    };
    k.record.load(record);
    // An item row is id, data and count, and its place in the list is its slot. The unknown id
    // leaves its own slot empty, while the apples after it stay in slot 2.
    ASSERT_TRUE(k.inventory.items[0]);
    EXPECT_FALSE(k.inventory.items[1]) << "an id no item has";
    ASSERT_TRUE(k.inventory.items[2]);
    EXPECT_EQ(k.inventory.items[2]->count, 2);
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_NE(logger.lines[0].find("4095"), std::string::npos) << logger.lines[0];
    // Numbers beyond a range move to its nearest end: slot 77 becomes 8, health 100000 the maximum
    // and, in the save below, task 40 becomes 12.
    EXPECT_EQ(k.controller.selectedItemIndex, 8);
    EXPECT_EQ(k.player.health, k.player.maxHealth());
    auto saved = k.record.save();
    EXPECT_EQ(saved["another_data"]["cur_task"], 12);
    EXPECT_EQ(saved["another_data"]["hints"], nlohmann::json::array()) << "a mistyped key gives the new game's value";
    EXPECT_TRUE(saved["another_data"]["completed"].get<bool>()) << "an index past the last step has finished";
    const nlohmann::json& achievs = saved["another_data"]["achievs"];
    EXPECT_EQ(achievs.size(), 11u) << "every row, and no id without one";
    // A bad field goes back to the new game's value on its own: "yes" is no boolean and gives
    // false, and 1e30 gives 0 and not some upper bound.
    EXPECT_EQ(achievs["hero"], (nlohmann::json{{"open", false}, {"value", 0}}));
    EXPECT_EQ(saved["another_data"]["quests"], (nlohmann::json{{"completed_quest_count", 0}, {"all_quests_completed", false}}));
    EXPECT_EQ(saved["another_data"]["rewards"], nlohmann::json({"quest_shop"})) << "nothing could show the others";
}

// Records that parse but hold what play cannot use: read as far as they can be, and every
// change named for the player; a record that lost the day of its last visit never hands out
// that day's bonus again.
TEST_F(PlayerRecordTest, WrongValuesAreRepairedAndEachRepairIsTold) {
    constexpr double NOW_MS = 1'700'000'000'000;
    const nlohmann::json look = {{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}};
    // Lays top over the look and sets another_data last. A {} given for top arrives as null, which
    // update does not accept, hence the test for an object.
    auto record = [&](nlohmann::json top, nlohmann::json another) {
        nlohmann::json r = look;
        if (top.is_object()) r.update(top);
        r["another_data"] = std::move(another);
        return r;
    };
    // The clock counts milliseconds and the stored visit hours: 1,700,000,000,000 / 3,600,000 is
    // about 472,222.2, and 1 less is a visit an hour ago.
    const nlohmann::json visitedToday = {{"reward_day_counter", 3}, {"reward_last_enterance_hours", NOW_MS / 3'600'000 - 1}};
    auto unknownItems = nlohmann::json::array();
    // Eight unknown ids, 4000 to 4007. The row that uses them expects the text to count 2 as more,
    // which leaves six written out, so a badly damaged record still gives a short message.
    for (int i = 0; i < 8; ++i) unknownItems.push_back({4000 + i, 0, 1});
    struct Case {
        const char* what;
        nlohmann::json record;
        const char* repair;
        std::string told;
        std::function<void(Keepers&)> check;
    };
    // A row gives the record, the repair key load must report, a piece of the text for the player
    // and a check on the loaded game, which may be null. The largest unsigned 64-bit count, for
    // one, would be -1 if taken as signed; it must stop at 2147483647, the top of an int.
    const Case cases[] = {
        {"a stack past its limit", record({}, {{"items", {{Item::WOOD->id, 0, 2147483647}}}}), "repair_what_stack",
         "a stack of " + Item::WOOD->name + ": 2147483647 became 50",
         [](Keepers& k) { EXPECT_EQ(k.inventory.items[0]->count, 50); }},
        {"a level the experience does not give", record({{"level", 2147483647}}, visitedToday), "repair_what_level",
         "level: 2147483647 became 1", [](Keepers& k) { EXPECT_EQ(k.player.level, 1); }},
        {"health as a word", record({}, {{"health", "full"}}), "repair_what_health", "health: \"full\" became 100",
         [](Keepers& k) { EXPECT_EQ(k.player.health, 100); }},
        {"progress that is no object", record({}, "oops"), "repair_what_progress",
         "the character's progress could not be read (\"oops\") and starts anew",
         [](Keepers& k) {
             // Runs the day's count against the fixed clock. With the visits lost, load must have
             // put the last one on that same day, or newDay would be true.
             k.statistics.setCounterDays();
             EXPECT_FALSE(k.statistics.newDay) << "the day's bonus a second time";
         }},
        {"a last visit that is no time", record({}, {{"reward_day_counter", 3}, {"reward_last_enterance_hours", "yesterday"}}),
         "repair_what_last_visit", "the last daily visit: \"yesterday\" became today",
         [](Keepers& k) {
             k.statistics.setCounterDays();
             EXPECT_FALSE(k.statistics.newDay) << "the day's bonus a second time";
             EXPECT_EQ(k.statistics.rewardDayCounter, 3);
         }},
        {"items the game does not know", record({}, {{"items", unknownItems}}), "repair_what_item", "; and 2 more",
         [](Keepers& k) { EXPECT_FALSE(k.inventory.items[0]); }},
        {"a hotbar slot past the last", record({}, {{"item_in_hand", 77}}), "repair_what_hotbar", ": 77 became 8",
         [](Keepers& k) { EXPECT_EQ(k.controller.selectedItemIndex, 8); }},
        {"experience below nothing", record({{"experience", -5}}, visitedToday), "repair_what_experience",
         "experience: -5 became 0", [](Keepers& k) { EXPECT_EQ(k.player.experience(), 0); }},
        {"a look mistyped", record({{"gender", "male"}}, visitedToday), "repair_what_look",
         "the character's look (gender): \"male\" became no", [](Keepers& k) { EXPECT_FALSE(k.player.gender); }},
        {"a warehouse that is no list", record({{"warehouse_data", "full"}}, visitedToday), "repair_what_warehouse", "",
         [](Keepers& k) { EXPECT_TRUE(k.warehouse.items.empty()); }},
        {"an achievement no row has", record({}, {{"achievs", {{"an_achiev_of_later", {{"open", true}}}}}}),
         "repair_what_achievements", "(an_achiev_of_later)", nullptr},
        {"a count past the int range", record({}, {{"killed_mob_count", 18446744073709551615u}}),
         "repair_what_statistics", "18446744073709551615 became 2147483647",
         [](Keepers& k) { EXPECT_EQ(k.statistics.killedMobCount, INT32_MAX); }},
        {"a tutorial step past the last", record({}, {{"cur_task", 40}}), "repair_what_tutorial", "40 became 12",
         [](Keepers& k) { EXPECT_TRUE(k.game._tutorial.completed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keepers k;
        // Set before load, so that the repair of a lost visit and the later setCounterDays see the
        // same time.
        k.statistics.clock = [] { return NOW_MS; };
        const RecordRepairs repairs = k.record.load(c.record);
        EXPECT_TRUE(repairs.has(c.repair)) << repairs.describe();
        EXPECT_NE(repairs.describe().find(c.told), std::string::npos) << repairs.describe();
        if (c.check) c.check(k);
    }
}

}  // namespace
}  // namespace tessaly
