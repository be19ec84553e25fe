#include <gtest/gtest.h>

#include "utils/Fonts.h"

namespace tessaly {
namespace {

TEST(FontsTest, StartValuesAreTheFamilyNamesAsWritten) {
    EXPECT_EQ(Fonts::ZANTROKE, "Zantroke");
    EXPECT_EQ(Fonts::AVDIRA, "Avdira");
    EXPECT_EQ(Fonts::IFLASH, "iFlash");
}

}  // namespace
}  // namespace tessaly
