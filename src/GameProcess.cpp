/*
 * Builds the long-lived services once, then makes and retires a world and a game around each play.
 * The unique_ptrs here own the objects while Context holds bare pointers to them, so creation,
 * replacement and destruction must keep the two in step. A play runs in a set order:
 * prepareGameProcess(), then saved data through readGameData() or a new planet through
 * createNewWorld(), then runGameLoop() and at last stopGameLoop(). The last one parks the pair
 * rather than freeing it, and the next prepare replaces it.
 */
#include "GameProcess.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "Camera.h"
#include "Context.h"
#include "worlds/Experience.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "assets/Sounds.h"
#include "graphics/AtlasDecoding.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "sounds/SoundManager.h"
#include "achievs/Achiev.h"
#include "quests/Quest.h"
#include "rewards/Reward.h"
#include "lighting/LightManager.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/Recipe.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "Game.h"
#include "GameData.h"
#include "PlanetType.h"
#include "games/SurvivalGame.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

namespace {
// Makes a service the process owns and hands it to the locator.
template <typename T>
void provide(std::unique_ptr<T>& owned, void (*toContext)(T*)) {
    // Ownership stays with `owned`; the locator gets only the bare pointer, which is why release()
    // must clear it later.
    owned = std::make_unique<T>();
    toContext(owned.get());
}

// Destroys a service while it is still provided, since its destructor may reach it, then
// withdraws it unless another has been provided since.
template <typename T, typename Entry>
void release(std::unique_ptr<T>& owned, Entry*& entry) {
    // Settled before the reset: afterwards owned.get() is null and could no longer tell this
    // service's entry from one provided since.
    const bool provided = owned && entry == owned.get();
    owned.reset();
    if (provided) entry = nullptr;
}
}  // namespace

GameProcess::GameProcess(platform::display::DisplayObjectContainer* parent, platform::Runtime& runtime,
                         WorkerSource workerData)
    : Core(parent, runtime, std::move(workerData)) {}

// Disposal runs while the services still stand. They are then destroyed by hand, ahead of the
// members' own destruction, because that would leave the locator's entries pointing at freed
// objects.
GameProcess::~GameProcess() {
    dispose();
    withdrawServices();
}

void GameProcess::withdrawServices() {
    // Last provided, first gone: the game before the world it plays in, both before the managers.
    release(_game, Context::game);
    // After stopGameLoop() _game is null, so the call above leaves the entry alone. The entry
    // still names the stopped game, and this call clears it; the world's pair works alike.
    release(_stoppedGame, Context::game);
    release(_world, Context::world);
    release(_stoppedWorld, Context::world);
    release(_camera, Context::camera);
    release(_screen, Context::screen);
    release(_effects, Context::effects);
    release(_sounds, Context::sounds);
    release(_lighting, Context::lighting);
    release(_atlases, Context::atlases);
    Context::withdraw(Context::input, input.get());  // the core's own; it goes with the core
}

void GameProcess::dispose() {
    // Null when disposal comes before basicInit() has made the manager.
    if (_atlases) _atlases->dispose();
    Core::dispose();
}

void GameProcess::basicInit() {
    Core::basicInit();
    Context::provideInput(input.get());
    provide(_atlases, &Context::provideAtlases);
    provide(_lighting, &Context::provideLighting);
    provide(_sounds, &Context::provideSounds);
    provide(_effects, &Context::provideEffects);
    provide(_screen, &Context::provideScreen);
    provide(_camera, &Context::provideCamera);
    // The starting mark for the first frame's measure; without it that frame would count from zero
    // and hit the upper clamp.
    _soundPagesTime = platform::Clock::now();
    _soundPages = runtime().frame(platform::FramePhase::WORKERS).connect([this](platform::SimpleNotice&) {
        const int64_t now = platform::Clock::now();
        // A clock set back counts as 0 ms and a stall of 5000 ms as 1000. Clamping in 64 bits
        // first keeps the narrowing to int in range.
        Sounds::forgetReadPages(static_cast<int>(std::clamp<int64_t>(now - _soundPagesTime, 0, 1000)));
        _soundPagesTime = now;
    });
    try {
        // Needs the atlas manager provided above. A bad file is reported under RESOURCE_ERROR_ID
        // and other exceptions under BUILD_ERROR_ID; both are thrown on, so start-up does not
        // continue with a partial build.
        buildAtlases();
        buildCatalogues();
    } catch (const platform::ResourceError& e) {
        errorSignal.dispatch(RESOURCE_ERROR_ID, e.what());
        throw;
    } catch (const std::exception& e) {
        errorSignal.dispatch(BUILD_ERROR_ID, e.what());
        throw;
    }
}

