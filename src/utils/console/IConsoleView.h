#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// One numbered entry of the console: a written value or an echoed command line. A value with
// line breaks keeps all its text lines under the one number.
struct ConsoleEntry {
    int number = 0;
    uint32_t color = 0;
    std::vector<std::string> lines;
};

// What draws the console. The console keeps the whole state and tells its view of every change;
// the view only lays out and paints.
class IConsoleView {
public:
    // Look of the panel, for the views.
    static constexpr uint32_t PANEL_COLOR = 0x180C0C;
    static constexpr double PANEL_ALPHA = 0.9;
    static constexpr int NUMBERS_WIDTH = 40;  // opaque strip behind the numbering column
    static constexpr int FONT_SIZE = 8;
    static constexpr int SCROLL_STEP = 44;  // pixels per Page Up / Page Down
    static constexpr int HEIGHT_DIVISOR = 3;  // the panel takes a third of the stage's height

    virtual ~IConsoleView() = default;

    virtual void opened() = 0;  // on top of everything on the stage
    virtual void closed() = 0;  // off the stage; the keyboard focus is dropped
    virtual void entryAdded(const ConsoleEntry& entry) = 0;
    virtual void cleared() = 0;  // every entry is gone; the banner follows as an entryAdded
    virtual void inputChanged(const std::string& line) = 0;
    virtual void showNewest() = 0;  // newest line right above the input line
    virtual void scrollUp() = 0;
    virtual void scrollDown() = 0;
    virtual void stageResized(int width, int height) = 0;
};

}  // namespace tessaly
