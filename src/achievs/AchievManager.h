#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "achievs/Achiev.h"

namespace tessaly {

class RecordRepairs;

// The progress of one achievement in the running game: the last polled value and whether it
// has opened (it never closes again).
struct AchievInfo {
    const Achiev* achiev = nullptr;
    bool open = false;
    int value = 0;
};

// Keeps every achievement's progress for one game and opens each the first step its value
// reaches the threshold.
class AchievManager final {
public:
    static constexpr const char* KEY = "achievs";

    explicit AchievManager(Game& game);

    // Polls every row in catalogue order; several opening in one step notify in that order.
    void update(int ms);
    // Stored ids without a row are dropped; rows without an entry stay closed at 0. What is
    // dropped or changed is noted in `repairs`.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    void save(nlohmann::json& another) const;
    // Throws std::out_of_range "not found achiev" for an id without a row.
    bool isOpen(const std::string& id) const;
    const std::vector<AchievInfo>& achievs() const { return _achievs; }

private:
    Game& _game;
    std::vector<AchievInfo> _achievs;
};

}  // namespace tessaly
