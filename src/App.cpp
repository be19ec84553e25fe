#include "App.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Context.h"
#include "Cursors.h"
#include "GameInfo.h"
#include "GameProcess.h"
#include "Languages.h"
#include "ResourceManager.h"
#include "Text.h"
#include "assets/General.h"
#include "assets/Sounds.h"
#include "records/Damage.h"
#include "data/LocalDataProvider.h"
#include "records/RecordRepairs.h"
#include "data/SettingsProvider.h"
#include "graphics/AtlasDecoding.h"
#include "main/GameLoader.h"
#include "main/saver/GameSaver.h"
#include "platform/LocalStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SystemInfo.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/display/Stage.h"
#include "quality/DebugLogger.h"
#include "sounds/SoundManager.h"
#include "GameType.h"
#include "GameData.h"
#include "PlanetType.h"
#include "ui/base/DialogEvent.h"
#include "ui/base/UI.h"
#include "ui/base/UIStyle.h"
#include "ui/general/ConfirmDialogUI.h"
#include "ui/general/ErrorDialogUI.h"
#include "ui/general/LanguageDialogUI.h"
#include "ui/general/OkDialogUI.h"
#include "ui/general/StarBackgroundUI.h"
#include "ui/general/WaitingScreenUI.h"
#include "ui/lobby/LobbyScreenUI.h"
#include "utils/Fonts.h"
#include "utils/Helper.h"
#include "utils/Random.h"
#include "utils/console/Console.h"
#include "worlds/World.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
constexpr const char* LANGUAGE_RECORD = "test";
constexpr const char* LANGUAGE_KEY = "_choosedLanguage";

// Opens a dialog on the application and disposes it when it closes; `closed` runs after.
template <typename Dialog>
std::shared_ptr<Dialog> openDialog(App* app, std::function<void(bool)> closed = nullptr) {
    auto dialog = UI::create<Dialog>(app);
    std::weak_ptr<Dialog> weak = dialog;
    dialog->template on<DialogEvent>(DialogEvent::CLOSED, [weak, closed](DialogEvent& e) {
        bool ok = e.ok;
        if (auto d = weak.lock()) d->dispose();
        if (closed) closed(ok);
    });
    return dialog;
}
}  // namespace

void Context::provideApp(App* value) {
    app = value;
    services = value;
}

App::App(bool startOnStage) : _startOnStage(startOnStage) { Context::provideApp(this); }

App::~App() {
    if (_started) platform::LocalStore::setProblemListener(nullptr);
    if (Context::services == this) Context::services = nullptr;
    if (Context::app != this) return;
    // The run ends with the application: what it provided and the run's values go with it.
    Context::withdraw(Context::logger, logger);
    Context::withdraw(Context::console, console);
    Context::provideApp(nullptr);
    Context::resetRunValues();
}

std::string App::fontBig() const { return Fonts::ZANTROKE; }

void App::stageChanged(platform::display::Stage* old) {
    Sprite::stageChanged(old);
    if (stage() && !_started && _startOnStage) start();
}

std::string App::languageFromSystem(const std::string& sys) {
    if (sys == "ru" || sys == "fr" || sys == "es" || sys == "vi") return sys;
    if (sys == "th") return "ti";
    if (sys == "zh-CN" || sys == "zh-TW" || sys == "zh") return "zh";
    return "en";
}

void App::start() {
    _started = true;
    _runtime = stage()->runtime();
    // The game's atlases are the start's largest pictures: they decode while the rest starts.
    _decodedAtlases = GameProcess::decodeAtlases();
    // From the first record opened on, whatever the store finds wrong reaches the player.
    platform::LocalStore::setProblemListener([this](const platform::LocalStoreProblem& p) { storeProblem(p); });
    // The system's language, unless the player chose one before.
    _choosedLanguage = languageFromSystem(platform::SystemInfo::language());
    _languageRecord = platform::LocalStore::getLocal(LANGUAGE_RECORD);
    if (auto it = _languageRecord->data.find(LANGUAGE_KEY);
        it != _languageRecord->data.end() && it->is_string())
        _choosedLanguage = it->get<std::string>();
    Random::randomize();
    General::registerFonts();
    initText();
    Console& theConsole = Console::getInstance();
    if (_runtime) theConsole.init(*stage(), _runtime->events());
    theConsole.maxLines = 1000;
    console = &theConsole;
    static DebugLogger debugLogger;
    logger = &debugLogger;
    Context::provideConsole(console);
    Context::provideLogger(logger);
    console->writeData(std::string("Game version: ") + GameInfo::VERSION);
    console->writeData(std::string("Date of last update: ") + GameInfo::DATE_UPDATE);
    for (const auto& line : std::exchange(_pendingWarnings, {})) logWarning(line);
    ResourceManager::init([this] { initAfterLoadResources(); });
}

