/*
 * Turns a small HTML subset into runs of formatted text, writes runs back as HTML, and hands runs
 * to a Pango layout. parseHtmlText scans the string once and sends buffered text and parsed tags
 * to HtmlBuilder, whose format stack decides the format of each piece. Formats on the stack are
 * fully resolved, so a nested tag changes only the fields it names. runsToHtml and setLayoutRuns
 * resolve each run's format again, so they also accept runs with fields left unset.
 */
#include "platform/display/HtmlText.h"

#include "platform/display/FontRegistry.h"

#include <glib.h>
#include <pango/pango.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>

namespace tessaly::platform::display {

// Only presence is tested, not the value: a field of o set to false or 0 still overrides, while an
// unset one leaves this format's field alone.
TextFormat& TextFormat::merge(const TextFormat& o) {
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.align) align = o.align;
    if (o.leading) leading = o.leading;
    if (o.letterSpacing) letterSpacing = o.letterSpacing;
    return *this;
}

// Lays this format's set fields over a complete set of defaults, so code using the result can
// dereference its fields without checking them.
TextFormat TextFormat::resolved() const {
    TextFormat r;
    r.font = std::string(DEFAULT_FONT);
    r.size = 12;
    r.color = 0;
    r.bold = false;
    r.italic = false;
    r.underline = false;
    r.align = TextAlign::LEFT;
    r.leading = 0;
    r.letterSpacing = 0;
    return r.merge(*this);
}

namespace {

// Picks the shortest UTF-8 form by range: 0xE9 falls in the two-byte case and gives 0xC3 0xA9.
// Values from 0x110000 up append nothing.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the entity starting at s[i] ('&'); on success appends it and moves i past the ';'.
bool decodeEntity(const std::string& s, size_t& i, std::string& out) {
    size_t semi = s.find(';', i);
    // The limit leaves a name of at most nine characters, enough for #x10FFFF. A number thus has
    // at most eight digits, so the conversion below cannot overflow 32 bits. A failure leaves i
    // and out untouched, and the caller copies the '&' as ordinary text.
    if (semi == std::string::npos || semi - i > 10) return false;
    std::string name = s.substr(i + 1, semi - i - 1);
    uint32_t cp = 0;
    if (name == "lt") cp = '<';
    else if (name == "gt") cp = '>';
    else if (name == "amp") cp = '&';
    else if (name == "quot") cp = '"';
    else if (name == "apos") cp = '\'';
    else if (name == "nbsp") cp = 0xA0;
    else if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        // Checked by hand because strtoul would accept leading spaces or a sign and stop quietly
        // at the first bad character.
        for (char c : digits)
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
                return false;
        cp = uint32_t(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10));
        if (cp == 0 || cp > 0x10FFFF) return false;
    } else {
        return false;
    }
    appendUtf8(out, cp);
    i = semi + 1;
    return true;
}

std::string decodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '&' && decodeEntity(s, i, out)) continue;
        out += s[i++];
    }
    return out;
}

std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::string attr(const std::string& key) const {
        for (auto& [k, v] : attrs)
            if (k == key) return v;
        return {};
    }
    bool has(const std::string& key) const {
        return std::any_of(attrs.begin(), attrs.end(), [&](auto& a) { return a.first == key; });
    }
};

// The body is what stands between the angle brackets. "/P" gives a closing tag named p, and "br/"
// gives the name br, since a slash ends the name. Names and keys are lowercased for comparison;
// values keep their case.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0, n = body.size();
    auto skip = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skip();
    if (i < n && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
    t.name = lower(body.substr(start, i - start));
    while (i < n) {
        skip();
        if (i < n && body[i] == '/') {
            ++i;
            continue;
        }
        start = i;
        while (i < n && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = lower(body.substr(start, i - start));
        skip();
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            skip();
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                start = i;
                while (i < n && body[i] != q) ++i;
                value = body.substr(start, i - start);
                if (i < n) ++i;
            } else {
                start = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(start, i - start);
            }
        }
        // Entities are decoded only after the value is cut out, so an encoded quote cannot end it.
        // Trailing spaces yield an empty key, which is dropped.
        if (!key.empty()) t.attrs.emplace_back(key, decodeEntities(value));
    }
    return t;
}

