/*
 * Polls the conditions of open quests, keeps the completions in a map by id, and carries that map
 * with its two summary values to and from JSON. The map decides whether a single quest is
 * complete, while allQuestsCompleted alone stops the polling. A completion recomputes the count
 * from the map; a load takes both summary values from the record.
 */
#include "quests/QuestManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "records/RecordRepairs.h"
#include "quests/Quest.h"

namespace tessaly {

void QuestManager::update(int /*ms*/) {
    if (allQuestsCompleted) return;
    for (const auto& quest : Quest::QUESTS) {
        // The stored flag is checked first, so a finished quest is not tested again and stays
        // finished when its condition stops holding.
        if (isQuestCompleted(quest->id) || !quest->isDone(_game)) continue;
        // Set before the notice, so isQuestCompleted already answers true while showQuestDone
        // runs.
        _completedQuests[quest->id] = true;
        _game.showQuestDone(*quest);
        completedQuestCount = countCompletedQuests();
        if (completedQuestCount == int(Quest::QUESTS.size())) allQuestsCompleted = true;
    }
}

bool QuestManager::isQuestCompleted(const std::string& id) const {
    auto found = _completedQuests.find(id);
    return found != _completedQuests.end() && found->second;
}

// Counts over the table, not the map: 17 finished quests plus a true flag of an unknown id give
// 17, so such a flag cannot end the polling early.
int QuestManager::countCompletedQuests() const {
    return int(std::count_if(Quest::QUESTS.begin(), Quest::QUESTS.end(),
                             [this](const auto& quest) { return isQuestCompleted(quest->id); }));
}

void QuestManager::load(const nlohmann::json& another, RecordRepairs* repairs) {
    constexpr const char* WHAT = "repair_what_quests";
    const nlohmann::json* stored = readSection(another, KEY, nlohmann::json::value_t::object, repairs, WHAT);
    if (!stored) return;
    completedQuestCount = int(readInteger(*stored, COMPLETED_COUNT_KEY, completedQuestCount, 0,
                                          int64_t(Quest::QUESTS.size()), repairs, WHAT, COMPLETED_COUNT_KEY));
    allQuestsCompleted = readBoolean(*stored, ALL_COMPLETED_KEY, allQuestsCompleted, repairs, WHAT, ALL_COMPLETED_KEY);
    for (const auto& [key, value] : stored->items()) {
        // The summary values share the object with the quest flags. Without this skip the count
        // would be noted as dropped and the boolean would become a quest's flag.
        if (key == COMPLETED_COUNT_KEY || key == ALL_COMPLETED_KEY) continue;
        if (value.is_boolean())
            _completedQuests[key] = value.get<bool>();
        else if (repairs)
            repairs->dropped(WHAT, key, value);
    }
}

void QuestManager::save(nlohmann::json& another) const {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [id, done] : _completedQuests) stored[id] = done;
    stored[COMPLETED_COUNT_KEY] = completedQuestCount;
    stored[ALL_COMPLETED_KEY] = allQuestsCompleted;
    another[KEY] = std::move(stored);
}

}  // namespace tessaly
