#include "GamePause.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using Reason = GamePause::Reason;

// The pause lasts while any reason still holds it, whatever order holds and releases come in;
// a release without its hold (a save that ends twice, a dialog that failed to open) counts nothing.
TEST(GamePauseTest, HeldWhileAnyReasonHoldsAndUnmatchedReleasesCountNothing) {
    GamePause pause;
    EXPECT_FALSE(pause.held());
    pause.release(Reason::SAVE);
    EXPECT_EQ(pause.holds(Reason::SAVE), 0);

    pause.hold(Reason::DIALOG);
    pause.hold(Reason::SAVE);
    pause.hold(Reason::SAVE);
    EXPECT_TRUE(pause.heldBy(Reason::DIALOG));
    EXPECT_EQ(pause.holds(Reason::SAVE), 2);

    pause.release(Reason::DIALOG);
    EXPECT_TRUE(pause.held()) << "two saves still hold it";
    EXPECT_FALSE(pause.heldBy(Reason::DIALOG));
    pause.release(Reason::SAVE);
    EXPECT_TRUE(pause.heldBy(Reason::SAVE));
    pause.release(Reason::SAVE);
    EXPECT_FALSE(pause.held());

    pause.release(Reason::DIALOG);
    pause.hold(Reason::DIALOG);
    EXPECT_EQ(pause.holds(Reason::DIALOG), 1) << "the early release was not banked";
}

}  // namespace
}  // namespace tessaly
