#pragma once
#include "worlds/entities/mobs/base/FoldingMachineEntity.h"

namespace tessaly {

// The mechanical hound's body: heavy and quick, its stats set here, the folding and the
// immunities those of every folding machine.
class BaseBigDogEntity : public FoldingMachineEntity {
public:
    BaseBigDogEntity(double x, double y);
};

}  // namespace tessaly
