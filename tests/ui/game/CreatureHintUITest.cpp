#include "ui/game/CreatureHintUI.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

TEST(CreatureHintUITest, ABubbleShowsTheLongerOfTwoSecondsAndSeventyMsACharacterAndTwoMoreWithAPicture) {
    EXPECT_EQ(CreatureHintUI::displayTimeFor("Hi", false), 2000);
    EXPECT_EQ(CreatureHintUI::displayTimeFor(std::string(40, 'a'), false), 2800);
    EXPECT_EQ(CreatureHintUI::displayTimeFor(std::string(40, 'a'), true), 4800);
    // Characters, not bytes: thirty Cyrillic letters are sixty bytes.
    std::string cyrillic;
    for (int i = 0; i < 30; ++i) cyrillic += "ж";
    EXPECT_EQ(CreatureHintUI::displayTimeFor(cyrillic, false), 2100);
}

}  // namespace
}  // namespace tessaly
