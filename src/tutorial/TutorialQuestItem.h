#pragma once

namespace tessaly {

class Item;

// One requirement of a tutorial step: the item, how many the player holds now (kept current by
// the step) and how many the step asks for.
struct TutorialQuestItem {
    const Item* item = nullptr;
    int currentCount = 0;
    int requiredCount = 1;
};

}  // namespace tessaly
