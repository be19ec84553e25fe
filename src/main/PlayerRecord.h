#pragma once
#include <nlohmann/json.hpp>

namespace tessaly {

class CharacterInventory;
class Controller;
class PlayerEntity;
class Statistics;
class WarehouseInventory;

// The "player" record: everything of the character that outlives a game. The running game
// builds it for every save road and restores it when a stored game starts or a new planet is
// made. The keys of the tutorial, hints, achievements, quests and rewards are carried as they
// were read (their managers are not built yet), so nothing of them is lost by a save.
struct PlayerRecord {
    CharacterInventory& inventory;
    WarehouseInventory& warehouse;
    Statistics& statistics;
    PlayerEntity& player;
    Controller& controller;
    // The carried keys of `another_data`, as read (each with its new-game value when absent).
    nlohmann::json& carried;

    static constexpr const char* ANOTHER_DATA = "another_data";
    static constexpr const char* WAREHOUSE_DATA = "warehouse_data";
    static constexpr const char* ITEM_IN_HAND = "item_in_hand";
    static constexpr const char* CUR_TASK = "cur_task";
    static constexpr int TUTORIAL_STEPS = 12;
    static constexpr int HOTBAR_SLOTS = 9;

    nlohmann::json save() const;
    // A missing or mistyped key gives a new game's value; an unknown item drops its entry only.
    void load(const nlohmann::json& record);
    // The carried keys as a new game has them.
    static nlohmann::json newCarried();
};

}  // namespace tessaly
