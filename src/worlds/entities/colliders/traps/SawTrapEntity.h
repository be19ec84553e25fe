#pragma once
#include "animation/SimpleTween.h"
#include "worlds/entities/colliders/traps/TrapEntity.h"

namespace tessaly {

// The blade that runs along a saw trap's three tiles: each activation is one stroke of half a
// second, out to the far end and, at the next, back. It cuts whatever comes into it, moving or not.
class SawTrapEntity final : public TrapEntity {
public:
    static constexpr int KNOCKBACK = 3;
    static constexpr int DAMAGE = 30;
    static constexpr int LENGTH = 32;
    static constexpr int THICKNESS = 16;
    static constexpr double STROKE_SECONDS = 0.5;
    // Every frame of the spinning blade once in this time.
    static constexpr int SPIN_MS = 100;
    static constexpr double HIT_VOLUME = 0.4;

    enum class State { NONE, FORWARD, FORWARD_END, BACKWARD, BACKWARD_END };

    explicit SawTrapEntity(int facing);
    void activate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void triggerEnter(CreatureEntity& creature) override;

    State state() const { return _state; }
    int frameIndex() const { return _frame; }

private:
    double along() const;
    void setAlong(double value);
    void stroke(double from, double to, State whenDone, int ms);

    State _state = State::NONE;
    SimpleTween _tween;
    bool _positionInitialized = false;
    double _beginPosition = 0;
    double _endPosition = 0;
    int _flip = 0;
    std::shared_ptr<const FrameList> _frames;
    int _frame = 0;
    int _frameTimer = 0;
};

}  // namespace tessaly
