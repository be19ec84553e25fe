#pragma once
#include <memory>
#include <vector>

#include "worlds/BuffEffect.h"

namespace tessaly {

class Buff;
class CreatureEntity;

// A creature's running buffs, oldest first, at most MAX_BUFFS. The list is the only owner of
// its effects: whatever it drops it destroys first.
class BuffList final {
public:
    static constexpr int MAX_BUFFS = 10;

    BuffList() = default;
    BuffList(const BuffList&) = delete;
    BuffList& operator=(const BuffList&) = delete;
    ~BuffList() { removeAll(); }

    // A running buff keeps the longer of its time and the new one. A full list gives way for
    // the oldest beneficial buff; with none, a new debuff pushes out the oldest effect and a new
    // beneficial buff is refused. False when refused.
    bool add(Buff& buff, int seconds, CreatureEntity& target);
    // The first effect of the buff; nothing when none runs.
    void remove(const Buff& buff);
    void removeAll();
    // Every effect but those of the kept buff (the player's death spares one).
    void removeAllExcept(const Buff* kept);
    // Each effect in order; those whose time is then exactly 0 are dropped.
    void update(int ms);

    bool has(const Buff& buff) const { return indexOf(buff) >= 0; }
    BuffEffect* get(const Buff& buff) const;
    bool hasModifier(int ability) const;
    double getModifier(int ability) const;

    const std::vector<std::unique_ptr<BuffEffect>>& effects() const { return _effects; }
    size_t size() const { return _effects.size(); }

private:
    long indexOf(const Buff& buff) const;
    void drop(size_t index);

    std::vector<std::unique_ptr<BuffEffect>> _effects;
};

}  // namespace tessaly
