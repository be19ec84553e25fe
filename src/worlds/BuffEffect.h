#pragma once
#include <memory>

#include "GameComponent.h"

namespace tessaly {

class Buff;
class CreatureEntity;
class SpriteBatch;

// One buff running on one creature. Time is counted in whole seconds, ticking once per 1000 ms
// of updates; the creature's list owns the effect and destroys it when the time reaches 0.
class BuffEffect : public GameComponent {
public:
    // Never counted down.
    static constexpr int ENDLESS = 2147483647;
    static constexpr int TICK_MS = 1000;

    BuffEffect(Buff& effectBuff, int seconds, CreatureEntity& creature)
        : buff(effectBuff), time(seconds), target(creature) {}

    template <class Effect>
    static std::unique_ptr<BuffEffect> make(Buff& buff, int seconds, CreatureEntity& target) {
        return std::make_unique<Effect>(buff, seconds, target);
    }

    virtual void update(int ms);
    // Drawn over the creature; asked only of effects with needRender.
    virtual void render(SpriteBatch& /*batch*/) {}
    // Releases whatever the effect registered (emitters, loops, lights).
    virtual void destroy() {}

    Buff& buff;
    int time;
    CreatureEntity& target;
    bool needRender = false;

protected:
    // The per-second work; sees the seconds left after this tick.
    virtual void updateTick() {}

private:
    int _timerUpdate = 0;
};

}  // namespace tessaly
