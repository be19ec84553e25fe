#pragma once
#include "quality/ILogger.h"

namespace tessaly {

class Console;

// Logs into the debug console only: one entry per message, coloured by level. Critical and error
// messages open the console so they show over the game at once.
class DebugLogger final : public ILogger {
public:
    explicit DebugLogger(Console& console);
    DebugLogger();  // the game's one console

    using ILogger::log;
    void log(int level, std::string_view message, const std::vector<std::string>& args) override;

    bool consoleEnabled = true;

private:
    Console* _console;
};

}  // namespace tessaly
