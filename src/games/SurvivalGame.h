#pragma once
#include <memory>

#include "utils/Connection.h"
#include "Game.h"

namespace tessaly {

class SurvivalGameScreenUI;
class WorldPreview;

// The one kind of game that is built: the intro fly-over, the inventory and pause keys, death
// and a respawn after five seconds at half health, and the polling of progression.
class SurvivalGame : public Game {
public:
    static constexpr int TIME_PLAYER_RESURRECT = 5000;

    SurvivalGame(int type, GameProcess& process);
    ~SurvivalGame() override;

    void init() override;
    void preUpdate(int ms) override;
    void postUpdate(int ms) override;

    WorldPreview* worldPreview() const { return _worldPreview.get(); }
    bool playerDied() const { return _playerDied; }
    int playerResurrectTimer() const { return _playerResurrectTimer; }

protected:
    void afterRun() override;
    void updateCommands() override;
    void updatePlayer(int ms) override;
    void setCutsceneMode(bool on) override;
    void player_OnLevelUp(int level) override;
    void player_OnKilledCreature(CreatureEntity* creature) override;
    std::shared_ptr<GameScreenUI> createGameScreen(UI* parent) override;

private:
    void onWorldPreviewComplete();

    std::unique_ptr<WorldPreview> _worldPreview;
    std::unique_ptr<WorldPreview> _endedPreview;
    SurvivalGameScreenUI* _survivalGameScreen = nullptr;
    bool _playerDied = false;
    int _playerResurrectTimer = 0;
    Connection _previewComplete;
};

}  // namespace tessaly
