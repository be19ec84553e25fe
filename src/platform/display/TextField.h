#pragma once
#include <cairo.h>
#include <pango/pango.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextFormat.h"

namespace tessaly::platform::display {

class KeyboardEvent;

enum class TextFieldType { DYNAMIC, INPUT };
enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };

// A box of laid-out text. Text starts GUTTER pixels inside the box. Character indices count
// Unicode code points. An INPUT field is edited by the player while it has the stage's focus:
// typed and composed text arrives as text notices, editing keys as key notices, and CHANGE is
// sent after every edit the player makes (never after a change by code).
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    std::string text() const { return _plain; }
    void setText(const std::string& text);
    // The subset of HtmlText.h; every character of text content is shown as written.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    void appendText(const std::string& text);
    void replaceText(int begin, int end, const std::string& text);
    void replaceSelectedText(const std::string& text);
    int length() const { return _length; }

    // The format of text set from now on (and of typed text in an empty field).
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies the set fields of f to the characters [begin, end); -1 for the whole text.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    // Font names are looked up among the registered embedded fonts when set (FontRegistry).
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool v);

    // The box.
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize a);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v);
    // For INPUT fields: whether Enter makes a new line; pasted line breaks are dropped when off.
    bool multiline() const { return _multiline; }
    void setMultiline(bool v) { _multiline = v; }
    bool selectable() const { return _selectable; }
    void setSelectable(bool v);
    TextFieldType type() const { return _type; }
    void setType(TextFieldType t);
    // Most characters the player can bring the text to; 0 for no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = std::max(0, n); }
    // Characters the player may type: ranges such as "0-9a-z", "^" excludes what follows, "\\"
    // escapes; empty for all.
    const std::string& restrict() const { return _restrict; }
    void setRestrict(std::string r) { _restrict = std::move(r); }
    bool background() const { return _background; }
    void setBackground(bool v);
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t c);
    bool border() const { return _border; }
    void setBorder(bool v);
    uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(uint32_t c);

    // The laid-out text itself, without the gutter; 0 by 0 when empty.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Glyphs none of the game's faces could draw (shown as boxes).
    int unknownGlyphCount() const;
    // The files of the faces its text is drawn with (an empty name for a face from no file).
    std::set<std::string> fontFiles() const;
    size_t keptPictureBytes() const override;

    int caretIndex() const { return _caret; }
    int selectionBeginIndex() const { return std::min(_anchor, _caret); }
    int selectionEndIndex() const { return std::max(_anchor, _caret); }
    // The caret goes to end.
    void setSelection(int begin, int end);
    // The character under a point of the field's own coordinates; -1 when none.
    int getCharIndexAtPoint(double x, double y) const;
    // Where the caret is drawn, in the field's coordinates.
    Rect caretBounds() const;

    // For the stage.
    bool editable() const { return _type == TextFieldType::INPUT; }
    void handleKeyDown(const KeyboardEvent& e);
    void handleTextInput(const std::string& text);
    void focusChanged(bool focused);
    void pointerPress(double lx, double ly, bool extend);
    void pointerDrag(double lx, double ly);
    // Lays out the fields changed since the last frame, so auto-sizing settles before drawing.
    static void layoutPending();
    // Fields showing the same runs the same way share one layout, and one picture when drawn at
    // the same size and scale (an interface repeats its captions and counts over many panels).
    // Off, each field lays out and draws its own from then on: what the shared ones are checked
    // against.
    static void setSharing(bool on);

    Rect contentBounds() const override;
    bool hitContent(double lx, double ly) const override;
    PointerHit pointerHit(double lx, double ly) override;
    void drawContent(RenderContext& rc, const Matrix& m, double alpha) override;
    std::string sharedPictureKey(const Matrix& lin) const override;

private:
    struct SharedLayout;
    struct SharedRaster;
    struct Block {
        std::shared_ptr<const SharedLayout> shared;
        PangoLayout* layout = nullptr;  // shared's
        size_t byteStart = 0;  // in _plain
        size_t byteEnd = 0;
        int charStart = 0;
        double y = 0;  // top, in text coordinates
        double width = 0;
        double height = 0;
        double inkLeft = 0;
        TextAlign align = TextAlign::LEFT;
    };

    void setRuns(std::vector<TextRun> runs);
    void changed(bool layout = true);
    void ensureLayout() const;
    // A layout of the runs of one block; listed for other fields under key unless it is empty.
    std::shared_ptr<const SharedLayout> newLayout(PangoContext* ctx, const TextFormat& first, const std::vector<TextRun>& slice,
                                                  double innerW, TextAlign align, std::string key) const;
    void layout();
    void freeBlocks() const;
    double blockX(const Block& b) const;
    const Block* blockAt(int charIndex) const;
    int indexAtPoint(double x, double y, bool exact) const;
    void paint(cairo_t* cr) const;
    // What the picture drawn under scales sx, sy shows; empty when it shows this field's focus.
    std::string rasterKey(double sx, double sy) const;
    void moveCaret(int to, bool extend);
    // Replaces the selection with typed text within maxChars and the restriction; sends CHANGE.
    bool typeText(std::string text);
    void eraseSelection();
    bool allowed(uint32_t cp) const;
    int cursorStep(int from, int dir) const;
    int lineEdge(int from, bool end) const;
    int verticalMove(int from, int dir) const;
    void keepCaretVisible();
    void sendChange();

    std::vector<TextRun> _runs;
    std::string _plain;
    int _length = 0;
    TextFormat _defaultFormat;
    bool _embedFonts = false;
    double _boxW = 100, _boxH = 100;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::NONE;
    bool _wordWrap = false, _multiline = false, _selectable = true;
    TextFieldType _type = TextFieldType::DYNAMIC;
    int _maxChars = 0;
    std::string _restrict;
    bool _background = false, _border = false;
    uint32_t _backgroundColor = 0xFFFFFF, _borderColor = 0;
    int _caret = 0, _anchor = 0;
    bool _focused = false;
    double _scrollX = 0, _scrollY = 0;

    mutable std::vector<Block> _blocks;
    mutable bool _layoutValid = false;
    mutable uint64_t _fontGeneration = 0;
    mutable double _textW = 0, _textH = 0, _linesH = 0;

    std::shared_ptr<SharedRaster> _raster;
    double _rasterSx = 0, _rasterSy = 0;
    uint64_t _version = 1, _rasterVersion = 0;
};

}  // namespace tessaly::platform::display
