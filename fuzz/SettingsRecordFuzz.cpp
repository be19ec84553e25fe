// The stored "settings" record as the game takes it at its start: read from the store, its sound
// flag applied and stored back. Whatever its bytes, the store keeps what is stored back, and
// reads it again as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "StoreFolder.h"
#include "data/SettingsProvider.h"

namespace {

tessaly::fuzz::StoreFolder* store = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    store = new tessaly::fuzz::StoreFolder();
    std::atexit([] { delete store; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tessaly::SettingsProvider;
    store->holdOnly("settings.json", data, size);
    nlohmann::json settings = SettingsProvider::getSettings();
    auto sound = settings.find("sound");
    settings["sound"] = sound != settings.end() && sound->is_boolean() ? sound->get<bool>() : true;
    std::string reason;
    if (!SettingsProvider::setSettings(settings, &reason)) {
        std::fprintf(stderr, "the settings that loaded were not stored: %s\n", reason.c_str());
        std::abort();
    }
    const nlohmann::json back = SettingsProvider::getSettings();
    if (back.dump() != settings.dump()) {
        std::fprintf(stderr, "stored:\n%s\nread back:\n%s\n", settings.dump().c_str(), back.dump().c_str());
        std::abort();
    }
    return 0;
}
