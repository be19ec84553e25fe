/*
 * Parses the major and minor numbers out of a version text and compares them with a minimum; each
 * parse failure takes the same early way out.
 */
#include "pre/RuntimeVersion.h"

#include <charconv>
#include <sstream>

namespace tessaly {

namespace {
// Outer spaces are skipped, but digits must fill the rest: " 30 " gives 30, while "30b" stops the
// parse early and fails.
bool toInt(const std::string& text, int& out) {
    size_t b = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e + 1, out);
    return ec == std::errc() && ptr == text.data() + e + 1;
}
}  // namespace

bool RuntimeVersion::tooOld(const std::string& versionText, int minMajor, int minMinor) {
    size_t firstComma = versionText.find(',');
    if (firstComma == std::string::npos) return true;
    std::istringstream words(versionText.substr(0, firstComma));
    std::string type, majorWord;
    if (!(words >> type >> majorWord)) return true;
    size_t secondComma = versionText.find(',', firstComma + 1);
    // "SDL 2,30,1" gives "30" here; without a second comma, as in "SDL 2,30", the piece runs to
    // the end.
    std::string minorPiece = versionText.substr(firstComma + 1, secondComma == std::string::npos
                                                                    ? std::string::npos
                                                                    : secondComma - firstComma - 1);
    int major = 0, minor = 0;
    if (!toInt(majorWord, major) || !toInt(minorPiece, minor)) return true;
    return major < minMajor || (major == minMajor && minor < minMinor);
}

}  // namespace tessaly