bool App::initText() {
    auto apply = [](const Language& language) {
        platform::ResourceError::naming(language.texts->path(), [&] { Text::init(language.texts->text()); });
        Fonts::ZANTROKE = language.titleFont;
        Fonts::AVDIRA = language.bodyFont;
    };
    const Language& english = Languages::of("en");
    const Language& language = Languages::of(_choosedLanguage);
    bool loaded = true;
    try {
        apply(language);
    } catch (const platform::ResourceError& e) {
        if (&language == &english) throw;
        loaded = false;
        _choosedLanguage = "en";
        apply(english);
        tellPlayer("error_language_fallback", {e.what()}, std::string("Language table failed, English used: ") + e.what());
    }
    if (lobby && lobby->_characterPage) lobby->_characterPage->reinitLanguage();
    if (_starBackground) _starBackground->updateFont();
    return loaded;
}

void App::initAfterLoadResources() {
    _lobbyTheme = Sounds::MAIN_THEME.decodeAhead();
    UI::staticInit(*stage());
    UIStyle::DEFAULT_CLICK_SOUND = &Sounds::BUTTON_CLICK;
    UIStyle::DEFAULT_SELECT_ITEM_SOUND = &Sounds::SELECT_ITEM;
    UIStyle::DEFAULT_OPEN_DIALOG_SOUND = &Sounds::OPEN_DIALOG;
    Cursors::init();
    if (_runtime)
        _runtime->onUncaughtError = [this](std::exception_ptr error) {
            std::string what = "[unknown error]";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            std::string report = uncaughtReport(what);
            std::fprintf(stderr, "%s", report.c_str());
            if (logger) logger->critical(report);
        };
    saver = std::make_unique<GameSaver>(*this);
    createStarBackground();
    Context::startingPlayerData = nlohmann::json{{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}};
    auto process = std::make_shared<GameProcess>(nullptr, *_runtime, General::KAZRU_WORKER_PROGRAM);
    process->takeDecodedAtlases(std::move(_decodedAtlases));
    addChild(process);
    gameProcess = process.get();
    _processInit = gameProcess->initCompletedSignal.connectOnce(this, &App::gameProcess_OnInitCompleted);
    _processError = gameProcess->errorSignal.connect(this, &App::gameProcess_OnError);
    gameProcess->init();
}

std::string App::uncaughtReport(const std::string& what) {
    // The stack where the error was caught; the message names where it was raised.
    std::string trace = what;
    void* frames[32];
    int n = backtrace(frames, 32);
    if (char** names = backtrace_symbols(frames, n)) {
        for (int i = 0; i < n; ++i) trace += std::string("\n    at ") + names[i];
        std::free(names);
    }
    auto res = platform::SystemInfo::screenResolution();
    return Helper::format("Uncaught error: {0}\n\n", trace) + Helper::format("Game version: {0}\n", GameInfo::VERSION) +
           Helper::format("Player type: {0}\n", platform::SystemInfo::runtimeType()) +
           Helper::format("Player Version: {0}\n", platform::SystemInfo::runtimeVersion()) +
           Helper::format("Screen resolution: {0}x{1}\n", res.width, res.height) +
           Helper::format("Used memory: {0}MB\n\n", platform::SystemInfo::memoryInUse() / 1024 / 1024);
}

void App::gameProcess_OnInitCompleted() {
    RecordRepairs repairs;
    const bool sound = SettingsProvider::sound(SettingsProvider::getSettings(), &repairs);
    // The switch is stored at once: the original goes aside first, and the player hears of it.
    if (!repairs.empty()) SettingsProvider::keepAsRepaired(repairs.describe());
    storeSound(sound, false);
    openLobby();
}

