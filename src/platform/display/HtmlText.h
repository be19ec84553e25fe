#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace tessaly::platform::display {

// A stretch of text in one format; "\n" inside text separates paragraphs.
struct TextRun {
    std::string text;  // UTF-8
    TextFormat format;
    bool operator==(const TextRun& o) const = default;
};

// The interface's small HTML subset: <font color="#rrggbb" size="N" face="name">, <b>, <i>, <u>,
// <br>, <p align="left|center|right">, and the entities &lt; &gt; &amp; &quot; &apos; &nbsp;
// &#N; &#xN;. Unknown tags are dropped and their content kept; a "<" that starts no tag is text.
// Runs are fully resolved over base.
std::vector<TextRun> parseHtmlText(const std::string& html, const TextFormat& base);

// Joins neighbours of the same format and drops empty runs.
std::vector<TextRun> mergeRuns(std::vector<TextRun> runs);

// Makes a text safe to place inside HTML: & < > " ' become entities, so text from the player
// always shows as typed.
std::string escapeHtml(const std::string& text);

// Writes runs back as the subset above.
std::string runsToHtml(const std::vector<TextRun>& runs);

// Gives the layout the runs' text and their formats as attributes. The text goes in as it stands
// (control characters aside; line breaks and tabs are kept) and nothing is parsed, so no text can
// become markup. resolveFont maps a format's font name to the family Pango should ask for.
void setLayoutRuns(PangoLayout* layout, const std::vector<TextRun>& runs,
                   const std::function<std::string(const std::string&)>& resolveFont);

namespace detail {
// Pango sizes are whole 1024ths of a point, at least one; FreeType gives up on faces tens of
// thousands of points high. Sizes outside (and sizes that are no number) are held within these.
constexpr double PANGO_UNITS_PER_POINT = 1024;
constexpr double MIN_FONT_UNITS = 1;
constexpr double MAX_FONT_POINTS = 10000;
int pangoFontSize(double points);
}

}  // namespace tessaly::platform::display
