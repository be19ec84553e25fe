#pragma once
// STAND-IN: replaced by loading and saving of the running game subsystem (main/GameLoader.h,
// main/saver/GameSaver.h, data/SettingsProvider.h). Loading here inflates the world in one go on
// the next frame instead of a slice per frame.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "standin/Game.h"

namespace tessaly {

class App;

class GameLoader {  // STAND-IN
public:
    explicit GameLoader(App* app) : _app(app) {}
    // The stored player (or the default new one) and the stored world (or the default planet),
    // handed over on a later frame. A world that cannot be inflated goes to onError instead;
    // the stored record is kept aside as corrupt (the player is told), so the next start
    // begins on the default planet.
    void loadGameData(std::function<void(const GameData&)> callback,
                      std::function<void(const std::string&)> onError = nullptr);
    // The stored world could be inflated but not read: it goes aside as corrupt, the player is
    // told, and the next start begins on the default planet.
    static void setStoredWorldAside();
    // Answers before it returns; also fills Context::cachedPlayerData.
    void loadPlayerData(const std::function<void(const nlohmann::json&)>& callback);

    // The largest world file there can be. An empty world file is 1,200,092 bytes; its tile
    // entities and ground items add some bytes to a few hundred each, so even a planet with a
    // full chest on every free patch stays far below this. Inflating stops here, so a hostile
    // file cannot take the machine's memory.
    static constexpr size_t MAX_WORLD_FILE = size_t{64} << 20;
    // Throws std::runtime_error for a stream that is damaged, cut short or would inflate beyond
    // `limit`.
    static std::vector<uint8_t> inflate(const std::vector<uint8_t>& compressed, size_t limit = MAX_WORLD_FILE);

private:
    static nlohmann::json storedPlayer();
    App* _app;
};

class GameSaver {  // STAND-IN
public:
    explicit GameSaver(App* app) : _app(app) {}
    App* app() const { return _app; }
    // Writes the player record and the current world's file on the next frame, then reports.
    // Both are replaced together or not at all. Every save also becomes Context::cachedPlayerData.
    void saveGame(const nlohmann::json& player, std::function<void()> onComplete,
                  std::function<void(const std::string&)> onError = nullptr);

    static std::vector<uint8_t> deflate(const std::vector<uint8_t>& raw);

private:
    App* _app;
};

class SettingsProvider {  // STAND-IN
public:
    static nlohmann::json getSettings();
    // A failed write is reported once and tried again at the next call; play goes on. False,
    // with the reason, when it was not stored.
    static bool setSettings(const nlohmann::json& settings, std::string* reason = nullptr);
};

}  // namespace tessaly
