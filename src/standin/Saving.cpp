// STAND-IN bodies of loading and saving.
#include "standin/Saving.h"

#include <zlib.h>

#include <stdexcept>

#include "Context.h"
#include "assets/General.h"
#include "platform/ByteBuffer.h"
#include "platform/LocalStore.h"
#include "platform/Timer.h"
#include "worlds/World.h"

namespace tessaly {

namespace {

// The bytes are still compressed, like those of a stored world, so both go through the same
// inflate.
std::vector<uint8_t> defaultPlanet() {
    auto planet = General::PLANET.take();
    return std::vector<uint8_t>(planet.data(), planet.data() + planet.length());
}

}  // namespace

// A record that is no object, or an empty one, counts as no player yet: the starting data is used,
// or an empty object when none is set. Both loaders read the player through here and so agree on
// this.
nlohmann::json GameLoader::storedPlayer() {
    auto record = platform::LocalStore::getLocal("player");
    if (!record->data.is_object() || record->data.empty())
        return Context::startingPlayerData.value_or(nlohmann::json::object());
    return record->data;
}

// Unpacks in 64 KiB pieces until zlib reports the end of the stream. Empty, damaged or cut-off
// input throws, and each way out first calls inflateEnd, because z_stream does not free its own
// state.
std::vector<uint8_t> GameLoader::inflate(const std::vector<uint8_t>& compressed, size_t limit) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw std::runtime_error("inflate init failed");
    zs.next_in = const_cast<Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());
    std::vector<uint8_t> out;
    uint8_t chunk[64 * 1024];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw std::runtime_error("the stored world cannot be read (" + std::string(zs.msg ? zs.msg : "bad data") + ")");
        }
        size_t produced = sizeof chunk - zs.avail_out;
        // Tested before the piece is appended, so the output never exceeds the limit and the
        // subtraction cannot wrap below zero.
        if (produced > limit - out.size()) {
            inflateEnd(&zs);
            throw std::runtime_error("the stored world cannot be read (it inflates beyond " +
                                     std::to_string(limit >> 20) + " MiB, more than any world can be)");
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Input used up with room left in the chunk means that zlib has nothing more to give. A
        // full chunk proves nothing, since more output may be waiting, so the loop goes round
        // again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw std::runtime_error("the stored world cannot be read (it ends too early)");
        }
    }
    inflateEnd(&zs);
    return out;
}

void GameLoader::loadGameData(std::function<void(const GameData&)> callback,
                              std::function<void(const std::string&)> onError) {
    // The work runs from a timer, after this call has returned, so both callbacks are captured by
    // value.
    platform::Timers::shared().setTimeout(0, [callback, onError] {
        GameData data;
        try {
            data.player = storedPlayer();
            auto record = platform::LocalStore::getLocal("world");
            std::vector<uint8_t> compressed;
            bool stored = false;
            if (auto bytes = record->getBytes(); bytes && bytes->length() > 0) {
                compressed.assign(bytes->data(), bytes->data() + bytes->length());
                stored = true;
            } else {
                compressed = defaultPlanet();
            }
            try {
                data.world = inflate(compressed);
            } catch (const std::runtime_error&) {
                // Only a record that came from the store is set aside; a failure of the default
                // planet says nothing about it. The rethrow takes both cases to the outer handler,
                // which reports to onError.
                if (stored) record->keepAsCorrupt();
                throw;
            }
            data.storedWorld = stored;
            // Earlier saves stored no world at all: such a record starts on the default planet.
            if (stored && data.world.empty()) {
                data.world = inflate(defaultPlanet());
                data.storedWorld = false;
            }
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
            return;
        }
        // Called outside the try, so an exception thrown by the callback is not reported as a
        // failed load.
        callback(data);
    });
}

void GameLoader::setStoredWorldAside() { platform::LocalStore::getLocal("world")->keepAsCorrupt(); }

void GameLoader::loadPlayerData(const std::function<void(const nlohmann::json&)>& callback) {
    Context::cachedPlayerData = storedPlayer();
    callback(*Context::cachedPlayerData);
}

// compressBound gives the largest size the result can have. compress2 then writes the real length
// into size, and the buffer is cut to it.
std::vector<uint8_t> GameSaver::deflate(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("Compression error");
    out.resize(size);
    return out;
}

void GameSaver::saveGame(const nlohmann::json& player, std::function<void()> onComplete,
                         std::function<void(const std::string&)> onError) {
    // The player is copied when the save is asked for, but the world is read only when the timer
    // fires, so it may have moved on in between.
    platform::Timers::shared().setTimeout(0, [player, onComplete, onError] {
        try {
            auto playerRecord = platform::LocalStore::getLocal("player");
            playerRecord->data = player;
            auto worldRecord = platform::LocalStore::getLocal("world");
            // A world that is not all there (none, or one still being made or read) leaves the
            // stored one as it was.
            if (World* world = Context::world; world && world->created) {
                platform::ByteBuffer file;
                world->save(file);
                worldRecord->setBytes(deflate(file.bytes()));
            }
            // Both records are handed over in one call, since the player and the world belong to
            // the same moment of play. The cached player changes only after this has not thrown,
            // so a failed save leaves the cache as it was.
            platform::LocalStore::flushTogether({playerRecord.get(), worldRecord.get()});
            Context::cachedPlayerData = player;
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
            return;
        }
        if (onComplete) onComplete();
    });
}

// Anything but an object is answered as an empty one, so callers can look up keys without testing
// the type first.
nlohmann::json SettingsProvider::getSettings() {
    auto record = platform::LocalStore::getLocal("settings");
    return record->data.is_object() ? record->data : nlohmann::json::object();
}

// Replaces the whole record rather than merging into it, so keys absent from the argument are
// lost.
bool SettingsProvider::setSettings(const nlohmann::json& settings, std::string* reason) {
    auto record = platform::LocalStore::getLocal("settings");
    record->data = settings;
    return record->flushOrReport(reason);
}

}  // namespace tessaly
