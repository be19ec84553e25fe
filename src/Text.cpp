/*
 * Holds one parsed JSON table and turns keys into displayable text. Keyed reads go through lookUp,
 * which logs a miss and returns null; textOfValue then maps null or an unusable value to
 * UNDEFINED, so a missing label shows up instead of throwing. textIn skips lookUp and logs
 * nothing.
 */
#include "Text.h"

#include <stdexcept>

#include "Context.h"
#include "quality/ILogger.h"

namespace tessaly {

void Text::init(std::string_view languageText) {
    // Both checks work on a local, so a table that is valid JSON but no object also leaves _labels
    // untouched.
    auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(languageText));
    if (!parsed->is_object()) throw std::runtime_error("the text table is not a JSON object");
    _labels = std::move(parsed);
}

// The pointer leads into the current table and must not be kept across init. A key stored as null
// counts as missing.
const nlohmann::json* Text::lookUp(std::string_view key) {
    if (_labels && _labels->is_object()) {
        auto it = _labels->find(key);
        if (it != _labels->end() && !it->is_null()) return &*it;
    }
    if (Context::logger) Context::logger->error(NOT_FOUND, key);
    return nullptr;
}

std::string Text::textIn(const nlohmann::json& table, std::string_view key) {
    if (!table.is_object()) return UNDEFINED;
    auto it = table.find(key);
    return it == table.end() ? UNDEFINED : textOfValue(&*it);
}

std::string Text::textOf(std::string_view key) { return textOfValue(lookUp(key)); }

std::string Text::textOfValue(const nlohmann::json* value) {
    if (!value || value->is_null()) return UNDEFINED;
    if (value->is_string()) return value->get<std::string>();
    // Anything that is neither a text nor holds one in `value` shows the way a missing text does.
    if (value->is_object()) {
        auto inner = value->find("value");
        if (inner != value->end() && inner->is_string()) return inner->get<std::string>();
    }
    return UNDEFINED;
}

nlohmann::json Text::getObject(std::string_view key) {
    const nlohmann::json* value = lookUp(key);
    return value ? *value : nlohmann::json(UNDEFINED);
}

}  // namespace tessaly
