#pragma once
#include <functional>
#include <string>

namespace tessaly {

// What the interface asks of the application above it: the language and the sound the player
// chose, and the lobby's commands. The application implements it, so no screen includes the
// application itself.
class AppServices {
public:
    virtual const std::string& language() const = 0;
    virtual bool soundEnabled() const = 0;
    virtual void setSoundEnabled(bool value) = 0;
    // The choice is stored only once its table has loaded.
    virtual void changeLanguage(const std::string& code, bool store = false) = 0;
    virtual void showConfirm(const std::string& caption, const std::string& message,
                             std::function<void(bool)> callback) = 0;
    virtual void showLanguageDialog() = 0;
    virtual void startGame() = 0;
    virtual void startNewGame() = 0;
    virtual void loadPlayerData(std::function<void()> onComplete) = 0;
    // The lobby's character page, when the lobby is open.
    virtual void showCharacterPage() = 0;

protected:
    ~AppServices() = default;
};

}  // namespace tessaly
