/*
 * Runs the debug console on a hidden window and checks it through its entries and the pixels of
 * the stage. The fixture puts a painted backdrop, the console and a logger on a stage driven by
 * the runtime, and tests feed it keys and typed characters. Input takes effect when a frame runs,
 * so the helpers end with one, except press(), whose callers have to run it themselves. Expected
 * entry positions count on the banner and two data lines written during setup.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Key.h"
#include "platform/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "quality/DebugLogger.h"
#include "utils/Fonts.h"
#include "utils/console/Console.h"
#include "utils/console/ConsoleViewSupport.h"

namespace tessaly {
namespace {

using platform::display::Rect;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TextFormat;

// The colour compared at the probe points, where the backdrop shows nothing else.
constexpr uint32_t SKY = 0x3A6EA5;

// What the console lies over: a sky, the ground and a title, as the interface shows them.
std::shared_ptr<Sprite> backdrop() {
    auto scene = std::make_shared<Sprite>();
    auto& g = scene->graphics();
    g.beginFill(SKY);
    g.drawRect(0, 0, 800, 640);
    g.beginFill(0x5B3A1E);
    g.drawRect(0, 420, 800, 220);
    g.beginFill(0x4E9A3A);
    g.drawRect(0, 410, 800, 14);
    g.endFill();
    auto title = std::make_shared<TextField>();
    // The title uses a font registered by the game, so the fonts must be in place before the
    // backdrop is built.
    title->setEmbedFonts(true);
    title->setDefaultTextFormat(TextFormat("zantroke", 40, 0xFFFFFF));
    title->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    title->setText("tessaly");
    title->setX(300);
    title->setY(120);
    scene->addChild(title);
    return scene;
}

// A game loop in miniature: the runtime's frames, the stage attached, the game's console and
// logger on it, and keys and typed text arriving the way the platform delivers them.
class ConsoleSceneTest : public ::testing::Test {
protected:
    // The order matters: the stage attaches to the runtime, the console needs both the stage and
    // the runtime's events, and the logger needs the console.
    void SetUp() override {
        test::registerGameFonts();
        platform::WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<platform::Runtime>(config);
        stage = std::make_unique<platform::display::Stage>();
        stage->attach(*runtime);
        stage->addChild(backdrop());
        console = std::make_unique<Console>();
        console->maxLines = 1000;
        console->init(*stage, runtime->events());
        console->writeData("tessaly " TESSALY_VERSION);
        console->writeData("Debug console ready");
        logger = std::make_unique<DebugLogger>(*console);
        runtime->runFrame();
    }
    // Takes things down in reverse, so that nothing outlives what it was built on.
    void TearDown() override {
        logger.reset();
        console.reset();
        stage.reset();
        runtime.reset();
    }

    // Posts the key going down and up without running a frame.
    void press(int keyCode) {
        runtime->events().postKey(keyCode, true);
        runtime->events().postKey(keyCode, false);
    }
    // Typed text comes through the window system, one character an event.
    void typeText(const std::string& text) {
        // Goes byte by byte, so the text has to be plain ASCII.
        for (char c : text) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            // Addresses the event to the hidden window, as a real one would be.
            e.text.windowID = SDL_GetWindowID(runtime->window().sdl());
            e.text.text[0] = c;
            SDL_PushEvent(&e);
        }
        runtime->runFrame();
    }
    void toggle() {
        press(Console::TOGGLE_KEY);
        // A real keyboard also delivers the key's character, and the console has to keep it out of
        // its input line.
        typeText("`");
    }
    void enter(const std::string& line) {
        // Runs its own frame, so the whole line has been typed before Enter is posted.
        typeText(line);
        press(Key::ENTER);
        runtime->runFrame();
    }
    // First line of the newest entry; there must be at least one.
    std::string lastLine() const { return console->entries().back().lines.front(); }
    // The area reaches from x = 44 to the right edge at 800 and ends above row 214, where the sky
    // is visible again.
    int panelPixels(uint32_t rgb) const { return test::pixelsNear(*stage, {44, 0, 756, 213}, rgb); }

    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::display::Stage> stage;
    std::unique_ptr<Console> console;
    std::unique_ptr<DebugLogger> logger;
};

TEST_F(ConsoleSceneTest, BackquoteShowsTheConsoleOverTheGameAndCommandsFillIt) {
    EXPECT_EQ(stage->pixel(790, 5), 0xFF000000u | SKY);
    toggle();
    ASSERT_TRUE(console->enabled());
    EXPECT_EQ(console->inputLine(), "> ");  // the backquote's own character stays out
    // The panel over the sky, a tenth of it showing through.
    const uint32_t over = stage->pixel(790, 5);
    // Red is 0.9 * 24 + 0.1 * 58 = 27.4 and blue 0.9 * 12 + 0.1 * 165 = 27.3; the tolerance of 2
    // absorbs rounding.
    EXPECT_NEAR(double((over >> 16) & 0xFF), 0.9 * 0x18 + 0.1 * 0x3A, 2);
    EXPECT_NEAR(double(over & 0xFF), 0.9 * 0x0C + 0.1 * 0xA5, 2);
    EXPECT_EQ(stage->pixel(790, 214), 0xFF000000u | SKY);
    EXPECT_GT(panelPixels(Console::DEFAULT_COLOR), 20);  // the banner
    EXPECT_GT(panelPixels(Console::DATA_COLOR), 20);     // the version lines

    // Typed in two parts to show that the input line keeps its text between frames.
    typeText("-he");
    EXPECT_EQ(console->inputLine(), "> -he");
    typeText("lp");
    press(Key::ENTER);
    runtime->runFrame();
    // Three entries from setup, then the echoed command and nine lines of help.
    ASSERT_EQ(console->entries().size(), 13u);
    EXPECT_EQ(console->entries()[3].lines.front(), "> -help");
    EXPECT_EQ(lastLine(), ": ");
    EXPECT_GT(panelPixels(Console::ECHO_COLOR), 8);
    EXPECT_GT(panelPixels(Console::DATA_COLOR), 400);

    enter("-regs");
    EXPECT_EQ(console->entries()[13].lines.front(), "> -regs");
    EXPECT_EQ(console->entries()[14].lines.front(), ":   Registered commands");
    enter("-sys");
    EXPECT_EQ(console->entries()[17].lines.front(), "> -sys");
    EXPECT_EQ(console->entries()[18].lines.front().rfind(":   Language: ", 0), 0u);
    EXPECT_EQ(lastLine(), ": ");
    // Saves a picture to look at; no check depends on it.
    test::savePng(*stage, "console_scene_commands.png");

    enter("-clear");
    // Only one line in the default colour is left, and even the echo of the command is gone.
    ASSERT_EQ(console->entries().size(), 1u);
    EXPECT_EQ(console->lineCount(), 1);
    EXPECT_EQ(panelPixels(Console::DATA_COLOR), 0);
    EXPECT_GT(panelPixels(Console::DEFAULT_COLOR), 20);

    // Escape closes it; the game's picture comes back whole.
    press(Key::ESCAPE);
    runtime->runFrame();
    EXPECT_FALSE(console->enabled());
    EXPECT_EQ(stage->pixel(790, 5), 0xFF000000u | SKY);
}

TEST_F(ConsoleSceneTest, ALoggedErrorOpensItAndInfoDoesNot) {
    logger->info("Autosave done");
    runtime->runFrame();
    // An info message leaves the console closed and the picture untouched.
    EXPECT_FALSE(console->enabled());
    EXPECT_EQ(stage->pixel(790, 5), 0xFF000000u | SKY);

    logger->error("Text label '{0}' not found!", "abc");
    runtime->runFrame();
    EXPECT_TRUE(console->enabled());
    // The placeholder is filled before the line reaches the console.
    EXPECT_EQ(lastLine(), ": Text label 'abc' not found!");
    EXPECT_GT(panelPixels(Console::ERROR_COLOR), 40);
    EXPECT_GT(panelPixels(Console::RESULT_COLOR), 20);
    test::savePng(*stage, "console_scene_error.png");

    // Idle frames with the console open draw nothing.
    runtime->runFrame();
    EXPECT_TRUE(stage->lastStats().idle());
}

}  // namespace
}  // namespace tessaly
