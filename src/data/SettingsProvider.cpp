#include "data/SettingsProvider.h"

#include "platform/LocalStore.h"

namespace tessaly {

nlohmann::json SettingsProvider::getSettings() {
    auto record = platform::LocalStore::getLocal(SETTINGS_RECORD);
    return record->data.is_object() ? record->data : nlohmann::json::object();
}

bool SettingsProvider::setSettings(const nlohmann::json& settings, std::string* reason) {
    auto record = platform::LocalStore::getLocal(SETTINGS_RECORD);
    record->data = settings;
    return record->flushOrReport(reason);
}

}  // namespace tessaly
