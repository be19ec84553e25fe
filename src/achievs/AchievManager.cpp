#include "achievs/AchievManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game.h"

namespace tessaly {

AchievManager::AchievManager(Game& game) : _game(game) {
    for (const auto& row : Achiev::ACHIEVS) _achievs.push_back({row.get()});
}

void AchievManager::update(int /*ms*/) {
    for (AchievInfo& info : _achievs) {
        info.value = info.achiev->value(_game);
        if (info.open || info.value < info.achiev->requiredValue) continue;
        info.open = true;
        _game.showAchievUnlock(*info.achiev);
    }
}

bool AchievManager::isOpen(const std::string& id) const {
    for (const AchievInfo& info : _achievs)
        if (info.achiev->id == id) return info.open;
    throw std::out_of_range("not found achiev");
}

void AchievManager::load(const nlohmann::json& another) {
    auto stored = another.find(KEY);
    if (stored == another.end() || !stored->is_object()) return;
    for (AchievInfo& info : _achievs) {
        auto entry = stored->find(info.achiev->id);
        if (entry == stored->end() || !entry->is_object()) continue;
        auto open = entry->find("open");
        auto value = entry->find("value");
        info.open = open != entry->end() && open->is_boolean() && open->get<bool>();
        info.value = value != entry->end() && value->is_number_integer()
                         ? int(std::clamp<int64_t>(value->get<int64_t>(), std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()))
                         : 0;
    }
}

void AchievManager::save(nlohmann::json& another) const {
    nlohmann::json stored = nlohmann::json::object();
    for (const AchievInfo& info : _achievs) stored[info.achiev->id] = {{"open", info.open}, {"value", info.value}};
    another[KEY] = std::move(stored);
}

}  // namespace tessaly
