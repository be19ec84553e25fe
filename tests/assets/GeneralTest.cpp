/*
 * Checks the general assets by using them: language tables are parsed, the planet data is
 * inflated, the worker program is run, and the fonts are registered, resolved and drawn with. The
 * font tests work on two levels. One asks fontconfig whether a font file has glyphs for a text;
 * the other lays the text out in a TextField and looks at the files used, the unknown glyphs and
 * the painted pixels. Each test that resolves or draws fonts registers them itself first, so it
 * can run alone or after the others.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include "Languages.h"
#include "assets/General.h"
#include "platform/Resources.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayTestSupport.h"
#include "utils/Fonts.h"

namespace tessaly::test {
namespace {

using namespace std::chrono_literals;

TEST(GeneralTest, EveryLanguageTextIsOneJsonObject) {
    for (const Language& language : Languages::ALL) {
        SCOPED_TRACE(language.code);
        EXPECT_EQ(std::string(language.texts->path()), std::string("lang/") + language.code + ".json");
        std::string text = language.texts->text();
        // Drops a leading UTF-8 byte order mark. rfind with position 0 can match only at the
        // start, so it serves as a prefix test.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        nlohmann::json parsed = nlohmann::json::parse(text);
        EXPECT_TRUE(parsed.is_object());
        EXPECT_FALSE(parsed.empty());
    }
}

TEST(GeneralTest, PlanetTakesAreEqualButSeparateAndInflate) {
    platform::ByteBuffer first = General::PLANET.take();
    platform::ByteBuffer second = General::PLANET.take();
    ASSERT_GT(first.length(), 0u);
    EXPECT_EQ(first.position(), 0u);
    EXPECT_EQ(first.bytes(), second.bytes());

    // Inflating consumes one copy (its cursor runs to the end); the other is untouched.
    std::vector<uint8_t> compressed = first.readRemaining();
    // Room for 2 MiB, 2,097,152 bytes. uncompress does not grow its output, so a larger world
    // would fail with Z_BUF_ERROR until this is raised.
    std::vector<uint8_t> inflated(2 << 20);
    // Goes in as the capacity of the output and comes back as the number of bytes written.
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &size, compressed.data(), compressed.size()), Z_OK);
    EXPECT_GE(size, 1'200'092u);  // a whole world file
    EXPECT_EQ(first.bytesAvailable(), 0u);
    EXPECT_EQ(second.position(), 0u);
    EXPECT_EQ(second.bytes(), General::PLANET.take().bytes());
}

// Obtains a program in both ways the resource offers, take() and the call operator, and runs the
// first through a full start and stop.
TEST(GeneralTest, WorkerProgramGivesAFreshProgramThatRunsUntilStopped) {
    platform::Worker::Program a = General::KAZRU_WORKER_PROGRAM.take();
    platform::Worker::Program b = General::KAZRU_WORKER_PROGRAM();
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);

    platform::Worker worker(std::move(a));
    std::vector<platform::WorkerState> states;
    // Registered before start() so that the first notice cannot be missed.
    worker.onStateChange([&](platform::WorkerState state) { states.push_back(state); });
    worker.start();
    worker.poll();
    // Requires exactly one notice so far. It also guarantees that states is not empty when back()
    // is called below.
    ASSERT_EQ(states, std::vector<platform::WorkerState>{platform::WorkerState::RUNNING}) << "the start notice";
    worker.terminate();
    worker.poll();
    EXPECT_EQ(states.back(), platform::WorkerState::TERMINATED);
}

// Family names are matched with their exact capitals, which are not uniform: "ZantrokeTi" but
// "zantrokeVi".
TEST(GeneralTest, ElevenFontsUnderTheirFamilyNames) {
    std::set<std::string> families;
    for (const FontResource& font : General::fonts()) {
        families.insert(font.family);
        EXPECT_TRUE(platform::Resources::exists(font.file)) << font.family << ": " << font.file;
    }
    EXPECT_EQ(families, (std::set<std::string>{"iFlash", "Avdira", "AvdiraFrEs", "AvdiraVi", "AvdiraTi", "AvdiraZh",
                                               "zantroke", "zantrokeRuFrEs", "ZantrokeTi", "zantrokeVi",
                                               "ZantrokeZh"}));
}

// Code points of text that the face in the file has no glyph for.
std::string missingFrom(const std::string& path, const std::string& text) {
    // Receives the number of faces in the file, which the call demands; only face 0 is examined.
    int count = 0;
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    // The message is not empty, so a caller expecting "" fails and sees the path.
    if (!face) return "no font at " + path;
    FcCharSet* chars = nullptr;
    // The set still belongs to the pattern: it must not be destroyed here, nor used after
    // FcPatternDestroy. If the pattern has none, chars stays null and every character is reported
    // missing.
    FcPatternGetCharSet(face, FC_CHARSET, 0, &chars);
    std::string missing;
    // Steps by whole UTF-8 characters, so the text must be valid UTF-8. A missing character is
    // listed as often as it occurs.
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        const gunichar cp = g_utf8_get_char(p);
        if (!chars || !FcCharSetHasChar(chars, cp)) missing += std::string(p, g_utf8_next_char(p) - p);
    }
    FcPatternDestroy(face);
    return missing;
}

TEST(GeneralTest, EveryFamilyDrawsTheTextOfItsLanguagesFromItsOwnFace) {
    const std::map<std::string, std::string> samples = {
        {"en", "Craft a pickaxe: 42 {ok}"}, {"ru", "Создать кирку"},     {"fr", "Fabriquer à l'établi, cœur"},
        {"es", "¡Construye un pico! ñ"},     {"vi", "Chế tạo cuốc chim"}, {"ti", "สร้างจอบขุดดิน"},
        {"zh", "制作一把镐子"},
    };
    // Maps each family to the face it must resolve to and the languages it serves. A registered
    // font without an entry makes at() throw below, so adding a font means adding a row; each
    // language code also needs a sample above.
    const std::map<std::string, std::pair<std::string, std::vector<std::string>>> families = {
        {"iFlash", {"DejaVu Sans Mono", {"en", "ru"}}},
        {"Avdira", {"DejaVu Sans", {"en", "ru"}}},
        {"AvdiraFrEs", {"DejaVu Sans", {"fr", "es"}}},
        {"AvdiraVi", {"DejaVu Sans", {"vi"}}},
        {"AvdiraTi", {"Loma", {"ti"}}},
        {"AvdiraZh", {"WenQuanYi Micro Hei", {"zh"}}},
        {"zantroke", {"DejaVu Sans", {"en"}}},
        {"zantrokeRuFrEs", {"DejaVu Sans", {"ru", "fr", "es"}}},
        {"ZantrokeTi", {"Loma", {"ti"}}},
        {"zantrokeVi", {"DejaVu Sans", {"vi"}}},
        {"ZantrokeZh", {"WenQuanYi Micro Hei", {"zh"}}},
    };
    ASSERT_TRUE(General::registerFonts());
    auto& fonts = platform::display::FontRegistry::shared();
    for (const FontResource& font : General::fonts()) {
        SCOPED_TRACE(font.family);
        const auto& [face, languages] = families.at(font.family);
        EXPECT_EQ(fonts.resolve(font.family, true), face);
        for (const std::string& language : languages) {
            SCOPED_TRACE(language);
            const std::string& text = samples.at(language);
            // Looks into the font file itself, so a glyph borrowed from another font cannot hide a
            // gap.
            EXPECT_EQ(missingFrom((platform::Resources::root() / font.file).string(), text), "");

            platform::display::Stage stage(400, 40);
            auto field = std::make_shared<platform::display::TextField>();
            field->setEmbedFonts(true);
            field->setDefaultTextFormat(platform::display::TextFormat(font.family, 16, 0xFFFFFF));
            field->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
            field->setText(text);
            stage.addChild(field);
            stage.render();
            EXPECT_EQ(field->unknownGlyphCount(), 0);
            // Text can be laid out without unknown glyphs and still paint nothing, so more than 60
            // of the stage's 16,000 pixels must be covered.
            EXPECT_GT(platform::display::test::coveredPixels(stage, {0, 0, 400, 40}, 128), 60);
        }
    }
}

// Every text of a table, a line each: all the scripts its language writes in.
std::string allTexts(const Language& language) {
    std::string text = language.texts->text();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::string lines;
    // A lambda cannot call itself by name, so it is handed to itself as self; the explicit void
    // return type is needed because the recursive call comes before any type could be deduced.
    // Keys, numbers, booleans and nulls are left out: {"a": ["x", 1], "b": "y"} gives "x" and "y",
    // a line each.
    auto collect = [&](auto& self, const nlohmann::json& value) -> void {
        if (value.is_string())
            lines += value.get<std::string>() + "\n";
        else if (value.is_structured())
            for (const auto& item : value) self(self, item);
    };
    collect(collect, nlohmann::json::parse(text));
    return lines;
}

// Whatever fonts the machine has, the interface draws with the game's own files alone: each
// language's every text in its title and body fonts, in the console's, and in the families
// that labels name and the game does not hold, regular and bold.
TEST(GeneralTest, EveryLanguageIsDrawnWithTheGamesOwnFacesAlone) {
    ASSERT_TRUE(General::registerFonts());
    // Canonical paths have links and dots resolved, so files can be compared as strings. canonical
    // throws if a font file does not exist.
    std::set<std::string> own;
    for (const FontResource& font : General::fonts())
        own.insert(std::filesystem::canonical(platform::Resources::root() / font.file).string());
    for (const Language& language : Languages::ALL) {
        SCOPED_TRACE(language.code);
        const std::string text = allTexts(language);
        // Guards against a nearly empty table, with which the checks below would prove little. The
        // size is in bytes, not characters.
        ASSERT_GT(text.size(), 10'000u);
        // Seven names in two weights make 14 fields for each language. The flag says whether the
        // field asks for embedded fonts.
        const std::vector<std::pair<std::string, bool>> names = {
            {language.titleFont, true}, {language.bodyFont, true}, {Fonts::IFLASH, true},
            {"Verdana", false},         {"Arial", false},          {"Tahoma", false},
            {platform::display::TextFormat::DEFAULT_FONT, false}};
        for (const auto& [name, embedded] : names)
            for (bool bold : {false, true}) {
                SCOPED_TRACE(name + (bold ? " bold" : ""));
                platform::display::TextField field;
                field.setEmbedFonts(embedded);
                field.setDefaultTextFormat(platform::display::TextFormat(name, 14, 0xFFFFFF, bold));
                field.setText(text);
                const std::set<std::string> files = field.fontFiles();
                // Needed because the loop over files checks nothing when the set is empty.
                EXPECT_FALSE(files.empty());
                for (const std::string& file : files) EXPECT_EQ(own.count(file), 1u) << "drawn with " << file;
                EXPECT_EQ(field.unknownGlyphCount(), 0) << "a character none of the faces has";
            }
    }
}

TEST(GeneralTest, ThaiAndChineseTitlesHaveFacesOfTheirOwn) {
    ASSERT_TRUE(General::registerFonts());
    auto& fonts = platform::display::FontRegistry::shared();
    // The Latin title face has neither script: the Thai and Chinese titles must not fall to it.
    const std::string latinTitle = (platform::Resources::root() / "fonts/DejaVuSans-Bold.ttf").string();
    // Here a gap is the expected result, unlike in the test of all families, where nothing may be
    // missing.
    EXPECT_NE(missingFrom(latinTitle, "สร้าง"), "");
    EXPECT_NE(missingFrom(latinTitle, "制作"), "");
    EXPECT_EQ(fonts.resolve("ZantrokeTi", true), "Loma");
    EXPECT_EQ(fonts.resolve("ZantrokeZh", true), "WenQuanYi Micro Hei");
    for (const auto& [family, text] : std::vector<std::pair<std::string, std::string>>{
             {"ZantrokeTi", "เริ่มเกมใหม่"}, {"ZantrokeZh", "开始新游戏"}}) {
        SCOPED_TRACE(family);
        platform::display::Stage stage(300, 60);
        auto title = std::make_shared<platform::display::TextField>();
        title->setEmbedFonts(true);
        title->setDefaultTextFormat(platform::display::TextFormat(family, 28, 0xFFFFFF));
        title->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
        title->setText(text);
        stage.addChild(title);
        stage.render();
        EXPECT_EQ(title->unknownGlyphCount(), 0);
        // Width and painted pixels are checked separately: the first shows that the line was laid
        // out, the second that more than 150 of the 18,000 pixels were really drawn.
        EXPECT_GT(title->textWidth(), 60);
        EXPECT_GT(platform::display::test::coveredPixels(stage, {0, 0, 300, 60}, 128), 150);
    }
}

}  // namespace
}  // namespace tessaly::test