void App::gameProcess_OnError(int errorId, const std::string& message) {
    std::fprintf(stderr, "Game init error %d: %s\n", errorId, message.c_str());
    if (logger) logger->error("Game init error.\n\nError id: {0}\nError message: {1}", errorId, message);
    showErrorDialog(errorId == GameProcess::RESOURCE_ERROR_ID ? Text::getValue("error_resource", message)
                                                              : Text::getValue("error_game_init"));
}

void App::openLobby() {
    setBackgroundCaption("");
    Sounds::MAIN_THEME.adopt(std::move(_lobbyTheme));
    lobby = UI::create<LobbyScreenUI>(this);
    if (std::string text = takePendingNotices(); !text.empty()) showErrorDialog(text);
    // What the start decoded, or the game just left, is no longer needed.
    platform::SystemInfo::returnFreedMemory();
}

App::NoticeArg App::NoticeArg::key(std::string textKey) {
    NoticeArg arg(std::move(textKey));
    arg.isKey = true;
    return arg;
}

std::string App::NoticeArg::shown() const { return isKey ? Text::getValue(text) : text; }

namespace {
std::string noticeText(const std::string& key, const std::vector<App::NoticeArg>& args) {
    std::vector<std::string> shown;
    for (const auto& arg : args) shown.push_back(arg.shown());
    return Helper::formatArr(Text::getValue(key), &shown);
}
}  // namespace

std::string App::takePendingNotices() {
    std::string text;
    for (const auto& n : std::exchange(_pendingNotices, {}))
        text += (text.empty() ? "" : "\n\n") + noticeText(n.key, n.args);
    return text;
}

void App::tellPlayer(const std::string& textKey, std::vector<NoticeArg> args, const std::string& logLine) {
    logWarning(logLine);
    if (lobby || (gameProcess && gameProcess->gameLoopRuns))
        showErrorDialog(noticeText(textKey, args));
    else
        _pendingNotices.push_back({textKey, std::move(args)});
}

void App::logWarning(const std::string& line) {
    if (logger)
        logger->warning(line);
    else
        _pendingWarnings.push_back(line);
}

void App::storeProblem(const platform::LocalStoreProblem& problem) {
    using Problem = platform::LocalStoreProblem;
    if (problem.kind == Problem::CORRUPT && problem.tooLargeBytes > 0) {
        const auto mb = [](uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); };
        const std::string size = mb(problem.tooLargeBytes);
        tellPlayer("error_record_too_large", {problem.record, size, mb(problem.limitBytes), problem.detail},
                   "Stored record '" + problem.record + "' is " + std::to_string(problem.tooLargeBytes) +
                       " bytes, larger than any the game writes; kept as " + problem.detail);
        return;
    }
    if (problem.kind == Problem::CORRUPT && problem.damage == Problem::REPAIRED) {
        tellPlayer("error_record_repaired", {problem.record, problem.reason, problem.detail},
                   "Stored record '" + problem.record + "' was read with repairs (" + problem.reason + "); kept as " +
                       problem.detail);
        return;
    }
    if (problem.kind == Problem::CORRUPT) {
        // The texts may not be loaded yet (the language record is read first): the store's own
        // findings are named by key.
        const auto reason = [&]() -> NoticeArg {
            switch (problem.damage) {
                case Problem::ENDS_EARLY: return NoticeArg::key(damage::ENDS_EARLY);
                case Problem::TOO_DEEP: return NoticeArg::key(damage::TOO_DEEP);
                case Problem::GIVEN: return problem.reason;
                default: return NoticeArg::key(damage::NOT_THE_GAMES);
            }
        }();
        tellPlayer("error_record_corrupt", {problem.record, reason, problem.detail},
                   "Stored record '" + problem.record + "' could not be read (" + reason.text + "); kept as " +
                       problem.detail);
        return;
    }
    // Play goes on with the values in memory; the next flush of the record tries again. The
    // player hears of it where they asked for the change (a setting they switched).
    logWarning("Stored record '" + problem.record + "' could not be written (" + problem.detail +
               "); the game goes on and tries again at the next save.");
}

void App::createStarBackground() {
    _starBackground = UI::create<StarBackgroundUI>(this);
    _starBackground->setCaptionVisible(false);
    _starBackground->setHintVisible(false);
}

