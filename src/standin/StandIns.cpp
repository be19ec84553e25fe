// STAND-IN bodies; each goes with the stand-in it belongs to.
#include <stdexcept>

#include "App.h"
#include "Camera.h"
#include "GameProcess.h"
#include "Input.h"
#include "Key.h"
#include "Context.h"
#include "KazruScreen.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "platform/ByteBuffer.h"
#include "platform/Timer.h"
#include "sounds/SoundManager.h"
#include "standin/Catalogues.h"
#include "standin/Game.h"
#include "standin/Managers.h"
#include "standin/Saving.h"
#include "worlds/World.h"

namespace tessaly {

SurvivalGame::SurvivalGame(int kind, GameProcess& owner) : gameType(kind), process(owner) {
    type = kind;
    _player.position = {World::DEFAULT_WORLD_WIDTH * 16.0, World::DEFAULT_WORLD_HEIGHT * 16.0};
    _player.center = _player.position;
    player = &_player;
    lighting = Context::lighting;
}

void SurvivalGame::run() {
    running = true;
    process.backgroundColor = 0x7EC0EE;
}

void SurvivalGame::render(SpriteBatch& batch) {
    if (GameComponent::world) GameComponent::world->render(batch);
}

void SurvivalGame::update(int) {
    if (Context::camera) Context::camera->update();
    if (Context::screen) Context::screen->update();
    App* app = Context::app;
    if (!_quitting && app && app->saver && Context::input && Context::input->keyUp(Key::ESCAPE)) {
        _quitting = true;
        saveAndQuit();
    }
}

void SurvivalGame::saveAndQuit() {
    App* app = Context::app;
    app->showWaiting(App::SAVING_WAITING);
    // The save finishes on a later frame, outside the loop, so quitting never runs mid-step.
    app->saver->saveGame(
        playerData.is_null() ? nlohmann::json::object() : playerData,
        [app] {
            app->hideWaiting();
            app->quitGame();
        },
        [this, app](const std::string& reason) {
            app->hideWaiting();
            app->showSaveFailed(reason, [this] { saveAndQuit(); }, [app] { app->quitGame(); },
                                [this] { _quitting = false; });
        });
}

void SurvivalGame::read(const GameData& data) {
    if (Context::world) {
        platform::ByteBuffer file(data.world);
        Context::world->load(file);
    }
    readPlayerData(data.player);
}

void SurvivalGame::readPlayerData(const nlohmann::json& data) { playerData = data; }

}  // namespace tessaly
