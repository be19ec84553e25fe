#pragma once
#include "worlds/entities/CharacterEntity.h"

namespace tessaly {

// A character steered by five control flags that the controller sets afresh every step:
// ladders, dropping through plates, walking, a jump that rises further the longer it is held,
// and swimming up.
class ControlCharacterEntity : public CharacterEntity {
public:
    static constexpr double JUMP_ACCELERATION = 2;
    static constexpr double LADDER_SPEED_FACTOR = 1.6;

    // The control flags become velocity, then the character step runs; the flags are cleared.
    void update(int ms) override;

    bool upControl = false;
    bool downControl = false;
    bool leftControl = false;
    bool rightControl = false;
    bool jumpControl = false;

protected:
    // The probe move for dropping through a plate; set before each use.
    static inline Point VELOCITY_FOR_DOWN{0, 1};

    bool _jumping = false;
    // The jump reached its top speed: no push until the control is released.
    bool _jumpLimit = false;
};

}  // namespace tessaly
