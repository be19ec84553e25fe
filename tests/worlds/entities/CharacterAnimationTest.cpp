#include <gtest/gtest.h>

#include <vector>

#include "support/CatalogueSlots.h"
#include "worlds/entities/CharacterAnimation.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

constexpr int STEP = 16;

// The animation on its own, driven the way the character's step drives it.
class Animated : public CharacterAnimation {
public:
    using CharacterAnimation::startDropAnimation;
    using CharacterAnimation::startFeedAnimation;
    using CharacterAnimation::startHandAnimation;
    using CharacterAnimation::startShootAnimation;

    void step(const Item* item = nullptr, Walk walk = {true, 0, false, {}}) {
        updateAnimation(STEP, walk, item, direction, stepSound);
    }
    // Steps until the hand is free; the hand frame and item angle seen after each step.
    std::vector<int> runHand(const Item* item, std::vector<double>* angles = nullptr) {
        std::vector<int> frames;
        for (int i = 0; i < 200; ++i) {
            step(item);
            if (!handBusy) return frames;
            frames.push_back(handFrame);
            if (angles) angles->push_back(itemInHandRotation());
        }
        ADD_FAILURE() << "the hand never came free";
        return frames;
    }

    int direction = 1;
    int stepSound = 0;
};

TEST(CharacterAnimationTest, WalkPeriodsKeepTheirTruncation) {
    struct Case {
        bool accelerated, liquid, slowed;
        int period;
    };
    for (Case c : {Case{false, false, false, 40}, {false, true, false, 59}, {false, false, true, 59},
                   {false, true, true, 89}, {true, false, false, 28}, {true, true, false, 42},
                   {true, true, true, 64}})
        EXPECT_EQ(CharacterAnimation::walkPeriod(c.accelerated, {c.liquid, c.slowed}), c.period)
            << c.accelerated << c.liquid << c.slowed;
}

TEST(CharacterAnimationTest, WalkCycleWrapsAndRestartsOnLanding) {
    Animated a;
    CharacterAnimation::Walk walk{true, 1.4, false, {}};
    a.step(nullptr, walk);  // 16 of 40 ms into frame 1
    EXPECT_EQ(a.bodyFrame, 1);
    EXPECT_EQ(a.handFrame, 1);  // the free hand follows the legs
    EXPECT_EQ(a.stepSound, 300);
    a.step(nullptr, walk), a.step(nullptr, walk);  // 48 ms
    EXPECT_EQ(a.bodyFrame, 2);
    for (int i = 0; i < 33; ++i) a.step(nullptr, walk);  // 576 ms: 14 periods in, wrapped
    EXPECT_EQ(a.bodyFrame, 1);
    a.step(nullptr, {false, 1.4, false, {}});
    EXPECT_EQ(a.bodyFrame, CharacterAnimation::FLY_FRAME);
    a.step(nullptr, {true, 2.52, true, {}});  // touched down: frame 1 and a fresh timer
    EXPECT_EQ(a.bodyFrame, 1);
    EXPECT_EQ(a.stepSound, 200);
    a.step(nullptr, {true, 0, false, {}});
    EXPECT_EQ(a.bodyFrame, CharacterAnimation::IDLE_FRAME);
}

TEST(CharacterAnimationTest, BareHandStrikeRunsFourFramesAndTurnsMiddleAtHalfTime) {
    Animated a;
    a.startHandAnimation(nullptr, 0, 0, 0, {});
    EXPECT_FALSE(a.handBusy);  // busy only from the first step on
    std::vector<int> frames, phases;
    for (int i = 0; i < 10; ++i) {
        a.step();
        frames.push_back(a.handFrame), phases.push_back(a.animPosition);
    }
    EXPECT_EQ(frames, (std::vector<int>{15, 15, 16, 16, 17, 17, 17, 18, 18, 0}));
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
    EXPECT_FALSE(a.handBusy);
}

