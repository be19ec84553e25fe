/*
 * Drives a Console through an EventHub with made-up key, text and resize notices and checks what
 * comes back: entries, input line, history, calls on its view and the key notices that still reach
 * the game. The fixture puts a plain key listener on the hub and then initialises the console
 * there, so gameKeys shows what the console let through. Tests either type through the fixture's
 * helpers or call executeCommand and the write methods directly, which work on a closed console
 * too. Entry 0 is the banner, so a test's own output starts at index 1 with number 2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "Input.h"
#include "Key.h"
#include "platform/Events.h"
#include "utils/console/Console.h"

namespace tessaly {
namespace {

using platform::KeyNotice;

const std::string BANNER_LINE = ": Type \"-help\" to view list of available commands";

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's own key listener, behind the console.
        hub.keys.add([this](KeyNotice& n) { gameKeys.push_back((n.down ? "down " : "up ") + std::to_string(n.keyCode)); });
        // The console joins after the game's listener and still has to see keys before it, so the
        // tests also hold init to putting the console in front of a listener added earlier.
        console.init(hub);
    }

    void press(int keyCode) {
        hub.postKey(keyCode, true);
        hub.postKey(keyCode, false);
    }
    // A key that types: its key notices, then the text the platform composes from it.
    void typeKey(int keyCode, const std::string& text) {
        // The order matters for the toggle key: its down notice opens the console first and the
        // character follows, so the console has to drop that character itself.
        hub.postKey(keyCode, true);
        platform::TextNotice n{text};
        hub.text.dispatch(n);
        hub.postKey(keyCode, false);
    }
    void type(const std::string& text) {
        platform::TextNotice n{text};
        hub.text.dispatch(n);
    }
    void enter(const std::string& line) {
        type(line);
        press(Key::ENTER);
    }
    void openConsole() { typeKey(Console::TOGGLE_KEY, "`"); }

    const ConsoleEntry& entry(std::size_t index) const { return console.entries().at(index); }
    std::vector<std::string> firstLines(std::size_t from) const {
        std::vector<std::string> lines;
        for (std::size_t i = from; i < console.entries().size(); ++i) lines.push_back(entry(i).lines.front());
        return lines;
    }

    platform::EventHub hub;
    Console console;
    std::vector<std::string> gameKeys;
};

TEST_F(ConsoleTest, StartsClosedWithTheBannerAsLineOneAndInitsOnce) {
    // SetUp has already called init, so this second call must not add another banner.
    console.init(hub);
    ASSERT_EQ(console.entries().size(), 1u);
    EXPECT_EQ(entry(0).number, 1);
    EXPECT_EQ(entry(0).color, Console::DEFAULT_COLOR);
    EXPECT_EQ(entry(0).lines, std::vector<std::string>{BANNER_LINE});
    EXPECT_FALSE(console.enabled());
    EXPECT_EQ(console.inputLine(), "> ");
    console.writeData("Game version: 1.31");
    console.writeData("Date of last update: 1 October 2018");
    EXPECT_EQ(entry(2).number, 3);
    EXPECT_EQ(entry(2).color, Console::DATA_COLOR);
}

TEST_F(ConsoleTest, SwallowsEveryKeyWhileOpenAndTheKeyThatClosesIt) {
    press(Key::A);
    openConsole();
    EXPECT_TRUE(console.enabled());
    EXPECT_EQ(console.inputLine(), "> ");  // the toggle key's character is not typed
    typeKey(Key::D, "d");
    EXPECT_EQ(console.inputLine(), "> d");
    EXPECT_EQ(gameKeys, (std::vector<std::string>{"down 65", "up 65"}));

    // Inside a line the console key types; only on an empty line does it close the console.
    typeKey(Console::TOGGLE_KEY, "`");
    typeKey(Console::TOGGLE_KEY, "~");
    typeKey(Key::D, "d");
    EXPECT_TRUE(console.enabled());
    EXPECT_EQ(console.inputLine(), "> d`~d");
    press(Key::ENTER);
    // The submitted text names no command, so its echo is followed by an error entry and sits
    // second from the end. The size check keeps size() - 2 from wrapping around below zero.
    ASSERT_GE(console.entries().size(), 2u);
    EXPECT_EQ(entry(console.entries().size() - 2).lines.front(), "> d`~d") << "the echo of the line as typed";
    typeKey(Console::TOGGLE_KEY, "`");
    EXPECT_FALSE(console.enabled());
    EXPECT_EQ(gameKeys.size(), 2u);  // no notice of the typing keys nor of the closing key

    openConsole();
    gameKeys.clear();
    hub.postKey(Key::ESCAPE, true);
    // A held key goes on sending downs. One that arrives after the first has closed the console
    // still belongs to that press, so neither it nor the release may reach the game.
    KeyNotice repeat{Key::ESCAPE, 0, true, true};
    hub.keys.dispatch(repeat);
    hub.postKey(Key::ESCAPE, false);
    EXPECT_FALSE(console.enabled());
    EXPECT_TRUE(gameKeys.empty());
    press(Key::ESCAPE);  // the next press is the game's
    EXPECT_EQ(gameKeys, (std::vector<std::string>{"down 27", "up 27"}));

    // A closing key whose release went elsewhere does not swallow its next press.
    openConsole();
    gameKeys.clear();
    // This down closes the console and its release never comes. The next press begins with a new
    // down that is no repeat, so it has to reach the game whole.
    hub.postKey(Key::ESCAPE, true);
    press(Key::ESCAPE);
    EXPECT_EQ(gameKeys, (std::vector<std::string>{"down 27", "up 27"}));
}

TEST_F(ConsoleTest, ClosedConsoleIgnoresTypingAndCommandKeys) {
    type("abc");
    press(Key::ENTER);
    EXPECT_EQ(console.inputLine(), "> ");
    EXPECT_EQ(console.entries().size(), 1u);
    EXPECT_EQ(gameKeys.size(), 2u);
}

TEST_F(ConsoleTest, OpeningReleasesTheGamesHeldKeys) {
    Input input(hub);
    Context::provideInput(&input);
    hub.postKey(Key::D, true);
    ASSERT_TRUE(input.keyDown(Key::D));
    openConsole();
    // The open console will swallow the release of D, so without this step the game would go on
    // seeing D as held.
    EXPECT_FALSE(input.keyDown(Key::D));
    hub.postKey(Key::A, true);  // typed into the console, not a move
    EXPECT_FALSE(input.keyDown(Key::A));
    hub.postKey(Key::ESCAPE, true);
    hub.postKey(Key::ESCAPE, false);
    EXPECT_FALSE(input.keyDown(Key::ESCAPE));
    EXPECT_FALSE(input.keyUp(Key::ESCAPE)) << "the key that closed the console reached the game";
    // input is a local of this test, so Context must let go of the pointer before it is destroyed.
    Context::provideInput(nullptr);
}

TEST_F(ConsoleTest, LoggedErrorOpeningTheConsoleAlsoReleasesHeldKeys) {
    Input input(hub);
    Context::provideInput(&input);
    hub.postKey(Key::W, true);
    // No key notice takes part here, so open() itself has to release the held keys, not the
    // handling of the toggle key.
    console.open();
    EXPECT_FALSE(input.keyDown(Key::W));
    Context::provideInput(nullptr);
}

// Index 0 is the banner and 1 the echo, so the nine data entries run from index 2 to 10 with
// numbers 3 to 11. A built-in is echoed but not recorded in the history.
TEST_F(ConsoleTest, HelpEchoesThenWritesNineDataEntries) {
    openConsole();
    enter("-help");
    EXPECT_EQ(entry(1).number, 2);
    EXPECT_EQ(entry(1).color, Console::ECHO_COLOR);
    EXPECT_EQ(entry(1).lines, std::vector<std::string>{"> -help"});
    EXPECT_EQ(firstLines(2), (std::vector<std::string>{
                                 ":   Default commands",
                                 ": " + std::string(55, '-'),
                                 ":   -help - displays this information;",
                                 ":   -clear - clear console;",
                                 ":   -regs - shows list of registered commands;",
                                 ":   -sys - shows system information",
                                 ": ",
                                 ":   Use \"PageUp\" & \"PageDown\" to scroll console",
                                 ": ",
                             }));
    for (std::size_t i = 2; i < console.entries().size(); ++i) {
        EXPECT_EQ(entry(i).color, Console::DATA_COLOR);
        EXPECT_EQ(entry(i).number, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(console.inputLine(), "> ");
    EXPECT_TRUE(console.history().empty());
}

TEST_F(ConsoleTest, ClearLeavesOnlyTheBannerAndIsNotEchoed) {
    openConsole();
    enter("foo");
    enter("-clear now");  // words after a built-in's name are ignored
    // Three entries stood here before: banner, echo of foo and its error. Numbering starts again
    // at 1 with the new banner.
    ASSERT_EQ(console.entries().size(), 1u);
    EXPECT_EQ(entry(0).number, 1);
    EXPECT_EQ(entry(0).lines.front(), BANNER_LINE);
    EXPECT_EQ(console.lineCount(), 1);
    EXPECT_EQ(console.inputLine(), "> ");
}

TEST_F(ConsoleTest, UnknownCommandIsEchoedRecordedAndReported) {
    openConsole();
    enter("foo");
    EXPECT_EQ(firstLines(1), (std::vector<std::string>{"> foo", ": Unknown command."}));
    EXPECT_EQ(entry(2).color, Console::ERROR_COLOR);
    EXPECT_EQ(console.history(), std::vector<std::string>{"foo"});
    enter("-help");
    EXPECT_EQ(console.history(), std::vector<std::string>{"foo"});
}

TEST_F(ConsoleTest, LinesWithoutACommandNameAreOnlyEchoed) {
    openConsole();
    press(Key::ENTER);
    // Words are split at spaces, so a leading space leaves the first word, the command name,
    // empty. The echo shows two spaces, the prompt's own and the typed one, and no error follows.
    enter(" foo");
    EXPECT_EQ(firstLines(1), (std::vector<std::string>{"> ", ">  foo"}));
    EXPECT_EQ(entry(1).number, 2);
    EXPECT_TRUE(console.history().empty());
}

TEST_F(ConsoleTest, HistoryWalksBackAndForthWithWrapping) {
    openConsole();
    for (const char* line : {"A", "B", "C"}) enter(line);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        press(Key::UP);
        shown.push_back(console.inputLine());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"> C", "> B", "> A", "> C"}));
}

TEST_F(ConsoleTest, DownRightAfterTheFirstUpShowsThePreviousLine) {
    openConsole();
    for (const char* line : {"A", "B", "C"}) enter(line);
    press(Key::UP);
    press(Key::DOWN);
    EXPECT_EQ(console.inputLine(), "> B");
    // The values fit a cursor that shows its line first and moves afterwards: Up shows C at index
    // 2 and steps to 1, Down shows B at 1 and steps back to 2. It names the line to be shown next,
    // not the one on the input line.
    EXPECT_EQ(console.history()[static_cast<std::size_t>(console.historyCursor())], "C");
}

TEST_F(ConsoleTest, HistoryKeysDoNothingWhileItIsEmpty) {
    openConsole();
    type("x");
    press(Key::UP);
    press(Key::DOWN);
    EXPECT_EQ(console.inputLine(), "> x");
}

TEST_F(ConsoleTest, HistoryKeepsTheLastThirtyLines) {
    openConsole();
    // Submits c0 to c30, 31 lines for 30 places, so the oldest, c0, drops out.
    for (int i = 0; i < 31; ++i) enter("c" + std::to_string(i));
    ASSERT_EQ(console.history().size(), 30u);
    EXPECT_EQ(console.history().front(), "c1");
    EXPECT_EQ(console.history().back(), "c30");
}

TEST_F(ConsoleTest, BackspaceRemovesOneCharacterButNeverThePrompt) {
    openConsole();
    press(Key::BACKSPACE);
    EXPECT_EQ(console.inputLine(), "> ");
    // Each of these letters takes two bytes in UTF-8, so Backspace must drop a whole character:
    // four bytes become two, not three. The third press finds only the prompt and changes nothing.
    type("ая");
    press(Key::BACKSPACE);
    EXPECT_EQ(console.inputLine(), "> а");
    press(Key::BACKSPACE);
    press(Key::BACKSPACE);
    EXPECT_EQ(console.inputLine(), "> ");
}

TEST_F(ConsoleTest, EntryPastMaxLinesClearsFirstButAnEchoNeverDoes) {
    console.maxLines = 1000;
    while (console.lineCount() < 999) console.write("x");
    console.executeCommand("");  // an echo takes 1000
    console.write("y");          // would be 1001
    // Writing y cleared the console first, so the banner has number 1 again and y gets 2 instead
    // of 1001.
    ASSERT_EQ(console.entries().size(), 2u);
    EXPECT_EQ(entry(0).lines.front(), BANNER_LINE);
    EXPECT_EQ(entry(1).number, 2);
    EXPECT_EQ(entry(1).lines.front(), ": y");

    while (console.lineCount() < 1000) console.write("x");
    // The count already stands at the limit, yet the echo is added as number 1001 and nothing is
    // cleared. A written entry would have cleared the list first.
    console.executeCommand("");
    EXPECT_EQ(console.entries().back().number, 1001);
    EXPECT_EQ(console.entries().size(), 1001u);
}

TEST_F(ConsoleTest, MultiLineValueKeepsItsLinesUnderOneNumber) {
    // The text is split at each newline, so the trailing one leaves an empty third line. Only the
    // first line gets the ": " prefix.
    console.writeResult("first\nsecond\n");
    EXPECT_EQ(entry(1).number, 2);
    EXPECT_EQ(entry(1).lines, (std::vector<std::string>{": first", "second", ""}));
    console.write("next");
    EXPECT_EQ(entry(2).number, 3);
}

TEST_F(ConsoleTest, RegisteredCommandsRunWithTheirArgumentsOrRefuseTheWrongCount) {
    std::vector<std::vector<std::string>> calls;
    auto record = [&](const ConsoleCommand::Args& args) { calls.push_back(args); };
    // The two numbers bound the argument count: give takes exactly one, while say, made without
    // them, accepts none as well as three below.
    auto give = std::make_shared<ConsoleCommand>(record, 1, 1);
    console.registerCommand(give, "give", "gives an item");
    console.registerCommand(std::make_shared<ConsoleCommand>(record), "say");

    console.executeCommand("give");
    EXPECT_EQ(console.entries().back().lines.front(), ": Wrong params count.");
    EXPECT_EQ(console.entries().back().color, Console::ERROR_COLOR);
    console.executeCommand("give 5");
    console.executeCommand("say");
    console.executeCommand("say a  b");
    // Arguments are cut at each single space, so the double space in "a  b" gives an empty string
    // between the two. The refused "give" never reached the callback and is absent.
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"5"}, {}, {"a", "", "b"}}));

    console.executeCommand("-regs");
    // Six entries: echo, header, rule, two commands and an empty one. A command registered without
    // a description gets a placeholder.
    EXPECT_EQ(firstLines(console.entries().size() - 6), (std::vector<std::string>{
                                                           "> -regs",
                                                           ":   Registered commands",
                                                           ": " + std::string(55, '-'),
                                                           ":   give - gives an item",
                                                           ":   say - [no description]",
                                                           ": ",
                                                       }));

    console.unregister(give);
    console.unregister("say");
    console.executeCommand("give 5");
    EXPECT_EQ(console.entries().back().lines.front(), ": Unknown command.");
    const std::size_t before = console.entries().size();
    console.executeCommand("-regs");
    EXPECT_EQ(console.entries().size(), before + 4);  // echo, header, rule, empty entry
}

TEST_F(ConsoleTest, ExecuteCommandRunsItsTextButEchoesTheWholeInputLine) {
    openConsole();
    type("ab");
    // The typed "ab" stays in front of the given text in the echo, but only "foo" goes into the
    // history, and the input line is emptied afterwards.
    console.executeCommand("foo");
    EXPECT_EQ(entry(1).lines.front(), "> abfoo");
    EXPECT_EQ(console.history(), std::vector<std::string>{"foo"});
    EXPECT_EQ(console.inputLine(), "> ");
}

TEST_F(ConsoleTest, SysWritesTheSystemPage) {
    console.executeCommand("-sys");
    const std::vector<std::string> lines = firstLines(1);
    const std::vector<std::string> labels{"> -sys",
                                          ":   Language: ",
                                          ":   OS: ",
                                          ":   Pixel aspect ratio: 1",
                                          ":   Player type: ",
                                          ":   Screen DPI: ",
                                          ":   Screen resolution: ",
                                          ":   Version: ",
                                          ":   Debugger: false",
                                          ": ",
                                          ":   Memory usage: ",
                                          ": "};
    ASSERT_EQ(lines.size(), labels.size());
    // rfind with start 0 can match only at the beginning, so this is a prefix test; what follows
    // most labels depends on the machine.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
    EXPECT_TRUE(lines[10].ends_with(" Kb"));
    EXPECT_NE(lines[6].find(" x "), std::string::npos);
    EXPECT_TRUE(console.history().empty());
}

// Turns each callback into one string with its argument, so a single comparison checks which calls
// came and in what order.
struct RecordingView : IConsoleView {
    std::vector<std::string> calls;
    void opened() override { calls.push_back("opened"); }
    void closed() override { calls.push_back("closed"); }
    void entryAdded(const ConsoleEntry& e) override { calls.push_back("entry " + std::to_string(e.number)); }
    void cleared() override { calls.push_back("cleared"); }
    void inputChanged(const std::string& line) override { calls.push_back("input " + line); }
    void showNewest() override { calls.push_back("newest"); }
    void scrollUp() override { calls.push_back("up"); }
    void scrollDown() override { calls.push_back("down"); }
    void stageResized(int w, int h) override { calls.push_back("resized " + std::to_string(w) + "x" + std::to_string(h)); }
};

TEST_F(ConsoleTest, TellsItsViewOfEveryChange) {
    RecordingView view;
    console.setView(&view);
    openConsole();
    press(Key::PAGE_UP);
    press(Key::PAGE_DOWN);
    EXPECT_EQ(console.inputLine(), "> ");  // the paging keys type nothing
    type("-clear");
    press(Key::ENTER);
    platform::ResizeNotice resize{800, 600};
    hub.resize.dispatch(resize);
    press(Key::ESCAPE);
    // The toggle key's character causes no input call. -clear is not echoed, so "cleared" is
    // followed directly by the new banner as entry 1.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"opened", "up", "down", "input > -clear", "cleared",
                                                    "entry 1", "newest", "input > ", "newest",
                                                    "resized 800x600", "closed"}));
    // view dies at the end of the test body, before the fixture's console, so the console has to
    // give up the pointer first.
    console.setView(nullptr);
}

}  // namespace
}  // namespace tessaly
