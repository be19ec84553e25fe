/*
 * Checks text fields from layout to editing: glyph coverage, font registration, automatic sizing,
 * the HTML subset, alignment and keyboard, clipboard and pointer input. The first tests measure
 * fields directly or count the pixels they cover on a stage. The later ones share a fixture that
 * puts an input field on a stage, gives it the focus and sends notices through the stage, so text
 * takes the same path as real input. The font registry and the clipboard are reached globally, and
 * what a test leaves there can be seen by the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>

#include "platform/Clipboard.h"
#include "platform/PngEncoder.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::coveredPixels;

// Gives a detached white field; tests that need pixels add it to a stage themselves, while the
// others read its measurements straight away.
std::shared_ptr<TextField> field(const std::string& font = "Sans", double size = 16) {
    auto f = std::make_shared<TextField>();
    f->setDefaultTextFormat(TextFormat(font, size, 0xFFFFFF));
    return f;
}

TEST(TextFieldTest, DrawsRealGlyphsInEveryLanguageOfTheGame) {
    struct Sample {
        const char* lang;
        const char* text;
    } samples[] = {
        {"en", "Craft a pickaxe"},       {"ru", "Создать кирку"},          {"fr", "Fabriquer à l'établi"},
        {"es", "¡Construye un pico!"},   {"vi", "Chế tạo cuốc chim"},     {"ti", "สร้างจอบขุดดิน"},
        {"zh", "制作一把镐子"},
    };
    // The sheet collects the samples in rows 28 high for a picture to look at. The checks use a
    // separate stage per sample, since the sheet's filled background would count as covered
    // pixels.
    Stage sheet(320, 7 * 28);
    sheet.addChild(test::box(0x203040, 0, 0, 320, 7 * 28));
    int line = 0;
    for (const auto& s : samples) {
        auto shown = field("Sans", 18);
        shown->setAutoSize(TextFieldAutoSize::LEFT);
        shown->setText(s.text);
        shown->setY(28 * line++);
        sheet.addChild(shown);

        Stage stage(300, 40);
        auto f = field();
        f->setAutoSize(TextFieldAutoSize::LEFT);
        f->setText(s.text);
        stage.addChild(f);
        stage.render();
        // A missing glyph could still be drawn as a placeholder box and pass the width and pixel
        // checks, so unknown glyphs are counted separately.
        EXPECT_EQ(f->unknownGlyphCount(), 0) << s.lang;
        EXPECT_GT(f->textWidth(), 40) << s.lang;
        EXPECT_GT(coveredPixels(stage, {0, 0, 300, 40}, 128), 60) << s.lang;
    }
    sheet.render();
    auto png = encodePng(sheet.snapshot()->toImage());
    std::ofstream(std::filesystem::current_path() / "display-languages.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

TEST(TextFieldTest, EmbeddedFontsAreFoundByTheirRegisteredName) {
    FontRegistry& fonts = FontRegistry::shared();
    EXPECT_FALSE(fonts.registerFile("Broken", "/nonexistent/font.ttf"));
    // The file can be read but holds no font. Registration must fail and leave the name unknown.
    EXPECT_FALSE(fonts.registerFile("NotAFont", TESSALY_SOURCE_DIR "/README.md"));
    EXPECT_FALSE(fonts.isRegistered("NotAFont"));
    ASSERT_TRUE(fonts.registerFile("AvdiraTest", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    // With true, a registered name resolves to the family inside the file; with false it is
    // returned as it stands. A name that was not registered, such as Verdana, passes through
    // unchanged even with true.
    EXPECT_EQ(fonts.resolve("AvdiraTest", true), "DejaVu Sans");
    EXPECT_EQ(fonts.resolve("AvdiraTest", false), "AvdiraTest");
    EXPECT_EQ(fonts.resolve("Verdana", true), "Verdana");

    auto embedded = field("AvdiraTest");
    embedded->setEmbedFonts(true);
    embedded->setAutoSize(TextFieldAutoSize::LEFT);
    embedded->setText("Treasure");
    // The registered file is the bold face, so the name draws bold without asking for it.
    auto direct = std::make_shared<TextField>();
    direct->setDefaultTextFormat(TextFormat("DejaVu Sans", 16, 0xFFFFFF, true));
    direct->setAutoSize(TextFieldAutoSize::LEFT);
    direct->setText("Treasure");
    // Equal widths show that both routes reach the same face. The regular face is narrower, which
    // rules out that the embedded name silently fell back to it.
    EXPECT_DOUBLE_EQ(embedded->textWidth(), direct->textWidth());
    auto regular = field("DejaVu Sans");
    regular->setAutoSize(TextFieldAutoSize::LEFT);
    regular->setText("Treasure");
    EXPECT_LT(regular->textWidth(), embedded->textWidth());
}

// Every script's line sits in the box a Latin one gets, and a face with one weight still draws
// bold when it serves titles.
TEST(TextFieldTest, TunedFontsLineUpWithLatinOnes) {
    FontRegistry& fonts = FontRegistry::shared();
    ASSERT_TRUE(fonts.registerFile("TunedLatin", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    ASSERT_TRUE(fonts.registerFile("PlainThai", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"));
    // The same file is registered under two names, so differences between the two measurements
    // come from the tuning values alone.
    ASSERT_TRUE(fonts.registerFile("TunedThai", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", {false, 0.94, 1.17}));
    ASSERT_TRUE(fonts.registerFile("BoldHan", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", {true, 1, 0}));
    ASSERT_TRUE(fonts.registerFile("PlainHan", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    auto measured = [](const std::string& font, const std::string& text) {
        auto f = field(font);
        f->setEmbedFonts(true);
        f->setAutoSize(TextFieldAutoSize::LEFT);
        f->setText(text);
        return std::make_pair(f->textWidth(), f->textHeight());
    };
    const auto latin = measured("TunedLatin", "Create");
    const auto plain = measured("PlainThai", "สร้าง"), tuned = measured("TunedThai", "สร้าง");
    EXPECT_GT(plain.second, latin.second + 4);  // the untuned face's line is far taller
    EXPECT_NEAR(tuned.second, latin.second, 1.5);
    EXPECT_LT(tuned.first, plain.first);
    // The flag comes from the first tuning value, not from the file: both names point to the same
    // font and give different answers.
    EXPECT_TRUE(fonts.registeredBold("BoldHan"));
    EXPECT_FALSE(fonts.registeredBold("PlainHan"));
}

TEST(TextFieldTest, AutoSizeFitsTheTextAndKeepsItsAnchor) {
    auto f = field();
    f->setX(100);
    f->setWidth(200);
    f->setAutoSize(TextFieldAutoSize::RIGHT);
    f->setText("Gold");
    // The right edge starts at 100 + 200 = 300 and has to stay there. The field shrinks to the
    // text plus a gutter on both sides, rounded up, and x moves to 300 minus that width. Longer
    // text moves x left again.
    double w = f->width();
    EXPECT_DOUBLE_EQ(w, std::ceil(f->textWidth() + 2 * TextField::GUTTER));
    EXPECT_DOUBLE_EQ(f->x() + w, 300);
    EXPECT_DOUBLE_EQ(f->height(), std::ceil(f->textHeight() + 2 * TextField::GUTTER));
    f->setText("Gold and silver");
    EXPECT_GT(f->width(), w);
    EXPECT_DOUBLE_EQ(f->x() + f->width(), 300);

    // Wrapped: the width stays, the height grows.
    auto g = field();
    g->setWidth(80);
    g->setWordWrap(true);
    g->setAutoSize(TextFieldAutoSize::LEFT);
    g->setText("one two three four five six");
    EXPECT_DOUBLE_EQ(g->width(), 80);
    EXPECT_GE(g->numLines(), 3);
    // Three lines of 16-point text are taller than 48, so the height must have followed the
    // wrapped lines.
    EXPECT_GT(g->height(), 3 * 16);
    auto empty = field();
    EXPECT_EQ(empty->textWidth(), 0);
    EXPECT_EQ(empty->textHeight(), 0);
}

TEST(TextFieldTest, HtmlSubsetBecomesFormattedRuns) {
    TextFormat base("Sans", 12, 0x000000);
    auto runs = parseHtmlText("<font color=\"#FF0000\" size=\"20\">Hot <b>deal</b></font><br>cold &amp; &lt;ok&gt; &#x41;", base);
    // Text is split where the format changes, not at tags. The line break therefore opens the
    // third run, whose format is back to the base: colour 0 once the font tag has closed.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Hot ");
    EXPECT_EQ(*runs[0].format.color, 0xFF0000u);
    EXPECT_EQ(*runs[0].format.size, 20);
    EXPECT_TRUE(*runs[1].format.bold);
    EXPECT_EQ(runs[1].text, "deal");
    EXPECT_EQ(runs[2].text, "\ncold & <ok> A");
    EXPECT_EQ(*runs[2].format.color, 0u);

    // Paragraph ends become line breaks, but nothing trails the text. An unknown tag is dropped
    // while its content stays, and a lone < that opens no tag is kept as text.
    auto paras = parseHtmlText("<p align=\"center\">a</p><p align='right'>b</p><unknown>c</unknown> 1 < 2", base);
    std::string all;
    for (auto& r : paras) all += r.text;
    EXPECT_EQ(all, "a\nb\nc 1 < 2");
    EXPECT_EQ(*paras.front().format.align, TextAlign::CENTER);

    auto f = field();
    f->setHtmlText("<p align=\"right\"><font face=\"Sans\" color=\"#00FF00\">Hi</font></p>");
    EXPECT_EQ(f->text(), "Hi");
    // The markup a field gives back must parse to the same text again.
    auto again = field();
    again->setHtmlText(f->htmlText());
    EXPECT_EQ(again->text(), "Hi");
}

TEST(TextFieldTest, PlayerTextCannotInjectMarkup) {
    // The string mixes the layout engine's own span tags, HTML tags and a ready-made entity, and
    // ends in a control character that is cut off to form the expected text.
    const std::string evil = "</span><span foreground=\"red\">x</span> <b>&amp;</b> \x01";
    EXPECT_EQ(escapeHtml("<a href='x'>&\""), "&lt;a href=&apos;x&apos;&gt;&amp;&quot;");

    // Every character shows as text; the control character has no place in a field.
    const std::string shown = evil.substr(0, evil.size() - 1);
    auto f = field();
    // Escaped text passes through the HTML parser and comes out as the characters it began with,
    // while setText() below takes the same string without parsing, so &amp; stays five characters.
    f->setHtmlText("<font color=\"#FFFF00\">" + escapeHtml(evil) + "</font>");
    EXPECT_EQ(f->text(), shown);
    auto g = field();
    g->setText(evil);
    EXPECT_EQ(g->text(), shown);
    g->setAutoSize(TextFieldAutoSize::LEFT);
    // Markup that was obeyed or refused would leave a short or empty line; the width shows the
    // tags were laid out as letters.
    EXPECT_GT(g->textWidth(), 150);
}

TEST(TextFieldTest, FontSizesAreHeldWithinWhatTheTextEngineTakes) {
    // Units are points times 1024, so 12 gives 12288 and 0.5 gives 512. Results below 1, as from
    // 1e-6, are raised to 1, and sizes above 10000 points are capped. NaN and infinity have no
    // usable size and give 1, so infinity does not go to the cap.
    struct Case {
        double points;
        int units;
    } cases[] = {{12, 12288},          {0.5, 512},        {1e-6, 1}, {0, 1}, {-3, 1}, {NAN, 1},
                 {1e12, 10000 * 1024}, {INFINITY, 1}, {10000, 10000 * 1024}};
    for (const auto& c : cases) EXPECT_EQ(detail::pangoFontSize(c.points), c.units) << c.points;
    // A huge size lays out as huge rather than overflowing into nothing.
    auto huge = field("Sans", 1e9);
    huge->setText("W");
    EXPECT_GT(huge->textWidth(), 1000);
}

TEST(TextFieldTest, ParagraphAlignmentPlacesTheText) {
    Stage stage(200, 60);
    auto f = field();
    f->setWidth(200);
    f->setHeight(60);
    f->setHtmlText("<p align=\"right\">WWW</p><p align=\"left\">WWW</p>");
    stage.addChild(f);
    stage.render();
    // The stage is split into halves and into two rows at y = 22. Ink must appear in the right
    // half of the upper row and the left half of the lower one, with the opposite halves empty.
    int rightTop = coveredPixels(stage, {100, 0, 100, 22}, 128), leftTop = coveredPixels(stage, {0, 0, 100, 22}, 128);
    int leftLow = coveredPixels(stage, {0, 22, 100, 30}, 128), rightLow = coveredPixels(stage, {100, 22, 100, 30}, 128);
    EXPECT_GT(rightTop, 20);
    EXPECT_EQ(leftTop, 0);
    EXPECT_GT(leftLow, 20);
    EXPECT_EQ(rightLow, 0);
}

struct TextInputTest : ::testing::Test {
    Stage stage{400, 200};
    std::shared_ptr<TextField> box = field();
    int changes = 0;

    // Typed text reaches the field through the stage's focus, so the focus is set last, once the
    // field is an input field and on the stage. The listener counts the changes made by the user.
    void SetUp() override {
        box->setType(TextFieldType::INPUT);
        box->setWidth(300);
        box->setHeight(24);
        stage.addChild(box);
        box->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        stage.setFocus(box.get());
    }
    // Sends the string as one notice, so a whole word counts as one change.
    void type(const std::string& s) {
        TextNotice n;
        n.text = s;
        stage.handleText(n);
    }
    // Sends the press and the release with the same modifiers, as a full keystroke.
    void key(int code, bool shift = false, bool ctrl = false) {
        KeyNotice n;
        n.keyCode = code;
        n.down = true;
        n.shift = shift;
        n.ctrl = ctrl;
        stage.handleKey(n);
        n.down = false;
        stage.handleKey(n);
    }
};

TEST_F(TextInputTest, TypingMovingAndDeleting) {
    // The caret goes from 5 to 3, X makes it 4, and erasing returns it to 3. Key 36 jumps to the
    // start, where key 46 removes the h. From the end, two shifted steps left select 2 to 4, and
    // "ves" replaces "lo".
    type("hello");
    EXPECT_EQ(box->text(), "hello");
    EXPECT_EQ(box->caretIndex(), 5);
    key(37);
    key(37);
    type("X");
    EXPECT_EQ(box->text(), "helXlo");
    key(8);
    EXPECT_EQ(box->text(), "hello");
    key(36);
    key(46);
    EXPECT_EQ(box->text(), "ello");
    key(35);
    key(37, true);
    key(37, true);
    EXPECT_EQ(box->selectionBeginIndex(), 2);
    EXPECT_EQ(box->selectionEndIndex(), 4);
    type("ves");
    EXPECT_EQ(box->text(), "elves");
    // The five changes are "hello", X, the two erasures and "ves"; caret moves and selections do
    // not count.
    EXPECT_EQ(changes, 5);
    // Changes by code send nothing.
    box->setText("quiet");
    EXPECT_EQ(changes, 5);
}

TEST_F(TextInputTest, EnterOnlyInMultilineAndLimits) {
    type("a");
    key(13);
    EXPECT_EQ(box->text(), "a");
    box->setMultiline(true);
    key(13);
    type("b");
    EXPECT_EQ(box->text(), "a\nb");

    box->setText("");
    box->setSelection(0, 0);
    box->setMaxChars(4);
    box->setRestrict("0-9");
    type("1a2b3c4d5");
    // Disallowed characters are filtered out before the length is cut: "1a2b3c4d5" becomes 12345
    // and then 1234. Cutting first would leave just 12.
    EXPECT_EQ(box->text(), "1234");
    type("9");
    EXPECT_EQ(box->text(), "1234");

    box->setMaxChars(0);
    // A leading ^ turns the set round, so digits are refused and the letters pass. The limit of 0
    // set above does not block typing.
    box->setRestrict("^0-9");
    box->setText("");
    type("x1y2");
    EXPECT_EQ(box->text(), "xy");
}

TEST_F(TextInputTest, ClustersMoveTogetherAndThaiMarksEraseOneAtATime) {
    // Thai: ko kai, sara ii, mai ek form one cluster.
    type("\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88");
    // length() counts characters, 3 here, and not the 9 bytes of their UTF-8 form. One step left
    // crosses the whole cluster, but erasing from the end takes off just the last mark.
    EXPECT_EQ(box->length(), 3);
    key(37);
    EXPECT_EQ(box->caretIndex(), 0);
    key(35);
    key(8);
    EXPECT_EQ(box->text(), "\xE0\xB8\x81\xE0\xB8\xB5");
    // Composed Vietnamese and Chinese arrive whole from the input method.
    type("Việt 中文");
    EXPECT_EQ(box->text(), "\xE0\xB8\x81\xE0\xB8\xB5Việt 中文");
}

TEST_F(TextInputTest, CopyAndPasteThroughTheClipboard) {
    type("copper ore");
    key(65, false, true);
    key(67, false, true);
    EXPECT_EQ(platform::clipboardText(), "copper ore");
    // Moving right drops the selection and puts the caret at its end; without this step the next
    // typing would replace the copied text.
    key(39);
    type(" x2 ");
    key(86, false, true);
    EXPECT_EQ(box->text(), "copper ore x2 copper ore");
    // A single-line field drops pasted line breaks.
    platform::setClipboardText("a\nb");
    key(86, false, true);
    EXPECT_EQ(box->text(), "copper ore x2 copper oreab");
}

// A control character has no picture: typed, pasted or set, it never gets into the field, and
// the letters around it show with the caret after them.
TEST_F(TextInputTest, ControlCharactersStayOutOfTheField) {
    const char* controls[] = {"\x01", "\x07", "\x08", "\x1B", "\x1F", "\t", "\x7F", "\xC2\x85", "\xC2\x9F"};
    stage.render();
    // The empty focused field may already show something, such as its caret, so the letters are
    // judged by what they add to this count.
    const int empty = coveredPixels(stage, {0, 0, 300, 24}, 128);
    for (const char* control : controls) {
        // The parts are joined at run time because a hex escape in a literal takes in any hex
        // digits after it, so "\x1B" followed by "cd" could not be written as one string.
        const std::string shown = std::string("ab") + control + "cd";
        box->setText("");
        type("ab");
        // The control character is sent in a notice of its own, so the field gets nothing else to
        // insert and the caret must stay at 2.
        type(control);
        type("cd");
        EXPECT_EQ(box->text(), "abcd") << int(uint8_t(control[0]));
        EXPECT_EQ(box->caretIndex(), 4) << int(uint8_t(control[0]));
        stage.render();
        EXPECT_GT(coveredPixels(stage, {0, 0, 300, 24}, 128), empty + 20) << "the letters show";

        platform::setClipboardText(shown);
        box->setText("");
        key(86, false, true);
        EXPECT_EQ(box->text(), "abcd") << "pasted " << int(uint8_t(control[0]));
        EXPECT_EQ(box->caretIndex(), 4);

        // A tab set by code is laid out as one.
        box->setText(shown);
        // A tab is the exception when set by code: the text stays "ab", tab, "cd", though typing
        // or pasting it dropped it. The std::string makes this a comparison of contents, not of
        // pointers.
        EXPECT_EQ(box->text(), control == std::string("\t") ? shown : "abcd") << "set " << int(uint8_t(control[0]));
    }
    // Line breaks are text, in a field that takes them.
    box->setMultiline(true);
    box->setText("");
    type("a\nb");
    EXPECT_EQ(box->text(), "a\nb");
}

TEST_F(TextInputTest, TextGoesOnlyToAFocusedEditableFieldAndPointerPlacesTheCaret) {
    stage.setFocus(nullptr);
    TextNotice n;
    n.text = "lost";
    stage.handleText(n);
    // The notice stays unstopped, which tells the sender that nothing took the text.
    EXPECT_FALSE(n.stopped);
    EXPECT_EQ(box->text(), "");

    box->setText("abcdef");
    auto press = [&](PointerKind k, double x) {
        auto p = test::pointer(k, x, 10);
        stage.handlePointer(p);
    };
    // A press near the left edge both gives the field the focus and puts the caret before the
    // first letter.
    press(PointerKind::LEFT_DOWN, 1);
    EXPECT_EQ(stage.focus(), box.get());
    EXPECT_EQ(box->caretIndex(), 0);
    // Dragging to 290 stays inside the 300-wide field but goes past the last letter, so the
    // selection ends at the text's length, 6.
    press(PointerKind::MOVE, 290);
    press(PointerKind::LEFT_UP, 290);
    EXPECT_EQ(box->selectionBeginIndex(), 0);
    EXPECT_EQ(box->selectionEndIndex(), 6);
    // A press elsewhere takes the focus away.
    press(PointerKind::LEFT_DOWN, 350);
    EXPECT_EQ(stage.focus(), nullptr);
}

}  // namespace
}  // namespace tessaly::platform::display
