/*
 * Fixes the severities as plain ints, where a lower number means a graver message.
 */
#pragma once

namespace tessaly {

class LogLevel final {
public:
    LogLevel() = delete;
    static constexpr int CRITICAL = 0;
    static constexpr int ERROR = 1;
    static constexpr int WARNING = 2;
    static constexpr int INFO = 3;
    static constexpr int DEBUG = 4;
};

}  // namespace tessaly
