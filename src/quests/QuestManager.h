#pragma once
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tessaly {

class Game;
class RecordRepairs;

// The completion flags of the book's quests for one game. Each quest completes once, the first
// step its condition holds; after the last one the poll stops for good.
class QuestManager final {
public:
    static constexpr const char* KEY = "quests";
    static constexpr const char* COMPLETED_COUNT_KEY = "completed_quest_count";
    static constexpr const char* ALL_COMPLETED_KEY = "all_quests_completed";

    explicit QuestManager(Game& game) : _game(game) {}

    // Several quests completing in one step notify in book order, each with its reward.
    void update(int ms);
    bool isQuestCompleted(const std::string& id) const;
    // Flags of ids that name no quest are kept and written back. What is dropped or changed is
    // noted in `repairs`.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    void save(nlohmann::json& another) const;

    int completedQuestCount = 0;
    bool allQuestsCompleted = false;

private:
    int countCompletedQuests() const;

    Game& _game;
    std::map<std::string, bool> _completedQuests;
};

}  // namespace tessaly
