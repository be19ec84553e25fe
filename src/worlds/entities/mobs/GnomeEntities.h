#pragma once
#include "worlds/entities/mobs/base/BaseGnomeEntity.h"

namespace tessaly {

// The warrior, in one of two looks picked at its making.
class GnomeWarriorEntity : public BaseGnomeEntity {
public:
    GnomeWarriorEntity();
    int look() const { return _look; }

private:
    int _look;
};

class GnomeMinerEntity : public BaseGnomeEntity {
public:
    GnomeMinerEntity();
};

}  // namespace tessaly
