/*
 * Builds a game that progression tests can drive without an interface. The catalogues are filled
 * first, then the members are constructed, and last the constructor body points the base game's
 * pointers at those members and links the statistics to the tutorial, achievement and quest
 * managers. What the game is told to show ends up in public strings and lists, which a test reads
 * back.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Controller.h"
#include "Game.h"
#include "Languages.h"
#include "Statistics.h"
#include "Text.h"
#include "achievs/Achiev.h"
#include "achievs/AchievManager.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "main/PlayerRecord.h"
#include "quests/Quest.h"
#include "quests/QuestManager.h"
#include "rewards/Reward.h"
#include "rewards/RewardsList.h"
#include "support/Catalogues.h"
#include "tutorial/GameHintManager.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialQuestItem.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::test {

// The English texts and the progression catalogues, after the item rows they name.
inline void buildProgressionCatalogues() {
    buildItemCatalogues();
    Text::init(Languages::of("en").texts->text());
    // Each table is filled only while empty, so a second game in the same process reuses the rows
    // already there.
    if (Achiev::ACHIEVS.empty()) Achiev::staticInit();
    if (Reward::REWARDS.empty()) Reward::staticInit();
    if (Quest::QUESTS.empty()) Quest::staticInit();
}

// A bare game holding one character's pieces and the progression managers, which keeps what
// it is told to show instead of showing it.
class ProgressionGame : public Game {
    // First of the members: the managers below list the rows at their construction.
    struct Catalogues {
        explicit Catalogues(bool build) {
            if (build) buildProgressionCatalogues();
        }
    } _catalogues;

public:
    // For a caller that makes many games and built the catalogues once itself.
    static constexpr bool CATALOGUES_BUILT = false;

    // Passing false skips the build, so buildProgressionCatalogues must have run before; otherwise
    // the managers would be constructed over empty tables.
    explicit ProgressionGame(bool buildCatalogues = true) : _catalogues(buildCatalogues) {
        // The managers received this game in their initializers, before these assignments run, so
        // their constructors cannot rely on the pointers set here.
        player = &_player;
        inventory = &_inventory;
        warehouseInventory = &_warehouse;
        statistics = &_statistics;
        controller = &_controller;
        _player.setInventory(&_inventory);
        tutorial = &_tutorial;
        hints = &_hints;
        achievs = &_achievs;
        quests = &_quests;
        rewardsList = &_rewards;
        _statistics.setTutorial(&_tutorial);
        _statistics.setAchievManager(&_achievs);
        _statistics.setQuestManager(&_quests);
    }

    bool playerTooltipShown() const override { return bubbleShown; }
    void showPlayerTooltip(const std::string& text, const platform::Image* /*icon*/ = nullptr) override {
        bubbles.push_back(text);
        // Nothing in this class lowers the flag again; a test that wants the bubble gone sets it
        // to false itself.
        bubbleShown = true;
    }
    void showTutorialQuest(const std::string& text, const platform::Image* icon,
                           const std::vector<std::shared_ptr<TutorialQuestItem>>& items = {}) override {
        // The quest text therefore also joins the bubbles and raises the flag, and
        // hideTutorialQuest leaves both as they are.
        showPlayerTooltip(text, icon);
        tutorialQuest = text;
        tutorialItems = items;
    }
    void hideTutorialQuest() override {
        tutorialQuest.clear();
        tutorialItems.clear();
    }
    void showAchievUnlock(const Achiev& achiev) override {
        // Noted before the base call, so banners raised during that call come later in the list.
        // The prefix keeps kinds apart: id "a" gives "achiev:a" here and "quest:a" for a quest.
        banners.push_back("achiev:" + achiev.id);
        Game::showAchievUnlock(achiev);
    }
    void showQuestDone(const Quest& quest) override {
        banners.push_back("quest:" + quest.id);
        Game::showQuestDone(quest);
    }

    PlayerRecord record() {
        return {_inventory, _warehouse, _statistics, _player, _controller, _tutorial, _hints, _achievs, _quests, _rewards};
    }

    bool bubbleShown = false;
    std::vector<std::string> bubbles;
    std::string tutorialQuest;
    std::vector<std::shared_ptr<TutorialQuestItem>> tutorialItems;
    std::vector<std::string> banners;

    // Members are constructed in this order and destroyed in reverse, so the managers go before
    // the inventories, statistics and player.
    CharacterInventory _inventory;
    WarehouseInventory _warehouse;
    Statistics _statistics;
    PlayerEntity _player;
    Controller _controller;
    Tutorial _tutorial{*this};
    GameHintManager _hints{*this};
    AchievManager _achievs{*this};
    QuestManager _quests{*this};
    RewardsList _rewards;
};

}  // namespace tessaly::test
