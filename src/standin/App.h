#pragma once
// STAND-IN: replaced by the application shell (App), which owns the lobby, the dialogs and the
// language switch. The widgets need only the root container they cover the stage from, the
// current language code and the calls the lobby makes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Context.h"
#include "platform/display/Sprite.h"
#include "sounds/SoundManager.h"

namespace tessaly {

class LobbyScreenUI;

class App : public platform::display::Sprite {  // STAND-IN
public:
    // One of "en", "ru", "fr", "es", "vi", "ti", "zh".
    std::string _choosedLanguage = "en";

    // STAND-IN: makes the code current and remembers the call; the real one also stores it
    // when asked, reloads the texts and fonts and refreshes every language-dependent name.
    virtual void changeLanguage(const std::string& code, bool store = false) {
        _choosedLanguage = code;
        languageChanges.emplace_back(code, store);
    }
    std::vector<std::pair<std::string, bool>> languageChanges;  // STAND-IN

    // The shown lobby, or null while a game runs.
    std::shared_ptr<LobbyScreenUI> lobby;

    // STAND-IN: the lobby's calls, remembered. The real ones dispose the lobby and load the
    // stored game, or generate a new planet.
    virtual void startGame() { ++startGameCalls; }
    virtual void startNewGame() { ++startNewGameCalls; }
    // STAND-IN: caches storedPlayerData (the default new player when none) and answers at once,
    // as local loading does.
    virtual void loadPlayerData(std::function<void()> callback) {
        ++loadPlayerDataCalls;
        Context::cachedPlayerData = storedPlayerData.value_or(
            Context::startingPlayerData.value_or(nlohmann::json{{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}}));
        if (callback) callback();
    }
    // STAND-IN: keeps the last request; the test answers it through confirmCallback.
    virtual void showConfirm(const std::string& caption, const std::string& message, std::function<void(bool)> callback) {
        confirmCaption = caption;
        confirmMessage = message;
        confirmCallback = std::move(callback);
    }
    virtual void showLanguageDialog() { ++showLanguageDialogCalls; }
    // STAND-IN: the sound manager's switch; the real setter also stores "sound" in "settings".
    virtual bool soundEnabled() const { return Context::sounds ? Context::sounds->enabled() : _soundEnabled; }
    virtual void setSoundEnabled(bool value) {
        _soundEnabled = value;
        if (Context::sounds) Context::sounds->setEnabled(value);
        soundSettings.push_back(value);
    }

    // STAND-IN: what the calls above remember.
    int startGameCalls = 0;
    int startNewGameCalls = 0;
    int loadPlayerDataCalls = 0;
    int showLanguageDialogCalls = 0;
    std::optional<nlohmann::json> storedPlayerData;
    std::string confirmCaption, confirmMessage;
    std::function<void(bool)> confirmCallback;
    std::vector<bool> soundSettings;
    bool _soundEnabled = true;
};

}  // namespace tessaly
