/*
 * Checks which version strings count as older than a required major and minor version, and that
 * the platform's own string passes.
 */
#include <gtest/gtest.h>

#include "platform/SystemInfo.h"
#include "pre/RuntimeVersion.h"

namespace tessaly {
namespace {

TEST(RuntimeVersionTest, AcceptsFromTheMinimumOn) {
    struct Case {
        const char* text;
        bool tooOld;
    } cases[] = {
        {"LNX 11,4,402,287", true}, {"LNX 11,5,0,0", false}, {"WIN 10,9,1,0", true},
        {"LNX 12,0,0,1", false},    {"LNX 10,0", true},      {"garbage", true},
        {"LNX x,5,0", true},        {"", true},
    };
    // The major number decides first: 12,0 passes a minimum of 11,5 despite its smaller minor,
    // while unreadable text counts as too old.
    for (const auto& c : cases) EXPECT_EQ(RuntimeVersion::tooOld(c.text, 11, 5), c.tooOld) << c.text;
}

TEST(RuntimeVersionTest, OurOwnPlatformPasses) {
    EXPECT_FALSE(RuntimeVersion::tooOld(platform::SystemInfo::runtimeVersion()));
    EXPECT_TRUE(RuntimeVersion::tooOld("SDL 1,2,15"));
}

}  // namespace
}  // namespace tessaly
