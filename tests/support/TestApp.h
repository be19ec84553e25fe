#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "App.h"
#include "Context.h"
#include "sounds/SoundManager.h"

namespace tessaly::test {

// The application as the interface's tests need it: no start-up, and every call the widgets
// make remembered instead of carried out.
class TestApp : public App {
public:
    TestApp() : App(false) {}

    void changeLanguage(const std::string& code, bool store = false) override {
        _choosedLanguage = code;
        languageChanges.emplace_back(code, store);
    }
    void startGame() override { ++startGameCalls; }
    void startNewGame() override { ++startNewGameCalls; }
    // Caches storedPlayerData (the default new player when none) and answers at once, as local
    // loading does.
    void loadPlayerData(std::function<void()> callback) override {
        ++loadPlayerDataCalls;
        Context::cachedPlayerData = storedPlayerData.value_or(Context::startingPlayerData.value_or(
            nlohmann::json{{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}}));
        if (callback) callback();
    }
    // Keeps the last request; the test answers it through confirmCallback.
    void showConfirm(const std::string& caption, const std::string& message, std::function<void(bool)> callback) override {
        confirmCaption = caption;
        confirmMessage = message;
        confirmCallback = std::move(callback);
    }
    void showLanguageDialog() override { ++showLanguageDialogCalls; }
    bool soundEnabled() const override { return Context::sounds ? Context::sounds->enabled() : _soundEnabled; }
    void setSoundEnabled(bool value) override {
        _soundEnabled = value;
        if (Context::sounds) Context::sounds->setEnabled(value);
        soundSettings.push_back(value);
    }

    std::vector<std::pair<std::string, bool>> languageChanges;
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

}  // namespace tessaly::test
