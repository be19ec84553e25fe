#pragma once
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "Core.h"
#include "ServicesFwd.h"

namespace tessaly {

struct GameData;
class AtlasDecoding;

// The one engine root of the game: managers, atlases and catalogues on the first GPU context,
// then the world and the game around each play. It owns them and provides them to Context, the
// only place they are read from; going away, it withdraws every one.
class GameProcess : public Core {
public:
    GameProcess(platform::display::DisplayObjectContainer* parent, platform::Runtime& runtime, WorkerSource workerData);
    ~GameProcess() override;

    void dispose() override;
    void runGameLoop();
    void stopGameLoop();

    void prepareGameProcess(int gameType, int planetType);
    void readGameData(const GameData& data);
    // `failed` hears of a generation that gave up (the world reports it after its restarts).
    void createNewWorld(std::optional<nlohmann::json> playerData, std::function<void()> callback,
                        std::function<void(const std::string&)> failed = nullptr);
    void reinitForLanguage();
    // The game's atlas pictures, decoding from now on; a process given them before its GPU context
    // comes uploads them then instead of decoding them itself. A decoding started ahead from the
    // resource folder in use is taken rather than begun again.
    static std::unique_ptr<AtlasDecoding> decodeAtlases();
    // Starts the atlases' decoding as the program starts, long before the application asks for
    // them; forgotten (stopped) with forgetAtlasesDecodedAhead().
    static void decodeAtlasesAhead();
    static void forgetAtlasesDecodedAhead();
    void takeDecodedAtlases(std::unique_ptr<AtlasDecoding> atlases);
    // The catalogue's texts (modification and set prefixes, buff names, item names and
    // descriptions) resolved again in the current language.
    static void reinitCatalogueTexts();

    int gameType = 0;
    int planetType = 0;

    // A catalogue or atlas that fails to build stops start-up; the shell hears of it here
    // instead of waiting for a completion that never comes. The error id is BUILD_ERROR_ID.
    static constexpr int BUILD_ERROR_ID = 1501;
    // A resource file the build needs is missing or damaged; the message names it.
    static constexpr int RESOURCE_ERROR_ID = 1502;

protected:
    void basicInit() override;
    void initWorker(platform::Worker& worker) override;
    void fixedUpdate(int ms) override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void lossContext() override;
    // The static catalogues, in their fixed order.
    virtual void buildCatalogues();

private:
    void buildAtlases();
    void world_OnWorldCreated();
    void world_OnWorldFailed(std::string reason);
    void withdrawServices();

    // The managers, screen and camera are made once and stay for the whole run.
    std::unique_ptr<AtlasManager> _atlases;
    std::unique_ptr<AtlasDecoding> _decodedAtlases;
    std::unique_ptr<LightManager> _lighting;
    std::unique_ptr<SoundManager> _sounds;
    std::unique_ptr<EffectManager> _effects;
    std::unique_ptr<KazruScreen> _screen;
    std::unique_ptr<Camera> _camera;
    std::unique_ptr<World> _world;
    std::unique_ptr<Game> _game;
    // The stopped game and world stay readable through the locator until the next prepare.
    std::unique_ptr<World> _stoppedWorld;
    std::unique_ptr<Game> _stoppedGame;
    Connection _worldCreated;
    Connection _worldFailed;
    // Every frame, in the lobby as in play: the music's pages read so far are given back.
    Connection _soundPages;
    int64_t _soundPagesTime = 0;
    std::function<void()> _worldCreatedCallback;
    std::function<void(const std::string&)> _worldFailedCallback;
    std::optional<nlohmann::json> _worldCreatedPlayerData;
};

}  // namespace tessaly
