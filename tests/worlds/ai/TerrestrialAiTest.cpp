// The ground AI on small grids: a stone floor at row 20 and the obstacles each case lays on it.
#include <gtest/gtest.h>

#include "worlds/ai/TerrestrialAi.h"
#include "worlds/entities/MobTestSupport.h"

namespace tessaly {
namespace {

using test::Strider;

// The floor's top edge lies at 20 * 32 = 640 px, and y grows downward, so a mob of height h stands
// on it at FLOOR_TOP - h.
class TerrestrialAiTest : public test::MobFixture {
protected:
    // Standing on the floor with its right edge against column `wallColumn`.
    Strider& againstWall(int wallColumn, int h = 30) {
        // The box is 24 px wide: for column 8 it spans 232 to 256, the wall's left edge. The
        // contact flags are set by hand because the scans are called before any update could
        // detect them.
        auto* s = add<Strider>(wallColumn * 32.0 - 24, FLOOR_TOP - h, 24, h);
        s->onGround = true;
        s->rightCollided = true;
        return *s;
    }
    // Steps the mob on its own (the world's list is not walked).
    static bool run(MobEntity& m, int n, const std::function<bool()>& done = nullptr) {
        // Returns true as soon as done holds and false when the steps run out, so a false result
        // means the mob never got there. Without a condition it simply runs all n steps.
        for (int i = 0; i < n; ++i) {
            m.update(16);
            if (done && done()) return true;
        }
        return false;
    }
};

TEST_F(TerrestrialAiTest, AJumpIsExactlyAsHighAsTheObstacleAhead) {
    struct Case {
        const char* what;
        // With 56 px the head reaches into row 18, so a block there stops the mob although row 19
        // is free. It has to rise two tiles to stand on that block.
        int height;           // of the box, pixels
        int wallFrom, wallTo;  // rows of the wall in column 8
        int headBlockRow;      // a block over the mob's own column, or -1
        int expected;
    };
    const Case cases[] = {
        {"one block", 30, 19, 19, -1, 1},
        {"two blocks", 30, 18, 19, -1, 2},
        {"four blocks, the most it can", 30, 16, 19, -1, 4},
        {"five blocks: too high", 30, 15, 19, -1, 0},
        {"a block at head height, the feet row free, two tiles tall", 56, 18, 18, -1, 2},
        {"a block over its head stops the jump", 30, 19, 19, 18, 0},
        {"a block higher than the jump needs is no matter", 30, 19, 19, 16, 1},
    };
    for (const Case& c : cases) {
        // Clears the wall and head columns above the floor, so that nothing from the previous case
        // remains.
        for (int r = 0; r < FLOOR_ROW; ++r) world.tileAt(8, r).setBlockId(0), world.tileAt(7, r).setBlockId(0);
        column(8, c.wallFrom, c.wallTo, &stone);
        // A mob of 30 px fits within row 19, and a jump of one tile takes it into row 18. A block
        // there stops it, while one in row 16 is out of reach of that jump.
        if (c.headBlockRow >= 0) column(7, c.headBlockRow, c.headBlockRow, &stone);
        Strider& s = againstWall(8, c.height);
        EXPECT_EQ(s.ai().jumpHeight(), c.expected) << c.what;
        EXPECT_EQ(s.ai().canJump(), c.expected != 0) << c.what;
        // The next case puts its mob in the same place, so this one has to leave the world first.
        world.removeCreature(&s);
    }
}

TEST_F(TerrestrialAiTest, UpsideDownTheScanRunsDownwardFromTheCeiling) {
    fillRow(10, 0, 39, stone);     // a ceiling whose underside is at 352 px
    column(8, 11, 12, &stone);     // two blocks hanging from it ahead
    Strider& s = *add<Strider>(8 * 32.0 - 24, 11 * 32.0);
    s.gravityReversed = true;
    s.onGround = true;
    s.rightCollided = true;
    EXPECT_EQ(s.ai().jumpHeight(), 2);
    // The height stays a positive number of tiles even upside down; jump itself turns the push
    // round.
    s.ai().jump(2);
    s.update(16);
    EXPECT_GT(s.velocity.y, 0) << "the push goes toward the floor";
}

TEST_F(TerrestrialAiTest, AWalkerJumpsAStepTurnsAtAHighWallAndAChaserKeepsPushing) {
    column(8, 19, 19, &stone);
    Strider* walker = add<Strider>(100, FLOOR_TOP - 30);
    // Column 8 ends at 288 px, so passing 9 * 32 means the walker is beyond the step.
    EXPECT_TRUE(run(*walker, 300, [&] { return walker->position.x > 9 * 32; })) << "it walked over the step";
    EXPECT_EQ(walker->direction, 1);
    world.removeCreature(walker);

    // Rows 14 to 19 are six high, above the limit of four, so the walker has to turn instead of
    // jumping.
    column(20, 14, 19, &stone);  // six blocks
    walker = add<Strider>(500, FLOOR_TOP - 30);
    EXPECT_TRUE(run(*walker, 300, [&] { return walker->direction == -1; })) << "it turned back";
    EXPECT_LT(walker->position.x, 20 * 32);

    Strider* chaser = add<Strider>(580, FLOOR_TOP - 30);
    chaser->state = 2;  // not walking: a state of its own
    for (int i = 0; i < 200; ++i) {
        // The test supplies the push itself before each update, since this state does no walking.
        // The AI must neither turn the mob nor lift it over the wall.
        chaser->velocity.x += 1;
        chaser->update(16);
    }
    EXPECT_EQ(chaser->direction, 1);
    EXPECT_NEAR(chaser->position.x + chaser->width, 20 * 32, 1) << "it presses against the wall";
}

TEST_F(TerrestrialAiTest, AWalkerLeapsAHoleDeeperThanItCouldClimbOutOf) {
    column(10, FLOOR_ROW, FLOOR_ROW, nullptr);
    column(11, FLOOR_ROW, FLOOR_ROW, nullptr);  // two columns open to the depths
    Strider* walker = add<Strider>(200, FLOOR_TOP - 30);
    bool leapt = false;
    run(*walker, 200, [&] {
        // Jumping is a passing state, so it is remembered across steps; by the time the mob has
        // landed it would read false again.
        leapt = leapt || walker->ai().jumping();
        return walker->position.x > 13 * 32 && walker->onGround;
    });
    EXPECT_TRUE(leapt);
    EXPECT_GT(walker->position.x, 12 * 32);
    EXPECT_DOUBLE_EQ(walker->position.y + walker->height, FLOOR_TOP) << "landed on the far side";
}

TEST_F(TerrestrialAiTest, AShallowHoleOrOneWithAPlateOrLadderIsWalkedInto) {
    column(10, FLOOR_ROW, FLOOR_ROW, nullptr);
    // The left edge is at 313 px and column 9 ends at 320. With the mob 12 px away, as at the end
    // of this case, the gap is not reported yet.
    Strider& s = *add<Strider>(10 * 32 - 32 + 25, FLOOR_TOP - 30);  // trailing edge 7 px from leaving column 9
    s.onGround = true;
    s.velocity.x = 1;
    EXPECT_TRUE(s.ai().deepGapAhead()) << "open to the depths";
    column(10, 23, 23, &plate);
    EXPECT_FALSE(s.ai().deepGapAhead()) << "a plate inside the scanned rows";
    column(10, 23, 23, nullptr);
    // With stone in row 24 the rows 20 to 23 are open, a drop of four, which is as deep as the mob
    // could jump back out of.
    column(10, 24, 24, &stone);
    EXPECT_FALSE(s.ai().deepGapAhead()) << "the bottom within four rows";
    column(10, 24, 24, &ladder);
    EXPECT_TRUE(s.ai().deepGapAhead()) << "a ladder is a hole to a mob that cannot climb";
    s.canUseLadders = true;
    EXPECT_FALSE(s.ai().deepGapAhead());
    s.setPosition(10 * 32 - 32 + 20, s.position.y);
    EXPECT_FALSE(s.ai().deepGapAhead()) << "not yet near the column's end";
}

TEST_F(TerrestrialAiTest, NoLeapOffTheGridsEdgeAndNoScanPastIt) {
    // At the right edge the columns beyond the grid are never read.
    const int last = world.tilesX - 1;
    // The box touches the right border and stands in the last column, so looking one column ahead
    // would read outside the grid. The answers must be no jump and no gap.
    Strider& s = *add<Strider>(world.borderX - 24.0, 100);
    EXPECT_EQ(static_cast<int>(s.position.x) / 32, last);
    s.onGround = true;
    s.rightCollided = true;
    s.velocity.x = 1;
    EXPECT_EQ(s.ai().jumpHeight(), 0);
    EXPECT_FALSE(s.ai().deepGapAhead());
    // At the left edge, against the grid's border.
    s.setPosition(0, 100);
    s.direction = -1;
    s.rightCollided = false;
    s.leftCollided = true;
    s.velocity.x = -1;
    EXPECT_EQ(s.ai().jumpHeight(), 0);
    EXPECT_FALSE(s.ai().deepGapAhead());
    // Rows past the grid's bottom.
    s.setPosition(200, (world.tilesY - 2) * 32.0 - 30);
    s.direction = 1;
    EXPECT_FALSE(s.ai().deepGapAhead());
}

TEST_F(TerrestrialAiTest, TheSideProbeLeavesTheCreatureAsItWas) {
    column(8, 19, 19, &stone);
    // The right edge is at 250 px, six short of the wall at 256. The probe has to look past the
    // box to find it, and must put back anything it moves to do so.
    Strider& s = *add<Strider>(8 * 32 - 30, FLOOR_TOP - 30);
    s.velocity = {0.75, -0.25};
    const Point place = s.position, speed = s.velocity;
    EXPECT_TRUE(s.ai().sideBlocked(1));
    EXPECT_FALSE(s.ai().sideBlocked(-1));
    EXPECT_DOUBLE_EQ(s.position.x, place.x);
    EXPECT_DOUBLE_EQ(s.position.y, place.y);
    EXPECT_DOUBLE_EQ(s.velocity.x, speed.x);
    EXPECT_DOUBLE_EQ(s.velocity.y, speed.y);
}

TEST_F(TerrestrialAiTest, ALadderOverAWallIsJumpedForClimbedAndLeftAtTheTop) {
    column(8, 13, 19, &stone);    // seven blocks: no jump clears it
    // The ladder ends in row 18, right above the head of a mob standing in row 19, so it must jump
    // to get hold of it.
    column(7, 12, 18, &ladder);   // a ladder up its face, over the mob's head
    fillRow(12, 8, 20, stone);    // the ground on top of the wall
    column(8, 12, 12, &stone);
    Strider* climber = add<Strider>(7 * 32 + 4, FLOOR_TOP - 30);
    climber->canUseLadders = true;
    bool climbed = false;
    const bool over = run(*climber, 1500, [&] {
        climbed = climbed || (climber->ai().climbing() &&
                              climber->ai().directionOnLadder() == TerrestrialAi::TOP_DIRECTION_ON_LADDER);
        // Arrival needs both conditions: past column 8 and with the feet no lower than 384 px, the
        // top of row 12.
        return climber->position.x > 9 * 32 && climber->position.y + climber->height <= 12 * 32;
    });
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(over) << "it walks on over the top; at " << climber->position.x << ", " << climber->position.y;
    EXPECT_TRUE(climber->isMove());
}

TEST_F(TerrestrialAiTest, ASwimmerRisesAndWalksWhileANonSwimmerSinks) {
    fillLiquid(0, 10, 30, 19, Liquids::WATER_ID);
    Strider* swimmer = add<Strider>(100, FLOOR_TOP - 30);
    // Put to rest first, so that isMove later proves the AI itself set it walking.
    swimmer->idle();
    Strider* stone_ = add<Strider>(300, FLOOR_TOP - 30);
    stone_->canSwim = false;
    // Keeps a lack of air from affecting the mob while it stays submerged.
    stone_->needOxygen = false;
    for (int i = 0; i < 60; ++i) swimmer->update(16), stone_->update(16);
    EXPECT_TRUE(swimmer->isMove()) << "a standing swimmer sets off";
    EXPECT_LT(swimmer->position.y, FLOOR_TOP - 30 - 64) << "it rose";
    EXPECT_DOUBLE_EQ(stone_->position.y + stone_->height, FLOOR_TOP) << "it stays on the bottom";
}

TEST_F(TerrestrialAiTest, ANonSwimmerJumpsUnderWaterOnlyAsHighAsTheStep) {
    fillLiquid(0, 10, 30, 19, Liquids::WATER_ID);
    column(8, 19, 19, &stone);
    Strider* wader = add<Strider>(100, FLOOR_TOP - 30);
    wader->canSwim = false;
    wader->needOxygen = false;
    double highest = wader->position.y;
    const bool over = run(*wader, 600, [&] {
        // Y grows downward, so the highest point is the smallest value. It starts at 610 and must
        // stay above 514, while the water's surface lies at 320.
        highest = std::min(highest, wader->position.y);
        return wader->position.x > 9 * 32;
    });
    EXPECT_TRUE(over) << "it waded over the step";
    EXPECT_GT(highest, FLOOR_TOP - 30 - 3 * 32) << "the jump ended near one tile, not at the surface";
}

}  // namespace
}  // namespace tessaly
