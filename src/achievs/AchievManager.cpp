/*
 * Tracks one game's progress against the shared Achiev rows. The constructor makes an entry for
 * each row present at that moment, so Achiev::staticInit has to run first, and the entries' raw
 * pointers rely on those rows staying alive. update polls and opens, while load and save match
 * entries to the KEY section by id.
 */
#include "achievs/AchievManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "records/RecordRepairs.h"

namespace tessaly {

AchievManager::AchievManager(Game& game) : _game(game) {
    for (const auto& row : Achiev::ACHIEVS) _achievs.push_back({row.get()});
}

void AchievManager::update(int /*ms*/) {
    for (AchievInfo& info : _achievs) {
        // Refreshed for open rows too, so save writes the latest polled value.
        info.value = info.achiev->value(_game);
        if (info.open || info.value < info.achiev->requiredValue) continue;
        // Set before the game is told, so isOpen already answers true during the notice.
        info.open = true;
        _game.showAchievUnlock(*info.achiev);
    }
}

bool AchievManager::isOpen(const std::string& id) const {
    for (const AchievInfo& info : _achievs)
        if (info.achiev->id == id) return info.open;
    throw std::out_of_range("not found achiev");
}

void AchievManager::load(const nlohmann::json& another, RecordRepairs* repairs) {
    constexpr const char* WHAT = "repair_what_achievements";
    const nlohmann::json* stored = readSection(another, KEY, nlohmann::json::value_t::object, repairs, WHAT);
    if (!stored) return;
    for (const auto& item : stored->items()) {
        // Named, not bound: the clang of the fuzz build lets no lambda capture a structured binding.
        const std::string& id = item.key();
        const nlohmann::json& entry = item.value();
        auto row = std::find_if(_achievs.begin(), _achievs.end(),
                                [&](const AchievInfo& info) { return info.achiev->id == id; });
        if (row == _achievs.end()) {
            if (repairs) repairs->dropped(WHAT, id, entry);
            continue;
        }
        if (!entry.is_object()) {
            if (repairs) repairs->reset(WHAT, id, entry);
            continue;
        }
        // The flag is taken as stored, not worked out from the value: "traveler" can be open with
        // value 0, and update then shows no second notice.
        row->open = readBoolean(entry, "open", false, repairs, WHAT, id);
        // The int32 limits keep the cast to int from cutting anything off.
        row->value = int(readInteger(entry, "value", 0, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max(), repairs, WHAT, id));
    }
}

void AchievManager::save(nlohmann::json& another) const {
    nlohmann::json stored = nlohmann::json::object();
    for (const AchievInfo& info : _achievs) stored[info.achiev->id] = {{"open", info.open}, {"value", info.value}};
    another[KEY] = std::move(stored);
}

}  // namespace tessaly
