#pragma once
#include "worlds/entities/mobs/base/BaseStoneGolemEntity.h"

namespace tessaly {

// A stone golem with a boss's strength that hunts people and gnomes as well; nothing in the game
// creates it.
class UStoneGolemEntity : public BaseStoneGolemEntity {
public:
    explicit UStoneGolemEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;
    void dropLoot() override;

    // Kept as given; what they do is the family's to decide.
    int _brattleDamage = 64;
    double _chanceStun = 0.3;
};

}  // namespace tessaly
