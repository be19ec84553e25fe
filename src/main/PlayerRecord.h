#pragma once
#include <nlohmann/json.hpp>

#include "records/RecordRepairs.h"

namespace tessaly {

class AchievManager;
class CharacterInventory;
class Controller;
class GameHintManager;
class PlayerEntity;
class QuestManager;
class RewardsList;
class Statistics;
class Tutorial;
class WarehouseInventory;

// The "player" record: everything of the character that outlives a game. The running game
// builds it for every save road and restores it when a stored game starts or a new planet is
// made. Each piece writes and reads its own keys of `another_data`.
struct PlayerRecord {
    CharacterInventory& inventory;
    WarehouseInventory& warehouse;
    Statistics& statistics;
    PlayerEntity& player;
    Controller& controller;
    Tutorial& tutorial;
    GameHintManager& hints;
    AchievManager& achievs;
    QuestManager& quests;
    RewardsList& rewards;

    static constexpr const char* ANOTHER_DATA = "another_data";
    static constexpr const char* WAREHOUSE_DATA = "warehouse_data";
    static constexpr const char* ITEM_IN_HAND = "item_in_hand";
    static constexpr int HOTBAR_SLOTS = 9;

    nlohmann::json save() const;
    // A missing or mistyped key gives a new game's value; an unknown item drops its entry only.
    // Load into pieces as a new game makes them. Answers what was repaired: everything mistyped,
    // out of range or unknown that was changed or left out (a missing key is no repair).
    RecordRepairs load(const nlohmann::json& record);
};

}  // namespace tessaly
