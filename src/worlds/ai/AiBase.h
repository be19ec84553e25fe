#pragma once
#include "GameComponent.h"

namespace tessaly {

// What a mob's movement helper offers: one step per fixed step.
class AiBase : public GameComponent {
public:
    ~AiBase() override = default;
    virtual void update(int /*ms*/) {}
};

}  // namespace tessaly