namespace {
// Row order matters: the decoding is given the pictures in this order, and buildAtlases() pairs
// result i with row i for its name and descriptor.
const AtlasFiles ATLASES[] = {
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
}  // namespace

namespace {
std::unique_ptr<AtlasDecoding> startAtlasDecoding() {
    std::vector<const ImageResource*> pictures;
    // The pointers lead into the static table, so they stay valid however long the decoding lives.
    for (const auto& atlas : ATLASES) pictures.push_back(&atlas.image);
    return std::make_unique<AtlasDecoding>(std::move(pictures));
}

// A decoding begun early, with the resource root it began under, so that a later change of root
// can be noticed.
struct DecodingAhead {
    std::filesystem::path folder;
    std::unique_ptr<AtlasDecoding> atlases;
};
// A function-local static is made on first use, so an early caller does not depend on the order in
// which globals are initialised.
DecodingAhead& decodingAhead() {
    static DecodingAhead ahead;
    return ahead;
}
}  // namespace

std::unique_ptr<AtlasDecoding> GameProcess::decodeAtlases() {
    DecodingAhead& ahead = decodingAhead();
    // Moving it out leaves the slot empty, so one early decoding serves one caller; the next call
    // starts its own.
    if (ahead.atlases && ahead.folder == platform::Resources::root()) return std::move(ahead.atlases);
    // Reached with nothing begun ahead or with pictures from another root; the latter are dropped
    // before the new decoding starts.
    forgetAtlasesDecodedAhead();
    return startAtlasDecoding();
}

void GameProcess::decodeAtlasesAhead() {
    // Dropped first, since plain assignment would start the new decoding before destroying the old
    // one.
    forgetAtlasesDecodedAhead();
    decodingAhead().folder = platform::Resources::root();
    decodingAhead().atlases = startAtlasDecoding();
}

void GameProcess::forgetAtlasesDecodedAhead() { decodingAhead().atlases.reset(); }

void GameProcess::takeDecodedAtlases(std::unique_ptr<AtlasDecoding> atlases) { _decodedAtlases = std::move(atlases); }

void GameProcess::buildAtlases() {
    // Only the uploads need this thread. The atlases are made in order, so the first that fails
    // stops the rest as a pass one by one would.
    std::unique_ptr<AtlasDecoding> decoding = std::move(_decodedAtlases);
    // The order of choice is a decoding handed over by takeDecodedAtlases(), then one begun ahead
    // for the current root, then a fresh one.
    if (!decoding) decoding = decodeAtlases();
    std::vector<AtlasDecoding::Picture> pictures = decoding->take();
    decoding.reset();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AtlasFiles& p = ATLASES[i];
        // A read failure kept with its picture surfaces here, on this thread and in table order:
        // if row 3 failed, rows 0 to 2 are already made.
        if (pictures[i].unread) std::rethrow_exception(pictures[i].unread);
        // A damaged picture or descriptor is named as such, never taken for a missing GPU.
        std::string descriptor = p.descriptor.text();
        try {
            _atlases->createAtlas(p.name, std::move(pictures[i].encoded), descriptor, std::move(pictures[i].pixels));
        } catch (const platform::ImageDecodeError& e) {
            throw platform::ResourceError(p.image.path(), e.what());
        } catch (const AtlasDescriptorError& e) {
            throw platform::ResourceError(p.descriptor.path(), e.what());
        }
    }
}

// basicInit() calls this after buildAtlases(), so the atlases stand before the first catalogue is
// built. An exception from one step skips the rest.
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

void GameProcess::initWorker(platform::Worker& worker) { _lighting->initWorker(worker); }

