#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "utils/console/ConsoleText.h"
#include "utils/console/IConsoleView.h"

namespace tessaly {

namespace platform::display {
class Sprite;
class Stage;
}  // namespace platform::display

// The console on the interface's display list: a translucent panel over the top of the stage
// with the numbered text and the prompt along its bottom edge. It lays out and paints only
// while open; closed, it just keeps the lines, so a console that collects messages unseen
// costs no drawing.
class ConsoleView final : public IConsoleView {
public:
    // Text lines kept for scrolling back; beyond them the oldest go, numbers and all.
    static constexpr std::size_t MAX_TEXT_LINES = 1000;
    static constexpr int INPUT_PADDING = 2;  // above and below the prompt line

    explicit ConsoleView(platform::display::Stage& stage);
    ~ConsoleView() override;
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;

    void opened() override;
    void closed() override;
    void entryAdded(const ConsoleEntry& entry) override;
    void cleared() override;
    void inputChanged(const std::string& line) override;
    void showNewest() override;
    void scrollUp() override;
    void scrollDown() override;
    void stageResized(int width, int height) override;

    const platform::display::Sprite& panel() const { return *_panel; }
    int panelHeight() const { return _height / HEIGHT_DIVISOR; }
    // How far the text is moved down from its newest lines.
    int scroll() const { return _scroll; }
    std::size_t textLines() const { return _lines.size(); }
    const ConsoleText& text() const { return *_text; }
    const ConsoleText& input() const { return *_input; }

private:
    int inputHeight() const { return ConsoleText::lineHeight() + 2 * INPUT_PADDING; }
    int textAreaHeight() const { return std::max(0, panelHeight() - inputHeight()); }
    // The text's top edge in the panel.
    int textTop() const;
    void layout();
    void refresh();
    void keepOnTop();

    platform::display::Stage* _stage;
    std::shared_ptr<platform::display::Sprite> _panel;
    std::shared_ptr<ConsoleText> _text;
    std::shared_ptr<ConsoleText> _input;
    std::deque<ConsoleText::Line> _lines;
    std::string _inputLine;
    int _width = 0;
    int _height = 0;
    int _laidOutWidth = -1;
    int _laidOutHeight = -1;
    int _scroll = 0;
    bool _open = false;
    Connection _frameListener;
};

}  // namespace tessaly
