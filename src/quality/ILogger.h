/*
 * Funnels logging into one virtual method: the level templates and the short overload all end in
 * the three-argument log, so an implementation has a single method to override.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "quality/LogLevel.h"
#include "utils/Helper.h"

namespace tessaly {

// The logging contract. Messages carry numbered placeholders ("{0}", "{1}", ...) filled from the
// arguments; the level operations turn their arguments into text and pass them to log.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void log(int level, std::string_view message, const std::vector<std::string>& args) = 0;
    // A subclass that overrides the other log hides this overload, and needs a using-declaration
    // to keep it callable.
    void log(int level, std::string_view message) { log(level, message, {}); }

    template <class... Ts>
    void critical(std::string_view message, const Ts&... args) { logTexts(LogLevel::CRITICAL, message, args...); }
    template <class... Ts>
    void error(std::string_view message, const Ts&... args) { logTexts(LogLevel::ERROR, message, args...); }
    template <class... Ts>
    void warning(std::string_view message, const Ts&... args) { logTexts(LogLevel::WARNING, message, args...); }
    template <class... Ts>
    void info(std::string_view message, const Ts&... args) { logTexts(LogLevel::INFO, message, args...); }
    template <class... Ts>
    void debug(std::string_view message, const Ts&... args) { logTexts(LogLevel::DEBUG, message, args...); }

private:
    template <class... Ts>
    void logTexts(int level, std::string_view message, const Ts&... args) {
        // The braces convert the arguments from left to right, so the first one fills "{0}"; a
        // call without arguments passes an empty vector.
        log(level, message, std::vector<std::string>{Helper::toText(args)...});
    }
};

}  // namespace tessaly
