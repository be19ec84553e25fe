/*
 * Turns numbers and text templates into display strings. formatArr passes its work to fill unless
 * there are no arguments, in which case placeholders stay as written.
 */
#include "utils/Helper.h"

#include <charconv>
#include <cstdlib>

namespace tessaly {

std::string Helper::toText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Only one-digit placeholders count, so "{10}" is copied unchanged, while "{1}" with a single
// argument becomes "null". Inserted text is not scanned again.
std::string Helper::fill(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const bool placeholder = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' &&
                                 text[i + 1] <= '9' && text[i + 2] == '}';
        if (!placeholder) {
            out += text[i++];
            continue;
        }
        const auto index = static_cast<std::size_t>(text[i + 1] - '0');
        out += index < args.size() ? args[index] : std::string("null");
        i += 3;
    }
    return out;
}

std::string Helper::formatArr(std::string_view text, const std::vector<std::string>* args) {
    if (args == nullptr || args->empty()) return std::string(text);
    return fill(text, *args);
}

std::string Helper::numberDelimeters(int32_t value, std::string_view separator) {
    const std::string sign = value < 0 ? "-" : "";
    // Widened to 64 bits first, since the lowest int32_t has no positive counterpart in 32 bits.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    const std::size_t length = digits.size();
    // Only 4 to 7 digits are grouped; 12345678 comes back plain.
    if (length < 4 || length > 7) return std::to_string(value);
    std::string out = sign;
    // The first group takes the leftover digits: 1234567 has a head of 1 and, with a comma, gives
    // 1,234,567.
    const std::size_t head = length % 3 == 0 ? 3 : length % 3;
    out += digits.substr(0, head);
    for (std::size_t at = head; at < length; at += 3) {
        out += separator;
        out += digits.substr(at, 3);
    }
    return out;
}

}  // namespace tessaly
