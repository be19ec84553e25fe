#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "utils/Helper.h"

namespace tessaly {

// The text table of the current language: every text the player sees is looked up here by key.
// There is no fallback language; a missing key is logged and shows as "undefined".
class Text final {
public:
    Text() = delete;

    static constexpr const char* UNDEFINED = "undefined";
    static constexpr const char* NOT_FOUND = "Text label '{0}' not found!";

    // Replaces the whole table; a text that does not parse throws and leaves the old table.
    static void init(std::string_view languageText);

    // The key's text with "{0}".."{9}" filled from the arguments; without arguments the stored
    // text, placeholders included.
    template <class... Ts>
    static std::string getValue(std::string_view key, const Ts&... args) {
        return Helper::format(textOf(key), args...);
    }

    // The stored value as it is: a text or an object holding the text in `value`.
    static nlohmann::json getObject(std::string_view key);

    // The key's text in a parsed table other than the current one (art that shows every
    // language at once); "undefined" when it has none.
    static std::string textIn(const nlohmann::json& table, std::string_view key);

private:
    static const nlohmann::json* lookUp(std::string_view key);
    static std::string textOf(std::string_view key);
    static std::string textOfValue(const nlohmann::json* value);

    static inline std::shared_ptr<const nlohmann::json> _labels;
};

}  // namespace tessaly
