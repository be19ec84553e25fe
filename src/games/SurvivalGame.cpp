/*
 * Runs the survival mode from the intro over the world to the player's death and return. init
 * prepares the item handlers and the preview, afterRun starts the preview in cutscene mode, and
 * its completion signal spawns the player and starts normal play. From then on the update methods
 * handle the keys, the resurrection timer and the progress systems, which stay idle while the
 * cutscene lasts.
 */
#include "games/SurvivalGame.h"

#include "Context.h"
#include "Hotkeys.h"
#include "Input.h"
#include "WorldPreview.h"
#include "games/DefaultItemsInteract.h"
#include "ui/game/GameScreenUI.h"
#include "Statistics.h"
#include "achievs/AchievManager.h"
#include "quests/QuestManager.h"
#include "rewards/RewardsList.h"
#include "tutorial/GameHintManager.h"
#include "tutorial/Tutorial.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

SurvivalGame::SurvivalGame(int kind, GameProcess& process) : Game(kind, process) {}

SurvivalGame::~SurvivalGame() = default;

void SurvivalGame::init() {
    Game::init();
    setItemsInteract(std::make_unique<DefaultItemsInteract>());
    _worldPreview = std::make_unique<WorldPreview>(*this);
    // Connected here, ahead of the run call in afterRun, so the end of the preview cannot be
    // missed.
    _previewComplete = _worldPreview->completeSignal.connectOnce(this, &SurvivalGame::onWorldPreviewComplete);
    _saveEnabled = true;
    _warehouseEnabled = true;
}

std::shared_ptr<GameScreenUI> SurvivalGame::createGameScreen(UI* parent) {
    return UI::create<SurvivalGameScreenUI>(parent);
}

void SurvivalGame::afterRun() {
    _survivalGameScreen = dynamic_cast<SurvivalGameScreenUI*>(_gameScreen);
    if (rewardsList && rewardsList->rewardCount() > 0 && _gameScreen) _gameScreen->showRewards();
    if (world && player) world->activateUniqueMobsSpawns(player->level);
    // Cutscene mode goes on before the preview starts, so a preview that ended at once would still
    // have its switch back to normal play come last.
    setCutsceneMode(true);
    if (_worldPreview) _worldPreview->run();
}

void SurvivalGame::onWorldPreviewComplete() {
    // The signal being dispatched is the preview's own: it goes at the next step.
    _endedPreview = std::move(_worldPreview);
    setCutsceneMode(false);
    if (world) world->spawnPlayerAsOwner();
    runed();
}

// Game time and mob spawning stand still exactly while the cutscene is on; without a world only
// the base mode changes.
void SurvivalGame::setCutsceneMode(bool on) {
    Game::setCutsceneMode(on);
    if (!world) return;
    world->gameTimeEnabled = !on;
    world->spawnMobsEnabled = !on;
}

void SurvivalGame::preUpdate(int ms) {
    // The preview that ended in an earlier step is freed here, outside its own signal dispatch.
    _endedPreview.reset();
    if (!_isCutsceneMode || !_worldPreview) return;
    // During the intro a release only skips it: it reaches neither the controller nor the keys.
    if (input && (input->anyKeyUp() || input->mouseUp || input->mouseRightUp)) {
        // stop may lead to onWorldPreviewComplete, which moves _worldPreview away, so the pointer
        // must not be used after this call in the same step.
        _worldPreview->stop();
        // The intro ends within this step; the release that ended it is spent.
        input->freeAll();
    } else {
        _worldPreview->update(ms);
    }
}

void SurvivalGame::updateCommands() {
    if (!input) return;
    // A dead player cannot open the inventory, but pausing works in either state.
    const bool alive = player && player->alive;
    if (input->keyUp(Hotkeys::INVENTORY) && alive) showInventory();
    if (input->keyUp(Hotkeys::PAUSE1) || input->keyUp(Hotkeys::PAUSE2)) showPause();
}

// The first step that finds the player dead does the death work once and starts the timer; later
// steps count it down. With 40 ms left and steps of 16 ms it goes 24, 8, -8, and the third step
// brings the player back.
void SurvivalGame::updatePlayer(int ms) {
    if (!player || player->alive) return;
    if (!_playerDied) {
        _playerDied = true;
        _playerResurrectTimer = TIME_PLAYER_RESURRECT;
        player->death();
        if (world) world->despawnPlayer();
        hideInterface();
        return;
    }
    _playerResurrectTimer -= ms;
    if (_playerResurrectTimer > 0) return;
    _playerDied = false;
    _playerResurrectTimer = 0;
    player->reset();
    // Set after reset, so that half of the maximum is the health the player returns with. Unique
    // mobs get theirs restored too, below.
    player->health = player->maxHealth() / 2;
    if (world) {
        world->spawnPlayerAsOwner();
        world->restoreHealthAllUniqueMobs();
    }
    showInterface();
}

void SurvivalGame::postUpdate(int ms) {
    // Tutorial, hints, achievements and quests all wait until the intro is over.
    if (_isCutsceneMode) return;
    // Achievements before quests: "book_traveler" sees a quest completed on the step after.
    if (tutorial && !tutorial->completed) tutorial->update(ms);
    if (hints) hints->update(ms);
    if (achievs) achievs->update(ms);
    if (quests) quests->update(ms);
}

void SurvivalGame::player_OnLevelUp(int level) {
    // Level 1 is no gain to announce; the spawns for the starting level are activated in afterRun.
    if (level <= 1) return;
    if (world) world->activateUniqueMobsSpawns(level);
    showLevelUp(level);
}

void SurvivalGame::player_OnKilledCreature(CreatureEntity* creature) {
    // The cast gives null for a null creature and for one that is not a mob, so neither is
    // counted.
    if (auto* mob = dynamic_cast<MobEntity*>(creature); mob && statistics) statistics->addKilledMob(*mob);
}

}  // namespace tessaly
