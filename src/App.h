#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "utils/Connection.h"
#include "assets/Sound.h"
#include "platform/display/Sprite.h"
#include "ui/AppServices.h"

namespace tessaly {

class Console;
class ILogger;
class AtlasDecoding;
class GameProcess;
class GameSaver;
struct GameData;
class LobbyScreenUI;
class WaitingScreenUI;
class StarBackgroundUI;
namespace platform {
class LocalStoreRecord;
struct LocalStoreProblem;
class Runtime;
}  // namespace platform

// The application: start-up from the choice of language to the lobby, then the switchboard
// between the lobby and a running game, and the root of the whole interface.
class App : public platform::display::Sprite, public AppServices {
public:
    static constexpr int LOADING_WAITING = 1;
    static constexpr int SAVING_WAITING = 2;

    // Registers itself at once; the start-up runs when it is put on the stage (test doubles of
    // the interface's tests pass false and run none of it).
    explicit App(bool startOnStage = true);
    ~App() override;

    Console* console = nullptr;
    ILogger* logger = nullptr;
    std::shared_ptr<LobbyScreenUI> lobby;
    GameProcess* gameProcess = nullptr;
    std::unique_ptr<GameSaver> saver;
    std::string _choosedLanguage = "en";
    std::shared_ptr<WaitingScreenUI> _waitingScreen;
    // The pause dialog's title font: the current title font, so every language has its glyphs.
    std::string fontBig() const;
    std::string fontMidd = "Avdira";

    const std::string& language() const override { return _choosedLanguage; }
    bool soundEnabled() const override;
    void setSoundEnabled(bool value) override;
    // Text and fonts of the current language. A table that cannot be loaded gives English in its
    // place (the current code becomes "en"), the player is told why, and the result is false;
    // a broken English table throws, naming the file.
    bool initText();
    // The choice is stored only once its table has loaded.
    void changeLanguage(const std::string& code, bool store = false) override;
    void showWaiting(int kind);
    void hideWaiting();
    // `closed` runs once the player closed it (at once when another error dialog is open).
    void showErrorDialog(const std::string& message, std::function<void()> closed = nullptr);
    void showOk(const std::string& message);
    void showConfirm(const std::string& caption, const std::string& message,
                     std::function<void(bool)> callback) override;
    void showLanguageDialog() override;
    // A save the player asked for failed: the reason, the previous save kept, and three ways on
    // (try again, leave for the lobby unsaved, or close the dialog and play on).
    void showSaveFailed(const std::string& reason, std::function<void()> retry, std::function<void()> leaveUnsaved,
                        std::function<void()> playOn);
    // An argument of what the player is told: a text as it is, or a text key read when it is
    // shown (what is told before the texts are loaded).
    struct NoticeArg {
        NoticeArg(std::string value) : text(std::move(value)) {}
        NoticeArg(const char* value) : text(value) {}
        static NoticeArg key(std::string textKey);
        std::string shown() const;
        std::string text;
        bool isKey = false;
    };
    // Tells the player once the interface can show it (at once when the lobby or a game is up,
    // else when the lobby opens or before a game that was loading starts) and logs the line as
    // a warning.
    void tellPlayer(const std::string& textKey, std::vector<NoticeArg> args, const std::string& logLine);
    void startGame() override;
    void startNewGame() override;
    void quitGame();
    void loadPlayerData(std::function<void()> onComplete) override;
    void showCharacterPage() override;

    // The system language code mapped to one of the game's seven; "en" for any other.
    static std::string languageFromSystem(const std::string& systemCode);
    // The report line block for an error nobody caught.
    static std::string uncaughtReport(const std::string& what);

    bool errorDialogOpen() const { return _errorDialogOpen; }

protected:
    void stageChanged(platform::display::Stage* old) override;

private:
    void start();
    void initAfterLoadResources();
    void gameProcess_OnInitCompleted();
    void gameProcess_OnError(int errorId, const std::string& message);
    void openLobby();
    void createStarBackground();
    void setBackgroundCaption(const std::string& caption, const std::string& hint = "");
    void startLoadedGame(GameData data);
    // `start` at the head of the first frame in which the prepared world can be initialised
    // without waiting (its pictures decoded).
    void whenWorldReady(std::function<void()> start);
    void readAndRunGame(const GameData& data);
    void runGame();
    // A game that could not be loaded or made: the lobby again, with what was told meanwhile, or
    // else `told`, for the player; `detail` goes to the console.
    void returnToLobby(const std::string& told, const std::string& detail);
    void storeProblem(const platform::LocalStoreProblem& problem);
    void logWarning(const std::string& line);
    // The sound switch applied and stored; a store that fails is told when the player `asked`.
    void storeSound(bool value, bool asked);
    void settingNotStored(const std::string& reason);
    // Everything told while nothing could show it, as one text; empty when there was nothing.
    std::string takePendingNotices();

    platform::Runtime* _runtime = nullptr;
    bool _startOnStage;
    bool _started = false;
    std::unique_ptr<platform::LocalStoreRecord> _languageRecord;
    // Until the game process takes them.
    std::unique_ptr<AtlasDecoding> _decodedAtlases;
    // The lobby's music, read while the rest starts, until the lobby first opens.
    Sound::Ahead _lobbyTheme;
    std::shared_ptr<StarBackgroundUI> _starBackground;
    std::function<void(bool)> _confirmCallback;
    bool _errorDialogOpen = false;
    struct Notice {
        std::string key;
        std::vector<NoticeArg> args;
    };
    std::vector<Notice> _pendingNotices;
    std::vector<std::string> _pendingWarnings;
    Connection _processInit;
    Connection _processError;
};

}  // namespace tessaly
