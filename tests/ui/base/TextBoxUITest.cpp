/*
 * Drives a text box through the stage, as a player would, and checks its text, its change events
 * and which input it keeps to itself. The fixture focuses the box after its first frame, because
 * typed text and keys go to the stage and reach the box through focus. Properties set by code are
 * followed by a frame where the test relies on the new layout.
 */
#include "ui/base/TextBoxUI.h"

#include <gtest/gtest.h>

#include "ui/UITestSupport.h"

namespace tessaly {
namespace {

using platform::display::Event;
using platform::display::KeyboardEvent;

class TextBoxUITest : public test::UIFixture {
protected:
    std::shared_ptr<TextBoxUI> box;
    int changes = 0;

    // The base SetUp comes first: app and stage are used right after it.
    void SetUp() override {
        UIFixture::SetUp();
        box = UI::create<TextBoxUI>(app.get(), 20, 20);
        box->setSize(272, 106);
        box->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        frame();
        box->focus();
    }
    void type(const std::string& text) {
        platform::TextNotice n;
        n.text = text;
        stage.handleText(n);
    }
    void enter() {
        key(13, true);
        key(13, false);
    }
};

TEST_F(TextBoxUITest, TypingChangesTheTextAndSendsOneChangeFromTheBox) {
    int fieldNoticesAtApp = 0;
    // Counts change events arriving at the parent from anything but the box, such as its inner
    // text field.
    app->addEventListener(Event::CHANGE, [&](Event& e) { fieldNoticesAtApp += e.targetObject() != box.get(); });
    type("Hi");
    EXPECT_EQ(box->text(), "Hi");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fieldNoticesAtApp, 0);
}

TEST_F(TextBoxUITest, KeysTypedIntoTheBoxNeverReachTheStageOrTheGame) {
    int stageKeys = 0;
    stage.addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++stageKeys; });
    EXPECT_TRUE(key(69, true));
    EXPECT_TRUE(keyUp(69));
    EXPECT_EQ(stageKeys, 0);
    // Without focus the same key release does reach the stage, which shows that the zero above
    // came from the box.
    stage.setFocus(nullptr);
    EXPECT_FALSE(keyUp(69));
    EXPECT_EQ(stageKeys, 1);
}

TEST_F(TextBoxUITest, EnterMakesALineOnlyInAMultiLineBox) {
    type("a");
    enter();
    EXPECT_EQ(box->text(), "a");
    box->setMultiline(true);
    frame();
    enter();
    type("b");
    EXPECT_EQ(box->text(), "a\nb");
}

TEST_F(TextBoxUITest, ALimitCutsTextSetByCodeAtTheNextLayoutAndStopsTyping) {
    box->setMaxLength(300);
    std::string longText(318, 'x');
    longText += "\xC3\xA9\xC3\xA9";  // two two-byte characters: 320 in all
    box->setText(longText);
    // The cut is made during layout, not in setText. Of 320 characters the first 300 remain, which
    // drops both two-byte ones.
    frame();
    EXPECT_EQ(box->text(), std::string(300, 'x'));
    type("y");
    EXPECT_EQ(box->text().size(), 300u);
}

TEST_F(TextBoxUITest, DigitsOnlyRefusesLetters) {
    box->setOnlyDigits(true);
    // Refusal works per character: the digits of a mixed input still get in.
    type("a1b2");
    EXPECT_EQ(box->text(), "12");
    box->setOnlyDigits(false);
    type("c");
    EXPECT_EQ(box->text(), "12c");
}

TEST_F(TextBoxUITest, AReadOnlyBoxTakesTheMouseOnlyWhenSelectable) {
    box->setText("Error text");
    box->setEditable(false);
    frame();
    EXPECT_EQ(box->textField().type(), platform::display::TextFieldType::DYNAMIC);
    EXPECT_EQ(stage.hitTarget(40, 30), &box->textField());
    box->setSelectable(false);
    frame();
    EXPECT_NE(stage.hitTarget(40, 30), &box->textField());
}

}  // namespace
}  // namespace tessaly
