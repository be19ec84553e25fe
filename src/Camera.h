#pragma once
#include "GameComponent.h"
#include "utils/Point.h"

namespace tessaly {

// Places the view once per fixed step: on the point it is given to follow (the player's corner),
// or freely by direction flags (the intro).
class Camera : public GameComponent {
public:
    bool free = false;
    int speed = 5;
    bool upControl = false;
    bool downControl = false;
    bool leftControl = false;
    bool rightControl = false;
    bool saveControl = false;

    // Without a point to follow, a view that is not free stays where it is.
    void update(const Point* followed);
};

}  // namespace tessaly
