/*
 * Logs through a logger bound to a console of its own and reads the newest entry back, checking
 * its colour, its lines and whether the console opened. Each test starts with an empty, closed
 * console, so entry counts and numbers are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quality/DebugLogger.h"
#include "utils/console/Console.h"

namespace tessaly {
namespace {

class DebugLoggerTest : public ::testing::Test {
protected:
    // Needs at least one entry, since back() on an empty list is undefined.
    const ConsoleEntry& last() const { return console.entries().back(); }

    Console console;
    // Declared after the console because members are built in order and the logger is built from
    // it.
    DebugLogger logger{console};
};

TEST_F(DebugLoggerTest, EachLevelWritesOneLineInItsColourAndOnlyErrorsOpen) {
    struct Case {
        int level;
        uint32_t color;
        bool opens;
    };
    const Case cases[] = {
        {LogLevel::CRITICAL, Console::ERROR_COLOR, true}, {LogLevel::ERROR, Console::ERROR_COLOR, true},
        {LogLevel::WARNING, Console::DATA_COLOR, false},  {LogLevel::INFO, Console::RESULT_COLOR, false},
        {LogLevel::DEBUG, Console::DEFAULT_COLOR, false},
    };
    for (const Case& c : cases) {
        // An error leaves the console open, so without this the WARNING case would find it open
        // already.
        console.close();
        const std::size_t before = console.entries().size();
        logger.log(c.level, "message");
        ASSERT_EQ(console.entries().size(), before + 1) << c.level;
        EXPECT_EQ(last().color, c.color) << c.level;
        EXPECT_EQ(last().lines, std::vector<std::string>{": message"}) << c.level;
        EXPECT_EQ(console.enabled(), c.opens) << c.level;
    }
    // 7 is none of the levels above, so nothing is written and the count stays at the loop's five.
    logger.log(7, "unknown level");
    EXPECT_EQ(console.entries().size(), 5u);
}

TEST_F(DebugLoggerTest, LevelOperationsFillPlaceholdersFromTheirArguments) {
    logger.error("Text label '{0}' not found!", "abc");
    EXPECT_EQ(last().lines.front(), ": Text label 'abc' not found!");
    EXPECT_TRUE(console.enabled());

    console.close();
    logger.info("level {0} of {1}", 12, 2.5);
    EXPECT_EQ(last().lines.front(), ": level 12 of 2.5");
    EXPECT_FALSE(console.enabled());

    // With some arguments given, a placeholder beyond them becomes "null"; with none at all, as
    // below, the braces stay.
    logger.warning("{0} and {1}", "one");
    EXPECT_EQ(last().lines.front(), ": one and null");

    logger.critical("Uncaught error: {0} {1}");  // already filled in: stays as it is
    EXPECT_EQ(last().lines.front(), ": Uncaught error: {0} {1}");
}

TEST_F(DebugLoggerTest, MultiLineMessageIsOneEntry) {
    logger.error("Game init error.\n\nError id: {0}\nError message: {1}", 3, "no context");
    EXPECT_EQ(last().number, 1);
    // Line breaks split the text within the entry, and only its first line takes the ": " prefix.
    EXPECT_EQ(last().lines, (std::vector<std::string>{": Game init error.", "", "Error id: 3",
                                                      "Error message: no context"}));
}

TEST_F(DebugLoggerTest, DisabledConsoleOutputDropsMessages) {
    logger.consoleEnabled = false;
    logger.critical("lost");
    EXPECT_TRUE(console.entries().empty());
    EXPECT_FALSE(console.enabled());
}

}  // namespace
}  // namespace tessaly
