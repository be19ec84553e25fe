/*
 * Pins the text helpers: placeholder filling from arguments or a list, number grouping and vector
 * copying. Both formatting entry points share the rule that a missing argument prints as null, but
 * only when at least one argument was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/Helper.h"

namespace tessaly {
namespace {

TEST(HelperTest, FormatFillsSingleDigitPlaceholdersInOnePass) {
    EXPECT_EQ(Helper::format("{0} and {1}", 3), "3 and null");
    EXPECT_EQ(Helper::format("{0}"), "{0}");
    EXPECT_EQ(Helper::format("{1} then {0}", "a", "b"), "b then a");
    EXPECT_EQ(Helper::format("{10} {0}", "x"), "{10} x");
    // Braces around anything but one digit stay, so {{0}} keeps its outer pair and becomes {1}.
    EXPECT_EQ(Helper::format("{0}{0}{ 0}{a}{{0}}", 1), "11{ 0}{a}{1}");
    // Inserted text is not scanned again, otherwise the result would be "no".
    EXPECT_EQ(Helper::format("{0}", "{1}", "no"), "{1}");
    EXPECT_EQ(Helper::format("unused", 1, 2), "unused");
    EXPECT_EQ(Helper::format("{0}", std::string("s")), "s");
    EXPECT_EQ(Helper::format("tail {", 1), "tail {");
    EXPECT_EQ(Helper::format("{9}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9), "9");
}

TEST(HelperTest, TextFormsOfArguments) {
    // Whole doubles lose their fraction, so 3.0 prints as 3.
    EXPECT_EQ(Helper::format("{0}|{1}|{2}|{3}|{4}", -12, 0.5, 3.0, 1e21, true), "-12|0.5|3|1e+21|true");
    EXPECT_EQ(Helper::format("{0}|{1}", 0.1 + 0.2, int64_t{1} << 40), "0.30000000000000004|1099511627776");
}

TEST(HelperTest, FormatArrTakesAListOrNothing) {
    const std::vector<std::string> args{"a", "b"};
    const std::vector<std::string> none;
    EXPECT_EQ(Helper::formatArr("{1}{0}{2}", &args), "banull");
    EXPECT_EQ(Helper::formatArr("{1}{0}", &none), "{1}{0}");
    EXPECT_EQ(Helper::formatArr("{1}{0}", nullptr), "{1}{0}");
}

TEST(HelperTest, NumberDelimetersGroupsFourToSevenDigits) {
    struct Case {
        int32_t value;
        const char* expected;
    };
    // The sign is not counted as a digit: -123 stays whole while -1234 becomes -1.234. Eight
    // digits or more come back ungrouped, and INT32_MIN has no positive int32_t counterpart.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.000"}, Case{12345, "12.345"},
                          Case{123456, "123.456"}, Case{1234567, "1.234.567"}, Case{12345678, "12345678"},
                          Case{-123, "-123"}, Case{-1234, "-1.234"}, Case{INT32_MIN, "-2147483648"}}) {
        EXPECT_EQ(Helper::numberDelimeters(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Helper::numberDelimeters(1000, ","), "1,000");
}

TEST(HelperTest, VectorToArrayCopies) {
    std::vector<int> typed{3, 1, 2};
    std::vector<int> plain = Helper::vectorToArray(typed);
    typed[0] = 9;
    EXPECT_EQ(plain, (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace tessaly
