#pragma once
#include "animation/SimpleTween.h"
#include "utils/Point.h"

namespace tessaly {

class CreatureEntity;
class SpriteBatch;
struct Texture2D;

// How a kept creature comes and goes at its keeper: it grows from nothing with a bounce, or
// shrinks to nothing, over 0.6 s, doing nothing else meanwhile.
class Emergence final {
public:
    static constexpr int SHOW_EFFECT = 0;
    static constexpr int HIDE_EFFECT = 1;
    static constexpr double DURATION = 0.6;

    // With the emergence sound at the creature's centre.
    void show(const Point& at);
    // Replaces a running show: the scale jumps back to whole and shrinks from there.
    void hide();
    // Advances a running effect; true on the step in which a hide ended: the creature is then gone.
    bool update(int ms);

    // The frame scaled about the bottom centre of where it stands at full size, tinted and
    // turned as the creature is.
    void draw(SpriteBatch& batch, const CreatureEntity& creature, const Texture2D& frame) const;

    bool active() const { return _active; }
    int effect() const { return _effect; }
    double scale() const { return _tween.value; }

private:
    int _effect = SHOW_EFFECT;
    bool _active = false;
    SimpleTween _tween;
};

}  // namespace tessaly
