/*
 * Moves display properties and getter/setter values from start to end over time. Tween::to builds
 * a tween, takes its display properties away from older tweens of the same target and puts it in
 * the shared list, which helps keep it alive while it runs. Tweens::advance steps the active
 * tweens, turning milliseconds into seconds, and then drops those killed or finished. Killing only
 * sets a flag, so a callback can stop a tween during that walk.
 */
#include "platform/display/Tween.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace tessaly::platform::display {

Tweens& Tweens::shared() {
    static Tweens t;
    return t;
}

void Tweens::add(std::shared_ptr<Tween> t) { _tweens.push_back(std::move(t)); }

void Tweens::advance(double ms) {
    // Steps a copy, because a callback may start tweens and grow _tweens during the loop; those
    // get their first step on the next call.
    auto running = _tweens;
    for (auto& t : running)
        if (t->active()) t->step(ms / 1000.0);
    std::erase_if(_tweens, [](const auto& t) { return !t->active(); });
}

size_t Tweens::count() const {
    return size_t(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->active(); }));
}

void Tweens::killAll() {
    for (auto& t : _tweens) t->kill();
    _tweens.clear();
}

std::shared_ptr<Tween> Tween::to(DisplayObject* target, double seconds, TweenVars vars) {
    auto t = std::make_shared<Tween>();
    t->_target = target;
    if (target) {
        t->_weakTarget = target->weak_from_this();
        // An object that no shared_ptr owns gives an expired weak pointer here and stays
        // untracked, so liveTarget returns its raw pointer as is.
        t->_tracked = !t->_weakTarget.expired();
    }
    t->_duration = std::max(0.0, seconds);
    const std::optional<double> ends[PROP_COUNT] = {vars.alpha, vars.x, vars.y, vars.scaleX, vars.scaleY, vars.rotation};
    for (int p = 0; p < PROP_COUNT; ++p) t->_end[p] = ends[p];
    t->_vars = std::move(vars);
    if (target) {
        // Take over the properties this tween sets from older tweens of the same object.
        for (auto& other : Tweens::shared()._tweens) {
            if (!other->active() || other->_target != target) continue;
            bool left = !other->_vars.custom.empty();
            for (int p = 0; p < PROP_COUNT; ++p) {
                // If the older tween moves x and y and this one sets x, the older goes on with y
                // alone; had it only x, it is killed. This happens at creation, even when the new
                // tween has a delay.
                if (t->_end[p]) other->_end[p].reset();
                if (other->_end[p]) left = true;
            }
            if (!left) other->kill();
        }
    }
    Tweens::shared().add(t);
    return t;
}

std::shared_ptr<Tween> Tween::to(double seconds, TweenVars vars) { return to(nullptr, seconds, std::move(vars)); }

void Tween::killTweensOf(const DisplayObject* target) {
    for (auto& t : Tweens::shared()._tweens)
        if (t->_target == target) t->kill();
}

DisplayObject* Tween::liveTarget() const {
    if (!_target) return nullptr;
    if (_tracked && _weakTarget.expired()) return nullptr;
    return _target;
}

double Tween::read(Prop p) const {
    DisplayObject* o = liveTarget();
    switch (p) {
        case ALPHA: return o->alpha();
        case X: return o->x();
        case Y: return o->y();
        case SCALE_X: return o->scaleX();
        case SCALE_Y: return o->scaleY();
        default: return o->rotation();
    }
}

void Tween::write(Prop p, double v) const {
    DisplayObject* o = liveTarget();
    switch (p) {
        case ALPHA: o->setAlpha(v); break;
        case X: o->setX(v); break;
        case Y: o->setY(v); break;
        case SCALE_X: o->setScaleX(v); break;
        case SCALE_Y: o->setScaleY(v); break;
        default: o->setRotation(v); break;
    }
}

void Tween::step(double seconds) {
    if (_target && !liveTarget()) {
        _killed = true;
        return;
    }
    _elapsed += seconds;
    if (_elapsed < _vars.delay) return;
    if (!_started) {
        _started = true;
        for (int p = 0; p < PROP_COUNT; ++p)
            if (_end[p]) _start[p] = read(Prop(p));
        for (auto& c : _vars.custom) _customStart.push_back(c.get ? c.get() : 0);
    }
    // With a delay of 0.5, a duration of 2 and 1.5 seconds elapsed, t is 0.5; if the ease also
    // gives 0.5, a value going from 10 to 30 is set to 20.
    double t = _duration > 0 ? std::min(1.0, (_elapsed - _vars.delay) / _duration) : 1.0;
    _progress = t;
    double e = _vars.ease ? _vars.ease(t) : t;
    if (t >= 1) e = 1;
    for (int p = 0; p < PROP_COUNT; ++p)
        if (_end[p]) write(Prop(p), _start[p] + (*_end[p] - _start[p]) * e);
    for (size_t i = 0; i < _vars.custom.size(); ++i)
        if (_vars.custom[i].set) _vars.custom[i].set(_customStart[i] + (_vars.custom[i].to - _customStart[i]) * e);
    if (_vars.onUpdate) _vars.onUpdate();
    // onUpdate may have killed the tween, which suppresses onComplete.
    if (t >= 1 && !_killed) {
        _finished = true;
        auto keep = shared_from_this();
        if (_vars.onComplete) _vars.onComplete();
    }
}

}  // namespace tessaly::platform::display
