/*
 * Composes character pictures from painted test layers and reads which layer ends up on top. The
 * layers SetUp paints start at an x set by their role and have a colour naming gender, role and
 * index, so one pixel per role tells what was stacked and in which order. looks() gives a drawing
 * its base appearance, a test adds worn items, and bands() draws the result and samples it. The
 * painted layers replace shared catalogue pictures, which the layers member puts back when the
 * fixture goes.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ui/CharacterDrawing.h"
#include "support/Catalogues.h"
#include "ui/CharacterLayersSupport.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {
namespace {

using test::CharacterLayers;
using Bands = std::array<uint32_t, CharacterLayers::ROLES>;

// A layer's colour names its gender (1 male, 2 female), role and index: 0xFF<g><r><index>.
constexpr uint32_t tone(bool male, int role, int index) {
    // For example a male, role 3, index 1074 (0x432) gives 0xFF130432. The index has the low 16
    // bits to itself, and roles stay below 16 so they do not run into the gender bits.
    return 0xFF000000u | (male ? 0x100000u : 0x200000u) | uint32_t(role) << 16 | uint32_t(index);
}
// Colours run from 0 to 4 in the painted sets, so the factor of 16 keeps styles apart: style 2
// with colour 1 is 33.
constexpr int hairKey(int style, int colour) { return style * 16 + colour; }

constexpr int HELMET = 1074, HAT = 1229, GLASSES = 1113, PLATE = 1080, GREAVES = 1085;

const Item* helmet() { return &test::row<HeadArmorItem>(HELMET); }
const Item* hat() { return &test::row<HeadArmorItem>(HAT); }
const Item* plate() { return &test::row<BodyArmorItem>(PLATE); }
const Item* greaves() { return &test::row<LegsArmorItem>(GREAVES); }

// The default durability counts as unbroken; the cases pass 0 for a worn-out piece.
std::shared_ptr<ItemStack> stack(const Item* item, int durability = 50) {
    return std::make_shared<ItemStack>(item, durability);
}

class CharacterDrawingTest : public ::testing::Test {
protected:
    CharacterLayers layers;

    void SetUp() override {
        test::buildItemCatalogues();
        using R = CharacterLayers;
        for (bool male : {true, false}) {
            R::paintRole(male ? Images::MALE_BODY : Images::FEMALE_BODY, R::BODY, tone(male, R::BODY, 0));
            R::paintRole(male ? Images::MALE_LEGS : Images::FEMALE_LEGS, R::LEGS, tone(male, R::LEGS, 0));
            R::paintRole(male ? Images::MALE_HAND : Images::FEMALE_HAND, R::HAND, tone(male, R::HAND, 0));
            for (int i = 0; i < 5; ++i)
                R::paintRole((male ? Images::MALE_HEADS : Images::FEMALE_HEADS)[i], R::HEAD, tone(male, R::HEAD, i));
            // Male style 0 has no set of pictures; hairSet gives null and the style is skipped.
            for (int style = 0; style < 5; ++style)
                for (int colour = 0; colour < 5; ++colour)
                    if (auto* set = hairSet(male, style))
                        R::paintRole((*set)[colour], R::HAIR, tone(male, R::HAIR, hairKey(style, colour)));
            auto& heads = male ? Images::MALE_ARMOR_HEAD : Images::FEMALE_ARMOR_HEAD;
            // Head pieces lie over the head in a band of their own. Body, arm and legs armour
            // below is painted in the role of the bare part it takes the place of.
            for (int id : {HELMET, HAT, GLASSES}) R::paintRole(heads[id], R::PIECE, tone(male, R::PIECE, id));
            R::paintRole((male ? Images::MALE_ARMOR_BODY : Images::FEMALE_ARMOR_BODY)[PLATE], R::BODY,
                         tone(male, R::BODY, PLATE));
            R::paintRole((male ? Images::MALE_ARMOR_HAND : Images::FEMALE_ARMOR_HAND)[PLATE], R::HAND,
                         tone(male, R::HAND, PLATE));
            R::paintRole((male ? Images::MALE_ARMOR_LEGS : Images::FEMALE_ARMOR_LEGS)[GREAVES], R::LEGS,
                         tone(male, R::LEGS, GREAVES));
        }
    }

    // The set for a gender and style, one picture per hair colour, or null for male style 0. The
    // style must be 0 to 4, since it indexes the arrays unchecked.
    static std::array<Images::Picture, 5>* hairSet(bool male, int style) {
        std::array<Images::Picture, 5>* male_[] = {nullptr, &Images::MALE_HAIR_1, &Images::MALE_HAIR_2,
                                                   &Images::MALE_HAIR_3, &Images::MALE_HAIR_4};
        std::array<Images::Picture, 5>* female_[] = {&Images::FEMALE_HAIR_0, &Images::FEMALE_HAIR_1,
                                                     &Images::FEMALE_HAIR_2, &Images::FEMALE_HAIR_3,
                                                     &Images::FEMALE_HAIR_4};
        return male ? male_[style] : female_[style];
    }

    // Samples row 0 at x = 15, 45, 75, 105, 135 and 165. With staircase layers, entry r shows the
    // topmost drawn layer among roles 0 to r, so where a role draws nothing its entry repeats what
    // lies below.
    static Bands bands(const CharacterDrawing& drawing) {
        auto picture = drawing.create();
        Bands b{};
        for (int r = 0; r < CharacterLayers::ROLES; ++r)
            b[size_t(r)] = picture->getPixel32(CharacterLayers::bandX(r), 0);
        return b;
    }

    static CharacterDrawing looks(bool male, int hair = 2, int head = 3, int colour = 1) {
        CharacterDrawing d;
        d.gender = male;
        d.hairIndex = hair;
        d.headIndex = head;
        d.hairColorIndex = colour;
        return d;
    }
};

TEST_F(CharacterDrawingTest, StacksBodyLegsHeadHeadPieceHairThenArm) {
    for (bool male : {true, false}) {
        SCOPED_TRACE(male ? "male" : "female");
        CharacterDrawing bare = looks(male);
        // No head piece is worn, so the PIECE entry shows the head again.
        EXPECT_EQ(bands(bare), (Bands{tone(male, 0, 0), tone(male, 1, 0), tone(male, 2, 3), tone(male, 2, 3),
                                      tone(male, 4, hairKey(2, 1)), tone(male, 5, 0)}));

        CharacterDrawing dressed = looks(male);
        // Glasses leave the hair in view, so all six roles can be read at once.
        dressed.headSocialArmor = stack(Item::GNOME_GLASSES);
        dressed.bodyArmor = stack(plate());
        dressed.legsArmor = stack(greaves());
        EXPECT_EQ(bands(dressed), (Bands{tone(male, 0, PLATE), tone(male, 1, GREAVES), tone(male, 2, 3),
                                         tone(male, 3, GLASSES), tone(male, 4, hairKey(2, 1)), tone(male, 5, PLATE)}));
    }
}

TEST_F(CharacterDrawingTest, NewTransparentPictureOfTheFrameSize) {
    CharacterDrawing d = looks(true);
    auto first = d.create();
    EXPECT_EQ(first->width(), 200);
    EXPECT_EQ(first->height(), 300);
    EXPECT_TRUE(first->transparent());
    EXPECT_EQ(first->getPixel32(100, 1), 0u);  // the test layers are one row high
    EXPECT_EQ(first->getPixel32(199, 299), 0u);
    EXPECT_NE(d.create(), first);
}

TEST_F(CharacterDrawingTest, LayersBlendOverWhatLiesBelow) {
    CharacterLayers::paint(Images::MALE_HAIR_2[1], 0x80FF0000, 0);  // half-clear red over the blue...
    CharacterLayers::paint(Images::MALE_HEADS[3], 0xFF0000FF, 0);   // ...head
    // Both layers start at x = 0, so they meet in the HEAD band too. Alpha 0x80 is 128/255: red
    // comes to 255 x 128/255 = 128 and the head's blue keeps 255 x 127/255 = 127. The tolerance of
    // 2 leaves room for rounding.
    uint32_t mixed = bands(looks(true))[CharacterLayers::HEAD];
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_NEAR(int(mixed >> 16 & 0xFF), 128, 2);
    EXPECT_EQ(int(mixed >> 8 & 0xFF), 0);
    EXPECT_NEAR(int(mixed & 0xFF), 127, 2);
}

TEST_F(CharacterDrawingTest, HairOfGenderStyleAndColourAndNoneForABaldMale) {
    for (bool male : {true, false})
        for (int style = 0; style < 5; ++style)
            for (int colour = 0; colour < 5; ++colour) {
                SCOPED_TRACE(std::string(male ? "male" : "female") + " style " + std::to_string(style) + " colour " +
                             std::to_string(colour));
                uint32_t shown = bands(looks(male, style, 3, colour))[CharacterLayers::HAIR];
                bool bald = male && style == CharacterDrawing::BALD_HAIR_INDEX;
                // A bald male shows the head in the hair band; style 0 of a female is ordinary
                // hair and is expected to show.
                EXPECT_EQ(shown, bald ? tone(male, CharacterLayers::HEAD, 3)
                                      : tone(male, CharacterLayers::HAIR, hairKey(style, colour)));
            }
}

TEST_F(CharacterDrawingTest, WornPieceChoice) {
    const bool M = true;
    const uint32_t body = tone(M, 0, 0), legs = tone(M, 1, 0), head = tone(M, 2, 3), hair = tone(M, 4, hairKey(2, 1)),
                   hand = tone(M, 5, 0);
    const uint32_t helmetLayer = tone(M, 3, HELMET), hatLayer = tone(M, 3, HAT), glassesLayer = tone(M, 3, GLASSES);
    // One way of dressing the base looks and the six bands it should give, in role order from BODY
    // to HAND.
    struct Case {
        const char* name;
        std::function<void(CharacterDrawing&)> dress;
        Bands expected;
    };
    // A head piece that hides the hair fills both the PIECE and the HAIR entry; with no piece
    // drawn, PIECE repeats the head. In the body armour case entries 0 and 5 change together, as
    // the plate brings its own arm.
    const Case cases[] = {
        {"helmet hides the hair",
         [](auto& d) { d.headArmor = stack(helmet()); },
         {body, legs, head, helmetLayer, helmetLayer, hand}},
        {"broken helmet is not drawn",
         [](auto& d) { d.headArmor = stack(helmet(), 0); },
         {body, legs, head, head, hair, hand}},
        {"hat over helmet",
         [](auto& d) { d.headArmor = stack(helmet()), d.headSocialArmor = stack(hat()); },
         {body, legs, head, hatLayer, hatLayer, hand}},
        {"clothing whatever its wear",
         [](auto& d) { d.headSocialArmor = stack(hat(), 0); },
         {body, legs, head, hatLayer, hatLayer, hand}},
        {"glasses keep the hair over them",
         [](auto& d) { d.headSocialArmor = stack(Item::GNOME_GLASSES); },
         {body, legs, head, glassesLayer, hair, hand}},
        {"hidden head piece",
         [](auto& d) { d.headArmor = stack(helmet()), d.headArmorHidden = true; },
         {body, legs, head, head, hair, hand}},
        {"hidden head clothing too",
         [](auto& d) { d.headSocialArmor = stack(hat()), d.headArmorHidden = true; },
         {body, legs, head, head, hair, hand}},
        {"broken body armour", [](auto& d) { d.bodyArmor = stack(plate(), 0); }, {body, legs, head, head, hair, hand}},
        {"body armour and its arm",
         [](auto& d) { d.bodyArmor = stack(plate()); },
         {tone(M, 0, PLATE), legs, head, head, hair, tone(M, 5, PLATE)}},
        {"hidden body",
         [](auto& d) { d.bodyArmor = stack(plate()), d.bodyArmorHidden = true; },
         {body, legs, head, head, hair, hand}},
        {"legs armour",
         [](auto& d) { d.legsArmor = stack(greaves()); },
         {body, tone(M, 1, GREAVES), head, head, hair, hand}},
        {"legs clothing",
         [](auto& d) { d.legsSocialArmor = stack(greaves(), 0); },
         {body, tone(M, 1, GREAVES), head, head, hair, hand}},
        {"hidden legs",
         [](auto& d) { d.legsSocialArmor = stack(greaves()), d.legsArmorHidden = true; },
         {body, legs, head, head, hair, hand}},
        {"an item of another part is no piece",
         [](auto& d) { d.headArmor = stack(plate()), d.bodyArmor = stack(helmet()); },
         {body, legs, head, head, hair, hand}},
        // the clothing slot decides even when its item cannot be worn there
        {"misplaced clothing hides the armour",
         [](auto& d) { d.headSocialArmor = stack(plate()), d.headArmor = stack(helmet()); },
         {body, legs, head, head, hair, hand}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterDrawing d = looks(M);
        c.dress(d);
        EXPECT_EQ(bands(d), c.expected);
    }
}

TEST_F(CharacterDrawingTest, LooksOutsideTheListsDrawNoLayer) {
    // Style 9, head -1 and colour 7 all lie outside 0 to 4, so nothing covers the legs in the
    // three bands above them.
    CharacterDrawing d = looks(false, 9, -1, 7);
    EXPECT_EQ(bands(d), (Bands{tone(false, 0, 0), tone(false, 1, 0), tone(false, 1, 0), tone(false, 1, 0),
                               tone(false, 1, 0), tone(false, 5, 0)}));
    // Head 5 is one past the last. The style is valid here, so the colour alone keeps the hair
    // away.
    d = looks(false, 2, 5, -3);
    EXPECT_EQ(bands(d)[CharacterLayers::HAIR], tone(false, 1, 0));
}

}  // namespace
}  // namespace tessaly
