/*
 * Drops experience orbs into a stone-floored world and checks their size, landing, pick-up,
 * burning and absence from a save. The orb helper hands each new orb to the world's ground list,
 * so its reference is good only until that list is cleared. The tests then update the orb itself
 * in 16 ms steps and move the player by hand, since the player otherwise stands far off.
 */
#include <gtest/gtest.h>

#include "platform/ByteBuffer.h"
#include "utils/Random.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/GroundTestSupport.h"

namespace tessaly {
namespace {

// The floor's top is y = 672 (row 21).
class ExperienceEntityTest : public test::GroundFixture {
protected:
    void SetUp() override {
        GroundFixture::SetUp();
        fillRow(21, 0, 40, stone);
    }
    ExperienceEntity& orb(double x, double y, double share = 1, bool unique = false) {
        world.entitiesOnGround.emplace_back(new ExperienceEntity(x, y, 12, share, unique, square(20)));
        return static_cast<ExperienceEntity&>(*world.entitiesOnGround.back());
    }
};

TEST_F(ExperienceEntityTest, TheShareSizesTheOrbDownToALeastSquare) {
    // The 20 px picture is scaled by the share, but the side stops at 12: 0.55 gives 11, raised to
    // 12, and the scale follows the raised side, 12 / 20 = 0.6.
    struct Case {
        double share;
        int side;
        double scale;
    } cases[] = {{1, 20, 1}, {0.8, 16, 0.8}, {0.1, 12, 0.6}, {0.55, 12, 0.6}};
    for (const auto& c : cases) {
        ExperienceEntity e(100, 100, 5, c.share, false, square(20));
        EXPECT_EQ(e.width, c.side) << c.share;
        EXPECT_EQ(e.height, c.side) << c.share;
        EXPECT_DOUBLE_EQ(e.scale(), c.scale) << c.share;
    }
}

TEST_F(ExperienceEntityTest, ItLandsWithoutBouncingAndBobsOnlyOnTheGround) {
    auto& e = orb(300, 600);
    bool rose = false;
    for (int i = 0; i < 60; ++i) {
        const double before = e.position.y;
        e.update(16);
        // The orb rests at 672 - 20 = 652, so only a rise below 620 counts as a rebound and an
        // upward start from 600 would not.
        if (before > 620 && e.position.y < before) rose = true;
    }
    EXPECT_FALSE(rose) << "no rebound from the floor";
    EXPECT_EQ(e.position.y + e.height, 672);
    // Resting: the picture rises to 10 px over a second and comes back over the next.
    double top = 0;
    for (int i = 0; i < 62; ++i) {
        e.update(16);
        // The bob shows only in the drawn position, so the lift is the box's y less the picture's.
        top = std::max(top, e.position.y - e.drawPosition().y);
    }
    EXPECT_NEAR(top, 10, 0.05);
    EXPECT_EQ(e.position.y + e.height, 672) << "the box stays down";
}

TEST_F(ExperienceEntityTest, PickedUpAtRestEvenWithAFullInventory) {
    fillInventory();
    standPlayer(200, 672);
    auto& e = orb(240, 672 - 20);
    for (int i = 0; i < 40 && !e.flyingToPlayer(); ++i) e.update(16);
    ASSERT_TRUE(e.flyingToPlayer()) << "once its sideways toss has died down";
    steps(e, 100);
    EXPECT_FALSE(e.active);
    EXPECT_EQ(player.experienceCaught, 12);
}

TEST_F(ExperienceEntityTest, TheReachEndsFortyEightPixelsFromTheOrbsBox) {
    auto& e = orb(400, 672 - 20);
    // The toss has to die down first, or the edge measured next would shift before the player is
    // placed.
    for (int i = 0; i < 40; ++i) e.update(16);
    ASSERT_FALSE(e.flyingToPlayer());
    const double right = e.position.x + e.width;
    standPlayer(right + 49, 672);
    e.update(16);
    EXPECT_FALSE(e.flyingToPlayer()) << "a pixel beyond the reach";
    standPlayer(right + 48, 672);
    e.update(16);
    EXPECT_TRUE(e.flyingToPlayer()) << "at the reach's edge";
}

TEST_F(ExperienceEntityTest, OnlyABossOrbBurnsInMagma) {
    fillLiquid(30, 20, 30, 20, Liquids::MAGMA_ID);
    for (bool boss : {false, true}) {
        // A share of 0.5 makes a 12 px orb, which at an offset of 4 lies wholly inside the magma
        // tile.
        auto& e = orb(30 * 32 + 4, 20 * 32 + 4, 0.5, boss);
        e.update(16);
        EXPECT_EQ(e.active, !boss) << boss;
        world.removeAllEntitiesOnGround();
    }
}

TEST_F(ExperienceEntityTest, OrbsAreNotStored) {
    orb(100, 100);
    platform::ByteBuffer file;
    world.save(file);
    World back;
    // Loading reads from the buffer's position, which saving left at the end.
    file.setPosition(0);
    back.load(file);
    EXPECT_TRUE(back.entitiesOnGround.empty());
    back.dispose();
}

}  // namespace
}  // namespace tessaly
