#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

namespace tessaly {

// Why the game stands still: a count of holds for each reason, the game paused while any is
// above nought. Each dialog the game opened holds it until it closes, each save behind the saving
// screen until it ends; a release without its hold changes nothing.
class GamePause {
public:
    enum class Reason { DIALOG, SAVE };

    void hold(Reason reason) { ++_holds[index(reason)]; }
    void release(Reason reason) {
        int& holds = _holds[index(reason)];
        holds = std::max(0, holds - 1);
    }
    int holds(Reason reason) const { return _holds[index(reason)]; }
    bool heldBy(Reason reason) const { return holds(reason) > 0; }
    bool held() const { return heldBy(Reason::DIALOG) || heldBy(Reason::SAVE); }

private:
    static std::size_t index(Reason reason) { return static_cast<std::size_t>(reason); }
    std::array<int, 2> _holds{};
};

}  // namespace tessaly
