#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameData.h"

namespace tessaly {

class App;
class PlanetDecoder;
namespace platform::display {
class EventDispatcher;
}

// Reads the stored player and world for the start of a stored game, or the player alone for the
// lobby's character page. Made for each load.
class GameLoader {
public:
    explicit GameLoader(platform::display::EventDispatcher& frames);
    ~GameLoader();

    // The stored player (or the starting player) and the stored world (or the default planet),
    // inflated a step per frame; exactly one of the two is called. A stored world that does not
    // inflate is set aside (the next start begins on the default planet) and onError is told
    // why, as the text key of the player's words (records/Damage.h).
    void loadGameData(std::function<void(GameData)> onComplete, std::function<void(const std::string&)> onError);
    // Answers before it returns; also fills Context::cachedPlayerData.
    void loadPlayerData(const std::function<void(const nlohmann::json&)>& onComplete);

    static nlohmann::json storedOrStartingPlayer();
    // Why a world file could not be read, as the text key of the player's words.
    static const char* damageOf(const std::exception& error);

private:
    platform::display::EventDispatcher& _frames;
    std::shared_ptr<PlanetDecoder> _decoder;
};

}  // namespace tessaly
