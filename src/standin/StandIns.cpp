// STAND-IN bodies; each goes with the stand-in it belongs to.
#include <algorithm>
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
#include "lighting/LightManager.h"
#include "main/PlayerRecord.h"
#include "main/saver/GameSaver.h"
#include "worlds/World.h"

namespace tessaly {

SurvivalGame::SurvivalGame(int kind, GameProcess& owner) : gameType(kind), process(owner) {
    type = kind;
    _player.setPosition(World::DEFAULT_WORLD_WIDTH * 16.0, World::DEFAULT_WORLD_HEIGHT * 16.0);
    _player.setInventory(&_inventory);
    player = &_player;
    inventory = &_inventory;
    statistics = &_statistics;
    _controller.setInventory(&_inventory);
    _controller.setItemsInteract(&_itemsInteract);
    controller = &_controller;
    lighting = Context::lighting;
    if (Context::world) Context::world->setPlayer(&_player);
}

void SurvivalGame::run() {
    running = true;
    // From here the planet's clock colours the frame: black but for the dawn.
    process.backgroundColor = 0;
    if (Context::world) {
        Context::world->init();
        Context::world->prepareToGame();
    }
    if (Context::world && !_player.active) Context::world->spawnPlayerAsOwner();
}

void SurvivalGame::setBackgroundColor(uint32_t color) { process.backgroundColor = color; }

void SurvivalGame::render(SpriteBatch& batch) {
    if (!GameComponent::world) return;
    GameComponent::world->render(batch);
    _controller.render(batch);
}

void SurvivalGame::update(int ms) {
    if (Context::camera) Context::camera->update();
    if (Context::screen) Context::screen->update();
    // The controller first: the player uses the flags it sets in the world's step that follows.
    _controller.update(ms);
    if (Context::world && Context::world->created) Context::world->update(ms);
    updatePlayer(ms);
    App* app = Context::app;
    if (!_quitting && app && app->saver && Context::input && Context::input->keyUp(Key::ESCAPE)) {
        _quitting = true;
        saveAndQuit();
    }
}

void SurvivalGame::updatePlayer(int ms) {
    World* w = Context::world;
    if (!w) return;
    if (_respawnTimer < 0) {
        if (!_player.active || _player.health > 0) return;
        _player.death();
        w->despawnPlayer();
        _respawnTimer = RESPAWN_DELAY;
        return;
    }
    _respawnTimer -= ms;
    if (_respawnTimer > 0) return;
    _respawnTimer = -1;
    _player.reset();
    _player.health /= 2;
    w->spawnPlayerAsOwner();
    w->restoreHealthAllUniqueMobs();
}

void SurvivalGame::saveAndQuit() {
    App* app = Context::app;
    app->showWaiting(App::SAVING_WAITING);
    auto onComplete = [app] {
        app->hideWaiting();
        app->quitGame();
    };
    auto onError = [this, app](const std::string& reason) {
        app->hideWaiting();
        app->showSaveFailed(reason, [this] { saveAndQuit(); }, [app] { app->quitGame(); }, [this] { _quitting = false; });
    };
    // The snapshot is taken now; the store finishes on a later frame, outside the loop, so
    // quitting never runs mid-step. A world that is not all there leaves the stored one as it was.
    World* w = Context::world;
    if (!w || !w->created) {
        app->saver->hardSavePlayer(savePlayer(), onComplete, onError);
        return;
    }
    platform::ByteBuffer file;
    w->save(file);
    app->saver->hardSavePlanet(savePlayer(), file.bytes(), onComplete, onError);
}

void SurvivalGame::read(const GameData& data) {
    if (Context::world) {
        platform::ByteBuffer file(data.world);
        Context::world->load(file);
    }
    readPlayerData(data.player);
}

void SurvivalGame::readPlayerData(const nlohmann::json& data) {
    playerData = data;
    record().load(data);
}

nlohmann::json SurvivalGame::savePlayer() { return record().save(); }

PlayerRecord SurvivalGame::record() {
    return {_inventory, _warehouse, _statistics, _player, _controller, _carriedRecord};
}

}  // namespace tessaly
