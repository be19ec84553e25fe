#pragma once
#include "animation/Animation.h"

namespace tessaly {

class Entity;

// A hen's laying: its strip plays once, and the egg falls behind her when the strip shows the
// egg's picture, once a laying.
class EggLaying final {
public:
    static constexpr int EGG_FRAME = 5;
    static constexpr int LAYING_MS = 800;
    // What a fluttering hen takes from her fall each step, most of gravity.
    static constexpr double FLUTTER = 0.39;

    // Over the pictures of the strip; a laying keeps its time even where they are missing.
    explicit EggLaying(int frameCount = 0);

    void start();
    // A step of the laying; true once the strip has played.
    bool update(int ms, const Entity& hen, int direction);
    bool eggDropped() const { return _eggDropped; }
    int currentFrame() const { return _anim.currentFrame(); }

    // Falling or rising fast, the hen flutters and settles slowly.
    static void flutter(double& verticalSpeed, bool onGround);

private:
    Animation _anim;
    bool _eggDropped = false;
};

}  // namespace tessaly
