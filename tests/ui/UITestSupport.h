#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Context.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "support/TestApp.h"
#include "ui/base/UI.h"

namespace tessaly::test {

// An 800 x 640 stage with the application's root on it, the widget framework bound to it and
// time under the test's control. Pointer and key notices go in as the runtime would send them.
class UIFixture : public ::testing::Test {
protected:
    platform::ManualClock clock{10'000};
    platform::display::Stage stage{800, 640};
    std::shared_ptr<test::TestApp> app = std::make_shared<test::TestApp>();

    void SetUp() override {
        platform::Clock::use(&clock);  // the application provided itself when it was made
        stage.addChild(app);
        UI::staticInit(stage);
    }

    void TearDown() override {
        // Whatever a test left alive goes the way an owner would take it down.
        while (!UI::uis().empty()) {
            UI* top = UI::uis().front();
            while (auto* p = dynamic_cast<UI*>(top->parent())) top = p;
            auto keep = top->weak_from_this().lock();
            top->dispose();
        }
        UI::staticRelease();
        platform::Timers::shared().clearAll();
        platform::display::Tweens::shared().killAll();
        platform::Clock::use(nullptr);
    }

    // One displayed frame: timers, then the frame's start and end notices (which run the
    // widgets' end-of-frame pass and render the stage).
    void frame(int64_t ms = 16) {
        clock.advance(ms);
        platform::Timers::shared().poll();
        stage.enterFrame();
        stage.exitFrame();
    }
    // Time passing in frames of at most 16 ms.
    void run(int64_t ms) {
        while (ms > 0) {
            int64_t step = ms < 16 ? ms : 16;
            frame(step);
            ms -= step;
        }
    }

    // Timers only, a millisecond at a time, for exact timings.
    void wait(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.advance(1);
            platform::Timers::shared().poll();
        }
    }

    bool pointer(platform::PointerKind kind, double x, double y) {
        platform::PointerNotice n;
        n.kind = kind;
        n.stageX = x;
        n.stageY = y;
        stage.handlePointer(n);
        return n.stopped;
    }
    void move(double x, double y) { pointer(platform::PointerKind::MOVE, x, y); }
    void press(double x, double y) {
        move(x, y);
        pointer(platform::PointerKind::LEFT_DOWN, x, y);
    }
    void release(double x, double y) {
        move(x, y);
        pointer(platform::PointerKind::LEFT_UP, x, y);
    }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // Returns whether something on the way stopped the notice from reaching the game.
    bool key(int code, bool down) {
        platform::KeyNotice n;
        n.keyCode = code;
        n.down = down;
        stage.handleKey(n);
        return n.stopped;
    }
    bool keyUp(int code) { return key(code, false); }
};

}  // namespace tessaly::test
