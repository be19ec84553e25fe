#pragma once
#include <functional>
#include <string>

namespace tessaly {

namespace platform {
struct Image;
}

// A one-time remark the character makes the first time a situation arises.
struct GameHint {
    explicit GameHint(std::string hintId) : id(std::move(hintId)) {}
    // Resolves the text key at once.
    GameHint& setMessage(const std::string& key);
    GameHint& setIcon(const platform::Image* picture) {
        icon = picture;
        return *this;
    }
    GameHint& setOnNeedDisplay(std::function<bool()> condition) {
        onNeedDisplay = std::move(condition);
        return *this;
    }

    std::string id;
    bool displayed = false;
    std::string message;
    const platform::Image* icon = nullptr;
    std::function<bool()> onNeedDisplay;
};

}  // namespace tessaly
