// The running game's save roads: the one seam through which the game starts saves and hears that
// they ended. Each save takes its snapshot now; the saver stores it on later frames.
#include <algorithm>

#include "App.h"
#include "Context.h"
#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "main/saver/GameSaver.h"
#include "ui/game/GameScreenUI.h"
#include "platform/ByteBuffer.h"
#include "worlds/World.h"
#include "worlds/WorldPartialData.h"

namespace tessaly {

// Each save ends its own part of the state: an autosave ending beside a paused save (the saver
// ends an overtaken one at once) leaves that save's pause and flag alone.
void Game::saveStarted(bool paused) {
    if (!paused) {
        _autosaving = true;
        if (_gameScreen) _gameScreen->showSavingText(Text::getValue("ui_lbl_autosaving"));
        return;
    }
    holdPause(GamePause::Reason::SAVE);
}

void Game::saveEnded(bool paused) {
    if (!paused) {
        _autosaving = false;
        if (_gameScreen) _gameScreen->hideSavingText();
    }
    _timerAutosave = AUTOSAVE_TIME;
    _savingCooldownTimer = SAVING_COOLDOWN;
    if (paused)
        releasePause(GamePause::Reason::SAVE);
    else
        releasePause();
}

bool Game::canSave() {
    if (!_saveEnabled) return false;
    if (!saving() && !(app && app->saver && app->saver->busy())) return true;
    showPlayerTooltip(Text::getValue("ui_tooltip_already_saving"));
    return false;
}

namespace {
// The player record and, when the world is all there, the world file; else the player alone.
void hardSave(App& app, nlohmann::json player, GameSaver::CompleteHandler done, GameSaver::ErrorHandler failed) {
    World* w = Context::world;
    if (!w || !w->created) {
        app.saver->hardSavePlayer(std::move(player), std::move(done), std::move(failed));
        return;
    }
    platform::ByteBuffer file;
    w->save(file);
    app.saver->hardSavePlanet(std::move(player), file.bytes(), std::move(done), std::move(failed));
}

// The ends of a save behind the saving screen: either lifts the screen, and a failure offers the
// same save again.
struct ScreenedSave {
    GameSaver::CompleteHandler done;
    GameSaver::ErrorHandler failed;
};
ScreenedSave screenedSave(Game& game, App& shell, std::function<void()> retry) {
    return {[game = &game, shell = &shell] {
                shell->hideWaiting();
                game->saveEnded(true);
            },
            [game = &game, shell = &shell, retry = std::move(retry)](const std::string& reason) {
                shell->hideWaiting();
                game->saveEnded(true);
                shell->showSaveFailed(reason, retry, nullptr, nullptr);
            }};
}
}  // namespace

void Game::save() {
    if (!app || !app->saver || !canSave()) return;
    if (statistics) statistics->savedPlanet = true;
    saveStarted(true);
    app->showWaiting(App::SAVING_WAITING);
    ScreenedSave ends = screenedSave(*this, *app, [this] { save(); });
    hardSave(*app, savePlayer(), std::move(ends.done), std::move(ends.failed));
}

// Asked by the daily bonus whatever else runs: the saver queues it behind a foreground save.
void Game::saveOnlyPlayer() {
    if (!app || !app->saver) return;
    if (statistics) statistics->savedPlanet = true;
    saveStarted(true);
    app->showWaiting(App::SAVING_WAITING);
    // The day's item stays in the warehouse and goes with the next save.
    ScreenedSave ends = screenedSave(*this, *app, [this] { saveOnlyPlayer(); });
    app->saver->hardSavePlayer(savePlayer(), std::move(ends.done), std::move(ends.failed));
}

bool Game::requestAutosave() {
    World* w = Context::world;
    if (!app || !app->saver || saving() || !w || !w->created) return false;
    WorldPartialData partial;
    w->savePartial(partial);
    const bool started = app->saver->backgroundSavePlanet(savePlayer(), partial, [this] { saveEnded(false); },
                                                          [this](const std::string&) { saveEnded(false); });
    if (started) saveStarted(false);
    return started;
}

// The lobby button keeps its click whatever else saves: the saver runs this save after a
// foreground one, and past a running autosave, which it waits for if that is writing already and
// then ends as superseded, so the stored pair never goes back in time. The saving screen shows
// from the click on.
void Game::saveAndQuit() {
    if (!app || !app->saver || !_saveEnabled || _savingToLobby) return;
    App* shell = app;
    _savingToLobby = true;
    saveStarted(true);
    shell->showWaiting(App::SAVING_WAITING);
    // The store finishes on a later frame, outside the loop, so quitting never runs mid-step.
    hardSave(
        *shell, savePlayer(),
        [shell] {
            shell->hideWaiting();
            shell->quitGame();
        },
        [this, shell](const std::string& reason) {
            _savingToLobby = false;
            shell->hideWaiting();
            saveEnded(true);
            shell->showSaveFailed(reason, [this] { saveAndQuit(); }, [shell] { shell->quitGame(); }, nullptr);
        });
}

void Game::cancelSaves() {
    if (app && app->saver) app->saver->cancelAll();
}

}  // namespace tessaly
