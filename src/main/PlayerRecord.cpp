#include "main/PlayerRecord.h"

#include <algorithm>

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
    nlohmann::json warehouseObject = nlohmann::json::object();
    warehouse.save(warehouseObject);
    record[WAREHOUSE_DATA] = warehouseObject["result"];
    player.save(record);
    return record;
}

void PlayerRecord::load(const nlohmann::json& record) {
    if (!record.is_object()) return;
    auto another = record.find(ANOTHER_DATA);
    if (another != record.end() && another->is_object()) {
        inventory.load(*another);
        tutorial.load(*another);
        hints.load(*another);
        achievs.load(*another);
        quests.load(*another);
        rewards.load(*another);
        statistics.load(*another);
        auto hand = another->find(ITEM_IN_HAND);
        const int64_t slot = hand != another->end() && hand->is_number_integer() ? hand->get<int64_t>() : 0;
        controller.setSelectedItemIndex(int(std::clamp<int64_t>(slot, 0, HOTBAR_SLOTS - 1)));
    }
    if (auto stored = record.find(WAREHOUSE_DATA); stored != record.end()) warehouse.load(*stored);
    player.load(record);
}

}  // namespace tessaly
