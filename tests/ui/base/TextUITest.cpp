/*
 * Checks how labels turn their settings into a font size, a field position and an own size.
 * Setters mark a label for update, and the layout is done at the next frame or by updateNow, so
 * geometry is read after one of these.
 */
#include "ui/base/TextUI.h"

#include <gtest/gtest.h>

#include "ui/UITestSupport.h"
#include "ui/base/LabelUI.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

using TextUITest = test::UIFixture;

TEST_F(TextUITest, ThaiEnlargesEmbeddedFontsOnlyAndTheFactorIsTakenWhenTheFontIsSet) {
    app->_choosedLanguage = "ti";
    auto label = UI::create<LabelUI>(app.get());
    // In this language setFont enlarges by 1.3: 15 becomes 19.5. setFontSize below doubles
    // instead, taking 13 to 26, and setSystemFont leaves 12 as it is.
    label->setFont(Fonts::ZANTROKE, 15);
    EXPECT_DOUBLE_EQ(label->fontSize(), 19.5);
    EXPECT_EQ(label->textFormat().font, Fonts::ZANTROKE);
    EXPECT_TRUE(label->textField().embedFonts());
    label->setFontSize(13);
    EXPECT_DOUBLE_EQ(label->fontSize(), 26);
    label->setSystemFont("Verdana", 12, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(label->fontSize(), 12);
    EXPECT_FALSE(label->textField().embedFonts());
    // A device font set before stays: setFont does not switch embedding back on.
    label->setFont(Fonts::AVDIRA, 10);
    EXPECT_FALSE(label->textField().embedFonts());

    app->_choosedLanguage = "en";
    // This 13 is the 10 passed to setFont times 1.3, fixed while the language was still "ti".
    // Switching the language does not recompute it; the next size call uses the new one.
    EXPECT_DOUBLE_EQ(label->fontSize(), 13);
    label->setFontSize(13);
    EXPECT_DOUBLE_EQ(label->fontSize(), 13);
}

TEST_F(TextUITest, SettingTheSameTextAgainSchedulesNothing) {
    auto label = UI::create<LabelUI>(app.get());
    label->setText("hello");
    // Clears the mark left by the first setText, so that the check below sees the second call
    // alone.
    label->updateNow();
    label->setText("hello");
    EXPECT_FALSE(label->mustUpdate());
    label->setText("");
    EXPECT_TRUE(label->mustUpdate());
    EXPECT_TRUE(label->isEmpty());
}

TEST_F(TextUITest, AnAutoSizeLabelTakesTheSizeOfItsText) {
    auto label = UI::create<LabelUI>(app.get());
    label->setFont(Fonts::AVDIRA, 14);
    label->setText("Press E to open");
    frame();
    auto& field = label->textField();
    EXPECT_GT(label->width(), 40);
    // The label's size is whole pixels: the field's fraction is cut off, not rounded.
    EXPECT_EQ(label->width(), int(field.width()));
    EXPECT_EQ(label->height(), int(field.height()));
    EXPECT_GE(field.width(), field.textWidth());
}

TEST_F(TextUITest, AFixedBoxPlacesTheTextByItsVerticalAlignment) {
    auto label = UI::create<LabelUI>(app.get());
    label->setAutoSize(false);
    label->setSize(200, 40);
    label->setFontSize(12);
    label->setText("Middle");
    label->updateNow();
    auto& field = label->textField();
    double textHeight = field.textHeight();
    ASSERT_GT(textHeight, 8);
    // No vertical alignment was set, so this is the default, the middle. The field starts at the
    // text's top and takes the rest of the box below it.
    EXPECT_DOUBLE_EQ(field.y(), (40 - textHeight) * 0.5);
    EXPECT_DOUBLE_EQ(field.height(), 40 - field.y());
    EXPECT_DOUBLE_EQ(field.width(), 200);

    label->setVerticalAlign(LabelUI::BOTTOM_ALIGN);
    label->updateNow();
    EXPECT_DOUBLE_EQ(field.y(), 40 - textHeight);

    label->setVerticalAlign(LabelUI::TOP_ALIGN);
    label->updateNow();
    EXPECT_DOUBLE_EQ(field.y(), 0);
    EXPECT_DOUBLE_EQ(field.height(), 40);

    label->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    label->updateNow();
    // Automatic alignment gives up the fixed 40 pixels: the label's height becomes the text's plus
    // 8, and the field fills it from there.
    EXPECT_EQ(label->height(), int(textHeight + 8));
    EXPECT_DOUBLE_EQ(field.height(), label->height());
}

TEST_F(TextUITest, ALabelTakesNoPointerSoClicksReachTheWidgetBeneath) {
    auto panel = UI::create<UI>(app.get());
    panel->graphics().beginFill(0x202020);
    panel->graphics().drawRect(0, 0, 300, 100);
    auto label = UI::create<LabelUI>(panel.get(), 10, 10);
    label->setText("Caption over the panel");
    frame();
    EXPECT_EQ(stage.hitTarget(20, 18), panel.get());
}

TEST_F(TextUITest, HtmlLabelsShowEscapedPlayerTextAsTyped) {
    auto label = UI::create<LabelUI>(app.get());
    label->setHtml(true);
    // The markup is written by code and stays live, while the player's part is escaped, so its
    // tags come out as plain characters.
    label->setText("<font color=\"#FF0000\">Sign:</font> " + platform::display::escapeHtml("<b>mine</b> & more"));
    label->updateNow();
    EXPECT_EQ(label->textField().text(), "Sign: <b>mine</b> & more");
}

}  // namespace
}  // namespace tessaly