TEST(CharacterAnimationTest, StrikeLengthAngleAndHindrances) {
    test::ItemSlots slots;
    SwordItem sword(4000);
    sword.canUseInHand = true;
    sword.speed = 20;
    struct Case {
        double itemSpeed;
        CharacterAnimation::Hindrance hindrance;
        size_t busySteps;
        double lastAngle;
    };
    // 320 ms with 80 ms frames, +8 per step to +52; under water 480 ms at 6 per step to +74;
    // an item-speed bonus that takes it below 10 steps turns at 0 for the 10-step minimum.
    for (Case c : {Case{0, {}, 19, 52}, {0, {true, false}, 29, 74}, {0.6, {}, 9, -100}}) {
        Animated a;
        a.startHandAnimation(&sword, 0, 0, c.itemSpeed, c.hindrance);
        std::vector<double> angles;
        std::vector<int> frames = a.runHand(&sword, &angles);
        ASSERT_EQ(frames.size(), c.busySteps) << c.itemSpeed;
        EXPECT_EQ(frames.front(), 15);
        EXPECT_EQ(frames.back(), 18);
        EXPECT_DOUBLE_EQ(angles.back(), c.lastAngle);
    }
}

TEST(CharacterAnimationTest, ConsumeRunsBackwardAndShotTypesStartNothing) {
    test::ItemSlots slots;
    Item potion(4000);
    potion.canUseInHand = true;
    potion.useAnimType = Item::CONSUME_ANIM_TYPE;
    Animated a;
    a.startHandAnimation(&potion, 0, 0, 0, {});
    EXPECT_EQ(a.runHand(&potion), (std::vector<int>{18, 18, 18, 17, 17, 17, 16, 16, 16}));  // 53 ms frames

    Item seeds(4001);
    seeds.canUseInHand = true;
    seeds.useAnimType = Item::SHOOT_ANIM_TYPE;
    a.startHandAnimation(&seeds, 0, 0, 0, {});
    a.step(&seeds);
    EXPECT_FALSE(a.handBusy);
    EXPECT_EQ(a.animPosition, CharacterAnimation::END_ANIM_POSITION);
}

TEST(CharacterAnimationTest, ShotFramesFollowTheAngleAndSetRecoil) {
    test::ItemSlots slots;
    BowItem bow(4000);
    FlameThrowerItem flame(4001);
    struct Case {
        double targetX, targetY;
        int direction, frame;
    };
    // From (100, 100): ahead, 45 degrees above, 45 below, behind; facing left mirrors.
    for (Case c : {Case{200, 100, 1, 17}, {200, 0, 1, 16}, {200, 200, 1, 18}, {0, 100, 1, 5},
                   {0, 100, -1, 17}, {0, 0, -1, 16}, {0, 200, -1, 18}}) {
        Animated a;
        a.handFrame = 5;
        a.startShootAnimation(&bow, CharacterAnimation::shotAngle(100, 100, c.targetX, c.targetY, c.direction), {});
        EXPECT_EQ(a.handFrame, c.frame) << c.targetX << "," << c.targetY << " " << c.direction;
        EXPECT_EQ(a.recoil, 20);
    }
    Animated a;
    a.startShootAnimation(&flame, 0, {});
    EXPECT_EQ(a.recoil, 0);
}

TEST(CharacterAnimationTest, DropAndFeedHoldFrame17For250Ms) {
    Animated a;
    a.handDirection = -1;
    a.startDropAnimation(1);  // dropping points the hand the way the character faces
    EXPECT_EQ(a.handDirection, 1);
    EXPECT_EQ(a.runHand(nullptr).size(), 15u);  // free in the 16th step, at 256 ms
    EXPECT_EQ(a.direction, 1);

    Animated b;
    b.handDirection = -1;
    b.startFeedAnimation(b.direction);  // feeding turns to the hand's side
    EXPECT_EQ(b.direction, -1);
    std::vector<int> frames = b.runHand(nullptr);
    EXPECT_EQ(frames, std::vector<int>(15, CharacterAnimation::DROP_ITEM_FRAME));
}

}  // namespace
}  // namespace tessaly
