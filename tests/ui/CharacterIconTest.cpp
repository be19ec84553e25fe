/*
 * Checks the small portrait made from a character: where the full picture lands in it, and that
 * looks and worn items of the entity reach the drawing. The first test measures the placing with
 * one painted block. The second paints a single layer per case and dresses a character to need it,
 * so a red pixel in the portrait proves that the matching field or slot was read.
 */
#include "ui/CharacterIcon.h"

#include <gtest/gtest.h>

#include <functional>

#include "inventories/CharacterInventory.h"
#include "support/Catalogues.h"
#include "ui/CharacterLayersSupport.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {
namespace {

using test::CharacterLayers;
using Picture = Images::Picture;

constexpr uint32_t RED = 0xFFE01010;

// A full-frame layer of one colour.
void solid(Picture& slot) { CharacterLayers::paint(slot, RED, 0, 200, 300); }

class CharacterIconTest : public ::testing::Test {
protected:
    CharacterLayers layers;
    CharacterEntity character;
};

TEST_F(CharacterIconTest, HeadAndShouldersAtAThirdMovedUpAndLeft) {
    // (60, 40)-(160, 220) of the picture lands on (1, 1)-(31, 55) of the portrait.
    platform::Image body{200, 300, std::vector<uint8_t>(200 * 300 * 4, 0)};
    // The block is 100 x 180 and lands as 30 x 54, a scale of 0.3: x goes to 0.3x - 17 and y to
    // 0.3y - 11, so x = 60 becomes 1 and x = 160 becomes 31.
    for (int y = 40; y < 220; ++y)
        for (int x = 60; x < 160; ++x) CharacterLayers::fill(body, x, y, RED);
    CharacterLayers::put(Images::MALE_BODY, std::move(body));
    auto icon = CharacterIcon::create(character);
    ASSERT_EQ(icon->width(), 34);
    ASSERT_EQ(icon->height(), 57);
    EXPECT_TRUE(icon->transparent());
    // The corners of the covered area and a point inside it; the next loop tests the pixels just
    // beyond its four edges.
    for (auto [x, y] : {std::pair{1, 1}, {30, 1}, {1, 54}, {30, 54}, {16, 28}})
        EXPECT_EQ(icon->getPixel32(x, y), RED) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 28}, {31, 28}, {16, 0}, {16, 55}})
        EXPECT_EQ(icon->getPixel32(x, y), 0u) << x << "," << y;
}

TEST_F(CharacterIconTest, ReadsTheLooksAndTheSixWornSlots) {
    const auto& helmet = test::row<HeadArmorItem>(1074);
    const auto& plate = test::row<BodyArmorItem>(1080);
    const auto& greaves = test::row<LegsArmorItem>(1085);
    // Durability 10 keeps the armour from counting as broken, in which case it would not be drawn.
    auto worn = [](const Item& item) { return std::make_shared<ItemStack>(&item, 10); };
    using Inv = CharacterInventory;
    struct Case {
        const char* name;
        std::function<void(CharacterEntity&)> dress;
        // A function, not a reference, so that the slot is looked up after the case's fresh layers
        // have blanked the catalogue.
        std::function<Picture&()> layer;
    };
    const Case cases[] = {
        {"bare", [](auto&) {}, []() -> Picture& { return Images::MALE_BODY; }},
        {"head index", [](auto& c) { c.headIndex = 3; }, []() -> Picture& { return Images::MALE_HEADS[3]; }},
        {"hair and colour", [](auto& c) { c.gender = false, c.hairIndex = 2, c.hairColorIndex = 4; },
         []() -> Picture& { return Images::FEMALE_HAIR_2[4]; }},
        {"head armour", [&](auto& c) { c.inventory->armors[Inv::HEAD_ARMOR_INDEX] = worn(helmet); },
         []() -> Picture& { return Images::MALE_ARMOR_HEAD[1074]; }},
        {"body armour", [&](auto& c) { c.inventory->armors[Inv::BODY_ARMOR_INDEX] = worn(plate); },
         []() -> Picture& { return Images::MALE_ARMOR_HAND[1080]; }},
        {"legs armour", [&](auto& c) { c.inventory->armors[Inv::LEGS_ARMOR_INDEX] = worn(greaves); },
         []() -> Picture& { return Images::MALE_ARMOR_LEGS[1085]; }},
        {"head clothing", [&](auto& c) { c.inventory->socialArmors[Inv::HEAD_SOCIAL_ARMOR_INDEX] = worn(helmet); },
         []() -> Picture& { return Images::MALE_ARMOR_HEAD[1074]; }},
        {"body clothing", [&](auto& c) { c.inventory->socialArmors[Inv::BODY_SOCIAL_ARMOR_INDEX] = worn(plate); },
         []() -> Picture& { return Images::MALE_ARMOR_BODY[1080]; }},
        {"legs clothing", [&](auto& c) { c.inventory->socialArmors[Inv::LEGS_SOCIAL_ARMOR_INDEX] = worn(greaves); },
         []() -> Picture& { return Images::MALE_ARMOR_LEGS[1085]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterLayers only;  // nothing but the layer of this case is painted
        solid(c.layer());
        CharacterEntity who;
        CharacterInventory held;
        who.setInventory(&held);
        // A valid base look that the case then changes in part; it must be set before dress runs
        // or it would undo the case.
        who.gender = true, who.hairIndex = 1, who.headIndex = 0, who.hairColorIndex = 0;
        c.dress(who);
        EXPECT_EQ(CharacterIcon::create(who)->getPixel32(17, 28), RED);
    }
}

}  // namespace
}  // namespace tessaly
