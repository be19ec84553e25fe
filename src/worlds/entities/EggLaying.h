#pragma once
#include <algorithm>

#include "animation/Animation.h"

namespace tessaly {

// A hen's laying: its strip plays once, and the egg is due when the strip shows the egg's
// picture, once a laying. The hen drops it where she stands.
class EggLaying final {
public:
    static constexpr int EGG_FRAME = 5;
    static constexpr int LAYING_MS = 800;
    // What a fluttering hen takes from her fall each step, most of gravity.
    static constexpr double FLUTTER = 0.39;

    enum class Step { LAYING, EGG_DUE, DONE };

    // Over the pictures of the strip; a laying keeps its time even where they are missing.
    explicit EggLaying(int frameCount = 0) : _anim(LAYING_MS, std::max(1, frameCount), false) {}

    void start() {
        _anim.play();
        _eggDropped = false;
    }
    Step update(int ms) {
        if (_anim.update(ms)) return Step::DONE;
        if (_anim.currentFrame() != EGG_FRAME || _eggDropped) return Step::LAYING;
        _eggDropped = true;
        return Step::EGG_DUE;
    }
    bool eggDropped() const { return _eggDropped; }
    int currentFrame() const { return _anim.currentFrame(); }

    // Falling or rising fast, the hen flutters and settles slowly.
    static void flutter(double& verticalSpeed, bool onGround) {
        if (!onGround && (verticalSpeed > 1 || verticalSpeed < -1)) verticalSpeed -= FLUTTER;
    }

private:
    Animation _anim;
    bool _eggDropped = false;
};

}  // namespace tessaly
