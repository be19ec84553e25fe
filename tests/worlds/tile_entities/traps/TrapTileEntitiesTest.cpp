/*
 * Checks when traps fire, where their parts and shots appear, and what they do to creatures and
 * blocks. Traps are either placed through their items into the fixture's world or built as bare
 * tile entities whose coordinates and region calls the test supplies itself. A test then passes
 * chosen tick numbers straight to update(), which settles firing exactly, or runs the world in 16
 * ms steps, which moves the parts and lets them touch creatures. Collider traps have a part to
 * look at only between entering and leaving the region, so tests on placed ones run a world step
 * before using trap().
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "worlds/Buff.h"
#include "worlds/Direction.h"
#include "worlds/entities/colliders/traps/FireTrapEntity.h"
#include "worlds/entities/colliders/traps/SawTrapEntity.h"
#include "worlds/entities/colliders/traps/SpikesTrapEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"
#include "worlds/entities/projectiles/TrapArrowEntity.h"
#include "worlds/tile_entities/traps/TrapsFixture.h"

namespace tessaly {
namespace {

// Expected positions are pixels, written as tile index times T; literals such as 16 and 32 below
// are half and whole tiles.
constexpr int T = Tile::SIZE;

// Puts both coordinates in one pair, so a single EXPECT_EQ compares them and prints both on
// failure.
std::pair<double, double> xy(const Point& p) { return {p.x, p.y}; }

class TrapTileEntitiesTest : public test::TrapsFixture {
protected:
    // A trap of the item's kind placed facing `direction` at (x, y), with a period that the
    // world's own ticks in a test never reach unless told.
    template <class Kind>
    Kind& place(Item* item, int x, int y, int direction, int period = 60) {
        // The item goes first because placing it is what brings the tile entity into being; its
        // period can be set only after that.
        blockItem(item).setItemDir(x, y, direction);
        Kind& trap = tileEntity<Kind>(x, y);
        trap.time = period;
        return trap;
    }
};

// A trap fires when tick + offset divides evenly by the period, whatever the sign of either.
// Period 3 with offset 1 fires at tick 2, since 2 + 1 = 3, and not at tick 3. A period of 0 gives
// false rather than a division by zero.
TEST_F(TrapTileEntitiesTest, TheFiringRule) {
    struct Case {
        int period, offset;
        int64_t tick;
        bool fires;
    };
    // Guards the width of the sum: big + 120 is 2147483760, past the int range but still a
    // multiple of 60, so it must fire. Wrapped to 32 bits it would be -2147483536, which is not a
    // multiple. With 127 the remainder is 7, so no firing.
    const int64_t big = 2147483640;  // a multiple of 60 just below the largest tick
    const Case table[] = {
        {3, 0, 3, true},   {3, 0, 6, true},   {3, 0, 4, false},  {3, 1, 2, true},   {3, 1, 5, true},
        {3, 1, 3, false},  {1, 0, 7, true},   {5, 60, 5, true},  {5, 61, 4, true},  {0, 0, 0, false},
        {0, 3, 9, false},  {-3, 0, 6, true},  {-3, 0, 4, false}, {3, -1, 4, true},  {3, -1, 3, false},
        {2, -7, 1, true},  {-4, -1, 5, true}, {60, 120, big, true}, {60, 127, big, false},
        {60, 0, std::numeric_limits<int>::max() - 7, true},
    };
    for (const Case& c : table)
        EXPECT_EQ(TrapTileEntity::fires(c.tick, c.offset, c.period), c.fires)
            << "period " << c.period << ", offset " << c.offset << ", tick " << c.tick;
}

TEST_F(TrapTileEntitiesTest, ATrapWhosePeriodIsZeroNeverFiresOrActs) {
    ground(5, 16, 20);
    auto& arrows = place<ArrowTrapTileEntity>(Item::ARROW_TRAP, 10, 12, Direction::RIGHT);
    auto& plate = place<SlidingPlateTrapTileEntity>(Item::SLIDING_PLATE_TRAP, 14, 12, Direction::DOWN);
    arrows.time = plate.time = 0;
    // Makes the sum exactly 0 at tick 5, so the loop also covers a zero sum together with a zero
    // period.
    arrows.offsetTime = -5;
    for (int tick = 0; tick < 10; ++tick) {
        arrows.update(tick);
        plate.update(tick);
    }
    EXPECT_TRUE(world.projectiles.empty());
    EXPECT_EQ(blockAt(14, 12), Block::SLIDING_PLATE_ON);
}

// Spikes cover the whole tile in front of the trap, the saw just the half of it next to the trap,
// and the fire part starts on the trap's own tile. Facing UP from (10, 12), the spikes lie at
// (320, 352) and the saw at (320, 368), 32 wide and 16 high.
TEST_F(TrapTileEntitiesTest, EachColliderStandsWhereItsFacingPutsIt) {
    struct Case {
        int direction;
        double spikesX, spikesY, sawX, sawY;
        int sawW, sawH;
    };
    const int x = 10, y = 12;
    const Case table[] = {
        {Direction::UP, x * T, (y - 1) * T, x * T, (y - 1) * T + 16, 32, 16},
        {Direction::DOWN, x * T, (y + 1) * T, x * T, (y + 1) * T, 32, 16},
        {Direction::LEFT, (x - 1) * T, y * T, (x - 1) * T + 16, y * T, 16, 32},
        {Direction::RIGHT, (x + 1) * T, y * T, (x + 1) * T, y * T, 16, 32},
    };
    for (const Case& c : table) {
        SpikesTrapTileEntity spikes;
        SawTrapTileEntity saw;
        FireTrapTileEntity fire;
        // The list type is spelled out because the three pointers differ in type and a bare braced
        // list could not be deduced.
        for (TrapTileEntity* trap : std::initializer_list<TrapTileEntity*>{&spikes, &saw, &fire}) {
            trap->x = x;
            trap->y = y;
            trap->setDirection(c.direction);
            // These traps are not placed in the world, so the test makes the region calls itself,
            // after position and direction are set, since the part is placed from them.
            trap->regionEnter();
        }
        ASSERT_TRUE(spikes.trap() && saw.trap() && fire.trap());
        EXPECT_EQ(xy(spikes.trap()->position), (std::pair<double, double>(c.spikesX, c.spikesY))) << c.direction;
        EXPECT_EQ(std::pair(spikes.trap()->width, spikes.trap()->height), std::pair(32, 32));
        EXPECT_EQ(xy(saw.trap()->position), (std::pair<double, double>(c.sawX, c.sawY))) << c.direction;
        EXPECT_EQ(std::pair(saw.trap()->width, saw.trap()->height), std::pair(c.sawW, c.sawH)) << c.direction;
        EXPECT_EQ(xy(fire.trap()->position), (std::pair<double, double>(x * T, y * T)));
        EXPECT_EQ(world.colliders.size(), 3u);
        // Goes through ColliderTrapTileEntity this time, as the loop also needs trap().
        for (ColliderTrapTileEntity* trap : std::initializer_list<ColliderTrapTileEntity*>{&spikes, &saw, &fire}) {
            trap->regionExit();
            EXPECT_EQ(trap->trap(), nullptr);
        }
        EXPECT_TRUE(world.colliders.empty()) << "leaving the region takes every part out";
    }
}

TEST_F(TrapTileEntitiesTest, SpikesHurtAndPushWhatStandsOnTheTrapAtEveryFiring) {
    ground(5, 13, 20);
    auto& spikes = place<SpikesTrapTileEntity>(Item::SPIKES_TRAP, 10, 12, Direction::UP, 1);
    // The creature is 20 high, so its lower edge is at 11 * 32 + 12 + 20 = 384, exactly the trap's
    // upper edge, and it lies within the trap's column.
    auto& mob = mobAt(10 * T + 6, 11 * T + 12);
    // Over 200 steps the world ticks four times (steps 1, 63, 125, 188); the spikes touch as
    // soon as they start out, and the last ones are still out when the steps end.
    std::vector<int> hits;
    for (int i = 1; i <= 200; ++i) {
        const int before = mob.hurt();
        steps(1);
        if (mob.hurt() != before) hits.push_back(i);
    }
    ASSERT_NE(spikes.trap(), nullptr);
    EXPECT_EQ(hits.size(), 4u) << "once per firing, though the creature never moves";
    // The total rules out several hits landing within one step, which the list of steps alone
    // would count once.
    EXPECT_EQ(mob.hurt(), 4 * SpikesTrapEntity::DAMAGE);
    // The pushes add up because StandingMob has an empty update() that neither moves it nor wears
    // its velocity down.
    EXPECT_DOUBLE_EQ(mob.velocity.y, -4.0 * SpikesTrapEntity::KNOCKBACK) << "pushed up, away from the trap";
    auto& part = static_cast<SpikesTrapEntity&>(*spikes.trap());
    EXPECT_NE(part.state(), SpikesTrapEntity::State::NONE);
    EXPECT_EQ(part.strip().x, 0);
    // The strip is measured inside the 32-pixel area above the trap, so its lower end at 32 is the
    // edge shared with the trap.
    EXPECT_EQ(part.strip().y + part.strip().height, 32) << "the spikes come out of the trap's side";
}

TEST_F(TrapTileEntitiesTest, ACreatureThatLeavesTheWorldInsideACollidersAreaLeavesItsTargets) {
    ground(5, 13, 20);
    auto& spikes = place<SpikesTrapTileEntity>(Item::SPIKES_TRAP, 10, 12, Direction::UP);
    auto& mob = mobAt(10 * T + 6, 11 * T + 12);
    steps(1);
    // The period of 60 keeps the trap from firing by itself here, so the part is set off by hand.
    spikes.trap()->activate();
    steps(5);
    ASSERT_EQ(spikes.trap()->targets.size(), 1u);
    world.removeCreature(&mob);
    // The part needs one more step after the removal to bring its targets up to date; a target
    // kept longer would refer to a creature the world has let go.
    steps(1);
    EXPECT_TRUE(spikes.trap()->targets.empty());
}

// With a period of 2 the blade starts out on multiples of 4 and returns on the other even ticks.
// Tick 2 is a return tick, but the blade is still at rest, so nothing happens and the first stroke
// is at 4.
TEST_F(TrapTileEntitiesTest, TheSawGoesOutOnTheDoublePeriodAndBackBetween) {
    SawTrapTileEntity saw;
    saw.x = 10;
    saw.y = 12;
    saw.time = 2;
    saw.regionEnter();
    auto& part = static_cast<SawTrapEntity&>(*saw.trap());
    std::vector<std::pair<int, SawTrapEntity::State>> strokes;
    for (int tick = 1; tick <= 12; ++tick) {
        const SawTrapEntity::State before = part.state();
        saw.update(tick);
        for (int i = 0; i < 40; ++i) part.update(16);  // 640 ms: any stroke is over
        // Records a stroke by its end state, so ticks that leave the blade alone add no entry.
        if (part.state() != before) strokes.emplace_back(tick, part.state());
    }
    using S = SawTrapEntity::State;
    EXPECT_EQ(strokes, (std::vector<std::pair<int, S>>{
                           {4, S::FORWARD_END}, {6, S::BACKWARD_END}, {8, S::FORWARD_END}, {10, S::BACKWARD_END},
                           {12, S::FORWARD_END}}));
    EXPECT_EQ(part.position.x, 10 * T + 64) << "a stroke runs the blade over the three tiles";
    saw.reset();
    // The part is fetched again because reset() starts over with a new one; the earlier reference
    // must not be used past this point.
    auto& fresh = static_cast<SawTrapEntity&>(*saw.trap());
    EXPECT_EQ(fresh.position.x, 10 * T) << "a reset starts from the beginning";
    // 14 is a multiple of 2 but not of 4, so it is a return tick and the new blade stays at rest.
    saw.update(14);
    EXPECT_EQ(fresh.state(), S::NONE) << "and waits again for the double period";
    saw.regionExit();
}

TEST_F(TrapTileEntitiesTest, TheSawCutsACreatureOnceEachTimeItComesIntoIt) {
    ground(5, 13, 20);
    // The creature spans x 390 to 410 and the blade ends its stroke at 384 to 416, so they meet at
    // the far end but not at the start, 320 to 352.
    auto& saw = place<SawTrapTileEntity>(Item::SAW_TRAP, 10, 12, Direction::UP);
    // Beside the far end of the row, in the half tile the blade runs through.
    auto& mob = mobAt(12 * T + 6, 11 * T + 18, 20, 10);
    steps(1);
    ASSERT_NE(saw.trap(), nullptr);
    // 40 steps are 640 ms, enough for a stroke to finish, so successive calls alternate between
    // out and back.
    const auto stroke = [&] {
        saw.trap()->activate();
        steps(40);
    };
    stroke();
    EXPECT_EQ(mob.hurt(), SawTrapEntity::DAMAGE);
    EXPECT_DOUBLE_EQ(mob.velocity.y, -SawTrapEntity::KNOCKBACK);
    // The blade now rests on the creature for 1600 ms; damage is tied to entering the blade, not
    // to time spent in it.
    steps(100);
    EXPECT_EQ(mob.hurt(), SawTrapEntity::DAMAGE) << "not again while it stays";
    stroke();  // back: the creature is out
    EXPECT_TRUE(saw.trap()->targets.empty());
    stroke();
    EXPECT_EQ(mob.hurt(), 2 * SawTrapEntity::DAMAGE);
}

// The length counts free tiles after the trap's own and stops at a hard block, the world's edge or
// five. With stone at column 12, a trap at column 10 facing right has just column 11, so 1.
TEST_F(TrapTileEntitiesTest, TheFireJetReachesTheFirstHardBlockWithinFiveTiles) {
    ground(0, 20, 30);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 12, Direction::RIGHT), 5);
    world.setBlock(12, 12, *Block::STONE);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 12, Direction::RIGHT), 1) << "a stone two tiles away";
    world.setBlock(9, 12, *Block::STONE);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 12, Direction::LEFT), 0);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 3, Direction::UP), 3) << "rows 2, 1 and 0 only";
    EXPECT_EQ(FireTrapEntity::freeLength(0, 12, Direction::LEFT), 0);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 19, Direction::DOWN), 0);
    EXPECT_EQ(FireTrapEntity::freeLength(10, 17, Direction::DOWN), 2);
    // Indexed by jet length in tiles. The steps are uneven, so the values cannot be replaced by a
    // length times a constant.
    const double lives[] = {0, 0.1, 0.2, 0.34, 0.48, 0.6};
    for (int l = 0; l <= 5; ++l) EXPECT_DOUBLE_EQ(FireTrapEntity::particleLife(l), lives[l]);
}

TEST_F(TrapTileEntitiesTest, AFireJetGrowsHoldsFadesAndBurnsEveryQuarterSecond) {
    ground(5, 13, 20);
    auto& fire = place<FireTrapTileEntity>(Item::FIRE_TRAP, 10, 12, Direction::RIGHT);
    auto& mob = mobAt(12 * T + 6, 12 * T + 6);
    steps(1);
    auto* jet = static_cast<FireTrapEntity*>(fire.trap());
    ASSERT_NE(jet, nullptr);
    bool ended = false;
    const auto onEnd = [&] { ended = true; };
    jet->endFireSignal.add(this, onEnd);
    // Milliseconds the jet holds at full length; growing and fading come on top of it.
    fire.duration = 1000;
    fire.update(60);
    // The low two bits of the block data hold the facing, here 3 for RIGHT, and the bit of value 4
    // says that fire is showing.
    EXPECT_EQ(data(10, 12), 3 | 4) << "the trap shows its fire";
    EXPECT_EQ(jet->state(), FireTrapEntity::State::FIRE_ON);
    EXPECT_NE(jet->emitter(), nullptr);
    fire.update(120);  // fires again while the jet burns: ignored
    std::vector<int> hits;
    int step = 0;
    // The step limit keeps a jet that does not end from hanging the test; ASSERT_TRUE(ended) then
    // reports it.
    while (!ended && step < 400) {
        const int before = mob.hurt();
        steps(1);
        ++step;
        if (mob.hurt() != before) hits.push_back(step);
    }
    ASSERT_TRUE(ended);
    jet->endFireSignal.remove(this, onEnd);
    // 0.5 s of growth for five tiles, 1 s held, 0.4 s of fading.
    EXPECT_NEAR(step * 16, 1900, 48);
    ASSERT_GE(hits.size(), 5u);
    // Steps are 16 ms, so a quarter second is first reached after 16 of them, at 256 ms.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], 16) << "every 256 ms";
    EXPECT_EQ(mob.hurt(), FireTrapEntity::DAMAGE * static_cast<int>(hits.size()));
    ASSERT_NE(Buff::burn, nullptr);
    EXPECT_TRUE(mob.hasBuff(*Buff::burn));
    EXPECT_EQ(data(10, 12), 3) << "the fire shows no more";
    EXPECT_EQ(jet->emitter(), nullptr);
    EXPECT_FALSE(jet->collidable);
    EXPECT_EQ(jet->width, 0);
}

TEST_F(TrapTileEntitiesTest, LeavingTheRegionPutsOutABurningJet) {
    ground(5, 13, 20);
    auto& fire = place<FireTrapTileEntity>(Item::FIRE_TRAP, 10, 12, Direction::UP);
    steps(1);
    fire.update(60);
    // UP is 0 in the facing bits, so the data is the fire bit alone, and must return to 0 once the
    // jet is gone.
    ASSERT_EQ(data(10, 12), 4);
    // Moving the view far off takes the trap out of the region; the step after it lets the world
    // notice.
    screen.setPosition(5000, 5000);
    steps(1);
    EXPECT_EQ(fire.trap(), nullptr);
    EXPECT_EQ(data(10, 12), 0);
    EXPECT_TRUE(world.colliders.empty());
}

// Positions are the shot's upper left corner. Facing RIGHT, a 6-pixel arrow starts at x 352 and y
// 384 + 16 - 3 = 397. Facing LEFT or UP, the corner lies on the trap's edge, so the shot starts
// inside the trap's tile.
TEST_F(TrapTileEntitiesTest, ArrowAndFireballTrapsShootFromTheMiddleOfTheirFacingEdge) {
    struct Case {
        int direction;
        double vx, vy;
    };
    const Case table[] = {{Direction::UP, 0, -8}, {Direction::DOWN, 0, 8}, {Direction::LEFT, -8, 0}, {Direction::RIGHT, 8, 0}};
    const int x = 10, y = 12;
    for (const Case& c : table) {
        for (int kind = 0; kind < 2; ++kind) {
            world.removeAllProjectiles();
            const int size = kind == 0 ? 6 : 8;
            if (kind == 0) place<ArrowTrapTileEntity>(Item::ARROW_TRAP, x, y, c.direction, 1).update(5);
            else place<FireballTrapTileEntity>(Item::FIREBALL_TRAP, x, y, c.direction, 1).update(5);
            ASSERT_EQ(world.projectiles.size(), 1u);
            const ProjectileEntity& shot = *world.projectiles[0];
            EXPECT_EQ(kind == 0, dynamic_cast<const TrapArrowEntity*>(&shot) != nullptr);
            EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(size, size));
            const double px = c.direction == Direction::LEFT    ? x * T
                              : c.direction == Direction::RIGHT ? x * T + T
                                                                : x * T + 16 - size / 2.0;
            const double py = c.direction == Direction::UP     ? y * T
                              : c.direction == Direction::DOWN ? y * T + T
                                                               : y * T + 16 - size / 2.0;
            EXPECT_EQ(xy(shot.position), std::pair(px, py)) << "facing " << c.direction << ", kind " << kind;
            EXPECT_NEAR(shot.velocity.x, c.vx, 1e-9);
            EXPECT_NEAR(shot.velocity.y, c.vy, 1e-9);
            // Empties the tile so that the next trap can be placed on the same spot.
            mine(x, y);
        }
    }
}

// A tick that fires sets the fire bit and the next tick that does not clears it. With a period of
// 2, even ticks light it and odd ones put it out; the facing bits must survive both.
TEST_F(TrapTileEntitiesTest, AFireballTrapShowsFireForTheSecondAfterEachShot) {
    auto& trap = place<FireballTrapTileEntity>(Item::FIREBALL_TRAP, 10, 12, Direction::LEFT, 2);
    std::vector<int> lit;
    for (int tick = 1; tick <= 6; ++tick) {
        trap.update(tick);
        lit.push_back((data(10, 12) & 4) != 0);
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(data(10, 12) & 3, Direction::LEFT);
    trap.time = 1;
    for (int tick = 7; tick <= 9; ++tick) {
        trap.update(tick);
        EXPECT_TRUE(data(10, 12) & 4) << "a period of 1 keeps it lit";
    }
}

// On a firing tick the plate opens at multiples of the double period and closes otherwise. With a
// period of 2 it opens at 4 and 8 and closes at 6; at 2 it is already closed, so there is no swap,
// leaving three changes.
TEST_F(TrapTileEntitiesTest, ASlidingPlateOpensAndClosesEachPeriodAndTellsTheWorld) {
    world.setWall(10, 12, *Wall::byId(1));
    auto& plate = place<SlidingPlateTrapTileEntity>(Item::SLIDING_PLATE_TRAP, 10, 12, Direction::UP, 2);
    // Passing 0 ms lets the world send out pending block changes without moving time on. Done
    // before counting starts, it keeps the placing out of the total.
    world.update(0);  // the placing's own change
    int changes = 0;
    const auto count = [&] { ++changes; };
    world.blocksChangedSignal.add(this, count);
    std::vector<const Block*> shown;
    for (int tick = 1; tick <= 8; ++tick) {
        plate.update(tick);
        world.update(0);
        shown.push_back(blockAt(10, 12));
        EXPECT_EQ(data(10, 12), SlidingPlateTrapItem::UPPER_HALF_BIT) << "the facing stays";
    }
    const Block* on = Block::SLIDING_PLATE_ON;
    const Block* off = Block::SLIDING_PLATE_OFF;
    EXPECT_EQ(shown, (std::vector<const Block*>{on, on, on, off, off, on, on, off}));
    world.blocksChangedSignal.remove(this, count);
    EXPECT_EQ(changes, 3) << "each swap is a block change the world passes on";
    // Tick 8 left the plate open, so this mines the OFF block, which must still give back the item
    // and take the tile entity with it.
    mine(10, 12);
    EXPECT_EQ(world.getTileEntity<SlidingPlateTrapTileEntity>(10, 12), nullptr);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::SLIDING_PLATE_TRAP, 10, 12)}))
        << "removed while open, it drops its item";
}

}  // namespace
}  // namespace tessaly
