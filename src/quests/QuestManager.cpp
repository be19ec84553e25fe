#include "quests/QuestManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "quests/Quest.h"

namespace tessaly {

void QuestManager::update(int /*ms*/) {
    if (allQuestsCompleted) return;
    for (const auto& quest : Quest::QUESTS) {
        if (isQuestCompleted(quest->id) || !quest->isDone(_game)) continue;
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

int QuestManager::countCompletedQuests() const {
    return int(std::count_if(Quest::QUESTS.begin(), Quest::QUESTS.end(),
                             [this](const auto& quest) { return isQuestCompleted(quest->id); }));
}

void QuestManager::load(const nlohmann::json& another) {
    auto stored = another.find(KEY);
    if (stored == another.end() || !stored->is_object()) return;
    for (const auto& [key, value] : stored->items()) {
        if (key == COMPLETED_COUNT_KEY) {
            if (value.is_number_integer())
                completedQuestCount = int(std::clamp<int64_t>(value.get<int64_t>(), 0, int64_t(Quest::QUESTS.size())));
        } else if (key == ALL_COMPLETED_KEY) {
            if (value.is_boolean()) allQuestsCompleted = value.get<bool>();
        } else if (value.is_boolean()) {
            _completedQuests[key] = value.get<bool>();
        }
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
