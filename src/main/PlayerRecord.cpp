#include "main/PlayerRecord.h"

#include <algorithm>

#include "Controller.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

namespace {

// The tutorial's, the hints', the achievements', the quests' and the rewards' keys.
const char* const CARRIED_KEYS[] = {"completed", "cur_task", "timer_spent", "tasks",
                                    "hints",     "achievs",  "quests",      "rewards"};

// The stored value when it has the new game's type, else the new game's value.
nlohmann::json sameTypeOr(const nlohmann::json& object, const char* key, const nlohmann::json& fallback) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    const bool same = found->type() == fallback.type() || (found->is_number_integer() && fallback.is_number_integer());
    return same ? *found : fallback;
}

}  // namespace

nlohmann::json PlayerRecord::newCarried() {
    return {
        {"completed", false},
        {"cur_task", 0},
        {"timer_spent", 0},
        {"tasks", std::vector<bool>(TUTORIAL_STEPS, false)},
        {"hints", nlohmann::json::array()},
        {"achievs", nlohmann::json::object()},
        {"quests", {{"completed_quest_count", 0}, {"all_quests_completed", false}}},
        {"rewards", nlohmann::json::array()},
    };
}

nlohmann::json PlayerRecord::save() const {
    nlohmann::json record = nlohmann::json::object();
    nlohmann::json another = nlohmann::json::object();
    inventory.save(another);
    const nlohmann::json fresh = newCarried();
    for (const char* key : CARRIED_KEYS) another[key] = carried.is_object() ? sameTypeOr(carried, key, fresh[key]) : fresh[key];
    statistics.save(another);
    another[ITEM_IN_HAND] = controller.selectedItemIndex;
    record[ANOTHER_DATA] = std::move(another);
    nlohmann::json warehouseObject = nlohmann::json::object();
    warehouse.save(warehouseObject);
    record[WAREHOUSE_DATA] = warehouseObject["result"];
    player.save(record);
    return record;
}

void PlayerRecord::load(const nlohmann::json& record) {
    carried = newCarried();
    if (!record.is_object()) return;
    auto another = record.find(ANOTHER_DATA);
    if (another != record.end() && another->is_object()) {
        inventory.load(*another);
        for (const char* key : CARRIED_KEYS) carried[key] = sameTypeOr(*another, key, carried[key]);
        // A step the tutorial does not have would point past its table.
        carried[CUR_TASK] = std::clamp<int64_t>(carried[CUR_TASK].get<int64_t>(), 0, TUTORIAL_STEPS);
        statistics.load(*another);
        auto hand = another->find(ITEM_IN_HAND);
        const int64_t slot = hand != another->end() && hand->is_number_integer() ? hand->get<int64_t>() : 0;
        controller.setSelectedItemIndex(int(std::clamp<int64_t>(slot, 0, HOTBAR_SLOTS - 1)));
    }
    if (auto stored = record.find(WAREHOUSE_DATA); stored != record.end()) warehouse.load(*stored);
    player.load(record);
}

}  // namespace tessaly
