/*
 * Lays out, draws and edits a box of formatted text with Pango and Cairo. Content edits end in
 * setRuns(), which cleans the text and calls changed(); that queues the field until
 * layoutPending(), or a getter that needs sizes, runs layout(). Text is cut into blocks whose
 * Pango layouts are shared between fields through a keyed map, and drawContent() shares finished
 * rasters the same way. User input passes through typeText() or eraseSelection(), which also send
 * the change event. Carets are character indices while Pango counts bytes inside a block, so
 * positions are converted both ways. The shared sets and maps have no locks, so fields belong to
 * one thread.
 */
#include "platform/display/TextField.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/Clipboard.h"
#include "platform/KeyCodes.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Renderer.h"

namespace tessaly::platform::display {

namespace {
// Longest side, in device pixels, of a raster that drawContent() will create. It bounds the scaled
// size, so a small box under a large scale can reach it too.
constexpr int MAX_RASTER_SIDE = 8192;

// Never destroyed, so fields that outlive static destruction can still leave them.
std::unordered_set<TextField*>& pendingFields() {
    static auto* s = new std::unordered_set<TextField*>;
    return *s;
}
// Every living field, so that layoutPending() can find those whose layout was made with an older
// set of fonts.
std::unordered_set<TextField*>& allFields() {
    static auto* s = new std::unordered_set<TextField*>;
    return *s;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives code points: "né"
// is 6E C3 A9 and counts 2. from and to are byte offsets and should lie on character starts.
int countChars(const std::string& s, size_t from = 0, size_t to = std::string::npos) {
    to = std::min(to, s.size());
    int n = 0;
    for (size_t i = from; i < to; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of character index ci (clamped to the end).
size_t byteOf(const std::string& s, int ci) {
    size_t i = 0;
    int n = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Tested only at a lead byte, so the result never falls inside a character: in "né!"
            // index 2 gives byte 3, because é takes bytes 1 and 2.
            if (n == ci) return i;
            ++n;
        }
        ++i;
    }
    return s.size();
}

// Takes the characters from..to, with to excluded. Both ends are clamped by byteOf(), and an empty
// or reversed range gives an empty string.
std::string substrChars(const std::string& s, int from, int to) {
    size_t a = byteOf(s, from), b = byteOf(s, to);
    return b > a ? s.substr(a, b - a) : std::string();
}

std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (const gchar* p = s.c_str(); *p; p = g_utf8_next_char(p)) out.push_back(g_utf8_get_char(p));
    return out;
}

// g_utf8_validate() with an explicit length rejects NUL bytes as well, so the result can be walked
// as a C string by the loops that stop at *p.
std::string validUtf8(const std::string& s) {
    if (g_utf8_validate(s.c_str(), static_cast<gssize>(s.size()), nullptr)) return s;
    gchar* v = g_utf8_make_valid(s.c_str(), static_cast<gssize>(s.size()));
    std::string out = v;
    g_free(v);
    return out;
}

// The control characters (C0 but line breaks and tabs, DEL and C1): they have no picture, and a
// field holding one would count characters its layout has not.
bool isControl(uint32_t cp) { return (cp < 0x20 && cp != '\n' && cp != '\t') || (cp >= 0x7F && cp <= 0x9F); }

// Needs valid UTF-8, because g_utf8_next_char() trusts the lead byte for the length of the step.
// setRuns() therefore calls validUtf8() first.
std::string withoutControls(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (const gchar* p = s.c_str(); *p; p = g_utf8_next_char(p))
        if (!isControl(g_utf8_get_char(p))) out.append(p, size_t(g_utf8_next_char(p) - p));
    return out;
}

// Turns CR LF and a lone CR into one LF: "a\r\nb\rc" becomes "a\nb\nc". It has to run before
// withoutControls(), which counts CR as a control and would drop the break altogether.
std::string normaliseBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

PangoAlignment pangoAlign(TextAlign a) {
    return a == TextAlign::CENTER ? PANGO_ALIGN_CENTER : a == TextAlign::RIGHT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

// When off, layout() and drawContent() build with empty keys, so what they make is never listed
// for other fields.
bool sharing = true;

// Keys are the exact bytes of what they stand for, so equal keys mean equal drawings.
template <class T>
void putRaw(std::string& k, const T& v) {
    // Copies the object's bytes, so T has to be trivially copyable and free of padding. Values
    // that compare equal but differ in bytes, such as 0.0 and -0.0, only cost a missed match.
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    k.append(b, sizeof(T));
}

void putString(std::string& k, const std::string& s) {
    // The length goes first so that neighbouring strings can't run together: "ab" then "c" and "a"
    // then "bc" would otherwise give the same bytes.
    putRaw(k, s.size());
    k += s;
}

template <class T, class Put>
void putOptional(std::string& k, const std::optional<T>& o, Put put) {
    // The marker keeps an unset value apart from a set one and keeps the fields that follow from
    // being read as this one.
    k += o ? '1' : '0';
    if (o) put(k, *o);
}

// A format field that changes how text is laid out or coloured has to be added here; otherwise
// texts that differ only in that field would get the same key and share one layout.
void putFormat(std::string& k, const TextFormat& f) {
    auto raw = [](std::string& key, const auto& v) { putRaw(key, v); };
    putOptional(k, f.font, putString);
    putOptional(k, f.size, raw);
    putOptional(k, f.color, raw);
    putOptional(k, f.bold, raw);
    putOptional(k, f.italic, raw);
    putOptional(k, f.underline, raw);
    putOptional(k, f.align, raw);
    putOptional(k, f.leading, raw);
    putOptional(k, f.letterSpacing, raw);
}
}  // namespace

// Listed under its key while any field holds it; gone with the last one.
struct TextField::SharedLayout {
    std::string key;  // empty when not listed
    // Taken from a counter and never reused, so rasterKey() can name a layout by its id instead of
    // repeating the text and formats.
    uint64_t id = 0;
    PangoLayout* layout = nullptr;
    // Pixel size of the whole layout. inkLeft is the left edge of the logical rectangle, not of
    // the ink; blockX() subtracts it.
    double width = 0, height = 0, inkLeft = 0;
    // Holds weak pointers, so being listed doesn't keep a layout alive. The map itself is never
    // destroyed, because a field outliving static destruction still erases its key here.
    static std::unordered_map<std::string, std::weak_ptr<const SharedLayout>>& listed() {
        static auto* m = new std::unordered_map<std::string, std::weak_ptr<const SharedLayout>>;
        return *m;
    }
    ~SharedLayout() {
        if (!key.empty()) listed().erase(key);
        if (layout) g_object_unref(layout);
    }
};

// Not const like the layout: a field that is the only holder may paint its next picture into the
// same surface.
struct TextField::SharedRaster {
    std::string key;  // empty when not listed
    cairo_surface_t* surface = nullptr;
    static std::unordered_map<std::string, std::weak_ptr<SharedRaster>>& listed() {
        static auto* m = new std::unordered_map<std::string, std::weak_ptr<SharedRaster>>;
        return *m;
    }
    // Clearing the key matters as much as erasing the entry. If this raster kept it and another
    // one were later listed under the same key, the destructor here would remove the other one's
    // entry.
    void unlist() {
        if (!key.empty()) listed().erase(key);
        key.clear();
    }
    ~SharedRaster() {
        unlist();
        if (surface) cairo_surface_destroy(surface);
    }
};

// Affects only what is looked up or built from now on; layouts and rasters already shared stay
// with the fields that hold them.
void TextField::setSharing(bool on) { sharing = on; }

// A new field is known for font changes but not yet queued for layout; the first changed() or
// getter takes care of that.
TextField::TextField() { allFields().insert(this); }

size_t TextField::keptPictureBytes() const {
    // A shared picture counts once among the fields that show it.
    size_t own = _raster ? size_t(cairo_image_surface_get_stride(_raster->surface)) *
                               size_t(cairo_image_surface_get_height(_raster->surface)) / size_t(_raster.use_count())
                         : 0;
    // Bytes are stride times height, split among the holders. A 100 by 20 ARGB picture has a
    // stride of 400 and takes 8000 bytes; shown by four fields it counts 2000 in each.
    return DisplayObject::keptPictureBytes() + own;
}

// Both sets hold bare pointers, so the field has to leave them before it is gone, or the next
// layoutPending() would follow a dangling one.
TextField::~TextField() {
    pendingFields().erase(this);
    allFields().erase(this);
    freeBlocks();
}

// Lays out all queued fields in one go. When the font generation has moved on, fields whose valid
// layout came from an older one are queued first through changed(), so new fonts also reach text
// that nobody touched.
void TextField::layoutPending() {
    static uint64_t seenGeneration = 0;
    uint64_t gen = FontRegistry::shared().generation();
    if (gen != seenGeneration) {
        seenGeneration = gen;
        for (auto* f : allFields())
            if (f->_layoutValid && f->_fontGeneration != gen) f->changed();
    }
    // The set is moved into a local because layout() erases the field from pendingFields(), which
    // would invalidate the loop's iterator if the loop ran over that set. The clear() is there
    // because a moved-from set has no guaranteed content.
    auto pending = std::move(pendingFields());
    pendingFields().clear();
    for (auto* f : pending) f->ensureLayout();
}

// The version is what drawContent() compares with its raster, so it has to rise for every visible
// change. relayout is false where only the picture differs, as with colours, focus or selection;
// the Pango layouts are then kept.
void TextField::changed(bool relayout) {
    ++_version;
    if (relayout) {
        _layoutValid = false;
        pendingFields().insert(this);
    }
    invalidateContent();
}

// ---- content ----

void TextField::setRuns(std::vector<TextRun> runs) {
    // The order counts: breaks are unified while CR is still there, then the bytes are made valid,
    // and only then can controls be removed character by character.
    for (auto& r : runs) r.text = withoutControls(validUtf8(normaliseBreaks(r.text)));
    runs = mergeRuns(std::move(runs));
    // The same text in the same formats: nothing to lay out or draw again.
    if (runs == _runs && _layoutValid) return;
    _runs = std::move(runs);
    // _plain is the runs' text joined together and _length its character count. Both are rebuilt
    // here together with _runs, since every index and byte offset elsewhere relies on the three
    // agreeing.
    _plain.clear();
    for (auto& r : _runs) _plain += r.text;
    _length = countChars(_plain);
    // Shorter text may end before the old caret or anchor, so both are pulled back to remain
    // within 0.._length.
    _caret = std::min(_caret, _length);
    _anchor = std::min(_anchor, _length);
    changed();
}

void TextField::setText(const std::string& text) {
    std::vector<TextRun> runs;
    if (!text.empty()) runs.push_back({text, _defaultFormat.resolved()});
    setRuns(std::move(runs));
}

std::string TextField::htmlText() const { return runsToHtml(_runs); }

void TextField::setHtmlText(const std::string& html) { setRuns(parseHtmlText(html, _defaultFormat)); }

void TextField::appendText(const std::string& text) { replaceText(_length, _length, text); }

// Replaces characters begin..end by rebuilding the run list. With runs "abc" and "def", replacing
// 3..4 by "X" gives "abc", "X" in the format of "abc", and "ef".
void TextField::replaceText(int begin, int end, const std::string& text) {
    begin = std::clamp(begin, 0, _length);
    end = std::clamp(end, begin, _length);
    // New text takes the format of the character before it (the first one at the start).
    TextFormat fmt = _defaultFormat.resolved();
    {
        // Looks for the run holding the character at begin - 1, or character 0 at the start. If
        // there are no runs, the resolved default format stays.
        int at = begin > 0 ? begin - 1 : 0, pos = 0;
        for (auto& r : _runs) {
            int n = countChars(r.text);
            if (at < pos + n) {
                fmt = r.format;
                break;
            }
            pos += n;
        }
    }
    std::vector<TextRun> out;
    int pos = 0;
    bool inserted = false;
    for (auto& r : _runs) {
        int n = countChars(r.text), rs = pos, re = pos + n;
        if (rs < begin) out.push_back({substrChars(r.text, 0, std::min(n, begin - rs)), r.format});
        // A run ending exactly at begin qualifies, so the new text goes right after it and before
        // the next run. The flag stops later runs, which also satisfy the test, from inserting it
        // again.
        if (!inserted && re >= begin) {
            out.push_back({text, fmt});
            inserted = true;
        }
        if (re > end) out.push_back({substrChars(r.text, std::max(0, end - rs), n), r.format});
        pos = re;
    }
    // Reached only when the field had no runs, because the last run ends at _length and begin is
    // never beyond that.
    if (!inserted) out.push_back({text, fmt});
    setRuns(std::move(out));
}

void TextField::replaceSelectedText(const std::string& text) {
    // Read before the replacement, because setRuns() may clamp caret and anchor and so change what
    // these return.
    int b = selectionBeginIndex(), e = selectionEndIndex();
    replaceText(b, e, text);
    // Counts the text after the same cleaning that setRuns() gives it, so the caret lands behind
    // what was really inserted. Replacing 2..5 by "a\r\nb" adds 3 characters and puts the caret at
    // 5.
    _caret = _anchor = std::min(_length, b + countChars(withoutControls(validUtf8(normaliseBreaks(text)))));
}

// Text already there keeps its own formats. Only an empty field is laid out again, since its line
// height comes from the default format.
void TextField::setDefaultTextFormat(const TextFormat& f) {
    _defaultFormat = f;
    if (_runs.empty()) changed();
}

// A negative begin means the whole text, and a negative end means up to the end of it.
void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    if (begin < 0) begin = 0, end = _length;
    if (end < 0) end = _length;
    std::vector<TextRun> out;
    int pos = 0;
    for (auto& r : _runs) {
        int n = countChars(r.text), rs = pos, re = pos + n;
        // The range in the run's own characters. For the run "hello" at 10 and the range 11..13
        // this gives 1 and 3, so the run splits into "h", "el" and "lo", and only "el" gets the
        // merged format. A run outside the range has a >= b and is kept as it is.
        int a = std::clamp(begin - rs, 0, n), b = std::clamp(end - rs, 0, n);
        if (a >= b) {
            out.push_back(r);
        } else {
            TextFormat changedFmt = r.format;
            changedFmt.merge(f);
            out.push_back({substrChars(r.text, 0, a), r.format});
            out.push_back({substrChars(r.text, a, b), changedFmt});
            out.push_back({substrChars(r.text, b, n), r.format});
        }
        pos = re;
    }
    setRuns(std::move(out));
}

void TextField::setEmbedFonts(bool v) {
    if (v == _embedFonts) return;
    _embedFonts = v;
    changed();
}

// ---- box and flags ----

double TextField::width() const {
    // Autosizing happens inside layout(), so the box is not final until the layout is up to date.
    ensureLayout();
    return _boxW * scaleX();
}

double TextField::height() const {
    ensureLayout();
    return _boxH * scaleY();
}

// The box is kept unscaled: at a scale of 2, a width of 100 stores 50 and width() gives 100 again.
// At scale 0 the value is stored as given. Under autosize without word wrap, the next layout()
// replaces it with the width of the text.
void TextField::setWidth(double w) {
    w = std::max(0.0, scaleX() != 0 ? w / scaleX() : w);
    if (w == _boxW) return;
    _boxW = w;
    changed();
}

void TextField::setHeight(double h) {
    h = std::max(0.0, scaleY() != 0 ? h / scaleY() : h);
    if (h == _boxH) return;
    _boxH = h;
    changed();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    if (a == _autoSize) return;
    _autoSize = a;
    changed();
}

void TextField::setWordWrap(bool v) {
    if (v == _wordWrap) return;
    _wordWrap = v;
    changed();
}

void TextField::setSelectable(bool v) {
    _selectable = v;
    // Collapses the selection onto the caret, so none is left that the user could no longer
    // change.
    if (!v) setSelection(_caret, _caret);
}

void TextField::setType(TextFieldType t) {
    if (t == _type) return;
    _type = t;
    // The type decides whether a caret is drawn but not how the text is laid out, so the layout
    // stays valid.
    changed(false);
}

void TextField::setBackground(bool v) {
    if (v == _background) return;
    _background = v;
    changed(false);
}

void TextField::setBackgroundColor(uint32_t c) {
    if (c == _backgroundColor) return;
    _backgroundColor = c;
    changed(false);
}

void TextField::setBorder(bool v) {
    if (v == _border) return;
    _border = v;
    changed(false);
}

void TextField::setBorderColor(uint32_t c) {
    if (c == _borderColor) return;
    _borderColor = c;
    changed(false);
}

double TextField::textWidth() const {
    ensureLayout();
    return _textW;
}

double TextField::textHeight() const {
    ensureLayout();
    return _textH;
}

// Counts lines after wrapping. An empty field gives 1, because layout() makes a block even for
// empty text and an empty Pango layout has one line.
int TextField::numLines() const {
    ensureLayout();
    int n = 0;
    for (auto& b : _blocks) n += pango_layout_get_line_count(b.layout);
    return n;
}

int TextField::unknownGlyphCount() const {
    ensureLayout();
    int n = 0;
    for (auto& b : _blocks) n += pango_layout_get_unknown_glyphs_count(b.layout);
    return n;
}

std::set<std::string> TextField::fontFiles() const {
    ensureLayout();
    std::set<std::string> files;
    for (auto& b : _blocks) {
        PangoLayoutIter* it = pango_layout_get_iter(b.layout);
        do
            if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it))
                files.insert(FontRegistry::fileOf(run->item->analysis.font));
        while (pango_layout_iter_next_run(it));
        pango_layout_iter_free(it);
    }
    return files;
}

