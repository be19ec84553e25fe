#pragma once
#include <string>

namespace tessaly {

// The loading frame's version rule. A version text reads "<type> <major>,<minor>,…": split at
// commas, the first piece's second word is the major version and the second piece the minor.
// Too old: major below the minimum, or equal with the minor below it. Text that does not parse
// counts as too old, so a runtime we cannot identify is refused rather than trusted.
struct RuntimeVersion {
    // What the build needs of our platform layer: SDL 2.0 or later.
    static constexpr int MIN_MAJOR = 2;
    static constexpr int MIN_MINOR = 0;

    static bool tooOld(const std::string& versionText, int minMajor = MIN_MAJOR, int minMinor = MIN_MINOR);
};

}  // namespace tessaly
