/*
 * Steps a hint manager with update() and reads the speech bubbles it leaves in the test game. Each
 * test first changes what the manager looks at: counters, position, inventory or world.
 */
#include "tutorial/GameHintManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgressionGame.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

class GameHintManagerTest : public ::testing::Test {
protected:
    // A shallow position keeps the depth hint, which y = 3840 sets off in a later test, out of the
    // other results.
    void SetUp() override { game._player.center = {100, 100}; }
    test::ProgressionGame game;
    // Both references point into game, so game has to stay declared above them.
    GameHintManager& hints = game._hints;
    Statistics& stats = game._statistics;
};

TEST_F(GameHintManagerTest, TheThirdOrdinaryKillAndTheSixthTorchSpeakOnce) {
    stats.killedMobCount = 2;
    stats.killedUniqueMobCount = 5;
    hints.update(16);
    EXPECT_TRUE(game.bubbles.empty()) << "boss kills do not count";
    stats.killedMobCount = 3;
    hints.update(16);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{Text::getValue("hint_select_mob")}));
    stats.placedTorchCount = 5;
    hints.update(16);
    EXPECT_EQ(game.bubbles.size(), 1u);
    stats.placedTorchCount = 6;
    hints.update(16);
    hints.update(16);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{Text::getValue("hint_select_mob"), Text::getValue("hint_set_torch")}));
}

TEST_F(GameHintManagerTest, SeveralInOneStepAreAllMarkedAndTheLastInTableOrderIsSeen) {
    // Torches are set before kills, yet select_mob comes first in the saved list: the order does
    // not follow these writes.
    stats.placedTorchCount = 9;
    stats.killedMobCount = 9;
    game._player.center.y = 3840;
    hints.update(16);
    ASSERT_EQ(game.bubbles.size(), 3u);
    EXPECT_EQ(game.bubbles.back(), Text::getValue("hint_treasure_chests"));
    nlohmann::json saved;
    hints.save(saved);
    EXPECT_EQ(saved["hints"], nlohmann::json({"select_mob", "set_torch", "treasure_chests"}));
}

TEST_F(GameHintManagerTest, TheBailerSpeaksOnlyOnceItHoldsWater) {
    game._inventory.items[0] = std::make_shared<ItemStack>(Item::BAILER);
    hints.update(16);
    EXPECT_TRUE(game.bubbles.empty());
    // The same stack was silent until its general value became 3.
    game._inventory.items[0]->setGeneral(3);
    hints.update(16);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{Text::getValue("hint_bailer")}));
}

TEST_F(GameHintManagerTest, NightSpeaksAtOnceUnlessStoredAsShown) {
    EarthWorld earth;
    game.world = &earth;
    earth.setGameTime(23, 0);
    hints.load({{"hints", {"first_night", "a_later_hint"}}});
    hints.update(16);
    EXPECT_TRUE(game.bubbles.empty());
    // Shown marks belong to the manager, so a second one on the same game and night still speaks.
    GameHintManager fresh(game);
    fresh.update(16);
    EXPECT_EQ(game.bubbles, (std::vector<std::string>{Text::getValue("hint_first_night")}));
    // earth dies with this body, before the fixture's game, which would otherwise keep a dangling
    // pointer.
    game.world = nullptr;
}

}  // namespace
}  // namespace tessaly
