/*
 * Formats each message and picks the console's write method by its level. The enabling flag is
 * read on every call, so it can be switched at run time.
 */
#include "quality/DebugLogger.h"

#include "utils/console/Console.h"

namespace tessaly {

// Held by pointer and not owned: the console must outlive the logger.
DebugLogger::DebugLogger(Console& console) : _console(&console) {}

DebugLogger::DebugLogger() : DebugLogger(Console::getInstance()) {}

void DebugLogger::log(int level, std::string_view message, const std::vector<std::string>& args) {
    const std::string text = Helper::formatArr(message, &args);
    if (!consoleEnabled) return;
    switch (level) {
        case LogLevel::CRITICAL:
        case LogLevel::ERROR:
            _console->writeError(text);
            _console->open();
            break;
        case LogLevel::WARNING: _console->writeData(text); break;
        case LogLevel::INFO: _console->writeResult(text); break;
        case LogLevel::DEBUG: _console->write(text); break;
        default: break;
    }
}

}  // namespace tessaly
