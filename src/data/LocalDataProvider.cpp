/*
 * Moves the player's JSON and the world's bytes between the game and two records of the local
 * store. Reads turn an unusable record into an empty value. Writes store the player alone, both
 * records through PairWrite, or a repaired record, which replaces the stored one only after that
 * has been set aside.
 */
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

// Runs the three steps on the calling thread; a throw from write skips committed, so the records
// are not marked as written back.
void LocalDataProvider::setGameData(const nlohmann::json& player, const std::vector<uint8_t>& world) {
    PairWrite pair(player, world);
    pair.write();
    pair.committed();
}

// The pair holds both values itself, the player copied and the world moved in, so the caller's
// data may change while another thread writes.
LocalDataProvider::PairWrite::PairWrite(const nlohmann::json& player, std::vector<uint8_t> world)
    : _player(LocalStore::forWriting(PLAYER_RECORD)), _world(LocalStore::forWriting(WORLD_RECORD)) {
    _player->data = player;
    _world->setBytes(std::move(world));
}

// Defined here because the unique_ptr members need the complete LocalStoreRecord to delete it, and
// the header only declares it.
LocalDataProvider::PairWrite::~PairWrite() = default;

void LocalDataProvider::PairWrite::write() { LocalStore::writeTogether({_player.get(), _world.get()}); }

void LocalDataProvider::PairWrite::committed() { LocalStore::committedTogether({_player.get(), _world.get()}); }

void LocalDataProvider::setGameDataPlayer(const nlohmann::json& player) {
    auto record = LocalStore::getLocal(PLAYER_RECORD);
    record->data = player;
    record->flush();
}

void LocalDataProvider::setWorldAside(const std::string& reason) {
    LocalStore::getLocal(WORLD_RECORD)->keepAsCorrupt(reason);
}

void LocalDataProvider::keepPlayerRepaired(const nlohmann::json& repaired, const std::string& repairs) {
    auto record = LocalStore::getLocal(PLAYER_RECORD);
    // An empty result ends the repair before anything is overwritten.
    if (record->keepAsRepaired(repairs).empty()) return;
    record->data = repaired;
    // A write that fails is told by the store; the original is safe aside either way.
    record->flushOrReport();
}

void LocalDataProvider::keepWorldRepaired(std::vector<uint8_t> repaired, const std::string& repairs) {
    auto record = LocalStore::getLocal(WORLD_RECORD);
    if (record->keepAsRepaired(repairs).empty()) return;
    record->setBytes(std::move(repaired));
    record->flushOrReport();
}

}  // namespace tessaly
