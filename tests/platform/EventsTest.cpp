/*
 * Covers the path from SDL input to listeners, and the timing of frames. EventHub turns an SDL
 * event into a notice and dispatches it through a NoticeList, where higher priorities hear it
 * first and can stop it. FramePacer is given times by hand, in milliseconds, so no test really
 * waits.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/Events.h"
#include "platform/FramePacer.h"
#include "platform/KeyCodes.h"

namespace tessaly::platform {
namespace {

TEST(KeyCodesTest, PhysicalKeysMapToVirtualKeyNumbers) {
    struct Case {
        SDL_Scancode sc;
        int code;
    } cases[] = {
        {SDL_SCANCODE_A, 65},       {SDL_SCANCODE_Z, 90},      {SDL_SCANCODE_0, 48},
        {SDL_SCANCODE_1, 49},       {SDL_SCANCODE_9, 57},      {SDL_SCANCODE_KP_0, 96},
        {SDL_SCANCODE_KP_9, 105},   {SDL_SCANCODE_F1, 112},    {SDL_SCANCODE_F15, 126},
        {SDL_SCANCODE_GRAVE, 192},  {SDL_SCANCODE_KP_ENTER, 108}, {SDL_SCANCODE_RETURN, 13},
        {SDL_SCANCODE_RSHIFT, 16},  {SDL_SCANCODE_LCTRL, 17},  {SDL_SCANCODE_LEFTBRACKET, 219},
        {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_KP_DIVIDE, 111},
    };
    for (const auto& c : cases) EXPECT_EQ(keyCodeFromScancode(c.sc), c.code) << SDL_GetScancodeName(c.sc);
    // A scancode outside the known keys gives -1.
    EXPECT_EQ(keyCodeFromScancode(SDL_SCANCODE_APPLICATION + 200), -1);
}

TEST(EventHubTest, TranslatesSdlEventsIntoNotices) {
    EventHub hub;
    EXPECT_EQ(hub.mouseX(), 0);
    EXPECT_EQ(hub.mouseY(), 0);
    std::vector<std::string> seen;
    hub.keys.add([&](KeyNotice& n) { seen.push_back((n.down ? "down " : "up ") + std::to_string(n.keyCode)); });
    hub.pointer.add([&](PointerNotice& n) {
        if (n.kind == PointerKind::RIGHT_UP) seen.push_back("right-up");
    });
    hub.deactivate.add([&](SimpleNotice&) { seen.push_back("deactivate"); });

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_GRAVE;
    hub.handleSdlEvent(&e);
    // Only the type changes; the scancode set for the key press is used again for the release.
    e.type = SDL_KEYUP;
    hub.handleSdlEvent(&e);
    // SDL_Event is a union, so it is cleared before another member is filled, or the old key bytes
    // would remain in it.
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 30;
    e.button.y = 40;
    hub.handleSdlEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    hub.handleSdlEvent(&e);

    EXPECT_EQ(seen, (std::vector<std::string>{"down 192", "up 192", "right-up", "deactivate"}));
    // The position came with the button event; no motion event was sent.
    EXPECT_EQ(hub.mouseX(), 30);
}

TEST(EventHubTest, HigherPriorityListenerCanStopAKey) {
    EventHub hub;
    int gameSaw = 0;
    hub.keys.add([&](KeyNotice&) { ++gameSaw; });
    // Added last but called first because of its priority, so stopping the notice keeps it from
    // the listener above.
    hub.keys.add([](KeyNotice& n) { n.stop(); }, 10);  // the console, while open
    hub.postKey(65, true);
    EXPECT_EQ(gameSaw, 0);
}

TEST(FramePacerTest, HoldsSixtyFramesASecondOnFastDisplays) {
    FramePacer pacer(60);
    // A 144 Hz display: frames end every 6.94 ms unless the pacer holds them.
    double now = 0;
    int frames = 0;
    while (now < 1000.0) {
        now += 1000.0 / 144;
        // A 60 Hz frame lasts 16.67 ms, so the wait fills what the 6.94 ms of display time leaves.
        now += pacer.delayAfterFrame(now);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
}

TEST(FramePacerTest, StallDoesNotCauseABurst) {
    FramePacer pacer(60);
    pacer.delayAfterFrame(0);
    pacer.delayAfterFrame(500);  // a half-second hitch
    // The schedule restarts from the late frame: the next is due at about 516.67, which leaves
    // 15.67 ms at 501. Catching up on the missed frames would give no wait.
    EXPECT_GT(pacer.delayAfterFrame(501), 15.0);
}

// The game loop that a save's end stops within a frame's notice is not stepped in that notice.
TEST(NoticeListTest, AListenerRemovedDuringANoticeIsNotCalledByIt) {
    NoticeList<SimpleNotice> list;
    std::vector<std::string> calls;
    // Captured by reference, because the second listener's id is known only after the first has
    // been added.
    int second = 0;
    list.add([&](SimpleNotice&) {
        calls.push_back("first");
        list.remove(second);
        list.add([&](SimpleNotice&) { calls.push_back("added"); });
    });
    second = list.add([&](SimpleNotice&) { calls.push_back("second"); });
    SimpleNotice n;
    list.dispatch(n);
    // Neither the listener removed nor the one added during the dispatch is called by it.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace tessaly::platform
