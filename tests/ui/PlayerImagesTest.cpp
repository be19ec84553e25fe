#include "ui/PlayerImages.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(PlayerImagesTest, HairSetOfEachGenderAndStyle) {
    struct Case {
        bool male;
        int hair;
        const PlayerImages::HairSet* set;
    };
    const Case cases[] = {
        {true, 0, nullptr},  // bald
        {true, 1, &Images::MALE_HAIR_1},     {true, 2, &Images::MALE_HAIR_2},
        {true, 3, &Images::MALE_HAIR_3},     {true, 4, &Images::MALE_HAIR_4},
        {true, 5, nullptr},                  {true, -1, nullptr},
        {false, 0, &Images::FEMALE_HAIR_0},  {false, 1, &Images::FEMALE_HAIR_1},
        {false, 2, &Images::FEMALE_HAIR_2},  {false, 3, &Images::FEMALE_HAIR_3},
        {false, 4, &Images::FEMALE_HAIR_4},  {false, 5, nullptr},
        {false, -1, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerImages::getHairsImages(c.male, c.hair), c.set) << (c.male ? "male " : "female ") << c.hair;
}

}  // namespace
}  // namespace tessaly
