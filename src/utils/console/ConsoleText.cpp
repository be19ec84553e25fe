/*
 * Draws rows of coloured text with cairo and Pango and keeps the finished picture between frames.
 * The setters compare first and call changed() only on a real difference, which bumps the version
 * that drawContent() checks. drawContent() repaints the kept picture when the version, the font
 * generation or the size no longer matches, and otherwise just copies it to the target. Font
 * metrics come from one shared consoleFont(), so lineHeight() and paint() agree on the pitch.
 */
#include "utils/console/ConsoleText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/FontRegistry.h"
#include "platform/display/Renderer.h"
#include "utils/Fonts.h"
#include "utils/console/Console.h"

namespace tessaly {

namespace {

using platform::display::FontRegistry;
using platform::display::setSourceColor;

// The console's face, laid out in a context of its own: the interface's text uses slight
// hinting, which leaves an 8-pixel face soft; full hinting snaps it to the pixel grid.
struct ConsoleFont {
    PangoContext* context = nullptr;
    PangoFontDescription* description = nullptr;
    int lineHeight = 0;
    int ascent = 0;
    uint64_t generation = 0;
};

// Kept to the end of the run: text may still be drawn while other statics go away.
const ConsoleFont& consoleFont() {
    static ConsoleFont* font = new ConsoleFont;
    FontRegistry& fonts = FontRegistry::shared();
    // The cached face holds only for the registry generation it was built from; on a mismatch both
    // Pango objects are freed and built again, and the metrics are measured anew.
    if (font->context && font->generation == fonts.generation()) return *font;
    if (font->context) g_object_unref(font->context);
    if (font->description) pango_font_description_free(font->description);

    font->context = pango_font_map_create_context(pango_context_get_font_map(fonts.context()));
    pango_cairo_context_set_resolution(font->context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(font->context, options);
    cairo_font_options_destroy(options);

    font->description = pango_font_description_new();
    pango_font_description_set_family(font->description, fonts.resolve(Fonts::IFLASH, true).c_str());
    // An absolute size is in device units times PANGO_SCALE, so 8 becomes 8 * 1024 = 8192 and
    // means 8 pixels whatever the resolution.
    pango_font_description_set_absolute_size(font->description, IConsoleView::FONT_SIZE * PANGO_SCALE);

    PangoLayout* probe = pango_layout_new(font->context);
    pango_layout_set_font_description(probe, font->description);
    pango_layout_set_text(probe, "Mg", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(probe, nullptr, &logical);
    // At least 1, because ConsoleView::refresh() divides by this value.
    font->lineHeight = std::max(1, logical.height);
    font->ascent = pango_layout_get_baseline(probe) / PANGO_SCALE;
    g_object_unref(probe);
    font->generation = fonts.generation();
    return *font;
}

}  // namespace

ConsoleText::~ConsoleText() {
    if (_raster) cairo_surface_destroy(_raster);
}

int ConsoleText::lineHeight() { return consoleFont().lineHeight; }

// Whatever paint() reads from the object must pass through here when it changes, or drawContent()
// would go on showing the old picture.
void ConsoleText::changed() {
    ++_version;
    invalidateContent();
}

void ConsoleText::setSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    changed();
}

void ConsoleText::setLines(std::vector<Line> lines, int firstY) {
    // The view hands in a freshly built vector on each refresh; comparing contents keeps the
    // picture when the visible lines are the same.
    if (lines == _lines && firstY == _firstY) return;
    _lines = std::move(lines);
    _firstY = firstY;
    changed();
}

void ConsoleText::setCaret(bool shown) {
    if (shown == _caret) return;
    _caret = shown;
    changed();
}

void ConsoleText::paint(cairo_t* cr) const {
    const ConsoleFont& font = consoleFont();
    PangoLayout* layout = pango_layout_new(font.context);
    pango_layout_set_font_description(layout, font.description);
    // With a strip of 40 and a padding of 4, numbers end at x = 36 and text starts at x = 44.
    constexpr int numbersRight = IConsoleView::NUMBERS_WIDTH - PADDING;
    constexpr int textLeft = IConsoleView::NUMBERS_WIDTH + PADDING;
    // Lines cut by the top or bottom edge are still drawn whole, so the clip keeps them inside the
    // box when painting straight onto the stage.
    cairo_rectangle(cr, 0, 0, _width, _height);
    cairo_clip(cr);
    // Every line on the same baseline grid, whatever fallback face one of its glyphs came from.
    auto show = [&](const std::string& text, int x, int top, bool alignRight) {
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        const int left = alignRight ? x - logical.width : x;
        // Cairo places the layout by its top, so the top is shifted to bring the baseline to top +
        // ascent. With an ascent of 8 and a fallback glyph pushing the layout's baseline to 10,
        // the layout starts at top - 2.
        cairo_move_to(cr, left, top + font.ascent - pango_layout_get_baseline(layout) / PANGO_SCALE);
        pango_cairo_show_layout(cr, layout);
        return left + logical.width;
    };
    int top = _firstY;
    for (const Line& line : _lines) {
        if (top + font.lineHeight > 0 && top < _height) {
            if (!line.number.empty()) {
                setSourceColor(cr, Console::NUMBERS_COLOR);
                show(line.number, numbersRight, top, true);
            }
            setSourceColor(cr, line.color);
            const int end = line.text.empty() ? textLeft : show(line.text, textLeft, top, false);
            // Compared by address, so an earlier line with equal content gets no caret. An empty
            // last line has its caret at the left text edge.
            if (_caret && &line == &_lines.back()) {
                cairo_rectangle(cr, end + 1, top + 1, 1, font.lineHeight - 2);
                cairo_fill(cr);
            }
        }
        top += font.lineHeight;
    }
    g_object_unref(layout);
}

void ConsoleText::drawContent(platform::display::RenderContext& rc, const platform::display::Matrix& m, double alpha) {
    if (_width <= 0 || _height <= 0) return;
    cairo_t* cr = rc.cr;
    const uint64_t fonts = FontRegistry::shared().generation();
    if (!(m.axisAligned() && m.a == 1 && m.d == 1)) {
        // Scaled or turned: straight onto the stage, without the kept picture.
        cairo_save(cr);
        platform::display::setMatrix(cr, m);
        // The group is composed at full opacity first, so alpha applies once to the finished
        // picture rather than to each overlapping shape.
        cairo_push_group(cr);
        paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        ++rc.stats->textRasterised;
        return;
    }
    // The version starts at 1 and the raster's at 0. A null raster is tested first, since the size
    // queries need a surface.
    if (!_raster || _rasterVersion != _version || _rasterFonts != fonts ||
        cairo_image_surface_get_width(_raster) != _width || cairo_image_surface_get_height(_raster) != _height) {
        if (_raster) cairo_surface_destroy(_raster);
        _raster = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
        cairo_t* tcr = cairo_create(_raster);
        paint(tcr);
        cairo_destroy(tcr);
        _rasterVersion = _version;
        _rasterFonts = fonts;
        ++rc.stats->textRasterised;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // Rounded to whole pixels, so a position of 10.4 draws at 10; a fractional offset would blur
    // the hinted stems.
    cairo_set_source_surface(cr, _raster, std::round(m.tx), std::round(m.ty));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace tessaly
