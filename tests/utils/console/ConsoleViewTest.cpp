/*
 * Checks what the console looks like on a stage, by reading rendered pixels and the text lines the
 * view has laid out. Notices go through the hub to the console, which passes changes on to the
 * view, which updates its panel on the stage. Most tests use the fixture with a real console; the
 * first one calls the view directly. Pixel checks probe the last row inside the panel and the
 * first row below it, the panel being a third of the stage high.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Key.h"
#include "platform/Events.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/console/Console.h"
#include "utils/console/ConsoleView.h"
#include "utils/console/ConsoleViewSupport.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly {
namespace {

using platform::display::Rect;
using platform::display::Sprite;
using platform::display::Stage;

class ConsoleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::registerGameFonts();
        console.setView(&view);
        console.init(hub);
    }

    void press(int keyCode) {
        hub.postKey(keyCode, true);
        hub.postKey(keyCode, false);
    }
    // As the platform sends it: the key, then the character it types.
    void open() {
        hub.postKey(Console::TOGGLE_KEY, true);
        platform::TextNotice typed{"`"};
        hub.text.dispatch(typed);
        hub.postKey(Console::TOGGLE_KEY, false);
        stage.exitFrame();
    }
    bool shown() const { return view.panel().stage() == &stage; }
    // Where the text's bottom edge is, in the panel.
    int textBottom() const { return view.text().firstY() + int(view.text().lines().size()) * ConsoleText::lineHeight(); }

    // Members are destroyed in reverse order, so the console goes before the view and hub it was
    // given, and the view before the stage it was built on. Keep this order.
    Stage stage{800, 640};
    platform::EventHub hub;
    ConsoleView view{stage};
    Console console;
};

TEST(ConsoleViewLookTest, PanelStripAndInputOverTheTopThird) {
    test::registerGameFonts();
    Stage stage(800, 640);
    // An empty sprite draws nothing but gives the panel a sibling, so the check for the last child
    // below means something.
    stage.addChild(std::make_shared<Sprite>());
    ConsoleView view(stage);
    stage.render();
    EXPECT_EQ(stage.pixel(790, 5), 0u);

    view.opened();
    stage.render();
    // 640 / 3 is 213.33, cut to 213, so the panel covers rows 0 to 212.
    EXPECT_EQ(view.panelHeight(), 213);
    const uint32_t panel = stage.pixel(790, 5);
    // Kept premultiplied, so a channel may come back one lower.
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(double((panel >> shift) & 0xFF), double((IConsoleView::PANEL_COLOR >> shift) & 0xFF), 1);
    EXPECT_NEAR(double(panel >> 24), 0.9 * 255, 1.5);
    EXPECT_EQ(stage.pixel(5, 5), 0xFF000000u | IConsoleView::PANEL_COLOR);  // the opaque strip
    // The strip ends just before NUMBERS_WIDTH; from that column on the panel has its normal alpha
    // again.
    EXPECT_EQ(stage.pixel(IConsoleView::NUMBERS_WIDTH, 5) >> 24, panel >> 24);
    EXPECT_NE(stage.pixel(790, 212), 0u);
    EXPECT_EQ(stage.pixel(790, 213), 0u);
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), &view.panel());

    // The prompt along the bottom edge, with its caret.
    const int inputTop = 213 - ConsoleText::lineHeight() - 2 * ConsoleView::INPUT_PADDING;
    EXPECT_EQ(view.input().y(), inputTop);
    EXPECT_GT(test::pixelsNear(stage, {44, double(inputTop), 20, 213.0 - inputTop}, Console::INPUT_COLOR), 4);

    view.closed();
    stage.render();
    EXPECT_EQ(stage.pixel(790, 5), 0u);
    EXPECT_EQ(view.panel().stage(), nullptr);
}

TEST_F(ConsoleViewTest, EachKindOfLineInItsColourWithItsNumber) {
    console.writeError("error line");
    console.writeData("data line");
    console.writeResult("result line");
    console.write("default line\nsecond text line");
    open();
    platform::TextNotice typed{"-help"};
    hub.text.dispatch(typed);
    press(Key::ENTER);
    console.writeError("last");
    stage.render();

    const ConsoleText& text = view.text();
    const int lineHeight = ConsoleText::lineHeight();
    // Finds the first laid-out line with exactly this text and returns its rectangle on the stage.
    // A line that is not shown records a failure and gives an empty rectangle, which holds no
    // pixels, and the test goes on.
    auto band = [&](const std::string& line) {
        const auto& lines = text.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == line) return Rect{44, double(text.firstY()) + i * lineHeight, 300, double(lineHeight)};
        ADD_FAILURE() << "not shown: " << line;
        return Rect{};
    };
    EXPECT_GT(test::pixelsNear(stage, band(": error line"), Console::ERROR_COLOR), 8);
    EXPECT_GT(test::pixelsNear(stage, band(": data line"), Console::DATA_COLOR), 8);
    EXPECT_GT(test::pixelsNear(stage, band(": result line"), Console::RESULT_COLOR), 8);
    EXPECT_GT(test::pixelsNear(stage, band(": default line"), Console::DEFAULT_COLOR), 8);
    EXPECT_GT(test::pixelsNear(stage, band("> -help"), Console::ECHO_COLOR), 8);
    EXPECT_EQ(test::pixelsNear(stage, band(": error line"), Console::DATA_COLOR), 0);

    // Numbers in the strip, right-aligned; the second text line of an entry has none.
    Rect numbers = band(": default line");
    numbers.x = 0;
    numbers.width = IConsoleView::NUMBERS_WIDTH;
    EXPECT_GT(test::pixelsNear(stage, numbers, Console::NUMBERS_COLOR, 12), 3);
    // Numbers are right-aligned, so these short ones leave the left 20 columns of the strip empty.
    Rect leftHalf = numbers;
    leftHalf.width = 20;
    EXPECT_EQ(test::pixelsNear(stage, leftHalf, Console::NUMBERS_COLOR, 12), 0);
    // One line further down is "second text line", which belongs to the same entry and so has no
    // number.
    numbers.y += lineHeight;
    EXPECT_EQ(test::pixelsNear(stage, numbers, Console::NUMBERS_COLOR, 12), 0);

    // The newest line sits right above the prompt.
    ASSERT_FALSE(text.lines().empty());
    EXPECT_EQ(text.lines().back().text, ": last");
    // Banner, four writes, the echo, nine help entries and this one make 16, the number expected
    // here.
    EXPECT_EQ(text.lines().back().number, std::to_string(console.lineCount()));
    EXPECT_EQ(textBottom(), int(text.height()));
}

TEST_F(ConsoleViewTest, PagingMovesByStepsOnlyWhileLinesAreHidden) {
    open();
    press(Key::PAGE_UP);  // the banner alone: nothing hidden above
    EXPECT_EQ(view.scroll(), 0);
    press(Key::PAGE_DOWN);  // nor below
    EXPECT_EQ(view.scroll(), 0);

    for (int i = 0; i < 99; ++i) console.write("line " + std::to_string(i));
    const int area = int(view.text().height());
    EXPECT_EQ(textBottom(), area);
    const int hidden = 100 * ConsoleText::lineHeight() - area;
    // Steps go on while the text's top is at or above the panel's, so the last one uncovers it.
    const int steps = hidden / IConsoleView::SCROLL_STEP + 1;
    // The three extra presses must have no effect, since the top is already uncovered.
    for (int i = 0; i < steps + 3; ++i) press(Key::PAGE_UP);
    EXPECT_EQ(view.scroll(), steps * IConsoleView::SCROLL_STEP);
    EXPECT_EQ(view.text().lines().front().number, "1");
    EXPECT_GT(view.text().firstY(), 0);
    EXPECT_NE(view.text().lines().back().number, "100");

    press(Key::PAGE_DOWN);
    EXPECT_EQ(view.scroll(), (steps - 1) * IConsoleView::SCROLL_STEP);
    for (int i = 0; i < steps + 3; ++i) press(Key::PAGE_DOWN);
    EXPECT_EQ(view.scroll(), 0);
    EXPECT_EQ(view.text().lines().back().number, "100");

    press(Key::PAGE_UP);
    console.write("newest");  // brings the view back
    EXPECT_EQ(view.scroll(), 0);
    EXPECT_EQ(view.text().lines().back().text, ": newest");
    EXPECT_EQ(textBottom(), area);
}

TEST_F(ConsoleViewTest, FollowsTheStageSizeOpenOrClosed) {
    open();
    stage.setSize(1000, 900);
    platform::ResizeNotice resize{1000, 900};
    hub.resize.dispatch(resize);
    stage.render();
    // 900 / 3 is 300, so row 299 is the panel's last. The same test follows for a height of 300
    // and one of 600, giving 100 and 200.
    EXPECT_NE(stage.pixel(990, 299), 0u);
    EXPECT_EQ(stage.pixel(990, 300), 0u);

    press(Key::ESCAPE);
    stage.setSize(600, 300);  // no notice: the stage alone changed
    open();
    stage.render();
    EXPECT_NE(stage.pixel(590, 99), 0u);
    EXPECT_EQ(stage.pixel(590, 100), 0u);

    // The stage changes while the console is open and no notice is sent, so the end of the frame
    // has to pick up the new size.
    stage.setSize(900, 600);
    stage.exitFrame();
    EXPECT_NE(stage.pixel(890, 199), 0u);
    EXPECT_EQ(stage.pixel(890, 200), 0u);
}

TEST_F(ConsoleViewTest, ClosingTakesThePanelOffAndDropsTheFocus) {
    auto field = std::make_shared<platform::display::TextField>();
    field->setType(platform::display::TextFieldType::INPUT);
    stage.addChild(field);
    open();
    // The focus is on a field outside the panel, and closing the console still clears it.
    stage.setFocus(field.get());
    press(Key::ESCAPE);
    EXPECT_FALSE(shown());
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(ConsoleViewTest, StaysOnTopOfWhatJoinsTheStageLater) {
    open();
    stage.addChild(platform::display::test::box(0xFF0000, 0, 0, 800, 640));
    // The box was added above the panel; by the end of the frame the panel must be the last child
    // again.
    stage.exitFrame();
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), &view.panel());
    // The panel over the red, a tenth of it showing through.
    const uint32_t over = stage.pixel(790, 5);
    // Red is 0.9 * 24 + 0.1 * 255, about 47; the box has no blue, so that channel is 0.9 * 12,
    // about 11.
    EXPECT_NEAR(double((over >> 16) & 0xFF), 0.9 * 0x18 + 0.1 * 0xFF, 2);
    EXPECT_NEAR(double(over & 0xFF), 0.9 * 0x0C, 2);
    EXPECT_EQ(stage.pixel(790, 300), 0xFFFF0000u);
}

TEST_F(ConsoleViewTest, DrawsOnlyWhatChanged) {
    open();
    stage.render();
    // The first render used up the changes made by opening, so a second one with nothing new has
    // no work.
    EXPECT_TRUE(stage.render().idle());

    platform::TextNotice typed{"x"};
    hub.text.dispatch(typed);
    const auto& stats = stage.render();
    // One typed character may redraw the input line alone, not the text above it, so the damage
    // stays within one strip as wide as the stage.
    EXPECT_EQ(stats.textRasterised, 1);
    const int inputHeight = ConsoleText::lineHeight() + 2 * ConsoleView::INPUT_PADDING;
    EXPECT_LE(stats.damagedPixels, 800 * inputHeight);
    EXPECT_TRUE(stage.render().idle());

    // Closed, the console keeps its lines without drawing anything.
    press(Key::ESCAPE);
    stage.render();
    for (int i = 0; i < 50; ++i) console.write("unseen");
    EXPECT_TRUE(stage.render().idle());
}

TEST_F(ConsoleViewTest, ALongTextStaysShortAndInStepWithItsNumbers) {
    for (int i = 0; i < 3000; ++i) console.write(i % 2 ? "one" : "two\nlines");
    EXPECT_EQ(view.textLines(), ConsoleView::MAX_TEXT_LINES);
    open();
    const ConsoleText& text = view.text();
    // Only the lines in sight are laid out.
    EXPECT_LE(int(text.lines().size()), int(text.height()) / ConsoleText::lineHeight() + 1);
    // The banner and 3000 writes make 3001 entries. The last index, 2999, is odd and writes "one";
    // the entry before it has two lines, and its second one carries no number.
    EXPECT_EQ(text.lines().back().number, "3001");
    EXPECT_EQ(text.lines().back().text, ": one");
    const auto& beforeLast = text.lines()[text.lines().size() - 2];
    EXPECT_EQ(beforeLast.number, "");
    EXPECT_EQ(beforeLast.text, "lines");
    for (int i = 0; i < 400; ++i) press(Key::PAGE_UP);
    // Scrolled back to the oldest line kept: the first of them still pairs with its number.
    const auto& oldest = text.lines().front();
    EXPECT_TRUE(oldest.text == ": one" ? !oldest.number.empty() : oldest.number.empty()) << oldest.text;
    // If the oldest line kept is the second half of an entry, its number was cut off with the
    // first half, and the next line carries the first number to compare.
    EXPECT_GT(std::stoi(text.lines()[oldest.number.empty() ? 1 : 0].number), 3001 - 1000);
}

}  // namespace
}  // namespace tessaly