// Accepts six hex digits, or three that are each doubled, bare or after # or 0x: "#f80" becomes
// "ff8800" and then 0xFF8800. Anything else gives no value, and open then keeps the inherited
// colour.
std::optional<uint32_t> parseColor(std::string v) {
    if (!v.empty() && v[0] == '#') v = v.substr(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v = v.substr(2);
    if (v.size() == 3) v = {v[0], v[0], v[1], v[1], v[2], v[2]};
    if (v.size() != 6 || !std::all_of(v.begin(), v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return uint32_t(std::strtoul(v.c_str(), nullptr, 16));
}

// The bottom of the stack is the resolved base format under an empty name. It is never removed, so
// back() stays valid, and the top is the format for the next text.
class HtmlBuilder {
public:
    explicit HtmlBuilder(const TextFormat& base) { _stack.push_back({"", base.resolved()}); }

    void text(const std::string& s) {
        const TextFormat& f = _stack.back().second;
        if (_runs.empty() || !(_runs.back().format == f)) _runs.push_back({"", f});
        _runs.back().text += s;
        _pendingParagraphBreak = false;
    }
    bool endsWithBreak() const { return _runs.empty() || _runs.back().text.empty() || _runs.back().text.back() == '\n'; }

    void open(const Tag& t) {
        TextFormat f = _stack.back().second;
        if (t.name == "b") f.bold = true;
        else if (t.name == "i") f.italic = true;
        else if (t.name == "u") f.underline = true;
        else if (t.name == "font") {
            if (auto c = parseColor(t.attr("color"))) f.color = c;
            std::string size = t.attr("size");
            if (!size.empty()) {
                double v = std::atof(size.c_str());
                // A sign makes the size relative to the enclosing one: "+2" inside size 12 gives
                // 14, "-3" gives 9. A result of zero or less, which unreadable text also yields,
                // is ignored.
                if (size[0] == '+' || size[0] == '-') v += f.size.value_or(12);
                if (v > 0) f.size = v;
            }
            if (t.has("face") && !t.attr("face").empty()) f.font = t.attr("face");
        } else if (t.name == "p") {
            // The break is added while the outer format is still on top of the stack, so it
            // belongs to the text before the paragraph. At the start, or after a break, none is
            // added and no empty line appears.
            if (!endsWithBreak()) text("\n");
            std::string a = lower(t.attr("align"));
            if (a == "center") f.align = TextAlign::CENTER;
            else if (a == "right") f.align = TextAlign::RIGHT;
            else if (a == "left") f.align = TextAlign::LEFT;
        } else {
            return;
        }
        _stack.push_back({t.name, f});
    }

    void close(const Tag& t) {
        if (t.name == "p") {
            // Written before the pop so the break carries the paragraph's own format, alignment
            // included.
            text("\n");
            _pendingParagraphBreak = true;
        }
        // Searches from the innermost tag outwards and drops the match together with everything
        // opened inside it: closing b on a stack of base, b, i leaves only base. Index 0 is never
        // reached, and a tag with no match leaves the stack alone.
        for (size_t k = _stack.size(); k-- > 1;)
            if (_stack[k].first == t.name) {
                _stack.resize(k);
                break;
            }
    }

    std::vector<TextRun> finish() {
        // The break that closed the last paragraph ends the text, it opens no empty line.
        if (_pendingParagraphBreak && !_runs.empty() && !_runs.back().text.empty()) _runs.back().text.pop_back();
        return mergeRuns(std::move(_runs));
    }

private:
    std::vector<std::pair<std::string, TextFormat>> _stack;
    std::vector<TextRun> _runs;
    bool _pendingParagraphBreak = false;
};

}  // namespace

std::vector<TextRun> parseHtmlText(const std::string& html, const TextFormat& base) {
    HtmlBuilder b(base);
    std::string pending;
    auto flush = [&] {
        if (!pending.empty()) b.text(pending);
        pending.clear();
    };
    for (size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            // A tag needs its '>' before the next '<'; otherwise this '<' falls through and is
            // kept as text.
            size_t end = html.find('>', i);
            size_t nextOpen = html.find('<', i + 1);
            if (end != std::string::npos && (nextOpen == std::string::npos || end < nextOpen)) {
                // Text gathered so far goes out first, so that it takes the format in force before
                // this tag.
                flush();
                Tag t = parseTag(html.substr(i + 1, end - i - 1));
                i = end + 1;
                if (t.name == "br") b.text("\n");
                else if (t.closing) b.close(t);
                else b.open(t);
                continue;
            }
        } else if (c == '&') {
            // A decoded '<' goes straight to pending and is never scanned as a tag.
            if (decodeEntity(html, i, pending)) continue;
        } else if (c == '\r') {
            pending += '\n';
            i += (i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        pending += c;
        ++i;
    }
    flush();
    return b.finish();
}

// The list is taken by value so that runs can be moved out of it. Empty runs are skipped before
// comparing, so two equal runs with an empty one between them still join.
std::vector<TextRun> mergeRuns(std::vector<TextRun> runs) {
    std::vector<TextRun> out;
    for (auto& r : runs) {
        if (r.text.empty()) continue;
        if (!out.empty() && out.back().format == r.format) out.back().text += r.text;
        else out.push_back(std::move(r));
    }
    return out;
}

std::string escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string runsToHtml(const std::vector<TextRun>& runs) {
    std::string out;
    bool open = false;
    TextAlign align = TextAlign::LEFT;
    auto openParagraph = [&](TextAlign a) {
        const char* name = a == TextAlign::CENTER ? "center" : a == TextAlign::RIGHT ? "right" : "left";
        out += std::string("<p align=\"") + name + "\">";
        open = true;
        align = a;
    };
    for (const auto& r : runs) {
        TextFormat f = r.format.resolved();
        size_t start = 0;
        // The bound includes the text's end, so a run ending in a line break still opens an empty
        // paragraph after it: "a\n" gives two paragraphs, and parsing them gives "a\n" back.
        while (start <= r.text.size()) {
            size_t nl = r.text.find('\n', start);
            std::string piece = r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!open) openParagraph(*f.align);
            if (!piece.empty()) {
                char color[8];
                std::snprintf(color, sizeof color, "#%06X", *f.color & 0xFFFFFF);
                char size[32];
                std::snprintf(size, sizeof size, "%g", *f.size);
                std::string inner = escapeHtml(piece);
                if (*f.bold) inner = "<b>" + inner + "</b>";
                if (*f.italic) inner = "<i>" + inner + "</i>";
                if (*f.underline) inner = "<u>" + inner + "</u>";
                // parseHtmlText ends a tag at the first '>', quoted or not, so the font name has
                // to be escaped like the text. Leading and letter spacing have no attribute here
                // and are not written.
                out += "<font face=\"" + escapeHtml(*f.font) + "\" size=\"" + size + "\" color=\"" + color + "\">" + inner +
                       "</font>";
            }
            if (nl == std::string::npos) break;
            out += "</p>";
            open = false;
            start = nl + 1;
        }
    }
    if (open) out += "</p>";
    (void)align;
    return out;
}

namespace detail {
int pangoUnits(double points, double low, double high) {
    // A value that is not finite takes the lower bound, and the clamp comes before the rounding so
    // the result fits an int: the largest bound in use is 10000 * 1024 = 10240000.
    double units = std::isfinite(points) ? points * PANGO_UNITS_PER_POINT : low;
    return static_cast<int>(std::lround(std::clamp(units, low, high)));
}

int pangoFontSize(double points) { return pangoUnits(points, MIN_FONT_UNITS, MAX_FONT_POINTS * PANGO_UNITS_PER_POINT); }

}  // namespace detail

void setLayoutRuns(PangoLayout* layout, const std::vector<TextRun>& runs,
                   const std::function<std::string(const std::string&)>& resolveFont) {
    std::string text;
    PangoAttrList* attrs = pango_attr_list_new();
    const FontRegistry& fonts = FontRegistry::shared();
    for (const auto& run : runs) {
        const TextFormat f = run.format.resolved();
        // Pango counts attribute positions in bytes of the layout's text. They are measured on the
        // filtered text, since dropped control characters would shift offsets taken from the run.
        const auto start = static_cast<guint>(text.size());
        // Control characters have no place in the layout; line breaks and tabs are kept.
        for (char c : run.text)
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') text += c;
        const auto end = static_cast<guint>(text.size());
        auto add = [&](PangoAttribute* a) {
            a->start_index = start;
            a->end_index = end;
            // The list takes ownership of the attribute, so nothing here frees it.
            pango_attr_list_insert(attrs, a);
        };
        add(pango_attr_family_new(resolveFont(run.format.font.value_or(TextFormat::DEFAULT_FONT)).c_str()));
        add(pango_attr_size_new(detail::pangoFontSize(*f.size * fonts.sizeScale(*f.font))));
        // 8-bit channels widened to 16 as Pango reads "#rrggbb".
        const uint32_t c = *f.color;
        add(pango_attr_foreground_new(guint16(((c >> 16) & 0xFF) * 257), guint16(((c >> 8) & 0xFF) * 257),
                                      guint16((c & 0xFF) * 257)));
        if (*f.bold || fonts.registeredBold(*f.font)) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (*f.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (*f.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (*f.letterSpacing != 0)
            add(pango_attr_letter_spacing_new(detail::pangoUnits(*f.letterSpacing, -detail::MAX_FONT_POINTS * detail::PANGO_UNITS_PER_POINT,
                                                                 detail::MAX_FONT_POINTS * detail::PANGO_UNITS_PER_POINT)));
    }
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attrs);
    // The layout holds its own reference to the list, so this one is given up.
    pango_attr_list_unref(attrs);
}

}  // namespace tessaly::platform::display
