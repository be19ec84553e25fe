#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class Game;

// One of the eighteen tasks of the traveller's book: a condition on the running game that,
// once it holds, completes the quest for good. The id is the stored flag's key and the stem of
// every text key and picture name.
class Quest final {
public:
    using DoneFn = std::function<bool(const Game&)>;

    static constexpr int FIRST_NIGHT_HOUR = 8;
    static constexpr int MS_PER_GAME_HOUR = 60'000;
    // The player's centre at or left of this completes "planet_core": the 30 leftmost columns.
    static constexpr double PLANET_CORE_X = 30 * 32;

    // Builds the eighteen rows in book order; the last static catalogue of the start-up.
    static void staticInit();
    static inline std::vector<std::shared_ptr<Quest>> QUESTS;
    static const Quest* byId(const std::string& id);

    explicit Quest(std::string questId) : id(std::move(questId)) {}

    bool hasReward() const { return !rewardId.empty(); }
    bool isDone(const Game& game) const { return onIsDone && onIsDone(game); }
    // The texts, resolved each time they are asked for.
    std::string title() const;
    std::string description() const;
    std::string task() const;
    std::string iconName() const { return "quest_icon_" + id; }
    std::string pictureName() const { return "quest_" + id; }

    std::string id;
    // Empty for none.
    std::string rewardId;
    DoneFn onIsDone;

private:
    static Quest& addQuest(const char* id);
    Quest& setReawrd(std::string reward);
    Quest& setIsDone(DoneFn fn);
};

}  // namespace tessaly
