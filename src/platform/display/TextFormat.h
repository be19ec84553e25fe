#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::platform::display {

enum class TextAlign { LEFT, CENTER, RIGHT };

// Character and paragraph style. Unset fields take the value of the format beneath: a field's
// default format, and below it the built-in defaults (DEFAULT_FONT, 12 px, black, left).
struct TextFormat {
    static constexpr const char* DEFAULT_FONT = "Sans";

    std::optional<std::string> font;
    std::optional<double> size;  // pixels
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;  // per paragraph: the first character's counts
    std::optional<double> leading;   // extra pixels between lines
    std::optional<double> letterSpacing;

    TextFormat() = default;
    TextFormat(std::string font, double size, uint32_t color = 0, bool bold = false)
        : font(std::move(font)), size(size), color(color), bold(bold) {}

    // The fields set in over replace these.
    TextFormat& merge(const TextFormat& over);
    // Every field set, unset ones from the built-in defaults.
    TextFormat resolved() const;
    bool operator==(const TextFormat& o) const = default;
};

}  // namespace tessaly::platform::display
