/*
 * Checks Text, where init() parses JSON into one static table and getValue() and getObject() look
 * keys up in it. A failed lookup is reported through the logger in Context to a Console that the
 * fixture owns, so tests can read the entries back. The table survives from one test to the next,
 * so a test that looks up text calls init() first. The last two tests read the real language files
 * and compare their keys, placeholders and the name of one station.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Context.h"
#include "Text.h"
#include "quality/DebugLogger.h"
#include "utils/console/Console.h"

namespace tessaly {
namespace {

// Each code is also the name of a file under data/lang.
const char* const LANGUAGES[] = {"en", "ru", "fr", "es", "vi", "ti", "zh"};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened fails the test but
// does not stop it: the result is then empty text, which no JSON parse accepts.
std::string languageText(const std::string& code) {
    std::ifstream file(std::string(TESSALY_SOURCE_DIR) + "/data/lang/" + code + ".json", std::ios::binary);
    EXPECT_TRUE(file) << code;
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A multiset ignores order, so a translation may move {1} in front of {0}, yet it still notices a
// placeholder that is dropped or repeated. Only single digits are matched.
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\d\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Context::provideLogger(&logger); }
    void TearDown() override { Context::provideLogger(nullptr); }

    Console console;
    // Built on console, so it has to stay declared after it.
    DebugLogger logger{console};
};

TEST_F(TextTest, EnglishLevelUpFillsTheLevelAndKeepsTheTypographicApostrophe) {
    Text::init(languageText("en"));
    EXPECT_EQ(Text::getValue("achiev_levelup", 12), "You’ve reached level 12!");
    // With no arguments at all the text comes back unformatted, placeholder included.
    EXPECT_EQ(Text::getValue("achiev_levelup"), "You’ve reached level {0}!");
}

TEST_F(TextTest, PlaceholdersFollowTheFormatRule) {
    Text::init(R"({"two": "{0} and {1}", "boxed": {"value": "level {0}", "note": "unused"}})");
    // Once any argument is given, a placeholder without one of its own reads null, unlike the call
    // with none, which leaves {0} in place.
    EXPECT_EQ(Text::getValue("two", "x"), "x and null");
    EXPECT_EQ(Text::getValue("two", "{1}", 7), "{1} and 7");  // filled text is not scanned again
    // For an entry that is an object, getValue() formats its "value" member, while getObject()
    // returns the whole entry with its placeholders unfilled.
    EXPECT_EQ(Text::getValue("boxed", 3), "level 3");
    EXPECT_EQ(Text::getObject("boxed"), nlohmann::json::parse(R"({"value": "level {0}", "note": "unused"})"));
    EXPECT_EQ(Text::getObject("two"), "{0} and {1}");
    EXPECT_TRUE(console.entries().empty());
}

TEST_F(TextTest, MissingOrNullKeyLogsEachTimeOpensTheConsoleAndReadsUndefined) {
    Text::init(R"({"nothing": null})");
    EXPECT_EQ(Text::getValue("nope", 1), "undefined");
    // An ASSERT, because the next lines index entry 0, which must exist.
    ASSERT_EQ(console.entries().size(), 1u);
    EXPECT_EQ(console.entries()[0].lines, std::vector<std::string>{": Text label 'nope' not found!"});
    EXPECT_EQ(console.entries()[0].color, Console::ERROR_COLOR);
    EXPECT_TRUE(console.enabled());

    EXPECT_EQ(Text::getValue("nope"), "undefined");
    EXPECT_EQ(Text::getObject("nothing"), "undefined");
    // Three failed lookups, three entries: the repeated miss of 'nope' is logged again, and a null
    // value is reported just like a missing key.
    ASSERT_EQ(console.entries().size(), 3u);
    EXPECT_EQ(console.entries()[2].lines.front(), ": Text label 'nothing' not found!");
}

TEST_F(TextTest, ValueThatHoldsNoTextReadsUndefinedWithoutALogLine) {
    Text::init(R"({"number": 5, "box": {"value": 5}, "empty": {}})");
    // These keys exist, so nothing is logged as missing; the caller still gets the same
    // "undefined" as for a failed lookup.
    for (const char* key : {"number", "box", "empty"}) EXPECT_EQ(Text::getValue(key), "undefined") << key;
    EXPECT_TRUE(console.entries().empty());
}

TEST_F(TextTest, InitReplacesTheWholeTableAndBadJsonKeepsTheOldOne) {
    Text::init(R"({"old": "old text", "both": "first"})");
    Text::init(R"({"both": "second"})");
    EXPECT_EQ(Text::getValue("both"), "second");
    EXPECT_EQ(Text::getValue("old"), "undefined");

    // The closing brace is missing, so parsing throws. The old table must still be in place at
    // that point, which is why "second" can be read afterwards.
    EXPECT_THROW(Text::init(R"({"both": "third")"), nlohmann::json::parse_error);
    EXPECT_EQ(Text::getValue("both"), "second");
}

TEST_F(TextTest, ChangingTheLanguageChangesLaterLookupsOnly) {
    Text::init(languageText("en"));
    // The caption is a string of its own, so loading another language cannot alter it.
    const std::string caption = Text::getValue("ui_btn_cancel");
    Text::init(languageText("ru"));
    EXPECT_EQ(Text::getValue("ui_btn_cancel"), "Отмена");
    EXPECT_EQ(caption, "Cancel");
}

TEST(LanguageTablesTest, AllSevenParseAndHoldTheSameKeysWithTheSamePlaceholders) {
    const nlohmann::json english = nlohmann::json::parse(languageText("en"));
    ASSERT_TRUE(english.is_object());
    for (const char* code : LANGUAGES) {
        SCOPED_TRACE(code);
        const std::string text = languageText(code);
        EXPECT_NO_THROW(Text::init(text));
        // A key written twice is a slip the parser hides: it keeps one of the two texts.
        std::set<std::string> seen;
        std::vector<std::string> twice;
        // The callback sees each key as it is read, before duplicates collapse into one, and
        // insert() reports false for a key already seen. One set serves the whole file because the
        // values are plain strings, as asserted below. Returning true keeps every element.
        nlohmann::json::parse(text, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (event == nlohmann::json::parse_event_t::key && !seen.insert(parsed.get<std::string>()).second)
                twice.push_back(parsed.get<std::string>());
            return true;
        });
        EXPECT_TRUE(twice.empty()) << "written twice: " << (twice.empty() ? "" : twice.front());
        const nlohmann::json table = nlohmann::json::parse(text);
        ASSERT_TRUE(table.is_object());
        std::set<std::string> keys;
        for (const auto& [key, value] : table.items()) {
            keys.insert(key);
            // Stops here on any other type, since get<std::string>() on the next line would throw.
            ASSERT_TRUE(value.is_string()) << key;
            EXPECT_FALSE(value.get<std::string>().empty()) << key;
            // Looking up an absent key with [] in a const json object is undefined, so contains()
            // has to come first. An extra key is still caught when the key sets are compared.
            if (english.contains(key)) {
                EXPECT_EQ(placeholders(value.get<std::string>()), placeholders(english[key].get<std::string>())) << key;
            }
        }
        std::set<std::string> englishKeys;
        for (const auto& item : english.items()) englishKeys.insert(item.key());
        EXPECT_EQ(keys, englishKeys);
    }
}

// The craft button's hint for the med station's recipes names the station by its own name.
TEST(LanguageTablesTest, TheMedStationGoesByOneNameInEveryTable) {
    for (const char* code : LANGUAGES) {
        SCOPED_TRACE(code);
        const nlohmann::json table = nlohmann::json::parse(languageText(code));
        // In lower case past its first letter, as a sentence writes it; Latin letters only.
        auto lower = [](std::string text) {
            // The cast is needed because tolower() is undefined for negative char values. In the
            // default C locale the bytes of non-Latin letters pass through unchanged.
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        const std::string name = lower(table["block_workshop"].get<std::string>());
        // Finds where the second character begins. UTF-8 continuation bytes have 10 as their top
        // bits, so a Latin first letter leaves this at 1, a Cyrillic one moves it to 2 and a
        // Chinese one to 3.
        size_t second = 1;
        while (second < name.size() && (static_cast<unsigned char>(name[second]) & 0xC0) == 0x80) ++second;
        // The search leaves out the first letter, because lower() cannot fold a non-Latin capital
        // and the name may stand in mid-sentence in the hint.
        EXPECT_NE(lower(table["ui_btn_craft_required_techno_alchemical"].get<std::string>()).find(name.substr(second)),
                  std::string::npos)
            << name;
    }
}

}  // namespace
}  // namespace tessaly
