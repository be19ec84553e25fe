#pragma once
#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "GameComponent.h"
#include "tutorial/TutorialQuest.h"
#include "utils/Signal.h"

namespace tessaly {

class Game;
class RecordRepairs;

// Leads a new player through twelve fixed steps, one at a time. A step is shown after a pause
// in which the speech bubble is idle; its watcher says when it is done, the character says the
// done line and the pause starts again. A step whose condition holds before its turn is marked
// done silently and skipped. After the last step the tutorial is completed for good.
class Tutorial final : public GameComponent {
public:
    static constexpr int TIME_SHOW_QUEST = 2000;
    static constexpr int QUESTS_COUNT = 12;
    static constexpr const char* COMPLETED_KEY = "completed";
    static constexpr const char* CUR_TASK_KEY = "cur_task";
    static constexpr const char* TIMER_SPENT_KEY = "timer_spent";
    static constexpr const char* TASKS_KEY = "tasks";

    explicit Tutorial(Game& game);

    // One fixed step; the game calls it while not completed and outside the intro.
    void update(int ms);
    // The active step's world arrow.
    void render(SpriteBatch& batch);
    void setGameScreen(GameScreenUI* screen) { _gameScreen = screen; }
    // An inventory window opened: a guide goes into it when the active step has one for a
    // window with a crafting panel.
    void setPlayerDialog(PlayerDialogUI& dialog);
    // Makes the step at the index the next one shown, after the pause.
    void selectQuest(int index);
    // Finishes the shown step as if its watcher were done.
    void doneCurrentQuest();

    // No step is active after a load; an index outside the steps is brought inside them. What
    // is changed is noted in `repairs`.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    void save(nlohmann::json& another) const;

    bool completed = false;
    Signal<> completeSignal;

    // For the task panel and tests.
    const std::vector<TutorialQuest>& quests() const { return _quests; }
    int currentQuestIndex() const { return _currentQuestIndex; }
    bool currentQuestActivated() const { return _currentQuestActivated; }
    bool questDoneFlag(int index) const { return _completedQuests.at(size_t(index)); }
    int timerShowQuest() const { return _timerShowQuest; }
    int timerSpent() const { return _timerSpent; }

private:
    template <class Watcher>
    void addQuest(const char* id);
    void createTasks();
    void updateQuests();
    void questDone();
    void selectNextQuest();
    void deactivateQuest();

    Game& _game;
    std::vector<TutorialQuest> _quests;
    std::array<bool, QUESTS_COUNT> _completedQuests{};
    int _currentQuestIndex = 0;
    bool _currentQuestActivated = false;
    TutorialQuest* _currentQuest = nullptr;
    TutorialQuestWatcher* _currentWatcher = nullptr;
    int _timerShowQuest = TIME_SHOW_QUEST;
    int _timerSpent = 0;
    GameScreenUI* _gameScreen = nullptr;
};

}  // namespace tessaly
