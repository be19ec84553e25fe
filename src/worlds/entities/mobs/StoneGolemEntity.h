#pragma once
#include <string_view>

#include "worlds/entities/mobs/base/BaseStoneGolemEntity.h"

namespace tessaly {

// The golem of the deep layers: blue, a foe of the undead and demons that leaves people alone,
// or red and evil, hunting people, gnomes and beasts as well.
class StoneGolemEntity : public BaseStoneGolemEntity {
public:
    static constexpr int RANDOM_IDEOLOGY = 0;
    static constexpr int GOOD_IDEOLOGY = 1;
    static constexpr int EVIL_IDEOLOGY = 2;

    StoneGolemEntity(double x = 0, double y = 0, int ideology = RANDOM_IDEOLOGY);
    const platform::Image* getIcon() override;
    bool evil() const { return _evil; }

private:
    bool _evil = false;
};

class StoneGolemEvilEntity final : public StoneGolemEntity {
public:
    StoneGolemEvilEntity(double x = 0, double y = 0) : StoneGolemEntity(x, y, EVIL_IDEOLOGY) {}
};

}  // namespace tessaly
