/*
 * Gathers the character's state from the game's pieces into one JSON record and spreads it back.
 * Most pieces share the object under another_data, the warehouse has its own key, and the player
 * entity writes straight into the record. Loading passes one RecordRepairs through all of them, so
 * the caller gets a single list of changes.
 */
#include "main/PlayerRecord.h"

#include "Controller.h"
#include "Statistics.h"
#include "achievs/AchievManager.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "quests/QuestManager.h"
#include "rewards/RewardsList.h"
#include "tutorial/GameHintManager.h"
#include "tutorial/Tutorial.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

nlohmann::json PlayerRecord::save() const {
    nlohmann::json record = nlohmann::json::object();
    nlohmann::json another = nlohmann::json::object();
    inventory.save(another);
    tutorial.save(another);
    hints.save(another);
    achievs.save(another);
    quests.save(another);
    rewards.save(another);
    statistics.save(another);
    another[ITEM_IN_HAND] = controller.selectedItemIndex;
    record[ANOTHER_DATA] = std::move(another);
    // The warehouse writes into a scratch object, and only its "result" value is stored; load
    // hands that value back without the wrapper.
    nlohmann::json warehouseObject = nlohmann::json::object();
    warehouse.save(warehouseObject);
    record[WAREHOUSE_DATA] = warehouseObject["result"];
    player.save(record);
    return record;
}

// A record that is not an object leaves the pieces untouched and reports no repairs.
RecordRepairs PlayerRecord::load(const nlohmann::json& record) {
    RecordRepairs repairs;
    if (!record.is_object()) return repairs;
    auto another = record.find(ANOTHER_DATA);
    if (another != record.end() && another->is_object()) {
        inventory.load(*another, &repairs);
        tutorial.load(*another, &repairs);
        hints.load(*another, &repairs);
        achievs.load(*another, &repairs);
        quests.load(*another, &repairs);
        rewards.load(*another, &repairs);
        statistics.load(*another, &repairs);
        // Slots 0 to 8 are accepted, and a missing key gives slot 0.
        controller.setSelectedItemIndex(
            int(readInteger(*another, ITEM_IN_HAND, 0, 0, HOTBAR_SLOTS - 1, &repairs, "repair_what_hotbar")));
    } else if (another != record.end()) {
        repairs.reset("repair_what_progress", {}, *another);
        // Whether today's bonus was taken went with the rest: it counts as taken.
        statistics.countTodayVisited();
    }
    // Read apart from another_data, so damage there costs neither the warehouse nor the player
    // entity.
    if (auto stored = record.find(WAREHOUSE_DATA); stored != record.end()) warehouse.load(*stored, &repairs);
    player.load(record, &repairs);
    return repairs;
}

}  // namespace tessaly