// _game is used unchecked, so steps belong between a prepareGameProcess() that made a game and
// stopGameLoop(), which moves it out.
void GameProcess::fixedUpdate(int ms) {
    _game->preUpdate(ms);
    _game->update(ms);
    _game->postUpdate(ms);
}

void GameProcess::update(int ms) {
    _lighting->update(ms);
    _sounds->update(ms);
    // The effects take seconds, the other two milliseconds: 16 ms arrives here as 0.016.
    _effects->update(ms * 0.001);
}

void GameProcess::render(SpriteBatch& batch) { _game->render(batch); }

void GameProcess::lossContext() {
    _atlases->lossContext();
    Core::lossContext();
}

void GameProcess::prepareGameProcess(int type, int planet) {
    gameType = type;
    planetType = planet;
    _world.reset();
    if (planet == PlanetType::EARTH) {
        auto earth = std::make_unique<EarthWorld>();
        // Its pictures decode while the planet is read or made, not in the frame the game starts.
        if (_atlases) earth->decodeAtlasesAhead();
        _world = std::move(earth);
    }
    // Provided before the game is made, so its constructor and init() find the new world in the
    // locator. For a planet other than EARTH the entry becomes null.
    Context::provideWorld(_world.get());
    // Two phases: the kind's own setup runs once the whole object exists, and before anyone
    // reads the game through the locator.
    _game.reset(type == GameType::SURVIVAL ? new SurvivalGame(type, *this) : nullptr);
    if (_game) _game->init();
    Context::provideGame(_game.get());
    // Freed only now that both entries name the new objects; until then the locator could still
    // lead to the stopped pair. The game goes before its world.
    _stoppedGame.reset();
    _stoppedWorld.reset();
}

void GameProcess::readGameData(const GameData& data) { _game->read(data); }

void GameProcess::createNewWorld(std::optional<nlohmann::json> playerData, std::function<void()> callback,
                                 std::function<void(const std::string&)> failed) {
    _worldCreatedPlayerData = std::move(playerData);
    _worldCreatedCallback = std::move(callback);
    _worldFailedCallback = std::move(failed);
    // Callbacks and both connections are in place before create(), so a world that reports from
    // within that call is still heard. Whichever signal comes first disconnects the other.
    _worldCreated = _world->worldCreatedSignal.connectOnce(this, &GameProcess::world_OnWorldCreated);
    _worldFailed = _world->worldFailedSignal.connectOnce(this, &GameProcess::world_OnWorldFailed);
    _world->create();
}

void GameProcess::world_OnWorldFailed(std::string reason) {
    _worldCreated.disconnect();
    // Moved to a local and the members cleared before the call, so a callback that starts another
    // createNewWorld() does not have its new values wiped on return.
    auto failed = std::move(_worldFailedCallback);
    _worldFailedCallback = nullptr;
    _worldCreatedCallback = nullptr;
    _worldCreatedPlayerData.reset();
    if (failed) failed(reason);
}

void GameProcess::world_OnWorldCreated() {
    _worldFailed.disconnect();
    // The player is restored before the callback runs, so the callback finds world and player both
    // ready.
    if (_worldCreatedPlayerData) _game->readPlayerData(*_worldCreatedPlayerData);
    auto callback = std::move(_worldCreatedCallback);
    _worldCreatedCallback = nullptr;
    _worldCreatedPlayerData.reset();
    if (callback) callback();
}

void GameProcess::reinitForLanguage() { reinitCatalogueTexts(); }

// Feeds the stored keys and codes through the setters again. Null entries and items' empty keys
// are passed over, leaving those texts as they are; modification sets are reached only through
// items that carry them.
void GameProcess::reinitCatalogueTexts() {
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
    _game->run();
}

// The core's loop stops first, then the game is disposed before the world it plays in.
void GameProcess::stopGameLoop() {
    Core::stopGameLoop();
    _game->stop();
    _game->dispose();
    // Moving the unique_ptr keeps the object's address, so the locator's entry stays valid. _game
    // is null from here on, and another run needs a new prepare.
    _stoppedGame = std::move(_game);
    _world->dispose();
    _stoppedWorld = std::move(_world);
    // The managers are emptied, not destroyed, because the next play uses the same ones.
    _lighting->clear();
    _effects->clear();
    _sounds->clear();
}

}  // namespace tessaly
