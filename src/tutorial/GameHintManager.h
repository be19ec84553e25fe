#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tutorial/GameHint.h"

namespace tessaly {

class Game;
class RecordRepairs;

// The seven one-time hints of a game, polled every fixed step; each is said once in the
// character's speech bubble and never again, also in later games of the same record.
class GameHintManager final {
public:
    static constexpr const char* KEY = "hints";
    // The player's centre this far below the world's top (120 tiles) gives "treasure_chests".
    static constexpr double TREASURE_DEPTH = 120 * 32;
    static constexpr int SELECT_MOB_KILLS = 2;
    static constexpr int SET_TORCH_PLACED = 5;

    explicit GameHintManager(Game& game);

    // Every hint whose condition first holds is marked; when several hold in one step, each
    // replaces the last in the bubble.
    void update(int ms);
    // Stored ids that name no hint are ignored, and noted in `repairs`.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    void save(nlohmann::json& another) const;
    const std::vector<GameHint>& hints() const { return _hints; }

private:
    GameHint& addHint(const char* id);
    void createHints();

    Game& _game;
    std::vector<GameHint> _hints;
};

}  // namespace tessaly
