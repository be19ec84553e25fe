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
#include "standin/Managers.h"
#include "standin/Saving.h"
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
    // The save finishes on a later frame, outside the loop, so quitting never runs mid-step.
    app->saver->saveGame(
        savePlayer(),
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

void SurvivalGame::readPlayerData(const nlohmann::json& data) {
    playerData = data;
    if (!data.is_object()) return;
    if (auto another = data.find("another_data"); another != data.end()) {
        _inventory.load(*another);
        if (auto hand = another->find("item_in_hand"); hand != another->end() && hand->is_number_integer())
            _controller.setSelectedItemIndex(static_cast<int>(std::clamp<int64_t>(hand->get<int64_t>(), 0, 8)));
    }
    if (auto stored = data.find("warehouse_data"); stored != data.end()) _warehouse.load(*stored);
    _player.load(data);
}

nlohmann::json SurvivalGame::savePlayer() const {
    nlohmann::json record = playerData.is_object() ? playerData : nlohmann::json::object();
    // The keepers not built yet leave what they stored in "another_data" as it was read.
    nlohmann::json& another = record["another_data"];
    if (!another.is_object()) another = nlohmann::json::object();
    _inventory.save(another);
    another["item_in_hand"] = _controller.selectedItemIndex;
    nlohmann::json warehouse;
    _warehouse.save(warehouse);
    record["warehouse_data"] = warehouse["result"];
    _player.save(record);
    return record;
}

}  // namespace tessaly
