#pragma once
// STAND-IN: replaced by the running game subsystem (games/Game.h, games/SurvivalGame.h) and
// the heads-up display's top panel.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Controller.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "main/PlayerRecord.h"
#include "standin/GameItemsInteract.h"
#include "lighting/LightManager.h"
#include "utils/Point.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

class GameProcess;
class SpriteBatch;

struct GameType {  // STAND-IN
    static constexpr int SURVIVAL = 0;
    static constexpr int CHALLENGE = 1;
    static constexpr int BUILD_CHALLENGE = 2;
};

struct PlanetType {  // STAND-IN
    static constexpr int EARTH = 0;
};

// What loading hands the game: the player record and the inflated world file.
struct GameData {  // STAND-IN
    nlohmann::json player;
    std::vector<uint8_t> world;
    // The world came from the stored record, not from the default planet.
    bool storedWorld = false;
};

class TopPanelUI {  // STAND-IN
public:
    virtual ~TopPanelUI() = default;
    virtual void updatePositions() {}
};

class GameScreenUI {  // STAND-IN
public:
    TopPanelUI* _topPanel = nullptr;
};

class Game {  // STAND-IN
public:
    virtual ~Game() = default;
    virtual void preUpdate(int /*ms*/) {}
    virtual void update(int /*ms*/) {}
    virtual void postUpdate(int /*ms*/) {}
    virtual void render(SpriteBatch& /*batch*/) {}
    virtual void run() {}
    virtual void stop() {}
    virtual void dispose() {}
    virtual void read(const GameData& /*data*/) {}
    virtual void readPlayerData(const nlohmann::json& /*player*/) {}
    // Dims every fire light and effect sound to a tenth over `fade` seconds, holds, and fades
    // back; nothing dims yet.
    virtual void runCreepyEffect(double /*fade*/, double /*hold*/) {}
    // The colour each frame is cleared with, 0xRRGGBB.
    virtual void setBackgroundColor(uint32_t /*color*/) {}

    // A GameType; water and magma turn to stone only in a survival game.
    int type = GameType::SURVIVAL;
    PlayerEntity* player = nullptr;
    CharacterInventory* inventory = nullptr;
    Statistics* statistics = nullptr;
    Controller* controller = nullptr;
    LightManager* lighting = nullptr;
    GameScreenUI* _gameScreen = nullptr;

    // The bubbles over the player and over a world point; the last text is kept for a look.
    virtual void showPlayerTooltip(const std::string& text) { playerTooltip = text; }
    virtual void showTileTooltip(double /*x*/, double /*y*/, const std::string& text) { tileTooltip = text; }
    std::string playerTooltip;
    std::string tileTooltip;
};

// The running game as far as the engine drives it: the view follows a player standing in the
// middle of the world, and the three phases of a step run in order.
class SurvivalGame : public Game {  // STAND-IN
public:
    SurvivalGame(int gameType, GameProcess& process);
    void update(int ms) override;
    // The world, and the placement preview over it.
    void render(SpriteBatch& batch) override;
    void read(const GameData& data) override;
    void readPlayerData(const nlohmann::json& data) override;
    void setBackgroundColor(uint32_t color) override;

    // The player record of this moment.
    nlohmann::json savePlayer();
    PlayerRecord record();

    int gameType;
    GameProcess& process;
    CharacterInventory _inventory;
    WarehouseInventory _warehouse;
    Statistics _statistics;
    PlayerEntity _player;
    GameItemsInteract _itemsInteract;
    Controller _controller;
    // The record as read, and the keys of the managers not built yet, carried to the next save.
    nlohmann::json playerData;
    nlohmann::json _carriedRecord;
    bool running = false;
    // Starts the planet (its sky, sounds and spawn table, then the stored time applied) and lets the
    // player in.
    void run() override;
    void stop() override { running = false; }
    // Escape saves and quits to the lobby, the way the heads-up display's lobby button will; a
    // failed save asks whether to retry, leave unsaved or play on.
    bool _quitting = false;
    void saveAndQuit();

    // Death and respawn: the dead player leaves the world and comes back at the spawn point
    // after a while, with half its health; the bosses heal meanwhile.
    static constexpr int RESPAWN_DELAY = 5000;
    void updatePlayer(int ms);
    int _respawnTimer = -1;
};

}  // namespace tessaly
