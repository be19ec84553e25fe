/*
 * Shows the console as a panel on the stage, with one text block for the entries and one for the
 * prompt. Changes to lines, input or scroll are stored even while closed and then go through
 * refresh(), which does nothing until opened() has set the open flag. Text is anchored at its
 * newest line, and the scroll offset moves it down from there. While open, a frame listener
 * follows the stage's size and keeps the panel topmost.
 */
#include "utils/console/ConsoleView.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "utils/console/Console.h"

namespace tessaly {

using platform::display::Event;

ConsoleView::ConsoleView(platform::display::Stage& stage)
    : _stage(&stage),
      _panel(std::make_shared<platform::display::Sprite>()),
      _text(std::make_shared<ConsoleText>()),
      _input(std::make_shared<ConsoleText>()),
      _inputLine(Console::PROMPT) {
    _panel->setName("console");
    _panel->addChild(_text);
    _panel->addChild(_input);
    _input->setCaret(true);
}

ConsoleView::~ConsoleView() {
    // The listener's callback captures this, so it goes first.
    _frameListener.disconnect();
    // Asked of the panel: the stage may be gone already, and then the panel knows it.
    if (auto* stage = _panel->stage()) stage->removeChild(_panel.get());
}

void ConsoleView::opened() {
    if (!_open) {
        // Set before layout(), whose refresh() would otherwise return at once and leave old lines
        // on the panel.
        _open = true;
        _width = _stage->stageWidth();
        _height = _stage->stageHeight();
        layout();
        // Whatever joins the stage later must not cover the console.
        _frameListener = _panel->connect(Event::EXIT_FRAME, [this](Event&) { keepOnTop(); });
    }
    // Outside the check, so opening an already open console still raises the panel.
    _stage->addChild(_panel);
}

void ConsoleView::closed() {
    _open = false;
    _frameListener.disconnect();
    if (auto* stage = _panel->stage()) {
        stage->removeChild(_panel.get());
        stage->setFocus(nullptr);
    }
}

void ConsoleView::keepOnTop() {
    auto* stage = _panel->stage();
    if (!stage) return;
    if (stage->stageWidth() != _width || stage->stageHeight() != _height)
        stageResized(stage->stageWidth(), stage->stageHeight());
    // Adding a child again moves it to the end; the index test avoids reordering the list on each
    // frame.
    if (stage->getChildIndex(_panel.get()) != stage->numChildren() - 1) stage->addChild(_panel);
}

void ConsoleView::entryAdded(const ConsoleEntry& entry) {
    for (std::size_t i = 0; i < entry.lines.size(); ++i)
        _lines.push_back({i == 0 ? std::to_string(entry.number) : std::string(), entry.lines[i], entry.color});
    while (_lines.size() > MAX_TEXT_LINES) _lines.pop_front();
    refresh();
}

void ConsoleView::cleared() {
    _lines.clear();
    _scroll = 0;
    refresh();
}

void ConsoleView::inputChanged(const std::string& line) {
    _inputLine = line;
    refresh();
}

void ConsoleView::showNewest() {
    _scroll = 0;
    refresh();
}

int ConsoleView::textTop() const {
    return textAreaHeight() - static_cast<int>(_lines.size()) * ConsoleText::lineHeight() + _scroll;
}

void ConsoleView::scrollUp() {
    // Only while older lines are hidden above the panel.
    if (textTop() > 0) return;
    _scroll += SCROLL_STEP;
    refresh();
}

void ConsoleView::scrollDown() {
    // Only while the text reaches below the panel.
    const int textBottom = textAreaHeight() + _scroll;
    // The scroll starts at 0 and moves in equal steps. This test passes only when it is above 0,
    // so it does not go negative.
    if (textBottom <= panelHeight()) return;
    _scroll -= SCROLL_STEP;
    refresh();
}

void ConsoleView::stageResized(int width, int height) {
    _width = width;
    _height = height;
    if (_open) layout();
}

void ConsoleView::layout() {
    // The laid-out size starts at -1, so the first layout draws the background; reopening at the
    // same size only refreshes the lines.
    if (_width != _laidOutWidth || _height != _laidOutHeight) {
        _laidOutWidth = _width;
        _laidOutHeight = _height;
        const int height = panelHeight();
        auto& g = _panel->graphics();
        g.clear();
        g.beginFill(PANEL_COLOR, PANEL_ALPHA);
        g.drawRect(0, 0, _width, height);
        g.beginFill(PANEL_COLOR, 1);
        g.drawRect(0, 0, NUMBERS_WIDTH, height);
        g.endFill();
        _text->setSize(_width, textAreaHeight());
        _input->setSize(_width, std::min(height, inputHeight()));
        _input->setY(textAreaHeight());
    }
    refresh();
}

void ConsoleView::refresh() {
    if (!_open) return;
    const int lineHeight = ConsoleText::lineHeight();
    const int area = textAreaHeight();
    const int top = textTop();
    const int count = static_cast<int>(_lines.size());
    // Just the lines that show: the rest of a long text costs nothing to draw.
    const int first = std::clamp(top < 0 ? -top / lineHeight : 0, 0, count);
    const int end = std::clamp(area > top ? (area - top + lineHeight - 1) / lineHeight : 0, first, count);
    _text->setLines({_lines.begin() + first, _lines.begin() + end}, top + first * lineHeight);
    _input->setLines({{std::string(), _inputLine, Console::INPUT_COLOR}}, INPUT_PADDING);
}

}  // namespace tessaly
