#include "data/LocalDataProvider.h"

#include "platform/LocalStore.h"

namespace tessaly {

using platform::LocalStore;

bool LocalDataProvider::hasWorldData() { return LocalStore::getLocal(WORLD_RECORD)->size() > 0; }

bool LocalDataProvider::hasPlayerData() { return LocalStore::getLocal(PLAYER_RECORD)->size() > 0; }

nlohmann::json LocalDataProvider::getPlayerData() {
    auto record = LocalStore::getLocal(PLAYER_RECORD);
    return record->data.is_object() ? record->data : nlohmann::json::object();
}

std::vector<uint8_t> LocalDataProvider::getWorldData() {
    auto record = LocalStore::getLocal(WORLD_RECORD);
    auto bytes = record->getBytes();
    if (!bytes) return {};
    return bytes->bytes();
}

void LocalDataProvider::setGameData(const nlohmann::json& player, const std::vector<uint8_t>& world) {
    auto playerRecord = LocalStore::getLocal(PLAYER_RECORD);
    auto worldRecord = LocalStore::getLocal(WORLD_RECORD);
    playerRecord->data = player;
    worldRecord->setBytes(world);
    LocalStore::flushTogether({playerRecord.get(), worldRecord.get()});
}

void LocalDataProvider::setGameDataPlayer(const nlohmann::json& player) {
    auto record = LocalStore::getLocal(PLAYER_RECORD);
    record->data = player;
    record->flush();
}

void LocalDataProvider::setWorldAside() { LocalStore::getLocal(WORLD_RECORD)->keepAsCorrupt(); }

}  // namespace tessaly
