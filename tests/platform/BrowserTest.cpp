/*
 * Holds the URL check to lower-case http and https addresses with something after the scheme and
 * no control characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Browser.h"

namespace tessaly::platform {
namespace {

TEST(BrowserTest, OnlyPlainWebAddressesAreOpened) {
    const std::string good[] = {
        "http://a",
        "https://example.org/games?utm_source=g_menulogo&utm_medium=g_moregames&utm_campaign=tessaly",
        "https://example.org/a b",
    };
    for (const auto& url : good) EXPECT_TRUE(Browser::isOpenableUrl(url)) << url;

    // The last entry gives its length, 20 characters plus a NUL and an x, because a plain literal
    // would end at the NUL.
    const std::string bad[] = {
        "",
        "http://",
        "https://",
        "ftp://example.org",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "HTTP://example.org",
        " https://example.org",
        "--help https://example.org",
        "https://example.org/\nrm",
        "https://example.org/\t",
        "https://example.org/\x7f",
        std::string("https://example.org/\0x", 22),
    };
    for (const auto& url : bad) {
        EXPECT_FALSE(Browser::isOpenableUrl(url)) << url;
        // Only refused addresses are passed here, since an accepted one would be opened.
        EXPECT_FALSE(Browser::openUrl(url)) << url;
    }
}

}  // namespace
}  // namespace tessaly::platform
