/*
 * Runs a list of quests, each joining texts and an icon with a watcher that detects the deed.
 * update() drives it: the pause runs out, updateQuests() activates the quest at the current index,
 * and once its watcher is done questDone() and selectNextQuest() close it and move on. The index,
 * the done flags and the activated flag are shared by nearly all methods. _currentWatcher is set
 * only while a quest is activated, so code must test that flag before using it.
 */
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "Text.h"
#include "assets/Images.h"
#include "records/RecordRepairs.h"
#include "tutorial/watchers/TutorialWatchers.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"

namespace tessaly {

TutorialQuest& TutorialQuest::setMessage(const std::string& key) {
    message = Text::getValue(key);
    return *this;
}

TutorialQuest& TutorialQuest::setReplica(const std::string& key) {
    replica = Text::getValue(key);
    return *this;
}

Tutorial::Tutorial(Game& game) : _game(game) { createTasks(); }

template <class Watcher>
void Tutorial::addQuest(const char* id) {
    // Quests are built in place at the back of the vector. One id yields all the keys:
    // "tutor_jump" names the message and the icon, and "tutor_jump_done" the replica.
    _quests.emplace_back();
    _quests.back()
        .setId(id)
        .setMessage(id)
        .setReplica(std::string(id) + "_done")
        .setIcon(&Images::get(Images::TUTORIAL_TASKS_ICONS, id).image())
        .setWatcher(std::make_unique<Watcher>(_game));
}

// The order here is part of the record format, since save() stores the index and the done flags by
// position. Inserting or moving a quest would shift the meaning of existing records, and the
// number of addQuest() calls must equal QUESTS_COUNT.
void Tutorial::createTasks() {
    _quests.reserve(QUESTS_COUNT);
    addQuest<LeftRightMoveWatcher>("tutor_left_right_move");
    addQuest<JumpWatcher>("tutor_jump");
    addQuest<DestroyBlockWatcher>("tutor_destroy_block");
    addQuest<PlaceBlockWatcher>("tutor_place_block");
    addQuest<SaveWatcher>("tutor_save");
    addQuest<MiningTreeWatcher>("tutor_mining_tree");
    addQuest<CraftWorkbenchWatcher>("tutor_craft_workbench");
    addQuest<PlaceWorkbenchWatcher>("tutor_place_workbench");
    addQuest<CraftPickaxeWatcher>("tutor_craft_pickaxe");
    addQuest<MiningStoneWatcher>("tutor_mining_stone");
    addQuest<RepairPickaxeWatcher>("tutor_repair_pickaxe");
    addQuest<KillHareWatcher>("tutor_kill_hare");
    _completedQuests.fill(false);
    _timerShowQuest = TIME_SHOW_QUEST;
}

void Tutorial::update(int ms) {
    if (completed) return;
    // Steps done before their turn are marked without a word.
    for (size_t i = 0; i < _quests.size(); ++i)
        if (!_completedQuests[i] && &_quests[i] != _currentQuest && _quests[i].watcher->isDone())
            _completedQuests[i] = true;
    if (!_currentQuestActivated) {
        if (_game.playerTooltipShown()) return;  // any text in the bubble holds the pause
        // With steps of 16 ms, 125 updates bring 2000 down to 0 and the next one calls
        // updateQuests().
        if (_timerShowQuest > 0)
            _timerShowQuest -= ms;
        else
            updateQuests();
    } else {
        _timerSpent += ms;
        if (_currentWatcher->isDone()) {
            // questDone() must come first: it flags the quest at the current index, which
            // selectNextQuest() then advances.
            questDone();
            selectNextQuest();
        }
    }
    // The flag is tested again because the code above may have just activated a quest or closed
    // one and cleared _currentWatcher.
    if (_currentQuestActivated) _currentWatcher->update(ms);
}

// The index must be below QUESTS_COUNT here; update() ensures it by returning once completed is
// set.
void Tutorial::updateQuests() {
    _currentQuest = &_quests[size_t(_currentQuestIndex)];
    // The pause timer is left at or below zero, so several finished quests in a row are passed
    // over at one per update, without a new pause for each.
    if (_completedQuests[size_t(_currentQuestIndex)]) {
        selectNextQuest();
        return;
    }
    _currentQuestActivated = true;
    _currentWatcher = _currentQuest->watcher.get();
    _currentWatcher->activate();
    if (auto* guide = dynamic_cast<InterfaceWatcher*>(_currentWatcher)) guide->setGameScreen(_gameScreen);
    _game.showTutorialQuest(_currentQuest->message, _currentQuest->icon, _currentWatcher->items);
}

void Tutorial::questDone() {
    _timerShowQuest = TIME_SHOW_QUEST;
    _game.hideTutorialQuest();
    _game.showPlayerTooltip(_currentQuest->replica);
    _completedQuests[size_t(_currentQuestIndex)] = true;
}

// Also called for a quest that was never activated, hence the test before deactivating. After the
// last quest the index stays at QUESTS_COUNT, which save() writes and load() accepts as finished.
void Tutorial::selectNextQuest() {
    if (_currentQuestActivated) deactivateQuest();
    ++_currentQuestIndex;
    _timerSpent = 0;
    if (_currentQuestIndex < QUESTS_COUNT) return;
    completed = true;
    completeSignal.dispatch();
}

void Tutorial::deactivateQuest() {
    _currentQuestActivated = false;
    _currentWatcher->deactivate();
    _currentWatcher = nullptr;
}

void Tutorial::render(SpriteBatch& batch) {
    if (_currentQuestActivated) _currentWatcher->render(batch);
}

void Tutorial::setPlayerDialog(PlayerDialogUI& dialog) {
    if (!_currentQuestActivated || !dialog.isCraftingPanelOpen()) return;
    // Only watchers derived from InterfaceWatcher can guide inside a window; for others the cast
    // gives null and nothing happens.
    if (auto* guide = dynamic_cast<InterfaceWatcher*>(_currentWatcher)) guide->setPlayerDialog(dialog);
}

void Tutorial::selectQuest(int index) {
    if (completed) return;
    if (_currentQuestActivated) deactivateQuest();
    // An index of -1 becomes 0, and 15 becomes 11.
    _currentQuestIndex = std::clamp(index, 0, QUESTS_COUNT - 1);
    // With no current quest, the scan in update() exempts none from its early check.
    _currentQuest = nullptr;
    _timerSpent = 0;
}

void Tutorial::doneCurrentQuest() {
    if (!_currentQuestActivated) return;
    questDone();
    selectNextQuest();
}

// Deactivates the running watcher before replacing the progress it belongs to. Loading a finished
// record sets completed without dispatching completeSignal, which only selectNextQuest() does.
void Tutorial::load(const nlohmann::json& another, RecordRepairs* repairs) {
    if (_currentQuestActivated) deactivateQuest();
    _currentQuest = nullptr;
    constexpr const char* WHAT = "repair_what_tutorial";
    completed = readBoolean(another, COMPLETED_KEY, completed, repairs, WHAT, COMPLETED_KEY);
    _currentQuestIndex =
        int(readInteger(another, CUR_TASK_KEY, _currentQuestIndex, 0, QUESTS_COUNT, repairs, WHAT, CUR_TASK_KEY));
    _timerSpent = int(readInteger(another, TIMER_SPENT_KEY, _timerSpent, 0, INT32_MAX, repairs, WHAT, TIMER_SPENT_KEY));
    if (auto v = another.find(TASKS_KEY); v != another.end() && !v->is_array()) {
        if (repairs) repairs->reset(WHAT, TASKS_KEY, *v);
    } else if (v != another.end()) {
        for (size_t i = 0; i < v->size(); ++i) {
            const auto& done = (*v)[i];
            if (i >= _completedQuests.size()) {
                if (repairs) repairs->dropped(WHAT, TASKS_KEY, done);
                continue;
            }
            // An entry that is not a boolean counts as not done. If the array is shorter than the
            // quest list, the remaining flags keep their present values.
            _completedQuests[i] = done.is_boolean() && done.get<bool>();
            if (!done.is_boolean() && repairs) repairs->changed(WHAT, TASKS_KEY, done, Text::getValue("repair_no"));
        }
    }
    // A record whose index has run past the last step has finished the tutorial.
    if (_currentQuestIndex >= QUESTS_COUNT) completed = true;
}

// Whether a quest is activated is not stored, so after loading, an unfinished one is activated
// afresh by updateQuests() while its spent time counts on from the stored value.
void Tutorial::save(nlohmann::json& another) const {
    another[COMPLETED_KEY] = completed;
    another[CUR_TASK_KEY] = _currentQuestIndex;
    another[TIMER_SPENT_KEY] = _timerSpent;
    another[TASKS_KEY] = nlohmann::json(std::vector<bool>(_completedQuests.begin(), _completedQuests.end()));
}

}  // namespace tessaly
