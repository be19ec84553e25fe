/*
 * Checks how the interface language is derived from three locale strings, and that the
 * descriptions of the running machine are plausible. The language part passes its strings in
 * directly, so it does not depend on the environment of the test run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/SystemInfo.h"

namespace tessaly::platform {
namespace {

TEST(SystemInfoTest, LanguageComesFromTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first string that is neither null nor empty decides, in the order lcAll, lcMessages,
    // lang. Its language part is lowercased, so "ES_es" gives "es"; "fil_PH" and "1a_XX" fall back
    // to "en". A "C" in lcAll also decides: the "ru_RU" after it is not consulted.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, "fr", "fr"},
        {nullptr, nullptr, "ES_es", "es"},
        {nullptr, nullptr, "vi_VN@euro", "vi"},
        {nullptr, nullptr, "zh.GB18030", "zh"},
        {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de"},
        {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "ru"},
        {nullptr, "", "th_TH", "th"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "fil_PH", "en"},
        {nullptr, nullptr, "1a_XX", "en"},
        {"C", "ru_RU", nullptr, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemInfo::languageFrom(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

TEST(SystemInfoTest, DescribesThisMachine) {
    EXPECT_EQ(SystemInfo::os().rfind("Linux ", 0), 0u);
    EXPECT_EQ(SystemInfo::runtimeType(), "tessaly-platform");
    SDL_version v;
    // This asks the SDL library loaded at run time, not the headers compiled against.
    SDL_GetVersion(&v);
    EXPECT_EQ(SystemInfo::runtimeVersion(), "SDL " + std::to_string(v.major) + "," +
                                                std::to_string(v.minor) + "," + std::to_string(v.patch));
    EXPECT_GT(SystemInfo::memoryInUse(), 1 << 20);
    // SDL's video state belongs to the whole process, so the zero size is expected only while
    // video is not initialised.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Resolution r = SystemInfo::screenResolution();
        EXPECT_EQ(r.width, 0);
        EXPECT_EQ(r.height, 0);
    }
    EXPECT_GT(SystemInfo::dpi(), 0);
}

}  // namespace
}  // namespace tessaly::platform
