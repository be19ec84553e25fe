/*
 * Checks how fragments thrown off by creatures and blows are launched, bounce, meet liquids and
 * fade out. A fragment is built with a launch kind and a texture, moved to its starting place and
 * then stepped 16 ms at a time, so distances and ages can be worked out by hand. The textures
 * carry only a size, since nothing here is drawn. Started effects are counted over the whole test,
 * so later checks compare with a running total.
 */
#include <gtest/gtest.h>

#include <set>

#include "Collision.h"
#include "utils/Random.h"
#include "worlds/entities/CreatureTestSupport.h"

namespace tessaly {
namespace {

class ParticleEntityTest : public test::CreatureFixture {
protected:
    static std::shared_ptr<Texture2D> square(int side = 8) {
        auto t = std::make_shared<Texture2D>();
        t->width = t->height = side;
        return t;
    }
    static void steps(ParticleEntity& p, int n) {
        // Stepping ends as soon as the fragment turns inactive, so n is an upper limit and a
        // finished fragment is not updated again.
        for (int i = 0; i < n && p.active; ++i) p.update(16);
    }
};

TEST_F(ParticleEntityTest, LaunchKindsDrawTheirRangesAndSides) {
    struct Case {
        int kind;
        double minX, maxX, minY, maxY;
        bool bothSides;
    } cases[] = {
        {ParticleEntity::LEFT_ACCELERATION_TYPE, -6, -3, -8, -8, false},
        {ParticleEntity::RIGHT_ACCELERATION_TYPE, 3, 6, -8, -8, false},
        {ParticleEntity::TOP_ACCELERATION_TYPE, 1, 3, -12, -10, true},
        {ParticleEntity::BOTTOM_ACCELERATION_TYPE, 1, 3, 6, 6, true},
        {ParticleEntity::BOOM_ACCELERATION_TYPE, 3, 6, -16, -14, true},
        {7, 0, 0, 0, 0, false},
    };
    // A fixed seed makes the 200 draws of each kind the same on each run, so a range or side check
    // cannot fail now and then by chance.
    Random::setSeed(12345);
    for (const auto& c : cases) {
        std::set<bool> sides;
        for (int i = 0; i < 200; ++i) {
            ParticleEntity p(0, 0, c.kind, square());
            // Kinds that fly to both sides are compared by their sideways speed without its sign;
            // the set of signs then shows whether both sides came up. Kind 7, which gets no speed,
            // counts as one side because 0 < 0 is false.
            const double vx = c.bothSides ? std::abs(p.velocity().x) : p.velocity().x;
            sides.insert(p.velocity().x < 0);
            EXPECT_GE(vx, c.minX) << c.kind;
            EXPECT_LE(vx, c.maxX) << c.kind;
            EXPECT_GE(p.velocity().y, c.minY) << c.kind;
            EXPECT_LE(p.velocity().y, c.maxY) << c.kind;
        }
        EXPECT_EQ(sides.size(), c.bothSides ? 2u : 1u) << c.kind;
    }
}

TEST_F(ParticleEntityTest, BoxIsTheShorterSideAndBoundsAreCentred) {
    auto t = std::make_shared<Texture2D>();
    t->width = 10;
    t->height = 20;
    ParticleEntity p(0, 0, ParticleEntity::LEFT_ACCELERATION_TYPE, t);
    EXPECT_EQ(p.width, 10);
    EXPECT_EQ(p.height, 10);
    // The bounds follow the longer side: 20 times the square root of two is 28.28, cut to 28,
    // which leaves room for the picture at any angle. Centred on the 10 px box they begin at (10 -
    // 28) / 2 = -9.
    EXPECT_EQ(p.textureRect->width, 28);
    EXPECT_EQ(p.textureRect->x, -9);
}

TEST_F(ParticleEntityTest, ReboundTurnsBackTheGapLeftToTheWall) {
    for (int r = 0; r < 20; ++r) world.tileAt(10, r).setBlockId(stone.id);  // left edge 320
    ParticleEntity p(0, 0, ParticleEntity::RIGHT_ACCELERATION_TYPE, square());
    // The launch speed is at least 3, more than the 2 px gap, so the wall is met in the first step
    // whatever was drawn. The speed becomes -2 and the same step already moves by it: 310 - 2 =
    // 308.
    p.setPosition(310, 300);  // right edge 318: a 2 px gap
    p.update(16);
    EXPECT_EQ(p.velocity().x, -2);
    EXPECT_EQ(p.position.x, 308) << "the turned gap is this step's move";

    ParticleEntity touching(0, 0, ParticleEntity::RIGHT_ACCELERATION_TYPE, square());
    touching.setPosition(312, 300);
    touching.update(16);
    EXPECT_EQ(touching.position.x, 312) << "already at the wall: it stops sideways";
}

TEST_F(ParticleEntityTest, ASmallGapToTheGroundEndsTheBounce) {
    for (int c = 0; c < 20; ++c) world.tileAt(c, 20).setBlockId(stone.id);  // top edge 640
    ParticleEntity p(0, 0, ParticleEntity::BOTTOM_ACCELERATION_TYPE, square());
    // The lower edge starts at 639.5, half a pixel above the floor, while the fall speed is 6. A
    // gap under one pixel is closed instead of being turned into a bounce.
    p.setPosition(300, 640 - 8 - 0.5);
    p.update(16);
    EXPECT_EQ(p.position.y + 8, 640);
    EXPECT_GE(p.velocity().y, 0) << "no rebound from under a pixel";
    // 200 steps are 3200 ms, which stays below the life time of a plain fragment, so it is still
    // there when its rest is checked.
    steps(p, 200);
    EXPECT_EQ(p.position.y + 8, 640);
    EXPECT_EQ(p.velocity().x, 0) << "it slides to a stop";
}

TEST_F(ParticleEntityTest, WaterSplashesOnlyBodyPartsAndMagmaBurnsEveryFragment) {
    fillLiquid(0, 10, 10, 19, Liquids::WATER_ID);
    CreaturePartEntity part(0, 0, ParticleEntity::BOTTOM_ACCELERATION_TYPE, square());
    part.setPosition(100, 330);
    part.update(16);
    EXPECT_EQ(started(Effect::WATER_SPLASH), 1);
    ParticleEntity splinter(0, 0, ParticleEntity::BOTTOM_ACCELERATION_TYPE, square());
    splinter.setPosition(100, 330);
    splinter.update(16);
    SparkEntity spark(0, 0, ParticleEntity::BOTTOM_ACCELERATION_TYPE, square());
    spark.setPosition(100, 330);
    spark.update(16);
    // The count is still the one splash of the body part: neither the splinter nor the spark added
    // to it.
    EXPECT_EQ(started(Effect::WATER_SPLASH), 1);
    EXPECT_TRUE(spark.extinguished());
    spark.setPosition(100, 100);
    spark.update(16);
    EXPECT_TRUE(spark.extinguished()) << "stays black out of the water";

    fillLiquid(0, 10, 10, 19, Liquids::MAGMA_ID);
    ParticleEntity ember(0, 0, ParticleEntity::TOP_ACCELERATION_TYPE, square());
    ember.setPosition(100, 400);
    // The ember is thrown upward at 10 to 12 px a step from y 400, so it is still inside the magma
    // when this step burns it.
    ember.update(16);
    EXPECT_FALSE(ember.active);
    EXPECT_EQ(started(Effect::STEAM), 1);
}

TEST_F(ParticleEntityTest, FragmentsFadeAfterTheirLifeTime) {
    struct Case {
        bool spark;
        int opaqueSteps;  // whole steps before the age reaches the life time
    } cases[] = {{false, 312}, {true, 62}};
    for (const auto& c : cases) {
        // The two branches make pointers to different classes with no conversion between them, so
        // one is turned into the base pointer by hand to give the expression a common type.
        std::unique_ptr<ParticleEntity> p =
            c.spark ? std::unique_ptr<ParticleEntity>(std::make_unique<SparkEntity>(0, 0, 9, square()))
                    : std::make_unique<CreaturePartEntity>(0, 0, 9, square());
        p->setPosition(100, 100);
        // 312 steps are 4992 ms and the next one reaches 5008; for a spark 62 steps are 992 ms and
        // the next reaches 1008. The fading then lasts more than 99 steps and at most 104.
        steps(*p, c.opaqueSteps);
        EXPECT_EQ(p->alpha(), 1) << c.spark;
        steps(*p, 1);
        EXPECT_LT(p->alpha(), 1) << c.spark;
        steps(*p, 98);
        EXPECT_TRUE(p->active) << c.spark;
        steps(*p, 5);
        EXPECT_FALSE(p->active) << c.spark;
    }
}

TEST_F(ParticleEntityTest, ZombieEyesGlowWhileTheBloodSpraysThenFade) {
    ZombieHeadEntity head(0, 0, 9, square());
    head.setPosition(100, 100);
    head.setBloodEffect(manager.addEffect(Effect::BLOOD_RED));
    ASSERT_EQ(head.getEffects(false).size(), 1u);
    // 124 * 16 = 1984 ms, one step short of the end of the spray; the 125th step lands on 2000
    // exactly and already dims the eyes.
    steps(head, 124);  // the spray ends in the step that reaches 2000 ms
    EXPECT_EQ(head.eyeAlpha(), 1);
    steps(head, 1);
    EXPECT_LT(head.eyeAlpha(), 1);
    steps(head, 100);
    EXPECT_LE(head.eyeAlpha(), 0);
    head.destroy();
    // The effect stays in the list after destroy and only stops emitting, so what it has already
    // thrown out can finish. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(head.getEffects(false).size(), 1u);
    EXPECT_FALSE(head.getEffects(false)[0]->emitting()) << "destroy ends the blood spray";
}

TEST_F(ParticleEntityTest, AHeadIsAFixedBoxAroundItsPivot) {
    CharacterHeadEntity head(0, 0, 9, square(48));
    // The box stays 19 by 21 although the picture is 48 px square; only the bounds follow the
    // picture, as 48 times the square root of two is 67.88, cut to 67.
    EXPECT_EQ(head.width, 19);
    EXPECT_EQ(head.height, 21);
    EXPECT_EQ(head.textureRect->width, 67) << "the bounds stay those of the head picture";
    EXPECT_EQ(head.hairTexture, nullptr);
}

}  // namespace
}  // namespace tessaly
