#include "GameProcess.h"

#include <exception>

#include "App.h"
#include "Camera.h"
#include "Context.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "sounds/SoundManager.h"
#include "standin/Catalogues.h"
#include "standin/Game.h"
#include "standin/Managers.h"
#include "standin/World.h"
#include "ui/general/WaitingScreenUI.h"
#include "utils/Fonts.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

namespace {
// Makes a service the process owns and hands it to the locator.
template <typename T>
T* provide(std::unique_ptr<T>& owned, void (*toContext)(T*)) {
    owned = std::make_unique<T>();
    toContext(owned.get());
    return owned.get();
}
}  // namespace

GameProcess::GameProcess(platform::display::DisplayObjectContainer* parent, platform::Runtime& runtime,
                         WorkerSource workerData)
    : Core(parent, runtime, std::move(workerData)) {}

GameProcess::~GameProcess() { dispose(); }

void GameProcess::dispose() {
    if (_atlases) _atlases->dispose();
    Core::dispose();
}

void GameProcess::basicInit() {
    Core::basicInit();
    app = Context::app;
    Context::provideInput(input);
    atlases = provide(_atlases, &Context::provideAtlases);
    lighting = provide(_lighting, &Context::provideLighting);
    sounds = provide(_sounds, &Context::provideSounds);
    effects = provide(_effects, &Context::provideEffects);
    screen = provide(_screen, &Context::provideScreen);
    camera = provide(_camera, &Context::provideCamera);
    try {
        buildAtlases();
        buildCatalogues();
    } catch (const std::exception& e) {
        errorSignal.dispatch(BUILD_ERROR_ID, e.what());
        throw;
    }
}

void GameProcess::buildAtlases() {
    struct Pair {
        const char* name;
        const ImageResource& image;
        const DataResource& descriptor;
    };
    const Pair pairs[] = {
        {"effects", Atlases::EFFECTS, Atlases::EFFECTS_XML},
        {"tiles", Atlases::TILES, Atlases::TILES_XML},
        {"items", Atlases::ITEMS, Atlases::ITEMS_XML},
        {"projectiles", Atlases::PROJECTILES, Atlases::PROJECTILES_XML},
        {"player", Atlases::PLAYER, Atlases::PLAYER_XML},
        {"fly_ship", Atlases::FLY_SHIP, Atlases::FLY_SHIP_XML},
        {"npc", Atlases::NPC, Atlases::NPC_XML},
        {"general_mobs", Atlases::GENERAL_MOBS, Atlases::GENERAL_MOBS_XML},
        {"colliders", Atlases::COLLIDERS, Atlases::COLLIDERS_XML},
    };
    for (const auto& p : pairs) atlases->createAtlas(p.name, p.image.encoded(), p.descriptor.text());
}

void GameProcess::buildCatalogues() {
    Effect::staticInit();
    Modification::staticInit();
    Buff::staticInit();
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    Experience::staticInit();
    Item::staticInit();
    Recipe::staticInit();
    Achiev::staticInit();
    Reward::staticInit();
    Quest::staticInit();
}

void GameProcess::initWorker(platform::Worker& worker) { lighting->initWorker(worker); }

void GameProcess::fixedUpdate(int ms) {
    game->preUpdate(ms);
    game->update(ms);
    game->postUpdate(ms);
}

void GameProcess::update(int ms) {
    lighting->update(ms);
    sounds->update(ms);
    effects->update(ms * 0.001);
}

void GameProcess::render(SpriteBatch& batch) { game->render(batch); }

void GameProcess::lossContext() {
    atlases->lossContext();
    Core::lossContext();
}

void GameProcess::prepareGameProcess(int type, int planet) {
    gameType = type;
    planetType = planet;
    _world.reset(planet == PlanetType::EARTH ? new EarthWorld() : nullptr);
    world = _world.get();
    Context::provideWorld(world);
    _game.reset(type == GameType::SURVIVAL ? new SurvivalGame(type, *this) : nullptr);
    game = _game.get();
    Context::provideGame(game);
    _stoppedGame.reset();
    _stoppedWorld.reset();
}

void GameProcess::readGameData(const GameData& data) { game->read(data); }

void GameProcess::createNewWorld(std::optional<nlohmann::json> playerData, std::function<void()> callback,
                                 std::function<void(const std::string&)> failed) {
    _worldCreatedPlayerData = std::move(playerData);
    _worldCreatedCallback = std::move(callback);
    _worldFailedCallback = std::move(failed);
    world->worldCreatedSignal.addOnce(this, &GameProcess::world_OnWorldCreated);
    world->worldFailedSignal.addOnce(this, &GameProcess::world_OnWorldFailed);
    world->create();
}

void GameProcess::world_OnWorldFailed(std::string reason) {
    world->worldCreatedSignal.remove(this, &GameProcess::world_OnWorldCreated);
    auto failed = std::move(_worldFailedCallback);
    _worldFailedCallback = nullptr;
    _worldCreatedCallback = nullptr;
    _worldCreatedPlayerData.reset();
    if (failed) failed(reason);
}

void GameProcess::world_OnWorldCreated() {
    world->worldFailedSignal.remove(this, &GameProcess::world_OnWorldFailed);
    if (_worldCreatedPlayerData) game->readPlayerData(*_worldCreatedPlayerData);
    auto callback = std::move(_worldCreatedCallback);
    _worldCreatedCallback = nullptr;
    _worldCreatedPlayerData.reset();
    if (callback) callback();
}

void GameProcess::reinitForLanguage() {
    if (auto* shell = Context::app; shell && shell->_waitingScreen)
        shell->_waitingScreen->_captionLabel->setFont(Fonts::ZANTROKE, 32, 0xFFFFFF);
    for (int id = 1; id < 256; ++id)
        if (auto* m = Modification::MODIFICATIONS[id]) m->setPrefix(m->_prefixCode);
    for (auto* b : Buff::BUFFS)
        if (b && !b->name.empty()) b->setName(b->nameKey);
    for (auto* item : Item::ITEMS) {
        if (!item) continue;
        if (!item->nameKey.empty()) item->setName(item->nameKey);
        if (!item->descriptionKey.empty()) item->setDescription(item->descriptionKey);
        if (item->modification && item->modification->modificationSet)
            item->modification->modificationSet->setPrefix(item->modification->modificationSet->_prefixCode);
    }
}

void GameProcess::runGameLoop() {
    Core::runGameLoop();
    game->run();
}

void GameProcess::stopGameLoop() {
    Core::stopGameLoop();
    game->stop();
    game->dispose();
    _stoppedGame = std::move(_game);
    game = nullptr;
    world->dispose();
    _stoppedWorld = std::move(_world);
    world = nullptr;
    lighting->clear();
    effects->clear();
    sounds->clear();
}

}  // namespace tessaly
