/*
 * Runs a text console inside the game: it takes key and text notices from an event hub, edits one
 * input line that starts with the prompt, and on Enter runs it as a built-in or registered
 * command. Output ends in addEntry, which stores an entry and tells the current view, so the view
 * only mirrors state held here. init connects the listeners and does nothing more until release
 * has undone it. While the console is open it stops the key and text notices it receives.
 */
#include "utils/console/Console.h"

#include "Context.h"
#include "Input.h"
#include "Key.h"
#include "platform/Events.h"
#include "platform/SystemInfo.h"
#include "utils/Helper.h"
#include "utils/console/ConsoleView.h"

namespace tessaly {

namespace {

constexpr std::string_view RULE = "-------------------------------------------------------";

// Until a view is set the console draws nothing.
class NoView final : public IConsoleView {
public:
    void opened() override {}
    void closed() override {}
    void entryAdded(const ConsoleEntry&) override {}
    void cleared() override {}
    void inputChanged(const std::string&) override {}
    void showNewest() override {}
    void scrollUp() override {}
    void scrollDown() override {}
    void stageResized(int, int) override {}
};

// Console's constructor calls this, so the object is complete before the console instance is and
// is destroyed after it; release can still point _view here at program exit.
NoView& noView() {
    static NoView view;
    return view;
}

// Empty parts are kept and the result has at least one part: empty text gives one empty string,
// and "a  b" split at a space gives "a", "" and "b". execute relies on this when it takes the
// first word.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Works on UTF-8: continuation bytes (10xxxxxx) go first, then the lead byte. For the bytes C3 A9
// the loop removes A9 and the last step removes C3; an ASCII letter loses its single byte.
void dropLastCodePoint(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

Console& Console::getInstance() {
    static Console instance;
    return instance;
}

Console::Console() : _view(&noView()) {}

Console::~Console() { release(); }

void Console::release() {
    if (_stage) {
        _keyListener.disconnect();
        _textListener.disconnect();
        _resizeListener.disconnect();
        _stage = nullptr;
    }
    // Must come before _ownView is reset, so that _view never points at a destroyed ConsoleView.
    setView(nullptr);
    _ownView.reset();
}

void Console::init(platform::EventHub& stage) {
    if (_stage) return;
    _stage = &stage;
    _keyListener = stage.keys.connect([this](platform::KeyNotice& n) { onKey(n); }, KEY_PRIORITY);
    _textListener = stage.text.connect([this](platform::TextNotice& n) { onText(n); }, KEY_PRIORITY);
    // _view is read at each notice, so resizes follow a later setView.
    _resizeListener =
        stage.resize.connect([this](platform::ResizeNotice& n) { _view->stageResized(n.width, n.height); });
    write(BANNER);
}

void Console::init(platform::display::Stage& stage, platform::EventHub& events) {
    if (_stage) return;
    // The view is set before the other init runs, since that one writes the banner and the view
    // would otherwise miss the entry. The test of _stage keeps a second call from replacing a view
    // in use.
    _ownView = std::make_unique<ConsoleView>(stage);
    setView(_ownView.get());
    init(events);
}

// Null selects the do-nothing view, so callers can use _view without a test. Ownership does not
// pass here, and entries already stored are not sent to the new view.
void Console::setView(IConsoleView* view) { _view = view ? view : &noView(); }

void Console::open() {
    if (!_enabled) {
        _enabled = true;
        // The console takes the keyboard: the key-ups of keys held now would never reach the game.
        if (Context::input) Context::input->freeAll();
    }
    _view->opened();
}

void Console::close() {
    _enabled = false;
    _view->closed();
}

void Console::clear() {
    _entries.clear();
    _lineCount = 0;
    _view->cleared();
    // Straight to append: the banner itself never trips the line limit.
    append(DEFAULT_COLOR, BANNER);
}

uint32_t Console::colorOf(int style) {
    switch (style) {
        case ERROR: return ERROR_COLOR;
        case DATA: return DATA_COLOR;
        case RESULT: return RESULT_COLOR;
        default: return DEFAULT_COLOR;
    }
}

void Console::write(std::string_view value, int style) {
    // The limit counts entries, not text lines. Once it is reached everything goes, the banner
    // becomes entry 1 and this text entry 2.
    if (_lineCount + 1 > maxLines) clear();
    append(colorOf(style), value);
}

// The prefix is added once, before the split, so later lines of the text go without it. Text with
// newlines still makes a single entry.
void Console::append(uint32_t color, std::string_view text) {
    std::string line(ENTRY_PREFIX);
    line += text;
    addEntry(color, splitAt(line, '\n'));
}

void Console::echo() { addEntry(ECHO_COLOR, {_input}); }

void Console::addEntry(uint32_t color, std::vector<std::string> lines) {
    // Stored first, so the view gets a reference to the kept entry and not to a temporary.
    _entries.push_back({++_lineCount, color, std::move(lines)});
    _view->entryAdded(_entries.back());
    _view->showNewest();
}

void Console::registerCommand(std::shared_ptr<ConsoleCommand> command, std::string_view name,
                              std::string_view description) {
    _commands.setValue(name, std::move(command));
    _descriptions.emplace_back(std::string(name), std::string(description));
}

void Console::unregister(const std::shared_ptr<ConsoleCommand>& command) {
    if (auto name = _commands.getKey(command)) unregister(*name);
}

void Console::unregister(std::string_view name) {
    _commands.remove(name);
    std::erase_if(_descriptions, [name](const auto& pair) { return pair.first == name; });
}

void Console::executeCommand(std::string_view text) {
    _input += text;
    execute(text);
}

void Console::onKey(platform::KeyNotice& notice) {
    // A fresh press of it means its release went elsewhere (focus lost): the key is the game's again.
    if (notice.keyCode == _closingKey && notice.down && !notice.repeat) _closingKey = -1;
    // The key that closed the console may still be held. Its repeats and its release are stopped
    // here, or the game would see them without the press; the release ends the wait.
    if (notice.keyCode == _closingKey && !_enabled) {
        if (!notice.down) _closingKey = -1;
        notice.stop();
        return;
    }
    // onKeyDown can change _enabled, so the state before it is kept. A key that opens or closes
    // the console is thus stopped as well, and a command that closes it makes Enter the closing
    // key.
    const bool wasEnabled = _enabled;
    if (notice.down) onKeyDown(notice.keyCode);
    if (wasEnabled && !_enabled) _closingKey = notice.keyCode;
    if (wasEnabled || _enabled) notice.stop();
}

void Console::onKeyDown(int keyCode) {
    // The console key opens the console, and closes it only from an empty line: inside a line
    // it types its backquote or tilde like any other key.
    const bool toggles = keyCode == TOGGLE_KEY && (!_enabled || _input.size() == PROMPT.size());
    // The toggle key's press can be followed by a text notice with its character, which must not
    // land in the line just opened. Each later key press handled here sets the flag afresh.
    _dropToggleText = toggles;
    if (toggles) {
        _enabled ? close() : open();
        return;
    }
    if (!_enabled) return;
    switch (keyCode) {
        case Key::ENTER:
        case Key::NUMPAD_ENTER: execute(std::string_view(_input).substr(PROMPT.size())); break;
        case Key::BACKSPACE:
            // Keeps the prompt from being erased; the substr taken on Enter needs it in place.
            if (_input.size() > PROMPT.size()) {
                dropLastCodePoint(_input);
                _view->inputChanged(_input);
            }
            break;
        case Key::ESCAPE: close(); break;
        case Key::UP: showHistory(-1); break;
        case Key::DOWN: showHistory(1); break;
        // Typed characters come as text notices; Page Up and Page Down type none.
        case Key::PAGE_UP: _view->scrollUp(); break;
        case Key::PAGE_DOWN: _view->scrollDown(); break;
        default: break;
    }
}

void Console::onText(platform::TextNotice& notice) {
    // Cleared before the test of _enabled, so the flag does not outlive a toggle that closed the
    // console.
    const bool dropped = std::exchange(_dropToggleText, false);
    if (!_enabled) return;
    notice.stopped = true;
    if (dropped) return;
    _input += notice.text;
    _view->inputChanged(_input);
}

void Console::setInput(std::string line) {
    _input = std::move(line);
    _view->inputChanged(_input);
}

void Console::showHistory(int step) {
    if (_history.empty()) return;
    // The entry at the cursor is shown first and the cursor moves afterwards, so the first Up
    // after a command shows that command.
    setInput(std::string(PROMPT) + _history[static_cast<std::size_t>(_historyCursor)]);
    const int size = static_cast<int>(_history.size());
    // Adding size keeps the sum from going negative: with 3 entries, Up from 0 gives (0 - 1 + 3) %
    // 3 = 2, and Down from 2 gives 0.
    _historyCursor = (_historyCursor + step + size) % size;
}

void Console::record(std::string_view line) {
    // A full history loses its oldest line; the cursor then goes to the newest.
    if (_history.size() >= static_cast<std::size_t>(MAX_SAVE_INPUT_COMMANDS)) _history.erase(_history.begin());
    _history.emplace_back(line);
    _historyCursor = static_cast<int>(_history.size()) - 1;
}

// On Enter, line is a view into _input, so it must be read before setInput replaces that string at
// the end.
void Console::execute(std::string_view line) {
    std::vector<std::string> words = splitAt(line, ' ');
    // A copy, because the first word is erased from words before the name is used again.
    const std::string name = words.front();
    // Built-in names are tested first, so a registered command of the same name is not reached
    // from here. They are not recorded in the history.
    if (name == "-clear") {
        clear();
    } else if (name == "-help") {
        echo();
        writeHelp();
    } else if (name == "-regs") {
        echo();
        writeRegistered();
    } else if (name == "-sys") {
        echo();
        writeSystem();
    } else {
        echo();
        // An empty line, or one that starts with a space, has an empty first word: it is echoed
        // and nothing runs.
        if (!name.empty()) {
            record(line);
            words.erase(words.begin());
            runCommand(name, words);
        }
    }
    setInput(std::string(PROMPT));
    _view->showNewest();
}

// args excludes the command's name. Doubled spaces in the line yield empty arguments, and these
// count in the check by accepts.
void Console::runCommand(std::string_view name, const std::vector<std::string>& args) {
    const auto command = _commands.getValue(name);
    if (!command) {
        writeError("Unknown command.");
    } else if (!command->accepts(args.size())) {
        writeError("Wrong params count.");
    } else {
        (*command)(args);
    }
}

void Console::writeHelp() {
    writeData("  Default commands");
    writeData(RULE);
    writeData("  -help - displays this information;");
    writeData("  -clear - clear console;");
    writeData("  -regs - shows list of registered commands;");
    writeData("  -sys - shows system information");
    writeData("");
    writeData("  Use \"PageUp\" & \"PageDown\" to scroll console");
    writeData("");
}

void Console::writeRegistered() {
    writeData("  Registered commands");
    writeData(RULE);
    for (const std::string& name : _commands.keys()) {
        std::string description = "- no description";
        for (const auto& [named, text] : _descriptions)
            if (named == name) {
                description = text;
                break;
            }
        writeData("  " + name + " - " + description);
    }
    writeData("");
}

void Console::writeSystem() {
    using platform::SystemInfo;
    const platform::Resolution screen = SystemInfo::screenResolution();
    writeData("  Language: " + SystemInfo::language());
    writeData("  OS: " + SystemInfo::os());
    writeData("  Pixel aspect ratio: " + Helper::toText(SystemInfo::pixelAspectRatio()));
    writeData("  Player type: " + SystemInfo::runtimeType());
    writeData("  Screen DPI: " + Helper::toText(SystemInfo::dpi()));
    writeData("  Screen resolution: " + std::to_string(screen.width) + " x " + std::to_string(screen.height));
    writeData("  Version: " + SystemInfo::runtimeVersion());
    writeData("  Debugger: " + Helper::toText(SystemInfo::isDebugger()));
    writeData("");
    // Converted to double before the division to keep the fraction: 1536 gives 1.5, not 1.
    writeData("  Memory usage: " + Helper::toText(static_cast<double>(SystemInfo::memoryInUse()) / 1024) + " Kb");
    writeData("");
}

}  // namespace tessaly
