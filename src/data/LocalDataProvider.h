#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaly {

namespace platform {
class LocalStoreRecord;
}

// The game's two stored records: "player" (the player record as an object tree) and "world"
// (the zlib stream of the world file). A record counts as present when its stored size is above 0.
class LocalDataProvider final {
public:
    LocalDataProvider() = delete;

    static constexpr const char* PLAYER_RECORD = "player";
    static constexpr const char* WORLD_RECORD = "world";

    static bool hasWorldData();
    static bool hasPlayerData();
    // An empty object when nothing usable is stored.
    static nlohmann::json getPlayerData();
    // Empty when nothing is stored.
    static std::vector<uint8_t> getWorldData();
    // The pair commits as one: a failure or a kill at any point leaves the old pair or the new.
    // Throws platform::LocalStoreError.
    static void setGameData(const nlohmann::json& player, const std::vector<uint8_t>& world);
    // setGameData in three steps, for a write on a thread of its own: made on the main thread
    // (nothing stored is read), written anywhere (throws platform::LocalStoreError), marked
    // written back on the main thread. Nothing else may store the pair while it is written.
    class PairWrite {
    public:
        PairWrite(const nlohmann::json& player, std::vector<uint8_t> world);
        ~PairWrite();
        void write();
        void committed();

    private:
        std::unique_ptr<platform::LocalStoreRecord> _player, _world;
    };
    // The "world" record is left as it was. Throws platform::LocalStoreError.
    static void setGameDataPlayer(const nlohmann::json& player);
    // A stored world that cannot be inflated or read goes aside, so the next start begins on
    // the default planet and the bad file is kept for a look; `reason` is why, in the player's
    // words.
    static void setWorldAside(const std::string& reason);
    // A stored player that could be read only by changing values goes aside too, and the
    // repaired record takes its place: nothing of it is lost before the next save, and it is
    // told once. `repairs` says what was changed, in the player's words. Nothing is written
    // when no player record is stored.
    static void keepPlayerRepaired(const nlohmann::json& repaired, const std::string& repairs);
    // The same for a stored world: `repaired` is its deflated world file.
    static void keepWorldRepaired(std::vector<uint8_t> repaired, const std::string& repairs);
};

}  // namespace tessaly
