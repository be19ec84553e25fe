#pragma once
#include <memory>
#include <vector>

#include "tutorial/TutorialQuestItem.h"

namespace tessaly {

// Shared, so the task panel may keep showing the counts of a step its watcher has let go.
using TutorialQuestItems = std::vector<std::shared_ptr<TutorialQuestItem>>;

class GameScreenUI;
class PlayerDialogUI;
class SpriteBatch;

// Decides when a tutorial step is done and shows the player where to act. It is asked isDone
// on every fixed step, also while its step is not shown; activate and deactivate bracket the
// time its step is shown.
class TutorialQuestWatcher {
public:
    virtual ~TutorialQuestWatcher() = default;
    virtual void activate() {}
    virtual void deactivate() {}
    virtual bool isDone() { return true; }
    virtual void update(int /*ms*/) {}
    virtual void render(SpriteBatch& /*batch*/) {}

    // What the task panel shows; empty for a step shown by its picture.
    TutorialQuestItems items;
};

// A watcher that also guides the player through the heads-up display or the crafting panel.
class InterfaceWatcher : public TutorialQuestWatcher {
public:
    virtual void setGameScreen(GameScreenUI* /*screen*/) {}
    virtual void setPlayerDialog(PlayerDialogUI& /*dialog*/) {}
};

}  // namespace tessaly
