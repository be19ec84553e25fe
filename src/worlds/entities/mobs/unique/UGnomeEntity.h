#pragma once
#include "worlds/entities/mobs/base/BaseGnomeEntity.h"

namespace tessaly {

// The chief of a gnome settlement: a stronger gnome that never leads a pack nor follows one, but
// calls its people when it is hit and answers their calls.
class UGnomeEntity : public BaseGnomeEntity {
public:
    explicit UGnomeEntity(double x = 0, double y = 0);
    void dropLoot() override;
};

}  // namespace tessaly