void App::setBackgroundCaption(const std::string& caption, const std::string& hint) {
    if (!_starBackground) return;
    _starBackground->setProgress(0, 0);
    _starBackground->setHintText(hint);
    _starBackground->setHintVisible(!hint.empty());
    _starBackground->setCaptionText(caption);
    _starBackground->setCaptionVisible(!caption.empty());
}

bool App::soundEnabled() const { return Context::sounds && Context::sounds->enabled(); }

void App::setSoundEnabled(bool value) { storeSound(value, true); }

void App::storeSound(bool value, bool asked) {
    if (Context::sounds) Context::sounds->setEnabled(value);
    auto settings = SettingsProvider::getSettings();
    settings["sound"] = value;
    std::string reason;
    if (!SettingsProvider::setSettings(settings, &reason) && asked) settingNotStored(reason);
}

void App::settingNotStored(const std::string& reason) {
    tellPlayer("error_setting_not_stored", {reason}, "A setting the player changed was not stored: " + reason);
}

void App::changeLanguage(const std::string& code, bool store) {
    _choosedLanguage = code;
    if (initText() && store && _languageRecord) {
        _languageRecord->data[LANGUAGE_KEY] = code;
        std::string reason;
        if (!_languageRecord->flushOrReport(&reason)) settingNotStored(reason);
    }
    if (gameProcess) {
        // The waiting screen's caption in the new language's title font.
        if (_waitingScreen) _waitingScreen->_captionLabel->setFont(Fonts::ZANTROKE, 32, 0xFFFFFF);
        gameProcess->reinitForLanguage();
    }
    if (lobby) lobby->updateLanguageLogo(_choosedLanguage);
}

void App::showWaiting(int kind) {
    if (!_waitingScreen) _waitingScreen = UI::create<WaitingScreenUI>(this);
    _waitingScreen->show(Text::getValue(kind == SAVING_WAITING ? "ui_background_saving" : "ui_background_loading"));
}

void App::hideWaiting() {
    if (_waitingScreen) _waitingScreen->hide();
}

void App::showErrorDialog(const std::string& message, std::function<void()> closed) {
    if (_errorDialogOpen) {
        if (console) console->writeError("Error dialog: " + message);
        if (closed) closed();
        return;
    }
    _errorDialogOpen = true;
    auto dialog = openDialog<ErrorDialogUI>(this, [this, closed](bool) {
        _errorDialogOpen = false;
        if (closed) closed();
    });
    dialog->showError(message);
    setBackgroundCaption("");
    if (Context::sounds) Context::sounds->play(Sounds::ERROR);
}

void App::showOk(const std::string& message) { openDialog<OkDialogUI>(this)->showOk(message); }

void App::showConfirm(const std::string& caption, const std::string& message, std::function<void(bool)> callback) {
    _confirmCallback = std::move(callback);
    openDialog<ConfirmDialogUI>(this, [this](bool ok) {
        auto cb = std::move(_confirmCallback);
        _confirmCallback = nullptr;
        if (cb) cb(ok);
    })->showConfirm(caption, message);
}

void App::showSaveFailed(const std::string& reason, std::function<void()> retry, std::function<void()> leaveUnsaved,
                         std::function<void()> playOn) {
    // A warning: the dialog tells the player, the console stays shut over the game.
    if (logger) logger->warning("Save failed: {0}", reason);
    auto leave = std::make_shared<bool>(false);
    auto dialog = openDialog<ConfirmDialogUI>(this, [=](bool ok) {
        const auto& next = ok ? retry : *leave ? leaveUnsaved : playOn;
        if (next) next();
    });
    dialog->onCancel = [leave] { *leave = true; };
    // Whether the last good save is still there to say so, not whether one was meant to be.
    const bool kept = platform::LocalStore::has("player") || platform::LocalStore::has("world");
    dialog->showConfirm(Text::getValue("ui_btn_retry"),
                        Text::getValue(kept ? "error_save_failed" : "error_save_failed_none_kept", reason),
                        Text::getValue("ui_btn_leave_unsaved"));
    if (Context::sounds) Context::sounds->play(Sounds::ERROR);
}

void App::showCharacterPage() {
    if (lobby) lobby->showCharacterPage();
}

void App::showLanguageDialog() { openDialog<LanguageDialogUI>(this)->showLanguage(); }

