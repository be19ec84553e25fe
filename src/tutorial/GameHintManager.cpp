/*
 * Builds a fixed list of hints, each with its text and a condition on the running game, then polls
 * those conditions. The displayed flag on each hint is the only state that changes: update() and
 * load() set it, and save() writes out the ids that carry it.
 */
#include "tutorial/GameHintManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "records/RecordRepairs.h"
#include "inventories/CharacterInventory.h"
#include "worlds/Buff.h"
#include "worlds/ItemStack.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/blocks/BuildingItems.h"

namespace tessaly {

GameHint& GameHint::setMessage(const std::string& key) {
    message = Text::getValue(key);
    return *this;
}

GameHintManager::GameHintManager(Game& game) : _game(game) { createHints(); }

// The id serves twice: "select_mob" takes its text from the key "hint_select_mob" and is also what
// a record stores, so renaming an id makes older records lose that hint's mark.
GameHint& GameHintManager::addHint(const char* id) {
    _hints.emplace_back(id);
    return _hints.back().setMessage(std::string("hint_") + id);
}

void GameHintManager::createHints() {
    Game& g = _game;
    // Returns null for a missing inventory, an empty hand or a stack without an item, so the
    // conditions need one test. They capture this lambda by value because they outlive
    // createHints().
    auto inHand = [&g]() -> const ItemStack* {
        if (!g.inventory) return nullptr;
        const ItemStackPtr& stack = g.inventory->itemInHand();
        return stack && stack->item ? stack.get() : nullptr;
    };
    _hints.reserve(7);
    // The comparison is strict: with SELECT_MOB_KILLS at 2, the third kill brings the hint.
    addHint("select_mob").setOnNeedDisplay([&g] { return g.statistics && g.statistics->killedMobCount > SELECT_MOB_KILLS; });
    addHint("set_plate").setOnNeedDisplay([inHand] {
        const ItemStack* s = inHand();
        return s && dynamic_cast<const PlateItem*>(s->item);
    });
    addHint("set_torch").setOnNeedDisplay([&g] { return g.statistics && g.statistics->placedTorchCount > SET_TORCH_PLACED; });
    addHint("bailer").setOnNeedDisplay([inHand] {
        const ItemStack* s = inHand();
        return s && dynamic_cast<const BailerItem*>(s->item) && s->general() != 0;
    });
    addHint("first_night").setOnNeedDisplay([&g] {
        const auto* earth = dynamic_cast<const EarthWorld*>(g.world);
        return earth && earth->isNight();
    });
    addHint("burn_web").setOnNeedDisplay([&g] { return g.player && Buff::web && g.player->hasBuff(*Buff::web); });
    addHint("treasure_chests").setOnNeedDisplay([&g] { return g.player && g.player->center.y >= TREASURE_DEPTH; });
}

void GameHintManager::update(int /*ms*/) {
    for (GameHint& hint : _hints) {
        // The flag is tested first, so a condition is no longer evaluated once its hint is marked.
        // Every hint needs a condition, as calling an empty std::function throws.
        if (hint.displayed || !hint.onNeedDisplay()) continue;
        hint.displayed = true;
        _game.showPlayerTooltip(hint.message, hint.icon);
    }
}

// Marks are only added: a hint already displayed stays so even if the record does not list it.
void GameHintManager::load(const nlohmann::json& another, RecordRepairs* repairs) {
    const nlohmann::json* stored =
        readSection(another, KEY, nlohmann::json::value_t::array, repairs, "repair_what_hints");
    if (!stored) return;
    for (GameHint& hint : _hints)
        if (std::find(stored->begin(), stored->end(), hint.id) != stored->end()) hint.displayed = true;
    if (!repairs) return;
    // An entry that is not a string equals no id, so it is reported as dropped too.
    for (const auto& id : *stored)
        if (std::none_of(_hints.begin(), _hints.end(), [&](const GameHint& hint) { return id == hint.id; }))
            repairs->dropped("repair_what_hints", {}, id);
}

void GameHintManager::save(nlohmann::json& another) const {
    nlohmann::json ids = nlohmann::json::array();
    for (const GameHint& hint : _hints)
        if (hint.displayed) ids.push_back(hint.id);
    another[KEY] = std::move(ids);
}

}  // namespace tessaly
