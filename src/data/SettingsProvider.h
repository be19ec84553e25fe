#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace tessaly {

class RecordRepairs;

// The "settings" record: an object whose only key is `sound` (absent means on).
class SettingsProvider final {
public:
    SettingsProvider() = delete;
    static constexpr const char* SETTINGS_RECORD = "settings";

    // A new empty object when nothing usable is stored.
    static nlohmann::json getSettings();
    // The sound switch of a settings object: on when it has none, and when what it has is no
    // switch (noted in `repairs`).
    static bool sound(const nlohmann::json& settings, RecordRepairs* repairs = nullptr);
    // A stored settings record read only with repairs goes aside; `repairs` says what changed.
    static void keepAsRepaired(const std::string& repairs);
    // A failed write is reported once and tried again at the next call; play goes on. False,
    // with the reason, when it was not stored.
    static bool setSettings(const nlohmann::json& settings, std::string* reason = nullptr);
};

}  // namespace tessaly
