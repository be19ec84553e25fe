#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class Game;

// One of the eleven long-term goals: a threshold on one measured value of the running game.
// The rows are built once per run and shared by every game.
class Achiev final {
public:
    using ValueFn = std::function<int(const Game&)>;

    // The player's centre at or below this opens "traveler": the last ten of the 500 rows.
    static constexpr double TRAVELER_DEPTH = 490 * 32;

    // Builds the eleven rows in catalogue order, their texts in the current language.
    static void staticInit();
    static inline std::vector<std::shared_ptr<Achiev>> ACHIEVS;
    // The row of an id, or null.
    static const Achiev* byId(const std::string& id);

    Achiev(std::string id, int requiredValue, std::string key);

    // Name from "achiev_" + id, description from "achiev_" + id + "_desc" with the required
    // value, its digits grouped.
    void reinitLanguage();
    int value(const Game& game) const { return onGetValue ? onGetValue(game) : 0; }

    std::string id;
    std::string name;
    std::string description;
    std::string key;
    int requiredValue;
    // Empty for none.
    std::string rewardId;
    ValueFn onGetValue;

private:
    Achiev& setReward(std::string id);
    Achiev& setOnGetValue(ValueFn fn);
};

}  // namespace tessaly
