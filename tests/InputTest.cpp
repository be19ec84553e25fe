/*
 * Feeds key, pointer and focus events into a platform::EventHub and checks what an Input
 * subscribed to that hub reports. The tests play the part of the frame loop: events arrive, the
 * flags are read as a fixed step would read them, and input.release() ends the step. Pointer
 * coordinates also pass through the zoom and view size, which are statics of KazruScreen, so the
 * fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "Context.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Key.h"
#include "platform/Events.h"
#include "utils/console/Console.h"

namespace tessaly {
namespace {

using platform::PointerKind;
using platform::PointerNotice;

// Matches only entries in the result colour whose whole line list is the one prefixed right-click
// line, so an entry with an extra line is not counted.
int rightClickLines(const Console& console) {
    const std::string line = std::string(Console::ENTRY_PREFIX) + Input::RIGHT_CLICK_LINE;
    int count = 0;
    for (const ConsoleEntry& entry : console.entries())
        if (entry.color == Console::RESULT_COLOR && entry.lines == std::vector<std::string>{line}) ++count;
    return count;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { KazruScreen::resetStatics(); }
    // A console provided by a test is a local of its body and is already destroyed here, so the
    // context must stop pointing at it.
    void TearDown() override {
        KazruScreen::resetStatics();
        Context::provideConsole(nullptr);
    }
    void pointer(PointerKind kind, double x = 0, double y = 0) {
        PointerNotice n{kind, x, y};
        hub.pointer.dispatch(n);
    }
    // Declared before input, which is built from it. Members are destroyed in reverse order, so
    // the hub outlives its subscriber.
    platform::EventHub hub;
    Input input{hub};
};

TEST_F(InputTest, PressAndReleaseBetweenFramesAreBothSeenByTheFirstStepOnly) {
    hub.postKey(Key::SPACE, true);
    hub.postKey(Key::SPACE, false);
    pointer(PointerKind::LEFT_DOWN);
    pointer(PointerKind::LEFT_UP);
    pointer(PointerKind::RIGHT_DOWN);
    pointer(PointerKind::RIGHT_UP);
    // first fixed step: the press is still held, the release already there
    EXPECT_TRUE(input.keyDown(Key::SPACE));
    EXPECT_TRUE(input.keyUp(Key::SPACE));
    EXPECT_TRUE(input.anyKeyUp());
    EXPECT_TRUE(input.mouseDown);
    EXPECT_TRUE(input.mouseUp);
    EXPECT_TRUE(input.mouseRightDown);
    EXPECT_TRUE(input.mouseRightUp);
    input.release();
    // catch-up steps
    EXPECT_FALSE(input.keyDown(Key::SPACE));
    EXPECT_FALSE(input.keyUp(Key::SPACE));
    EXPECT_FALSE(input.anyKeyUp());
    EXPECT_FALSE(input.mouseDown);
    EXPECT_FALSE(input.mouseUp);
    EXPECT_FALSE(input.mouseRightDown);
    EXPECT_FALSE(input.mouseRightUp);
}

TEST_F(InputTest, ReleaseOfAPressAStepSawIsSeenAtOnce) {
    hub.postKey(Key::D, true);
    pointer(PointerKind::LEFT_DOWN);
    // This step has seen both presses, so the releases that follow need not be held back for it.
    input.release();
    hub.postKey(Key::D, true);  // auto-repeat owes the step nothing
    hub.postKey(Key::D, false);
    pointer(PointerKind::LEFT_UP);
    EXPECT_FALSE(input.keyDown(Key::D));
    EXPECT_TRUE(input.keyUp(Key::D));
    EXPECT_FALSE(input.mouseDown);
    EXPECT_TRUE(input.mouseUp);
    // Released and pressed again in one frame: held for real, with the edge.
    hub.postKey(Key::D, true);
    input.release();
    EXPECT_TRUE(input.keyDown(Key::D));
}

TEST_F(InputTest, HeldKeyAndOutOfRangeCodes) {
    hub.postKey(Key::D, true);
    hub.postKey(Key::D, true);  // auto-repeat
    input.release();
    EXPECT_TRUE(input.keyDown(Key::D));
    // Codes outside the key range must pass without effect: the up of -1 leaves no release behind.
    hub.postKey(300, true);
    hub.postKey(-1, false);
    EXPECT_FALSE(input.anyKeyUp());
}

TEST_F(InputTest, FocusLossDropsHeldKeysAndTheNextReleases) {
    hub.postKey(Key::A, true);
    pointer(PointerKind::RIGHT_DOWN);
    platform::SimpleNotice n;
    hub.deactivate.dispatch(n);
    EXPECT_FALSE(input.keyDown(Key::A));
    EXPECT_FALSE(input.mouseRightDown);
    hub.postKey(Key::A, false);  // inside the window freeAll opened: dropped whole
    EXPECT_FALSE(input.keyUp(Key::A));
    hub.postKey(Key::W, true);  // downs are never ignored
    EXPECT_TRUE(input.keyDown(Key::W));
    // Once the step has ended, ups count again, as the release of W shows.
    input.release();
    hub.postKey(Key::W, false);
    EXPECT_TRUE(input.keyUp(Key::W));
}

TEST_F(InputTest, PointerMapsToViewPixelsWithZoomAndClamp) {
    KazruScreen::currentZoom = 1.5;
    KazruScreen::WIDTH = 533;
    KazruScreen::HEIGHT = 426;
    // Coordinates are divided by the zoom and truncated: 301 / 1.5 = 200.67 gives 200, and 200 /
    // 1.5 = 133.33 gives 133.
    pointer(PointerKind::MOVE, 301, 200);
    EXPECT_EQ(input.mouseX, 200);
    EXPECT_EQ(input.mouseY, 133);
    // Results are clamped to the view: -40 becomes 0, and 5000 / 1.5 = 3333 becomes HEIGHT - 1 =
    // 425.
    pointer(PointerKind::MOVE, -40, 5000);
    EXPECT_EQ(input.mouseX, 0);
    EXPECT_EQ(input.mouseY, 425);
    KazruScreen::currentZoom = 1;  // keeps the old value until the next move
    EXPECT_EQ(input.mouseY, 425);
}

TEST_F(InputTest, EveryHonouredRightReleaseWritesOneConsoleLine) {
    Console console;
    Context::provideConsole(&console);
    pointer(PointerKind::RIGHT_DOWN);
    pointer(PointerKind::RIGHT_UP);
    EXPECT_TRUE(input.mouseRightUp);
    input.freeAll();
    // freeAll() makes Input drop the next releases, so this one adds no second line and the count
    // stays 1.
    pointer(PointerKind::RIGHT_UP);  // ignored
    EXPECT_EQ(rightClickLines(console), 1);
}

TEST_F(InputTest, DisposeUnsubscribes) {
    input.dispose();
    hub.postKey(Key::A, true);
    EXPECT_FALSE(input.keyDown(Key::A));
}

}  // namespace
}  // namespace tessaly