void App::startGame() {
    if (lobby) {
        lobby->dispose();
        lobby.reset();
    }
    setBackgroundCaption(Text::getValue("ui_background_loading"));
    GameLoader(*this).loadGameData(
        [this](GameData loaded) {
            // The game starts at the head of the next frame, as every start does, so that its
            // first step runs in that frame and reads the input of it.
            platform::Timers::shared().setTimeout(0, [this, loaded] { startLoadedGame(loaded); });
        },
        // A stored world was set aside, and that is told; the default planet is one of the game's
        // files. The decoder logged the library's words.
        [this](const std::string& reason) {
            returnToLobby(Text::getValue("error_resource", Text::getValue(reason)), {});
        });
}

void App::startLoadedGame(GameData data) {
    Context::gameWasLoaded = true;
    if (Context::savedCustomize) {
        for (const char* key : {"gender", "hair", "head", "hair_color"})
            if (Context::savedCustomize->contains(key)) data.player[key] = (*Context::savedCustomize)[key];
        Context::savedCustomize.reset();
    }
    gameProcess->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    whenWorldReady([this, data = std::move(data)] { readAndRunGame(data); });
}

void App::whenWorldReady(std::function<void()> start) {
    // At the head of a later frame, as every start: each frame until then is drawn with the
    // caption, and the game's first step runs in the frame it starts.
    platform::Timers::shared().setTimeout(0, [this, start = std::move(start)]() mutable {
        if (Context::world && !Context::world->readyToInit())
            whenWorldReady(std::move(start));
        else
            start();
    });
}

void App::readAndRunGame(const GameData& data) {
    try {
        gameProcess->readGameData(data);
    } catch (const std::exception& e) {
        // The half-read world stays with the game process until the next game replaces it.
        const std::string reason = Text::getValue(GameLoader::damageOf(e));
        if (data.storedWorld) LocalDataProvider::setWorldAside(reason);
        returnToLobby(Text::getValue("error_resource", reason), e.what());
        return;
    }
    runGame();
}

void App::returnToLobby(const std::string& told, const std::string& detail) {
    // A world that cannot be read or made must not strand the player on the caption. The
    // console stays shut: the dialog says it all.
    if (!detail.empty()) logWarning("Game load error: " + detail);
    openLobby();
    // What the store said (a stored world kept aside, with its reason) is this failure already.
    if (!_errorDialogOpen) showErrorDialog(told);
}

void App::startNewGame() {
    if (lobby) {
        lobby->dispose();
        lobby.reset();
    }
    setBackgroundCaption(Text::getValue("ui_background_generate_planet"),
                         Text::getValue("ui_background_generate_planet_hint"));
    gameProcess->prepareGameProcess(GameType::SURVIVAL, PlanetType::EARTH);
    // The caption counts the pass calls, so a long wait is seen to move.
    if (Context::world && Context::world->generator)
        Context::world->generator->progressSignal.add(this, [this](int done, int total) {
            if (_starBackground) _starBackground->setProgress(done, total);
        });
    // Nothing was stored on this road: the stored planet is still there when it fails. The last
    // pass's count is drawn before the game starts.
    gameProcess->createNewWorld(
        Context::cachedPlayerData, [this] { whenWorldReady([this] { runGame(); }); },
        [this](const std::string& reason) { returnToLobby(Text::getValue("error_generation_failed"), reason); });
}

void App::runGame() {
    // What loading found wrong (a damaged player record, say) is read before play goes on.
    if (std::string text = takePendingNotices(); !text.empty()) {
        showErrorDialog(text, [this] { runGame(); });
        return;
    }
    if (_starBackground) {
        _starBackground->dispose();
        _starBackground.reset();
    }
    gameProcess->runGameLoop();
    // What loading or making the planet needed on the way is no longer needed.
    platform::SystemInfo::returnFreedMemory();
}

void App::quitGame() {
    if (_runtime) _runtime->window().setFullScreen(false);
    gameProcess->stopGameLoop();
    createStarBackground();
    openLobby();
    Cursors::setCursor(Cursors::DEFAULT);
}

void App::loadPlayerData(std::function<void()> onComplete) {
    GameLoader(*this).loadPlayerData([this, onComplete](const nlohmann::json&) {
        hideWaiting();
        if (onComplete) onComplete();
    });
}

}  // namespace tessaly
