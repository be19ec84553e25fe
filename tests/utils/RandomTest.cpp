/*
 * Checks the seeded generator bit by bit: its state step, and the integers, reals, booleans,
 * strings and picks drawn from it. The generator keeps one static state, so the fixture sets it to
 * 0 before each test. Tests of extreme values work backwards instead: setNextTop16 computes the
 * state whose next step has the wanted high bits, and the draw after it uses them.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "utils/Random.h"

namespace tessaly {
namespace {

// Unsigned arithmetic wraps modulo 2^32, which is part of the sequence.
constexpr uint32_t nextState(uint32_t s) { return 214013u * s + 2531011u; }

// The state whose successor has the given top 16 bits (and zero low bits): the step is a
// bijection, so invert it by its multiplicative inverse.
uint32_t stateBefore(uint32_t next) {
    uint32_t inverse = 214013u;
    // Newton's iteration doubles the correct low bits each round. An odd number is its own inverse
    // modulo 8, so it starts with 3 and goes 6, 12, 24, 48, past the 32 needed.
    for (int i = 0; i < 5; ++i) inverse *= 2 - 214013u * inverse;
    return (next - 2531011u) * inverse;
}

void setNextTop16(uint32_t top) { Random::setSeed(stateBefore(top << 16)); }

struct RandomTest : ::testing::Test {
    void SetUp() override { Random::setSeed(0); }
};

TEST_F(RandomTest, GoldenSequenceFromZero) {
    // The first mix, 2530958, modulo the 100 possible values is 58.
    EXPECT_EQ(Random::nextInt(0, 99), 58);
    EXPECT_EQ(Random::seed(), 2531011u);
    // The second state is 505908858, whose top 16 bits are 7719.
    EXPECT_EQ(Random::probability(), 7719 * (1.0 / 65535) * 0.9999999999);
    // The third state has bit 31 set: the sign-extending mix gives 2 where a zero fill gives 6.
    EXPECT_EQ(Random::nextInt(1, 6), 2);
}

TEST_F(RandomTest, NextIntBounds) {
    EXPECT_EQ(Random::nextInt(5, 5), 5);
    // A range of one value still costs a step of the state.
    EXPECT_EQ(Random::seed(), 2531011u);
    std::set<int32_t> pair;
    std::set<int32_t> around;
    std::set<int32_t> reversed;
    for (int i = 0; i < 500; ++i) {
        pair.insert(Random::nextInt(0, 1));
        around.insert(Random::nextInt(-1, 1));
        // The count 4 - 5 + 1 is zero, so there is nothing to choose from and the result is 0.
        EXPECT_EQ(Random::nextInt(5, 4), 0);
        // Here the count is -2, and the draws land on 5 and 6, outside the given bounds.
        reversed.insert(Random::nextInt(5, 2));
    }
    EXPECT_EQ(pair, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(around, (std::set<int32_t>{-1, 0, 1}));
    EXPECT_EQ(reversed, (std::set<int32_t>{5, 6}));
    // The widest interval needs 64 bits for its count.
    for (int i = 0; i < 100; ++i) Random::nextInt(INT32_MIN, INT32_MAX);
}

TEST_F(RandomTest, RealDrawsAtTheExtremes) {
    setNextTop16(0xFFFF);
    // The factor just below one keeps probability() from reaching 1; nextNumber() does reach its
    // second bound.
    EXPECT_EQ(Random::probability(), 0.9999999999);
    setNextTop16(0);
    EXPECT_EQ(Random::probability(), 0.0);
    setNextTop16(0xFFFF);
    EXPECT_EQ(Random::nextNumber(0, 10), 10.0);
    setNextTop16(0xFFFF);
    EXPECT_EQ(Random::nextNumber(10, 0), 0.0);
    setNextTop16(0);
    EXPECT_EQ(Random::nextNumber(-3, 7), -3.0);
}

TEST_F(RandomTest, BoolSplitsTheTopHalfAtItsMiddle) {
    // 32767 / 65535 lies just below one half and 32768 / 65535 just above.
    setNextTop16(32767);
    EXPECT_TRUE(Random::nextBool());
    setNextTop16(32768);
    EXPECT_FALSE(Random::nextBool());
    setNextTop16(0xFFFF);
    // Chances of 1 and 0 are certain even at the extreme draws.
    EXPECT_TRUE(Random::nextBool(1));
    setNextTop16(0);
    EXPECT_FALSE(Random::nextBool(0));
}

TEST_F(RandomTest, NextStringDrawsOncePerCharacter) {
    uint32_t expected = 0;
    for (int i = 0; i < 16; ++i) expected = nextState(expected);
    const std::string text = Random::nextString();
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(text.find_first_not_of(Random::CHARS), std::string::npos);
    EXPECT_EQ(Random::seed(), expected);
    EXPECT_EQ(Random::nextString(0), "");
    EXPECT_EQ(Random::nextString(-3), "");
    EXPECT_EQ(Random::CHARS.size(), 62u);
}

TEST_F(RandomTest, GetValuePicksByTheMixAndAdvancesOnEmpty) {
    const std::vector<int> values{10, 20, 30, 40, 50, 60, 70};
    // The first mix from state 0 is 2530958, and 2530958 mod 7 is 3.
    EXPECT_EQ(*Random::getValue(values), 40);
    // An empty list gives null, but the state still moves on.
    EXPECT_EQ(Random::getValue(std::vector<int>{}), nullptr);
    EXPECT_EQ(Random::seed(), nextState(2531011u));
}

TEST_F(RandomTest, RandomizeKeepsTheLastOfItsDraws) {
    // Discarded draw, then 0.5 gives 14 seeding draws; the last one wins.
    std::vector<double> draws{0.9, 0.5};
    for (int i = 0; i < 13; ++i) draws.push_back(0.1);
    draws.push_back(0.25);
    draws.push_back(0.75);  // never taken
    std::size_t taken = 0;
    Random::randomize([&] { return draws[taken++]; });
    // One discarded draw, one for the count and 14 for seeding make 16.
    EXPECT_EQ(taken, 16u);
    EXPECT_EQ(Random::seed(), static_cast<uint32_t>(0.25 * 4294967295.0));

    taken = 0;
    std::vector<double> most{0.0, 0.9999999};
    // A count draw close to 1 gives the largest number of seeding draws, 23.
    most.resize(2 + 23, 0.5);
    Random::randomize([&] { return most[taken++]; });
    EXPECT_EQ(taken, 25u);

    const double platform = Random::platformUniform();
    EXPECT_GE(platform, 0.0);
    EXPECT_LT(platform, 1.0);
}

}  // namespace
}  // namespace tessaly
