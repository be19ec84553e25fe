/*
 * Checks the on-screen character view: its setters store looks and worn items and mark it as
 * changed, and the picture is drawn anew when the frame ends. The fixture paints staircase layers
 * for one female look, so a pixel in a role's band tells which layer is on top. Tests therefore
 * call frame() between a change and a look at the new picture.
 */
#include "ui/CharacterViewerUI.h"

#include <gtest/gtest.h>

#include "ui/CharacterLayersSupport.h"
#include "ui/UITestSupport.h"
#include "support/Catalogues.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {
namespace {

using test::CharacterLayers;

constexpr uint32_t BODY = 0xFF102030, HEAD = 0xFF203040, HELMET = 0xFF304050;
// The low byte carries the hair colour's index, so a redraw with another colour can be told apart.
constexpr uint32_t hairTone(int colour) { return 0xFF800000u | uint32_t(colour); }

class CharacterViewerUITest : public test::UIFixture {
protected:
    CharacterLayers layers;
    std::shared_ptr<CharacterViewerUI> viewer;
    const HeadArmorItem& helmet = test::row<HeadArmorItem>(1074);

    void SetUp() override {
        UIFixture::SetUp();
        CharacterLayers::paintRole(Images::FEMALE_BODY, CharacterLayers::BODY, BODY);
        CharacterLayers::paintRole(Images::FEMALE_HEADS[2], CharacterLayers::HEAD, HEAD);
        for (int c = 0; c < 5; ++c)
            CharacterLayers::paintRole(Images::FEMALE_HAIR_3[c], CharacterLayers::HAIR, hairTone(c));
        CharacterLayers::paintRole(Images::FEMALE_ARMOR_HEAD[1074], CharacterLayers::PIECE, HELMET);
        viewer = UI::create<CharacterViewerUI>(app.get(), 30, 40);
        viewer->setGender(false).setHeadIndex(2).setHairIndex(3).setHairColorIndex(1).setSize(146, 220);
    }

    // Needs a frame() first: until then picture() is null. Reads row 0, where the one-row layers
    // lie.
    uint32_t shown(int role) const { return viewer->picture()->getPixel32(CharacterLayers::bandX(role), 0); }
};

TEST_F(CharacterViewerUITest, ShowsItsPictureStretchedToItsSizeWithSmoothing) {
    ASSERT_EQ(viewer->numChildren(), 1u);
    EXPECT_EQ(viewer->getChildAt(0), &viewer->bitmap());
    EXPECT_EQ(viewer->picture(), nullptr);  // drawn at the end of the frame
    frame();
    ASSERT_NE(viewer->picture(), nullptr);
    EXPECT_EQ(viewer->bitmap().bitmapData(), viewer->picture());
    EXPECT_EQ(viewer->picture()->width(), 200);
    EXPECT_EQ(viewer->picture()->height(), 300);
    // The two axes are scaled apart, here 0.73 and about 0.733, so the picture fills the set size
    // exactly.
    EXPECT_DOUBLE_EQ(viewer->bitmap().scaleX(), 146.0 / 200);
    EXPECT_DOUBLE_EQ(viewer->bitmap().scaleY(), 220.0 / 300);
    EXPECT_TRUE(viewer->bitmap().smoothing());
    EXPECT_EQ(shown(CharacterLayers::HAIR), hairTone(1));

    viewer->setSize(200, 300);
    frame();
    EXPECT_DOUBLE_EQ(viewer->bitmap().scaleX(), 1);
    EXPECT_DOUBLE_EQ(viewer->bitmap().scaleY(), 1);
}

TEST_F(CharacterViewerUITest, EachChangeRedrawsOnceAtTheEndOfTheFrameWithANewPicture) {
    frame();
    auto before = viewer->picture();
    frame();
    EXPECT_EQ(viewer->picture(), before);  // nothing changed, nothing composed

    auto hat = std::make_shared<ItemStack>(&helmet, 10);
    // Setters return the viewer itself. Three changes in a row just mark it, and a single frame()
    // then draws them together.
    CharacterViewerUI& same = viewer->setHairColorIndex(4).setHeadArmor(hat).setHeadArmorHidden(true);
    EXPECT_EQ(&same, viewer.get());
    EXPECT_TRUE(viewer->mustUpdate());
    EXPECT_EQ(viewer->picture(), before);
    frame();
    EXPECT_NE(viewer->picture(), before);
    EXPECT_EQ(viewer->bitmap().bitmapData(), viewer->picture());
    EXPECT_EQ(shown(CharacterLayers::HAIR), hairTone(4));  // the helmet is hidden: hair shows
    EXPECT_EQ(viewer->headArmor(), hat);
    EXPECT_TRUE(viewer->headArmorHidden());

    viewer->setHeadArmorHidden(false);
    frame();
    // The shown helmet takes the hair away, so the HAIR band falls through to the helmet's layer.
    EXPECT_EQ(shown(CharacterLayers::HAIR), HELMET);
}

TEST_F(CharacterViewerUITest, PropertiesForwardToTheDrawing) {
    auto worn = [&] { return std::make_shared<ItemStack>(&helmet, 10); };
    // Five separate stacks of the same item: the pointers differ, so a value stored in the wrong
    // slot would show.
    auto a = worn(), b = worn(), c = worn(), d = worn(), e = worn();
    viewer->setGender(true).setHairIndex(CharacterViewerUI::BALD_HAIR_INDEX).setHeadIndex(4);
    viewer->setBodyArmor(a).setLegsArmor(b).setHeadSocialArmor(c).setBodySocialArmor(d).setLegsSocialArmor(e);
    EXPECT_TRUE(viewer->gender());
    EXPECT_EQ(viewer->hairIndex(), 0);
    EXPECT_EQ(viewer->headIndex(), 4);
    // Still the colour from SetUp, which the other setters leave alone.
    EXPECT_EQ(viewer->hairColorIndex(), 1);
    EXPECT_EQ(viewer->bodyArmor(), a);
    EXPECT_EQ(viewer->legsArmor(), b);
    EXPECT_EQ(viewer->headSocialArmor(), c);
    EXPECT_EQ(viewer->bodySocialArmor(), d);
    EXPECT_EQ(viewer->legsSocialArmor(), e);
    viewer->setHeadSocialArmor(nullptr);
    EXPECT_EQ(viewer->headSocialArmor(), nullptr);
}

}  // namespace
}  // namespace tessaly
