#pragma once
#include "GameComponent.h"

namespace tessaly {

// Places the view once per fixed step: on the player, or freely by direction flags (the intro).
class Camera : public GameComponent {
public:
    bool free = false;
    int speed = 5;
    bool upControl = false;
    bool downControl = false;
    bool leftControl = false;
    bool rightControl = false;
    bool saveControl = false;

    void update();
};

}  // namespace tessaly
