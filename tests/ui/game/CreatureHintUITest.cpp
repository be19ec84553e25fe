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
    // A character beyond the basic plane counts as two, as the texts' own units do: fifteen
    // of them are sixty bytes and thirty units.
    std::string faces;
    for (int i = 0; i < 15; ++i) faces += "\U0001F600";
    EXPECT_EQ(CreatureHintUI::displayTimeFor(faces, false), 2100);
    EXPECT_EQ(CreatureHintUI::displayTimeFor(faces + cyrillic, false), 4200);
}

}  // namespace
}  // namespace tessaly