// ---- layout ----

void TextField::freeBlocks() const { _blocks.clear(); }

// Builds and measures the Pango layout of one block. The format called first sets the font, size,
// line height and leading of the layout as a whole, and setLayoutRuns() applies the slice. The key
// must cover everything read here, or fields would be handed a layout that doesn't fit them; an
// empty key leaves the layout unlisted.
std::shared_ptr<const TextField::SharedLayout> TextField::newLayout(PangoContext* ctx, const TextFormat& first,
                                                                     const std::vector<TextRun>& slice, double innerW,
                                                                     TextAlign align, std::string key) const {
    FontRegistry& fonts = FontRegistry::shared();
    auto resolveFont = [&](const std::string& name) { return fonts.resolve(name, _embedFonts); };
    auto out = std::make_shared<SharedLayout>();
    static uint64_t ids = 0;
    out->id = ++ids;
    PangoLayout* layout = out->layout = pango_layout_new(ctx);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, resolveFont(first.font.value_or(TextFormat::DEFAULT_FONT)).c_str());
    const std::string& firstFont = first.font.value_or(TextFormat::DEFAULT_FONT);
    const double size = first.size.value_or(12) * fonts.sizeScale(firstFont);
    // An absolute size is in device units, so the result doesn't depend on the font map's
    // resolution as a size in points would.
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    bool bold = first.bold.value_or(false) || fonts.registeredBold(firstFont);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, first.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    setLayoutRuns(layout, slice, resolveFont);
    // Added after setLayoutRuns() by copying the list, extending it and setting it back, so
    // attributes already on the layout stay. A height factor of 1.5 at size 20 gives 30 pixels, or
    // 30720 Pango units.
    if (const double lineHeight = fonts.lineHeight(firstFont); lineHeight > 0) {
        PangoAttrList* attrs = pango_attr_list_copy(pango_layout_get_attributes(layout));
        if (!attrs) attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_line_height_new_absolute(int(lineHeight * size * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        // The layout took its own reference, so this one has to be given up.
        pango_attr_list_unref(attrs);
    }
    // Without a width, Pango breaks only at line breaks and aligns the lines against the widest of
    // them; blockX() then places the block in the box. With one, a word too long for a line is
    // broken between characters.
    if (_wordWrap) {
        pango_layout_set_width(layout, int(innerW * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, pangoAlign(align));
    if (first.leading.value_or(0) != 0) pango_layout_set_spacing(layout, int(*first.leading * PANGO_SCALE));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    out->width = logical.width;
    out->height = logical.height;
    out->inkLeft = logical.x;
    if (!key.empty()) {
        out->key = std::move(key);
        // Only a weak reference goes into the map; the returned pointer is what keeps the layout
        // alive.
        SharedLayout::listed()[out->key] = out;
    }
    return out;
}

// Const so that getters can call it: the layout is a cache built on demand. It can still move and
// resize the field, because autosizing is part of layout().
void TextField::ensureLayout() const {
    if (_layoutValid && _fontGeneration == FontRegistry::shared().generation()) return;
    const_cast<TextField*>(this)->layout();
}

void TextField::layout() {
    // Held until the new blocks are made, so a block laid out again the same keeps its layout.
    std::vector<Block> previous = std::move(_blocks);
    _blocks.clear();
    // Marked valid, with the font generation updated just below, before the work starts, so that a
    // getter reached from further down doesn't start the layout over again.
    _layoutValid = true;
    pendingFields().erase(this);
    FontRegistry& fonts = FontRegistry::shared();
    _fontGeneration = fonts.generation();
    PangoContext* ctx = fonts.context();
    TextFormat base = _defaultFormat.resolved();

    // Format at a byte of _plain (the default past the end).
    auto formatAt = [&](size_t byte) -> const TextFormat& {
        // Past the end, the last run's format answers; base is used only when there are no runs.
        size_t pos = 0;
        for (auto& r : _runs) {
            if (byte < pos + r.text.size()) return r.format;
            pos += r.text.size();
        }
        return _runs.empty() ? base : _runs.back().format;
    };

    // Paragraphs, then blocks of consecutive paragraphs that share an alignment.
    struct Para {
        size_t start, end;
        TextAlign align;
    };
    // There is always at least one paragraph, and a trailing break adds an empty one. "a\n\nb"
    // gives the byte ranges 0..1, 2..2 and 3..4.
    std::vector<Para> paras;
    for (size_t start = 0;;) {
        size_t nl = _plain.find('\n', start);
        size_t end = nl == std::string::npos ? _plain.size() : nl;
        // An empty paragraph takes its alignment from the break before it. The optional is read
        // unchecked, so every format in _runs must have its alignment set.
        paras.push_back({start, end, *formatAt(start < end ? start : (start > 0 ? start - 1 : 0)).align});
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // At least 1, so a box narrower than its gutters still gives Pango a positive wrap width.
    double innerW = std::max(1.0, _boxW - 2 * GUTTER);
    double y = 0;
    _textW = 0;
    for (size_t i = 0; i < paras.size();) {
        // Alignment belongs to a Pango layout as a whole, so a change of alignment has to start a
        // new block.
        size_t j = i;
        while (j + 1 < paras.size() && paras[j + 1].align == paras[i].align) ++j;
        Block b;
        b.byteStart = paras[i].start;
        // The break between two blocks belongs to neither. For "a\nb\nc" with only the last
        // paragraph centred, the blocks are bytes 0..3 and 4..5; including byte 3 would add an
        // empty line to the first.
        b.byteEnd = paras[j].end;
        b.charStart = countChars(_plain, 0, b.byteStart);
        b.align = paras[i].align;
        // The runs inside the block.
        std::vector<TextRun> slice;
        size_t pos = 0;
        for (auto& r : _runs) {
            size_t rs = pos, re = pos + r.text.size();
            size_t a = std::max(rs, b.byteStart), e = std::min(re, b.byteEnd);
            if (a < e) slice.push_back({r.text.substr(a - rs, e - a), r.format});
            pos = re;
        }
        // A block made of one empty paragraph has no slice, yet needs a format to get its line
        // height.
        const TextFormat& first = slice.empty() ? formatAt(b.byteStart) : slice.front().format;
        std::string key;
        if (sharing) {
            putRaw(key, _fontGeneration);
            putRaw(key, _embedFonts);
            putRaw(key, _wordWrap);
            // The width counts only when wrapping. Unwrapped labels with the same text therefore
            // share a layout even if their boxes differ.
            if (_wordWrap) putRaw(key, innerW);
            putRaw(key, b.align);
            putFormat(key, first);
            for (auto& r : slice) {
                putString(key, r.text);
                putFormat(key, r.format);
            }
            auto& listed = SharedLayout::listed();
            if (auto it = listed.find(key); it != listed.end()) b.shared = it->second.lock();
        }
        // Also reached when an entry was found but its layout is already gone, since lock() then
        // gives null.
        if (!b.shared) b.shared = newLayout(ctx, first, slice, innerW, b.align, std::move(key));
        b.layout = b.shared->layout;
        b.width = b.shared->width;
        b.height = b.shared->height;
        b.inkLeft = b.shared->inkLeft;
        // Blocks are stacked from 0; gutter and scroll are added when drawing and taken off again
        // when hit testing.
        b.y = y;
        y += b.height;
        _textW = std::max(_textW, b.width);
        _blocks.push_back(b);
        i = j + 1;
    }
    // _linesH keeps the height of the one line in an empty field, so autosizing doesn't collapse
    // it, while _textH and _textW report 0.
    _linesH = y;
    _textH = _plain.empty() ? 0 : y;
    if (_plain.empty()) _textW = 0;

    if (_autoSize != TextFieldAutoSize::NONE) {
        // With word wrap the width is the caller's and only the height follows the text, so the
        // wrap width used above still holds.
        double newW = _wordWrap ? _boxW : std::ceil(_textW + 2 * GUTTER);
        double newH = std::ceil(_linesH + 2 * GUTTER);
        if (!_wordWrap && newW != _boxW) {
            double dx = _autoSize == TextFieldAutoSize::CENTER ? (_boxW - newW) / 2
                        : _autoSize == TextFieldAutoSize::RIGHT ? _boxW - newW
                                                                : 0;
            // Moves the field so that its centre or right edge stays put. Going from 100 to 60
            // wide, CENTER shifts it by 20 and RIGHT by 40, times the scale because x is outside
            // the field's own units.
            if (dx != 0) setX(x() + dx * scaleX());
        }
        if (newW != _boxW || newH != _boxH) {
            _boxW = newW;
            _boxH = newH;
            // Done by hand instead of through changed(), which would mark the layout just made as
            // stale and queue the field again.
            ++_version;
            invalidateContent();
        }
    }
    // Text that shrank takes its scroll back.
    _scrollX = std::clamp(_scrollX, 0.0, std::max(0.0, _textW - (_boxW - 2 * GUTTER) + 1));
    _scrollY = std::clamp(_scrollY, 0.0, std::max(0.0, _linesH - (_boxH - 2 * GUTTER)));
}

// Left edge of a block inside the gutters. When wrapping, Pango has already aligned the lines
// within the full width, hence 0. Otherwise the spare room is shared out: with 96 inside and a
// block of 40, CENTER gives 28 and RIGHT 56. Text wider than the box makes this negative.
double TextField::blockX(const Block& b) const {
    if (_wordWrap) return 0;
    double innerW = _boxW - 2 * GUTTER;
    double f = b.align == TextAlign::CENTER ? 0.5 : b.align == TextAlign::RIGHT ? 1 : 0;
    return (innerW - b.width) * f - b.inkLeft;
}

// The last block starting at or before ci, so the position on a break between blocks counts as the
// end of the earlier one. The pointer leads into _blocks and is good only until the next layout().
const TextField::Block* TextField::blockAt(int ci) const {
    ensureLayout();
    const Block* found = _blocks.empty() ? nullptr : &_blocks.front();
    for (auto& b : _blocks)
        if (b.charStart <= ci) found = &b;
    return found;
}

// Without exact it gives the nearest caret position, for clicks and drags; with exact it gives the
// character under the point, or -1 outside the text.
int TextField::indexAtPoint(double x, double y, bool exact) const {
    ensureLayout();
    if (_blocks.empty()) return exact ? -1 : 0;
    double tx = x - GUTTER + _scrollX, ty = y - GUTTER + _scrollY;
    const Block* b = &_blocks.front();
    for (auto& blk : _blocks)
        if (ty >= blk.y) b = &blk;
    int index = 0, trailing = 0;
    // On the right half of a character Pango returns its index with a trailing step. On the right
    // half of character 2, that makes caret position 3, and exact takes the step back to 2.
    bool inside = pango_layout_xy_to_index(b->layout, int((tx - blockX(*b)) * PANGO_SCALE), int((ty - b->y) * PANGO_SCALE),
                                           &index, &trailing);
    if (exact && (!inside || ty < 0 || ty >= _linesH)) return -1;
    const char* text = pango_layout_get_text(b->layout);
    const char* p = text + index;
    for (int k = 0; k < trailing && *p; ++k) p = g_utf8_next_char(p);
    int ci = b->charStart + int(g_utf8_pointer_to_offset(text, p));
    if (exact && trailing > 0) --ci;
    return std::clamp(ci, 0, _length);
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    int i = indexAtPoint(x, y, true);
    return i >= _length ? -1 : i;
}

// The caret in the field's own coordinates with scroll applied, so it can lie outside the box.
// keepCaretVisible() relies on that to see how far to scroll.
Rect TextField::caretBounds() const {
    const Block* b = blockAt(_caret);
    if (!b) return {GUTTER, GUTTER, 1, _defaultFormat.resolved().size.value_or(12)};
    int byte = int(byteOf(_plain, _caret) - b->byteStart);
    // Keeps the offset within the block's text, as Pango accepts only indices inside the layout.
    byte = std::clamp(byte, 0, int(b->byteEnd - b->byteStart));
    PangoRectangle strong;
    pango_layout_get_cursor_pos(b->layout, byte, &strong, nullptr);
    return {GUTTER - _scrollX + blockX(*b) + double(strong.x) / PANGO_SCALE,
            GUTTER - _scrollY + b->y + double(strong.y) / PANGO_SCALE, 1, double(strong.height) / PANGO_SCALE};
}

// ---- drawing ----

Rect TextField::contentBounds() const {
    ensureLayout();
    return {0, 0, _boxW, _boxH};
}

bool TextField::hitContent(double lx, double ly) const { return contentBounds().contains(lx, ly); }

// The whole box answers to the pointer, including parts without text and fields without a
// background.
PointerHit TextField::pointerHit(double lx, double ly) {
    if (!mouseEnabled() || !hitContent(lx, ly)) return {};
    return {this, true};
}

// Draws in the field's own units, with the scale already set on cr. It reads the blocks as they
// are, so the caller runs ensureLayout() first.
void TextField::paint(cairo_t* cr) const {
    if (_background) {
        setSourceColor(cr, _backgroundColor);
        cairo_rectangle(cr, 0, 0, _boxW, _boxH);
        cairo_fill(cr);
    }
    if (_border) {
        setSourceColor(cr, _borderColor);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, _boxW - 1), std::max(0.0, _boxH - 1));
        cairo_stroke(cr);
    }
    cairo_save(cr);
    // Scrolled or overlong text must not spill out of the box.
    cairo_rectangle(cr, 0, 0, _boxW, _boxH);
    cairo_clip(cr);
    int selB = selectionBeginIndex(), selE = selectionEndIndex();
    bool showSelection = _focused && selB < selE;
    for (auto& b : _blocks) {
        cairo_save(cr);
        cairo_translate(cr, GUTTER - _scrollX + blockX(b), GUTTER - _scrollY + b.y);
        if (showSelection) {
            // The selection clamped to this block, in the block's bytes. A block outside the
            // selection ends up with sb equal to se and is skipped.
            size_t sb = std::clamp(byteOf(_plain, selB), b.byteStart, b.byteEnd) - b.byteStart;
            size_t se = std::clamp(byteOf(_plain, selE), b.byteStart, b.byteEnd) - b.byteStart;
            if (sb < se) {
                PangoLayoutIter* it = pango_layout_get_iter(b.layout);
                do {
                    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
                    int ls = line->start_index, le = line->start_index + line->length;
                    int a = std::max<int>(ls, int(sb)), e = std::min<int>(le, int(se));
                    PangoRectangle lr;
                    pango_layout_iter_get_line_extents(it, nullptr, &lr);
                    int* ranges = nullptr;
                    int n = 0;
                    // One logical range can cover several separate stretches of a line when text
                    // directions are mixed, so this returns a list of start and end pairs.
                    if (a < e) pango_layout_line_get_x_ranges(line, a, e, &ranges, &n);
                    for (int k = 0; k < n; ++k) {
                        cairo_rectangle(cr, double(ranges[2 * k]) / PANGO_SCALE, double(lr.y) / PANGO_SCALE,
                                        double(ranges[2 * k + 1] - ranges[2 * k]) / PANGO_SCALE,
                                        double(lr.height) / PANGO_SCALE);
                    }
                    g_free(ranges);
                } while (pango_layout_iter_next_line(it));
                pango_layout_iter_free(it);
                cairo_set_source_rgba(cr, 0.2, 0.6, 1.0, 0.5);
                // All lines of the block are filled as one path, so the half-transparent colour
                // isn't laid on twice where rectangles overlap. The text is drawn afterwards, on
                // top.
                cairo_fill(cr);
            }
        }
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout(cr, b.layout);
        cairo_restore(cr);
    }
    if (_focused && editable() && selB == selE) {
        Rect c = caretBounds();
        uint32_t color = _defaultFormat.resolved().color.value_or(0);
        if (!_runs.empty()) {
            // Follows the rule in replaceText(), so the caret shows the colour that typed text
            // will take.
            int at = _caret > 0 ? _caret - 1 : 0, pos = 0;
            for (auto& r : _runs) {
                int n = countChars(r.text);
                if (at < pos + n) {
                    color = r.format.color.value_or(color);
                    break;
                }
                pos += n;
            }
        }
        setSourceColor(cr, color);
        cairo_rectangle(cr, std::floor(c.x), c.y, 1, c.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Names everything an unfocused field paints; whatever else paint() comes to depend on has to be
// added here. An empty key means the picture is not to be shared. The layout must be current,
// because the blocks' ids stand for the text and its formats.
std::string TextField::rasterKey(double sx, double sy) const {
    // A focused field shows its selection or caret.
    if (_focused) return {};
    std::string key;
    for (double v : {_boxW, _boxH, sx, sy, _scrollX, _scrollY}) putRaw(key, v);
    putRaw(key, _background);
    putRaw(key, _border);
    if (_background) putRaw(key, _backgroundColor);
    if (_border) putRaw(key, _borderColor);
    for (auto& b : _blocks) {
        putRaw(key, b.shared->id);
        putRaw(key, blockX(b));
        putRaw(key, b.y);
    }
    return key;
}

std::string TextField::sharedPictureKey(const Matrix& lin) const {
    // Drawn from the raster only when axis-aligned; a scroll rectangle clips it.
    if (!sharing || !lin.axisAligned() || scrollRect()) return {};
    ensureLayout();
    // Uses only the scale, as drawContent() does, so fields at different places can have equal
    // keys.
    return rasterKey(lin.a, lin.d);
}

// An axis-aligned field is painted once into a raster and copied from it until its version or
// scale changes. Under any other matrix it is painted directly on each draw.
void TextField::drawContent(RenderContext& rc, const Matrix& m, double alpha) {
    ensureLayout();
    if (_boxW <= 0 || _boxH <= 0) return;
    cairo_t* cr = rc.cr;
    if (!m.axisAligned()) {
        cairo_save(cr);
        setMatrix(cr, m);
        // The group fades the finished picture as a whole; fading each part would let the
        // background show through the text.
        if (alpha < 1) cairo_push_group(cr);
        paint(cr);
        if (alpha < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
        ++rc.stats->textRasterised;
        return;
    }
    if (!_raster || _rasterVersion != _version || _rasterSx != m.a || _rasterSy != m.d) {
        int w = int(std::ceil(_boxW * m.a)), h = int(std::ceil(_boxH * m.d));
        std::string key = sharing ? rasterKey(m.a, m.d) : std::string();
        std::shared_ptr<SharedRaster> found;
        if (!key.empty())
            if (auto it = SharedRaster::listed().find(key); it != SharedRaster::listed().end()) found = it->second.lock();
        if (found) {
            _raster = std::move(found);
        } else {
            // Reused only when no other field holds it, since painting here would change their
            // picture too.
            if (_raster && _raster.use_count() == 1 && cairo_image_surface_get_width(_raster->surface) == w &&
                cairo_image_surface_get_height(_raster->surface) == h) {
                // The same size again (a changed number in a label): cleared, as a new one starts.
                _raster->unlist();
                cairo_surface_t* surface = _raster->surface;
                // Cairo requires a flush before its pixels are written directly and mark_dirty
                // afterwards; otherwise drawing may work from stale contents.
                cairo_surface_flush(surface);
                std::fill_n(cairo_image_surface_get_data(surface), size_t(cairo_image_surface_get_stride(surface)) * size_t(h), 0);
                cairo_surface_mark_dirty(surface);
            } else {
                _raster.reset();
                if (w <= 0 || h <= 0 || w > MAX_RASTER_SIDE || h > MAX_RASTER_SIDE) return;
                _raster = std::make_shared<SharedRaster>();
                _raster->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            }
            cairo_t* tcr = cairo_create(_raster->surface);
            cairo_scale(tcr, m.a, m.d);
            paint(tcr);
            cairo_destroy(tcr);
            // Listed only once painted. A focused field has an empty key, so its caret and
            // selection never reach another field.
            if (!key.empty()) {
                _raster->key = std::move(key);
                SharedRaster::listed()[_raster->key] = _raster;
            }
            ++rc.stats->textRasterised;
        }
        _rasterVersion = _version;
        _rasterSx = m.a;
        _rasterSy = m.d;
    }
    cairo_save(cr);
    // The raster already contains the scale, so it is copied pixel for pixel. Rounding the offset,
    // 10.4 to 10 for example, keeps the text from being blurred between pixels.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, _raster->surface, std::round(m.tx), std::round(m.ty));
    if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
    else cairo_paint(cr);
    cairo_restore(cr);
}

// ---- editing ----

void TextField::setSelection(int begin, int end) {
    _anchor = std::clamp(begin, 0, _length);
    _caret = std::clamp(end, 0, _length);
    keepCaretVisible();
    changed(false);
}

void TextField::moveCaret(int to, bool extend) {
    _caret = std::clamp(to, 0, _length);
    // With extend the anchor stays where it was, and the range between it and the caret is the
    // selection.
    if (!extend) _anchor = _caret;
    keepCaretVisible();
    changed(false);
}

void TextField::focusChanged(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    changed(false);
}

void TextField::pointerPress(double lx, double ly, bool extend) {
    if (!_selectable && !editable()) return;
    moveCaret(indexAtPoint(lx, ly, false), extend);
}

void TextField::pointerDrag(double lx, double ly) {
    if (!_selectable && !editable()) return;
    moveCaret(indexAtPoint(lx, ly, false), true);
}

// One step left (-1) or right (1) that never stops inside a cluster. For "e", U+0301, "x", a step
// right from 0 passes 1, which is no cursor position, and ends at 2.
int TextField::cursorStep(int from, int dir) const {
    int to = std::clamp(from + dir, 0, _length);
    const Block* b = blockAt(to);
    if (!b) return to;
    int n = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(b->layout, &n);
    int blockChars = countChars(_plain, b->byteStart, b->byteEnd);
    // Step over whole clusters: a Thai vowel sign or a Vietnamese tone mark goes with its letter.
    while (to > 0 && to < _length) {
        int k = to - b->charStart;
        // Leaving the block ends the search too, since attrs describe only this block's
        // characters.
        if (k < 0 || k > blockChars || k >= n || attrs[k].is_cursor_position) break;
        to += dir;
    }
    return std::clamp(to, 0, _length);
}

// Start or end of the displayed line holding the character, so in wrapped text this is the wrapped
// line and not the paragraph. Pango's line offsets are bytes and are turned back into a character
// index.
int TextField::lineEdge(int from, bool end) const {
    const Block* b = blockAt(from);
    if (!b) return 0;
    int byte = int(std::clamp(byteOf(_plain, from), b->byteStart, b->byteEnd) - b->byteStart);
    int lineNo = 0, xpos = 0;
    pango_layout_index_to_line_x(b->layout, byte, 0, &lineNo, &xpos);
    PangoLayoutLine* line = pango_layout_get_line_readonly(b->layout, lineNo);
    if (!line) return from;
    int edge = end ? line->start_index + line->length : line->start_index;
    return b->charStart + countChars(_plain, b->byteStart, b->byteStart + size_t(edge));
}

// Keeps the horizontal position while going one line up or down. Above the first line it gives 0
// and below the last one _length.
int TextField::verticalMove(int from, int dir) const {
    const Block* b = blockAt(from);
    if (!b) return from;
    int byte = int(std::clamp(byteOf(_plain, from), b->byteStart, b->byteEnd) - b->byteStart);
    int lineNo = 0, xpos = 0;
    pango_layout_index_to_line_x(b->layout, byte, 0, &lineNo, &xpos);
    int target = lineNo + dir;
    const Block* tb = b;
    if (target < 0 || target >= pango_layout_get_line_count(b->layout)) {
        // blockAt() returns a pointer into _blocks, so the difference is the block's index.
        size_t bi = size_t(b - _blocks.data());
        if (dir < 0 && bi == 0) return 0;
        if (dir > 0 && bi + 1 >= _blocks.size()) return _length;
        tb = &_blocks[dir < 0 ? bi - 1 : bi + 1];
        target = dir < 0 ? pango_layout_get_line_count(tb->layout) - 1 : 0;
        // xpos is relative to its block. Neighbouring blocks are aligned differently and may start
        // elsewhere, so the difference is added to stay at the same place on screen.
        xpos += int((blockX(*b) - blockX(*tb)) * PANGO_SCALE);
    }
    PangoLayoutLine* line = pango_layout_get_line_readonly(tb->layout, target);
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(line, xpos, &index, &trailing);
    const char* text = pango_layout_get_text(tb->layout);
    const char* p = text + index;
    for (int k = 0; k < trailing && *p; ++k) p = g_utf8_next_char(p);
    return std::clamp(tb->charStart + int(g_utf8_pointer_to_offset(text, p)), 0, _length);
}

// Reads the pattern from left to right and lets the last matching entry decide. In "A-Z^Q", Q is
// first let in by the range and then shut out after the ^, while B stays allowed.
bool TextField::allowed(uint32_t cp) const {
    if (_restrict.empty()) return true;
    std::vector<uint32_t> r = codePoints(_restrict);
    // A pattern starting with ^ only lists exclusions, so everything else has to be allowed from
    // the start: "^0-9" refuses 5 and accepts a.
    bool result = !r.empty() && r[0] == '^';
    bool exclude = false;
    for (size_t i = 0; i < r.size(); ++i) {
        uint32_t c = r[i];
        if (c == '^') {
            exclude = !exclude;
            continue;
        }
        // A backslash makes the next character literal, so ^, - and the backslash itself can be
        // listed. The end of a range may be escaped as well.
        if (c == '\\' && i + 1 < r.size()) c = r[++i];
        uint32_t lo = c, hi = c;
        if (i + 2 < r.size() && r[i + 1] == '-') {
            hi = r[i + 2];
            if (hi == '\\' && i + 3 < r.size()) {
                hi = r[i + 3];
                ++i;
            }
            i += 2;
        }
        if (cp >= lo && cp <= hi) result = !exclude;
    }
    return result;
}

// The path for typed, pasted and Enter input, where the limits on user input apply; replaceText()
// called from code doesn't check them. Returns whether the text was replaced.
bool TextField::typeText(std::string text) {
    if (!editable()) return false;
    text = validUtf8(normaliseBreaks(text));
    std::string kept;
    int keptChars = 0;
    // The selection is about to go, so its characters count as free: with a maximum of 10, a full
    // field and 3 selected, there is room for 3. A maximum of 0 means no limit.
    int room = _maxChars > 0 ? _maxChars - (_length - (selectionEndIndex() - selectionBeginIndex())) : INT32_MAX;
    for (const gchar* p = text.c_str(); *p && keptChars < room; p = g_utf8_next_char(p)) {
        uint32_t cp = g_utf8_get_char(p);
        if (cp == '\n' && !_multiline) continue;
        // A tab typed or pasted is a control key's, not text.
        if (cp == '\t' || isControl(cp)) continue;
        // A line break depends only on _multiline and is not looked up in the restrict pattern.
        if (cp != '\n' && !allowed(cp)) continue;
        kept.append(p, size_t(g_utf8_next_char(p) - p));
        ++keptChars;
    }
    if (kept.empty() && selectionBeginIndex() == selectionEndIndex()) return false;
    // If the limit leaves no room even without the selection, the selection is kept instead of
    // being erased for nothing.
    if (kept.empty() && room <= 0) return false;
    replaceSelectedText(kept);
    keepCaretVisible();
    // Sent last, so listeners find the text, caret and scroll already up to date.
    sendChange();
    return true;
}

void TextField::eraseSelection() {
    if (selectionBeginIndex() == selectionEndIndex()) return;
    replaceSelectedText("");
    keepCaretVisible();
    sendChange();
}

void TextField::handleTextInput(const std::string& text) { typeText(text); }

void TextField::handleKeyDown(const KeyboardEvent& e) {
    bool shift = e.shiftKey, ctrl = e.ctrlKey;
    int selB = selectionBeginIndex(), selE = selectionEndIndex();
    bool hasSel = selB != selE;
    bool nav = _selectable || editable();
    switch (e.keyCode) {
        case 37:  // left
            if (!nav) return;
            // With a selection, a plain arrow key goes to that edge of it without stepping
            // further.
            if (!shift && hasSel) moveCaret(selB, false);
            else moveCaret(cursorStep(_caret, -1), shift);
            return;
        case 39:  // right
            if (!nav) return;
            if (!shift && hasSel) moveCaret(selE, false);
            else moveCaret(cursorStep(_caret, 1), shift);
            return;
        case 36:  // home
            if (nav) moveCaret(ctrl ? 0 : lineEdge(_caret, false), shift);
            return;
        case 35:  // end
            if (nav) moveCaret(ctrl ? _length : lineEdge(_caret, true), shift);
            return;
        case 38:  // up
        case 40:  // down
            if (nav) moveCaret(verticalMove(_caret, e.keyCode == 38 ? -1 : 1), shift);
            return;
        case 8:  // backspace
            if (!editable()) return;
            if (hasSel) {
                eraseSelection();
            } else if (_caret > 0) {
                int from = cursorStep(_caret, -1);
                // Thai and Vietnamese take back one mark at a time.
                if (const Block* b = blockAt(_caret - 1)) {
                    int n = 0;
                    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(b->layout, &n);
                    // Position of the caret in the block of the character before it. Right after a
                    // break between blocks this equals n, so the attribute isn't read and the step
                    // from cursorStep() stands.
                    int k = _caret - b->charStart;
                    if (k >= 0 && k < n && attrs[k].backspace_deletes_character) from = _caret - 1;
                }
                // Selects what is to go and erases it as a selection, so both cases share one path
                // and send the same event.
                setSelection(from, _caret);
                eraseSelection();
            }
            return;
        case 46:  // delete
            if (!editable()) return;
            // Forward delete takes a whole cluster, unlike backspace. At the end of the text
            // nothing gets selected and eraseSelection() does nothing.
            if (!hasSel && _caret < _length) setSelection(_caret, cursorStep(_caret, 1));
            eraseSelection();
            return;
        case 13:
        case 108:  // enter
            if (editable() && _multiline) typeText("\n");
            return;
        default: break;
    }
    if (!ctrl) return;
    switch (e.keyCode) {
        case 65:  // A
            if (nav) setSelection(0, _length);
            break;
        case 67:  // C
        case 88:  // X
            if (_selectable && hasSel) {
                platform::setClipboardText(substrChars(_plain, selB, selE));
                // In a selectable field that can't be edited, cut only copies.
                if (e.keyCode == 88 && editable()) eraseSelection();
            }
            break;
        case 86:  // V
            if (editable()) {
                std::string clip = platform::clipboardText();
                // Pasting goes through typeText(), so the length limit, the pattern and the
                // single-line rule apply to it as well.
                if (!clip.empty()) typeText(clip);
            }
            break;
        default: break;
    }
}

// Scrolls by the least amount that brings the caret inside the gutters. With the right limit at 98
// and the caret at 110, the scroll grows by 13 and the caret, 1 wide, ends up at 97. Fields that
// can't be edited keep their scroll.
void TextField::keepCaretVisible() {
    if (!editable()) return;
    ensureLayout();
    Rect c = caretBounds();
    double right = _boxW - GUTTER, bottom = _boxH - GUTTER;
    if (c.x + 1 > right) _scrollX += c.x + 1 - right;
    if (c.x < GUTTER) _scrollX -= GUTTER - c.x;
    if (c.bottom() > bottom) _scrollY += c.bottom() - bottom;
    if (c.y < GUTTER) _scrollY -= GUTTER - c.y;
    _scrollX = std::max(0.0, _scrollX);
    _scrollY = std::max(0.0, _scrollY);
}

void TextField::sendChange() {
    Event e(Event::CHANGE, true);
    dispatchEvent(e);
}

}  // namespace tessaly::platform::display
