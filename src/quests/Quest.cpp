/*
 * Fills the quest table and answers lookups and text requests from it. Each row carries a
 * predicate that reads the running game and first checks the parts it uses for null, so it gives
 * false while a player, world or statistics object is absent. Nothing here records completion; a
 * predicate only says whether its condition holds now.
 */
#include "quests/Quest.h"

#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "inventories/CharacterInventory.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

// The id "pet" gives the keys "quest_pet", "quest_pet_desc" and "quest_pet_task", so renaming an
// id also means renaming its texts.
std::string Quest::title() const { return Text::getValue("quest_" + id); }
std::string Quest::description() const { return Text::getValue("quest_" + id + "_desc"); }
std::string Quest::task() const { return Text::getValue("quest_" + id + "_task"); }

// Walks the rows in order; an unknown id gives null, which callers must check. The table keeps the
// ownership.
const Quest* Quest::byId(const std::string& id) {
    for (const auto& row : QUESTS)
        if (row->id == id) return row.get();
    return nullptr;
}

Quest& Quest::addQuest(const char* id) {
    QUESTS.push_back(std::make_shared<Quest>(id));
    // The reference is to the quest itself, not to the vector's slot, so it stays good when a
    // later push_back moves the pointers.
    return *QUESTS.back();
}

// Only the id is stored, with no lookup, so a misspelt one goes unnoticed here.
Quest& Quest::setReawrd(std::string reward) {
    rewardId = std::move(reward);
    return *this;
}

Quest& Quest::setIsDone(DoneFn fn) {
    onIsDone = std::move(fn);
    return *this;
}

void Quest::staticInit() {
    // Makes a repeated call rebuild the table instead of appending every quest twice.
    QUESTS.clear();
    // Conditions over the statistics; false without them.
    auto stats = [](std::function<bool(const Statistics&)> test) {
        // The test is moved into the returned function, because the helper's own parameter is gone
        // by the time a quest is polled.
        return [test = std::move(test)](const Game& g) { return g.statistics && test(*g.statistics); };
    };
    auto level = [](int least) { return [least](const Game& g) { return g.player && g.player->level >= least; }; };

    addQuest("first_night").setIsDone([](const Game& g) {
        // Day 2 with a gameTime of 480,000 gives 480,000 / 60,000 = 8 and completes; 479,999 falls
        // short, and day 1 fails at any hour.
        return g.world && g.world->day > 1 && g.world->gameTime / MS_PER_GAME_HOUR >= FIRST_NIGHT_HOUR;
    });
    addQuest("spawn_point").setIsDone(stats([](const Statistics& s) { return s.activeSpawnPoint; }));
    addQuest("health_and_protection").setIsDone(stats([](const Statistics& s) {
        return s.leatherHelmetCrafted && s.leatherChainmailCrafted && s.leatherGreavesCrafted && s.meltedRoastCount >= 2;
    }));
    addQuest("level_up").setIsDone(level(2));
    addQuest("mine_ores").setIsDone(stats([](const Statistics& s) { return s.meltedOreCount >= 3; }));
    addQuest("metall_items").setIsDone(stats([](const Statistics& s) {
        return s.ironHelmetCrafted && s.ironChainmailCrafted && s.ironGreavesCrafted && s.ironSwordCrafted &&
               s.ironPickaxeCrafted;
    }));
    addQuest("ranged_attack").setIsDone(stats([](const Statistics& s) { return s.rangedKilledMobCount >= 2; }));
    addQuest("gardener").setIsDone(
        stats([](const Statistics& s) { return s.grownTreeCount >= 1 && s.grownFlowerCount >= 2; }));
    addQuest("alchemist").setIsDone(
        stats([](const Statistics& s) { return s.healingPotionCrafted && s.antidotePotionCrafted; }));
    addQuest("pet").setIsDone(stats([](const Statistics& s) { return s.surinotHomePlaced; }));
    addQuest("book_shadows").setIsDone(stats([](const Statistics& s) { return s.bookShadowsPickedUp; }));
    // The limit is 30 * 32 = 960 and is included: a centre at 960 completes the quest, one at 961
    // does not.
    addQuest("planet_core").setIsDone([](const Game& g) { return g.player && g.player->center.x <= PLANET_CORE_X; });
    addQuest("kill_gargoyle").setIsDone(stats([](const Statistics& s) { return s.gargoyleKilledCount >= 1; }));
    addQuest("shop")
        .setReawrd("quest_shop")
        .setIsDone(stats([](const Statistics& s) { return s.uniqueBigSpiderKilledCount >= 1; }));
    // The quest's own id keeps its old spelling; its reward's does not.
    addQuest("shop_exhange")
        .setReawrd("quest_shop_exchange")
        .setIsDone(stats([](const Statistics& s) { return s.uniqueZombieKilledCount >= 1; }));
    addQuest("sword_depths").setIsDone([](const Game& g) {
        // The static item is read at each poll, not when the row is built, hence its own null
        // check.
        return g.inventory && Item::GROMON && g.inventory->contains(Item::GROMON);
    });
    addQuest("8_level").setReawrd("quest_8_level").setIsDone(level(8));
    addQuest("kill_shadows").setReawrd("quest_kill_shadows").setIsDone(stats([](const Statistics& s) {
        return s.shadowMosquitonKilledCount >= 1 && s.shadowTyrantKilledCount >= 1 && s.shadowImperatorKilledCount >= 1;
    }));
}

}  // namespace tessaly
