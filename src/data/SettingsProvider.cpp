/*
 * Loads and stores the settings record through the local store and reads its sound switch, falling
 * back to usable values when the record holds none.
 */
#include "data/SettingsProvider.h"

#include "Text.h"
#include "records/RecordRepairs.h"
#include "platform/LocalStore.h"

namespace tessaly {

nlohmann::json SettingsProvider::getSettings() {
    auto record = platform::LocalStore::getLocal(SETTINGS_RECORD);
    return record->data.is_object() ? record->data : nlohmann::json::object();
}

bool SettingsProvider::sound(const nlohmann::json& settings, RecordRepairs* repairs) {
    auto found = settings.find("sound");
    if (found == settings.end()) return true;
    // Only a JSON boolean counts: a stored 1 or "false" is noted as a repair and read as on.
    if (found->is_boolean()) return found->get<bool>();
    if (repairs) repairs->changed("repair_what_sound", {}, *found, Text::getValue("repair_on"));
    return true;
}

void SettingsProvider::keepAsRepaired(const std::string& repairs) {
    platform::LocalStore::getLocal(SETTINGS_RECORD)->keepAsRepaired(repairs);
}

bool SettingsProvider::setSettings(const nlohmann::json& settings, std::string* reason) {
    auto record = platform::LocalStore::getLocal(SETTINGS_RECORD);
    // Replaces the whole stored object, so keys that settings lacks are dropped.
    record->data = settings;
    return record->flushOrReport(reason);
}

}  // namespace tessaly
