#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class Helper final {
public:
    Helper() = delete;

    // Replaces "{0}" to "{9}" by the text of the argument at that position, in one pass; a digit
    // without an argument becomes "null". With no argument the text comes back as it is.
    template <class... Ts>
    static std::string format(std::string_view text, const Ts&... args) {
        if constexpr (sizeof...(Ts) == 0) {
            return std::string(text);
        } else {
            const std::array<std::string, sizeof...(Ts)> texts{toText(args)...};
            return fill(text, texts);
        }
    }

    // As format; a null or empty list leaves the text unchanged.
    static std::string formatArr(std::string_view text, const std::vector<std::string>* args);

    // Groups the digits of numbers of 4 to 7 digits in threes; longer and shorter ones stay as they are.
    static std::string numberDelimeters(int32_t value, std::string_view separator = ".");

    template <class T>
    static std::vector<T> vectorToArray(const std::vector<T>& list) {
        return list;
    }

    static std::string toText(std::string_view value) { return std::string(value); }
    // A template, so that a const char* does not take the standard conversion to bool.
    template <std::same_as<bool> T>
    static std::string toText(T value) {
        return value ? "true" : "false";
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static std::string toText(T value) {
        return std::to_string(value);
    }
    // Shortest text that reads back as the same double; whole values have no fraction.
    static std::string toText(double value);

private:
    static std::string fill(std::string_view text, std::span<const std::string> args);
};

}  // namespace tessaly
