/*
 * Defines the achievement rows, each pairing an id and a threshold with a function that reads one
 * number from the running game. staticInit fills the shared ACHIEVS list; the constructor looks up
 * the texts at once, so Text needs its table by then. Afterwards value runs the stored function,
 * and the polling side compares the result with requiredValue.
 */
#include "achievs/Achiev.h"

#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "utils/Helper.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

Achiev::Achiev(std::string achievId, int required, std::string valueKey)
    : id(std::move(achievId)), key(std::move(valueKey)), requiredValue(required) {
    reinitLanguage();
}

// The texts are stored copies, so a language change shows only after this runs again on each row.
void Achiev::reinitLanguage() {
    name = Text::getValue("achiev_" + id);
    description = Text::getValue("achiev_" + id + "_desc", Helper::numberDelimeters(requiredValue));
}

const Achiev* Achiev::byId(const std::string& id) {
    for (const auto& row : ACHIEVS)
        if (row->id == id) return row.get();
    return nullptr;
}

Achiev& Achiev::setReward(std::string reward) {
    rewardId = std::move(reward);
    return *this;
}

Achiev& Achiev::setOnGetValue(ValueFn fn) {
    onGetValue = std::move(fn);
    return *this;
}

void Achiev::staticInit() {
    // Lets a repeated call rebuild the rows instead of doubling them. Raw pointers from byId do
    // not keep the old rows alive.
    ACHIEVS.clear();
    auto add = [](const char* id, int required, const char* key) -> Achiev& {
        ACHIEVS.push_back(std::make_shared<Achiev>(id, required, key));
        return *ACHIEVS.back();
    };
    // A statistics counter, 0 without statistics.
    auto counter = [](int Statistics::*field) {
        // Captures the field by value, because the returned function outlives this call.
        return [field](const Game& g) { return g.statistics ? g.statistics->*field : 0; };
    };
    add("hero", 500, "killed_monsters").setOnGetValue(counter(&Statistics::killedEnemyMobCount));
    add("auror", 10, "killed_bosses").setOnGetValue(counter(&Statistics::killedEnemyUniqueMobCount));
    // Gives 1 only while the centre is at y 15680 (490 * 32) or deeper and drops back to 0 on the
    // way up; the manager's open flag is what lasts.
    add("traveler", 1, "descented").setOnGetValue([](const Game& g) {
        return g.player && g.player->center.y >= TRAVELER_DEPTH ? 1 : 0;
    });
    add("digger", 3000, "mined_blocks").setOnGetValue(counter(&Statistics::minedBlockCount));
    add("doer", 3, "found_bonfires").setOnGetValue(counter(&Statistics::crystalLifeFound));
    add("dwarf_soul", 10, "all_treasures").setOnGetValue(counter(&Statistics::openedTreasureChests));
    add("alchemist", 30, "made_potions").setOnGetValue(counter(&Statistics::createdPotionCount));
    add("master_fire", 150, "smelted_ores").setOnGetValue(counter(&Statistics::meltedOreCount));
    add("smith", 20, "crafted_iron").setOnGetValue(counter(&Statistics::craftedMetallicItemCount));
    add("gardener", 30, "growed_flowers").setOnGetValue(counter(&Statistics::grownFlowerCount));
    add("book_traveler", 16, "tasks_completed")
        .setReward("achiev_book_traveler")
        .setOnGetValue([](const Game& g) { return g.statistics ? g.statistics->completedQuestCount() : 0; });
}

}  // namespace tessaly
