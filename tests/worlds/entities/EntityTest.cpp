/*
 * Checks that building an Entity sets its centre at once: 100 + 30 / 2 = 115 and 200 + 50 / 2 =
 * 225.
 */
#include "worlds/entities/Entity.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(EntityTest, ANewEntitysCentreIsTheMiddleOfItsBoxBeforeItEverMoves) {
    Entity entity(100, 200, 30, 50);
    EXPECT_EQ(entity.position.x, 100);
    EXPECT_EQ(entity.position.y, 200);
    EXPECT_EQ(entity.center.x, 115);
    EXPECT_EQ(entity.center.y, 225);
}

}  // namespace
}  // namespace tessaly
