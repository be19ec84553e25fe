#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "animation/Easing.h"

namespace tessaly::platform::display {

class DisplayObject;
class EventDispatcher;

// Any value reached through a getter and a setter (a sound's volume, say).
struct TweenProperty {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

struct TweenVars {
    std::optional<double> alpha, x, y, scaleX, scaleY, rotation;
    std::vector<TweenProperty> custom;
    EaseFn ease = &Sine::easeInOut;
    double delay = 0;  // seconds
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    TweenVars& property(std::function<double()> get, std::function<void(double)> set, double to) {
        custom.push_back({std::move(get), std::move(set), to});
        return *this;
    }
};

// A change of values over seconds on the frame clock. Start values are read when the tween
// starts (after its delay), so a tween heads for its targets from wherever the values stand.
// A new tween of a display property on the same object takes that property over from the
// older tween; a tween left with nothing to change ends without completing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static std::shared_ptr<Tween> to(DisplayObject* target, double seconds, TweenVars vars);
    // Custom properties only.
    static std::shared_ptr<Tween> to(double seconds, TweenVars vars);
    static void killTweensOf(const DisplayObject* target);

    // Stops where it is; onComplete is not called.
    void kill() { _killed = true; }
    bool active() const { return !_killed && !_finished; }
    double progress() const { return _progress; }

private:
    friend class Tweens;
    enum Prop { ALPHA, X, Y, SCALE_X, SCALE_Y, ROTATION, PROP_COUNT };
    void step(double seconds);
    DisplayObject* liveTarget() const;
    double read(Prop p) const;
    void write(Prop p, double v) const;

    DisplayObject* _target = nullptr;
    std::weak_ptr<EventDispatcher> _weakTarget;
    bool _tracked = false;
    double _duration = 0;
    double _elapsed = 0;
    double _progress = 0;
    TweenVars _vars;
    std::optional<double> _end[PROP_COUNT];
    double _start[PROP_COUNT] = {};
    std::vector<double> _customStart;
    bool _started = false, _killed = false, _finished = false;
};

// The running tweens, advanced once a frame by the stage.
class Tweens {
public:
    static Tweens& shared();
    void add(std::shared_ptr<Tween> t);
    void advance(double milliseconds);
    size_t count() const;
    void killAll();

private:
    friend class Tween;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace tessaly::platform::display
