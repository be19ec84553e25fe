#pragma once
#include <memory>
#include <string>

#include "tutorial/TutorialQuestWatcher.h"

namespace tessaly {

namespace platform {
struct Image;
}

// One tutorial step: the instruction, the done line the character says, the picture and the
// watcher that decides when it is done.
struct TutorialQuest {
    TutorialQuest& setId(std::string questId) {
        id = std::move(questId);
        return *this;
    }
    // Both resolve the key at once.
    TutorialQuest& setMessage(const std::string& key);
    TutorialQuest& setReplica(const std::string& key);
    TutorialQuest& setIcon(const platform::Image* picture) {
        icon = picture;
        return *this;
    }
    TutorialQuest& setWatcher(std::unique_ptr<TutorialQuestWatcher> questWatcher) {
        watcher = std::move(questWatcher);
        return *this;
    }

    std::string id;
    std::string message;
    std::string replica;
    const platform::Image* icon = nullptr;
    std::unique_ptr<TutorialQuestWatcher> watcher;
};

}  // namespace tessaly
