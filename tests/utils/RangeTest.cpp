/*
 * Checks that a range's length is last - first + 1, without clamping: 5..3 gives -1.
 */
#include <gtest/gtest.h>

#include "utils/Range.h"

namespace tessaly {
namespace {

TEST(RangeTest, LengthCountsBothEnds) {
    EXPECT_EQ(Range(3, 7).length, 5);
    EXPECT_EQ(Range(4, 4).length, 1);
    EXPECT_EQ(Range(5, 3).length, -1);
}

}  // namespace
}  // namespace tessaly
