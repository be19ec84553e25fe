/*
 * Steps the shared tween list by hand and compares the animated values with the easing curve. Each
 * test starts a tween with Tween::to, whose duration and delay are in seconds, then calls advance,
 * which counts milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace tessaly::platform::display {
namespace {

struct DisplayTweenTest : ::testing::Test {
    // The list outlives a test, and callbacks here capture locals by reference, so a tween left
    // running could touch dead variables in a later advance.
    void TearDown() override { Tweens::shared().killAll(); }
};

TEST_F(DisplayTweenTest, MovesDisplayPropertiesWithSineEasingAndCompletesOnce) {
    auto s = std::make_shared<Sprite>();
    s->setAlpha(0);
    int completed = 0;
    TweenVars v;
    v.alpha = 1;
    v.x = 100;
    v.onComplete = [&] { ++completed; };
    auto t = Tween::to(s.get(), 0.3, v);
    Tweens::shared().advance(150);
    EXPECT_NEAR(s->alpha(), Sine::easeInOut(0.5), 1e-9);
    EXPECT_NEAR(s->x(), 50, 1e-9);
    // 150 + 200 ms overshoots the 300 ms duration, so both values must stop exactly on their
    // targets.
    Tweens::shared().advance(200);
    EXPECT_DOUBLE_EQ(s->alpha(), 1);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->active());
    Tweens::shared().advance(100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::shared().count(), 0u);
}

TEST_F(DisplayTweenTest, CustomPropertiesDelaysAndKill) {
    double volume = 1;
    TweenVars v;
    v.property([&] { return volume; }, [&](double x) { volume = x; }, 0);
    v.ease = &Sine::easeIn;
    v.delay = 0.1;
    bool done = false;
    v.onComplete = [&] { done = true; };
    auto t = Tween::to(1.0, v);
    Tweens::shared().advance(100);
    EXPECT_DOUBLE_EQ(volume, 1);
    // The first 100 ms used up the delay, so these 500 ms are half of the one-second run.
    Tweens::shared().advance(500);
    EXPECT_NEAR(volume, 1 - Sine::easeIn(0.5), 1e-9);
    t->kill();
    Tweens::shared().advance(1000);
    EXPECT_NEAR(volume, 1 - Sine::easeIn(0.5), 1e-9);
    EXPECT_FALSE(done);
}

TEST_F(DisplayTweenTest, ANewTweenTakesOverAPropertyAndStartsFromWhereItStands) {
    auto s = std::make_shared<Sprite>();
    s->setAlpha(0);
    TweenVars in;
    in.alpha = 1;
    bool inCompleted = false;
    in.onComplete = [&] { inCompleted = true; };
    auto fadeIn = Tween::to(s.get(), 0.3, in);
    Tweens::shared().advance(150);
    double mid = s->alpha();
    TweenVars out;
    out.alpha = 0;
    Tween::to(s.get(), 0.3, out);
    EXPECT_FALSE(fadeIn->active());
    // One ms of 300 barely lowers alpha; a fade that began again from 1 would still be above mid.
    Tweens::shared().advance(1);
    EXPECT_LT(s->alpha(), mid);
    EXPECT_GT(s->alpha(), mid - 0.01);
    Tweens::shared().advance(400);
    EXPECT_DOUBLE_EQ(s->alpha(), 0);
    EXPECT_FALSE(inCompleted);
}

TEST_F(DisplayTweenTest, ATweenOfADestroyedObjectEndsQuietly) {
    auto s = std::make_shared<Sprite>();
    TweenVars v;
    v.y = 10;
    auto t = Tween::to(s.get(), 1, v);
    // The tween got a raw pointer, so it has to notice the loss itself by the next advance.
    s.reset();
    Tweens::shared().advance(100);
    EXPECT_FALSE(t->active());
}

}  // namespace
}  // namespace tessaly::platform::display
