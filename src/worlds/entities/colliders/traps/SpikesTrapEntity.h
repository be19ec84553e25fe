#pragma once
#include "animation/SimpleTween.h"
#include "worlds/entities/colliders/traps/TrapEntity.h"

namespace tessaly {

// The spikes of a spikes trap, on the tile in front of it: each activation slides them out of
// the trap's side, holds them and draws them back. They touch creatures only while out, so each
// activation hurts each creature in the square once.
class SpikesTrapEntity final : public TrapEntity {
public:
    static constexpr int KNOCKBACK = 3;
    static constexpr int DAMAGE = 30;
    static constexpr int SIZE = 32;
    static constexpr int HOLD_ON_TIME = 300;
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double SOUND_VOLUME = 0.3;

    enum class State { NONE, TOGGLE_ON, HOLD_ON, TOGGLE_OFF };
    // The part of the square the spikes show, in pixels from its corner.
    struct Strip {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit SpikesTrapEntity(int facing);
    void activate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void triggerEnter(CreatureEntity& creature) override;

    State state() const { return _state; }
    // Empty at rest.
    const Strip& strip() const { return _strip; }

private:
    void setState(State next);
    // The strip of the given depth along the side that touches the trap.
    void showDepth(int depth);

    State _state = State::NONE;
    int _holdOnTimer = 0;
    SimpleTween _tween;
    std::shared_ptr<Texture2D> _texture;
    bool _shown = false;
    Strip _strip;
    int _flip = 0;
};

}  // namespace tessaly
