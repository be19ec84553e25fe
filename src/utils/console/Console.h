#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utils/Connection.h"
#include "utils/console/ConsoleCommand.h"
#include "utils/console/IConsoleView.h"
#include "utils/console/Repository.h"

namespace tessaly {
namespace platform {
class EventHub;
struct KeyNotice;
struct TextNotice;
namespace display {
class Stage;
}
}  // namespace platform

// The in-game debug console: numbered, coloured entries, a command prompt built from key
// notices, a short history and four built-in commands. It is the only place diagnostics go.
// The game uses getInstance(); tests build their own.
class Console {
public:
    enum Style : int { DEFAULT = 0, ERROR = 1, DATA = 2, RESULT = 3 };

    static constexpr uint32_t DEFAULT_COLOR = 0xCCCCCC;
    static constexpr uint32_t ERROR_COLOR = 0xD65558;
    static constexpr uint32_t DATA_COLOR = 0x7EA460;
    static constexpr uint32_t RESULT_COLOR = 0xF1E590;
    static constexpr uint32_t ECHO_COLOR = 0x80C4FC;
    static constexpr uint32_t INPUT_COLOR = 0xFCC000;
    static constexpr uint32_t NUMBERS_COLOR = 0x555555;

    static constexpr int MAX_SAVE_INPUT_COMMANDS = 30;
    static constexpr int TOGGLE_KEY = 192;  // backquote
    // Ahead of every other key listener, so nothing sees a key the console swallows.
    static constexpr int KEY_PRIORITY = 1000;
    static constexpr std::string_view PROMPT = "> ";
    static constexpr std::string_view ENTRY_PREFIX = ": ";
    static constexpr std::string_view BANNER = "Type \"-help\" to view list of available commands";
    static constexpr std::string_view NO_DESCRIPTION = "[no description]";

    static Console& getInstance();

    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The first call subscribes to the stage and writes the banner; later calls do nothing.
    void init(platform::EventHub& stage);
    // The same for the game's console: the notices come from the runtime's hub, and the panel
    // is built on the stage, which must outlive the console's use of it.
    void init(platform::display::Stage& stage, platform::EventHub& events);
    // Stops listening and drops the panel; the shell calls it before the runtime and the stage
    // go, since the shared console outlives them both.
    void release();
    // Nothing draws the console until a view is set; nullptr goes back to drawing nothing.
    void setView(IConsoleView* view);

    void open();
    void close();
    void clear();

    void write(std::string_view value, int style = DEFAULT);
    void writeError(std::string_view value) { write(value, ERROR); }
    void writeData(std::string_view value) { write(value, DATA); }
    void writeResult(std::string_view value) { write(value, RESULT); }

    void registerCommand(std::shared_ptr<ConsoleCommand> command, std::string_view name,
                         std::string_view description = NO_DESCRIPTION);
    void unregister(const std::shared_ptr<ConsoleCommand>& command);
    void unregister(std::string_view name);

    // Appends the text to the input line and runs it; the echo shows the whole input line.
    void executeCommand(std::string_view text);

    // The highest number an entry may take before the console clears itself.
    int maxLines = std::numeric_limits<int32_t>::max();

    bool enabled() const { return _enabled; }
    int lineCount() const { return _lineCount; }
    const std::vector<ConsoleEntry>& entries() const { return _entries; }
    const std::string& inputLine() const { return _input; }
    const std::vector<std::string>& history() const { return _history; }
    int historyCursor() const { return _historyCursor; }

    static uint32_t colorOf(int style);

private:
    void onKey(platform::KeyNotice& notice);
    void onKeyDown(int keyCode);
    void onText(platform::TextNotice& notice);
    void append(uint32_t color, std::string_view text);
    void echo();
    void addEntry(uint32_t color, std::vector<std::string> lines);
    void execute(std::string_view line);
    void runCommand(std::string_view name, const std::vector<std::string>& args);
    void record(std::string_view line);
    void showHistory(int step);
    void setInput(std::string line);
    void writeHelp();
    void writeRegistered();
    void writeSystem();

    IConsoleView* _view;
    std::unique_ptr<IConsoleView> _ownView;
    platform::EventHub* _stage = nullptr;
    Connection _keyListener;
    Connection _textListener;
    Connection _resizeListener;

    bool _enabled = false;
    int _lineCount = 0;
    std::vector<ConsoleEntry> _entries;
    std::string _input{PROMPT};
    // The platform sends the toggle key's character after the key itself; it must not land in
    // the prompt the key just opened.
    bool _dropToggleText = false;
    // The key that closed the console: its repeats and its release are the console's too, or the
    // game would act on them (Escape saves and quits).
    int _closingKey = -1;

    Repository<std::shared_ptr<ConsoleCommand>> _commands;
    std::vector<std::pair<std::string, std::string>> _descriptions;

    std::vector<std::string> _history;
    int _historyCursor = 0;
};

}  // namespace tessaly
