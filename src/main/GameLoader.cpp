/*
 * Gathers the player record and the inflated world that a game starts from, falling back to the
 * starting player and the default planet. The player is read at once, while the world passes
 * through a PlanetDecoder over later frames and both are handed on together. A failure takes one
 * path, which sets a stored world aside before the caller hears of it.
 */
#include "main/GameLoader.h"

#include "Context.h"
#include "Text.h"
#include "assets/General.h"
#include "records/Damage.h"
#include "data/LocalDataProvider.h"
#include "main/PlanetDecoder.h"
#include "platform/ByteBuffer.h"
#include "worlds/World.h"

namespace tessaly {

namespace {

std::vector<uint8_t> defaultPlanet() { return General::PLANET.take().bytes(); }

}  // namespace

GameLoader::GameLoader(platform::display::EventDispatcher& frames) : _frames(frames) {}

GameLoader::~GameLoader() = default;

// An empty stored record counts as none; with no starting player either, the result is an empty
// object, not null.
nlohmann::json GameLoader::storedOrStartingPlayer() {
    if (LocalDataProvider::hasPlayerData()) {
        auto stored = LocalDataProvider::getPlayerData();
        if (!stored.empty()) return stored;
    }
    return Context::startingPlayerData.value_or(nlohmann::json::object());
}

void GameLoader::loadGameData(std::function<void(GameData)> onComplete,
                              std::function<void(const std::string&)> onError) {
    auto player = std::make_shared<nlohmann::json>(storedOrStartingPlayer());
    const bool stored = LocalDataProvider::hasWorldData();
    std::vector<uint8_t> bytes = stored ? LocalDataProvider::getWorldData() : defaultPlanet();
    // The decoder lives until its callback, which lets it go; the loader may go sooner.
    auto decoder = std::make_shared<PlanetDecoder>(_frames);
    // The callbacks hold this holder and the decoder holds the callbacks, a cycle that keeps the
    // decoder alive between frames. Each callback must reset it, or the decoder would never be
    // freed.
    auto keep = std::make_shared<std::shared_ptr<PlanetDecoder>>(decoder);
    // A default planet that fails is only reported, since there is no stored world to set aside.
    auto fail = [stored, onError](const std::string& reason) {
        if (stored) LocalDataProvider::setWorldAside(Text::getValue(reason));
        if (onError) onError(reason);
    };
    decoder->decode(
        std::move(bytes),
        [player, stored, onComplete, fail, keep](std::vector<uint8_t> world) {
            keep->reset();
            // A stream that inflates to nothing is a success for the decoder, so it is turned into
            // a failure here.
            if (world.empty()) {
                fail(damage::EMPTY);
                return;
            }
            GameData data;
            data.player = std::move(*player);
            data.storedWorld = stored;
            data.world = std::move(world);
            if (onComplete) onComplete(std::move(data));
        },
        [fail, keep](const std::string& reason) {
            keep->reset();
            fail(reason);
        });
}

// The specific types are tested first: a WorldFileError brings its own reason, and whatever
// matches neither type gets the general one.
const char* GameLoader::damageOf(const std::exception& error) {
    if (const auto* file = dynamic_cast<const World::WorldFileError*>(&error)) return file->reason;
    if (dynamic_cast<const platform::EndOfDataError*>(&error)) return damage::ENDS_EARLY;
    return damage::NOT_THE_GAMES;
}

void GameLoader::loadPlayerData(const std::function<void(const nlohmann::json&)>& onComplete) {
    Context::cachedPlayerData = storedOrStartingPlayer();
    if (onComplete) onComplete(*Context::cachedPlayerData);
}

}  // namespace tessaly
