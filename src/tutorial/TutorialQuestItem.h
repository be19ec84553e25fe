#pragma once
#include <memory>
#include <vector>

namespace tessaly {

class Item;

// An item a tutorial step asks the player to hold, with the count held now, which the step's
// watcher refreshes; the task panel reads both.
struct TutorialQuestItem {
    TutorialQuestItem(const Item* questItem, int required) : item(questItem), requiredCount(required) {}
    const Item* item;
    int requiredCount;
    int currentCount = 0;
};

// Shared, so the task panel may keep showing the counts of a step its watcher has let go.
using TutorialQuestItems = std::vector<std::shared_ptr<TutorialQuestItem>>;

}  // namespace tessaly
