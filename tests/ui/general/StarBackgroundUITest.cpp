/*
 * Checks the star background's scaling and centring at several stage sizes, the visibility of its
 * caption, band and hint, and its change of title font. The fixture makes one background on the
 * root and draws a frame; after a resize another frame is needed before the geometry is read.
 */
#include "ui/general/StarBackgroundUI.h"

#include <gtest/gtest.h>

#include "ui/general/GeneralUISupport.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

class StarBackgroundUITest : public test::GeneralUIFixture {
protected:
    std::shared_ptr<StarBackgroundUI> background;

    void SetUp() override {
        GeneralUIFixture::SetUp();
        background = UI::create<StarBackgroundUI>(app.get());
        frame();
    }

    // For a bitmap larger than the stage the expected offset is negative, with the same overhang
    // on both sides.
    void expectCentred(const platform::display::Bitmap& bitmap, double w, double h) {
        EXPECT_NEAR(bitmap.x(), (w - bitmap.width()) / 2, 1e-9);
        EXPECT_NEAR(bitmap.y(), (h - bitmap.height()) / 2, 1e-9);
    }
};

TEST_F(StarBackgroundUITest, TheArtIsScaledToTheStageAndCentredAndFollowsAResize) {
    struct Case {
        int w, h;
        double s;
    };
    // s is the larger of w / 800 and h / 640, so the art covers the stage in both directions. For
    // 1024 x 768 these are 1.28 and 1.2, which gives 1.28.
    for (const Case& c : {Case{800, 640, 1}, Case{1600, 640, 2}, Case{800, 1280, 2}, Case{1024, 768, 1.28}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        stage.setSize(c.w, c.h);
        frame();
        const auto& backdrop = background->backgroundBitmap();
        const auto& band = background->backgroundLineBitmap();
        // Both axes use the same factor, so the picture is not distorted: 800 / 2048 = 0.390625 at
        // s = 1, and twice that at s = 2.
        EXPECT_NEAR(backdrop.scaleX(), c.s * 800 / 2048, 1e-9);
        EXPECT_NEAR(backdrop.scaleY(), c.s * 800 / 2048, 1e-9);
        EXPECT_NEAR(band.scaleX(), c.s * 640 / 1080, 1e-9);
        expectCentred(backdrop, c.w, c.h);
        expectCentred(band, c.w, c.h);
        // The backdrop covers the whole stage.
        EXPECT_LE(backdrop.x(), 0);
        EXPECT_LE(backdrop.y(), 0);
        EXPECT_GE(backdrop.x() + backdrop.width(), c.w);
        EXPECT_GE(backdrop.y() + backdrop.height(), c.h);
        EXPECT_TRUE(backdrop.smoothing());
        EXPECT_EQ(background->captionLabel().width(), c.w);
        EXPECT_EQ(background->captionLabel().height(), c.h);
        EXPECT_EQ(background->hintLabel().width(), c.w);
        // The hint's label is 45 taller than the stage, for example 685 on a height of 640, while
        // the caption's matches it.
        EXPECT_EQ(background->hintLabel().height(), c.h + 45);
    }
}

TEST_F(StarBackgroundUITest, CaptionWithItsBandAndHintShowAndHideIndependently) {
    EXPECT_FALSE(background->captionLabel().visible());
    EXPECT_FALSE(background->backgroundLineBitmap().visible());
    EXPECT_FALSE(background->hintLabel().visible());

    background->setCaptionText(Text::getValue("ui_background_generate_planet")).setCaptionVisible(true);
    background->setHintText(Text::getValue("ui_background_generate_planet_hint")).setHintVisible(true);
    frame();
    EXPECT_TRUE(background->captionLabel().visible());
    EXPECT_TRUE(background->backgroundLineBitmap().visible());
    EXPECT_EQ(background->captionLabel().text(), "Generating the planet...");
    EXPECT_TRUE(background->hintLabel().visible());

    background->setHintVisible(false);
    EXPECT_TRUE(background->captionLabel().visible());
    // The band has no switch of its own: hiding the caption must hide it as well.
    background->setCaptionVisible(false);
    EXPECT_FALSE(background->captionLabel().visible());
    EXPECT_FALSE(background->backgroundLineBitmap().visible());
}

TEST_F(StarBackgroundUITest, UpdateFontTakesTheTitleFontOfTheCurrentLanguage) {
    // The font name is static, so it is kept here and put back at the end. The checks between are
    // EXPECTs, which do not leave the test early, so the restore still runs when one fails.
    const std::string english = Fonts::ZANTROKE;
    // Language and font are both set before updateFont(), which takes the font name from one and
    // the enlargement from the other: 32 * 1.3 = 41.6 for "ti".
    app->_choosedLanguage = "ti";
    Fonts::ZANTROKE = "ZantrokeTi";
    background->updateFont();
    EXPECT_EQ(background->captionLabel().textFormat().font, "ZantrokeTi");
    EXPECT_DOUBLE_EQ(background->captionLabel().fontSize(), 32 * 1.3);
    EXPECT_EQ(background->captionLabel().fontColor(), 0xFFFFFFu);
    Fonts::ZANTROKE = english;
}

}  // namespace
}  // namespace tessaly
