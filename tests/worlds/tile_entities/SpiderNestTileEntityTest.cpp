/*
 * Checks how a spider nest hangs ghost creatures in its web, takes them out of the world when the
 * view moves off and hangs the same ones again when it returns. Each test adds a nest through the
 * world, runs a step so the prey appear, then compares the nest's own list with the world's
 * creatures. Moving the screen shows no effect until a step has run, so the view helpers do both.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "worlds/Buff.h"
#include "worlds/tile_entities/traps/TrapsFixture.h"

namespace tessaly {
namespace {

constexpr int T = Tile::SIZE;

class SpiderNestTileEntityTest : public test::TrapsFixture {
protected:
    SpiderNestTileEntity& nest(int x, int y) {
        return static_cast<SpiderNestTileEntity&>(*world.addTileEntity(x, y, std::make_unique<SpiderNestTileEntity>()));
    }
    size_t creaturesInWorld() const { return world.creatures.size(); }
    void away() {
        screen.setPosition(5000, 5000);
        steps(1);
    }
    void back() {
        screen.setPosition(0, 0);
        steps(1);
    }
    // Equal cells collapse into one entry, so a set smaller than the prey list means that two prey
    // share a cell.
    static std::set<std::pair<int, int>> cells(const SpiderNestTileEntity& n) {
        std::set<std::pair<int, int>> out;
        for (const auto& prey : n.preyItems()) out.emplace(prey.x, prey.y);
        return out;
    }
};

TEST_F(SpiderNestTileEntityTest, ANestShowsTwoOrThreeWebbedGhostsOnDistinctCells) {
    const std::set<std::pair<int, int>> allowed = {{1, 0}, {0, 2}, {2, 3}, {3, 1}};
    ASSERT_NE(Buff::strongWeb, nullptr);
    for (int round = 0; round < 20; ++round) {
        SpiderNestTileEntity& n = nest(10 + round % 2, 10);
        steps(1);
        const auto& prey = n.preyItems();
        ASSERT_GE(prey.size(), 2u);
        ASSERT_LE(prey.size(), 3u);
        EXPECT_EQ(cells(n).size(), prey.size()) << "never two on one cell";
        for (const auto& p : prey) {
            EXPECT_TRUE(allowed.count({p.x, p.y}));
            EXPECT_GE(p.type, SpiderNestTileEntity::HARE_PREY_TYPE);
            EXPECT_LE(p.type, SpiderNestTileEntity::AGNOME_PREY_TYPE);
            CreatureEntity* mob = p.mob.get();
            ASSERT_NE(mob, nullptr);
            EXPECT_EQ(mob->type, CreatureEntity::GHOST_TYPE);
            EXPECT_TRUE(mob->hasBuff(*Buff::strongWeb));
            // With 32-pixel tiles, a nest in column 10 with prey at x 1 expects a centre of 11 *
            // 32 + 16 = 368.
            EXPECT_NEAR(mob->center.x, (n.x + p.x) * T + 16, 1);
            EXPECT_NEAR(mob->center.y, (n.y + p.y) * T + 16, 1);
        }
        // Removing the nest frees its prey but leaves them in the world, so the creatures are
        // cleared separately before the next round.
        world.removeTileEntityByRef(&n);
        world.removeAllCreatures(true);
        steps(1);
    }
}

TEST_F(SpiderNestTileEntityTest, ThePreyLeaveWithTheViewAndComeBackToTheirCells) {
    SpiderNestTileEntity& n = nest(10, 10);
    steps(1);
    const auto before = cells(n);
    std::vector<int> kinds;
    for (const auto& p : n.preyItems()) kinds.push_back(p.type);
    ASSERT_EQ(creaturesInWorld(), kinds.size());
    away();
    EXPECT_EQ(creaturesInWorld(), 0u);
    back();
    EXPECT_EQ(creaturesInWorld(), kinds.size());
    EXPECT_EQ(cells(n), before);
    std::vector<int> again;
    for (const auto& p : n.preyItems()) again.push_back(p.type);
    EXPECT_EQ(again, kinds);
}

TEST_F(SpiderNestTileEntityTest, KilledOrCagedPreyAreGoneForGoodAndNoneIsRemovedTwice) {
    SpiderNestTileEntity& n = nest(10, 10);
    steps(1);
    // There are two or three prey, so indexes 0 and 1 exist and count - 2 is 0 or 1.
    const size_t count = n.preyItems().size();
    int removals = 0;
    const auto counting = [&](CreatureEntity*) { ++removals; };
    world.creatureRemovedSignal.add(this, counting);
    // One dies in the web; another is taken by a cage, which takes it out of the world.
    n.preyItems()[0].mob->health = 0;
    n.preyItems()[0].mob->alive = false;
    world.removeCreature(n.preyItems()[1].mob.get());
    steps(1);
    EXPECT_EQ(removals, 2);
    away();
    // Of three prey, one still hangs and makes the third removal; of two, none is left and the
    // total stays 2.
    EXPECT_EQ(removals, 2 + static_cast<int>(count) - 2) << "only the prey still hanging leave";
    EXPECT_EQ(n.preyItems().size(), count - 2);
    back();
    EXPECT_EQ(creaturesInWorld(), count - 2);
    // The listener holds a reference to a local counter while the world outlives this test body,
    // so it has to be taken off here.
    world.creatureRemovedSignal.remove(this, counting);
}

TEST_F(SpiderNestTileEntityTest, BreakingTheWebFreesThePreyThatHang) {
    SpiderNestTileEntity& n = nest(10, 10);
    steps(1);
    // The handles are copied first because the nest's own list goes with the nest.
    std::vector<Handle<CreatureEntity>> prey;
    for (const auto& p : n.preyItems()) prey.push_back(p.mob);
    world.removeTileEntity(10, 10, SpiderNestTileEntity::TYPE);
    for (const auto& p : prey) {
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->hasBuff(*Buff::strongWeb)) << "free";
        EXPECT_EQ(p->type, CreatureEntity::GHOST_TYPE);
    }
    EXPECT_EQ(creaturesInWorld(), prey.size());
}

}  // namespace
}  // namespace tessaly
