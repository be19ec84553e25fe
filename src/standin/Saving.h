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
    // the stored record is left as it was.
    void loadGameData(std::function<void(const GameData&)> callback,
                      std::function<void(const std::string&)> onError = nullptr);
    // Answers before it returns; also fills Context::cachedPlayerData.
    void loadPlayerData(const std::function<void(const nlohmann::json&)>& callback);

    static std::vector<uint8_t> inflate(const std::vector<uint8_t>& compressed);

private:
    static nlohmann::json storedPlayer();
    App* _app;
};

class GameSaver {  // STAND-IN
public:
    explicit GameSaver(App* app) : _app(app) {}
    App* app() const { return _app; }
    // Writes the player record and the (empty) world record on the next frame, then reports.
    // Every save also becomes Context::cachedPlayerData.
    void saveGame(const nlohmann::json& player, std::function<void()> onComplete,
                  std::function<void(const std::string&)> onError = nullptr);

    static std::vector<uint8_t> deflate(const std::vector<uint8_t>& raw);

private:
    App* _app;
};

class SettingsProvider {  // STAND-IN
public:
    static nlohmann::json getSettings();
    static void setSettings(const nlohmann::json& settings);
};

}  // namespace tessaly
