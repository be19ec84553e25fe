#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tessaly {

// Lines of the console at a fixed pitch: a number right-aligned in the left strip and the text
// beside it, each line in its own colour. Only the lines handed in are laid out, however long
// the console's text grows, and they are drawn with full hinting so the small console font keeps
// crisp stems.
class ConsoleText final : public platform::display::DisplayObject {
public:
    struct Line {
        std::string number;  // empty on the further lines of an entry
        std::string text;
        uint32_t color = 0;
        bool operator==(const Line&) const = default;
    };

    static constexpr int PADDING = 4;  // between the strip's edge and the numbers or the text

    ConsoleText() = default;
    ~ConsoleText() override;

    // Pixels from the top of one line to the next, in the console's font.
    static int lineHeight();

    void setSize(int width, int height);
    // The lines from the top down; the first one's top at firstY, which is negative when the
    // box's top edge cuts it.
    void setLines(std::vector<Line> lines, int firstY);
    // A caret right after the text of the last line.
    void setCaret(bool shown);

    const std::vector<Line>& lines() const { return _lines; }
    int firstY() const { return _firstY; }

    platform::display::Rect contentBounds() const override { return {0, 0, double(_width), double(_height)}; }
    void drawContent(platform::display::RenderContext& rc, const platform::display::Matrix& m, double alpha) override;

private:
    void changed();
    void paint(cairo_t* cr) const;

    int _width = 0;
    int _height = 0;
    std::vector<Line> _lines;
    int _firstY = 0;
    bool _caret = false;

    cairo_surface_t* _raster = nullptr;
    uint64_t _version = 1;
    uint64_t _rasterVersion = 0;
    uint64_t _rasterFonts = 0;
};

}  // namespace tessaly
