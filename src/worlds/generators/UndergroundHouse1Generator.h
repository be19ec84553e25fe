#pragma once
#include <memory>

#include "worlds/generators/GnomeHouseGenerator.h"

namespace tessaly {

// Inhabited stone-brick gnome houses: a tower hung with a white banner, an upper hall with a
// bed, a table between two chairs and two gnome warriors, a wooden door and a side channel out
// to the right, and a lower hall under a hatch of plates guarded by an arrow trap, with a
// bookcase, an alchemical table, a picture and, one time in two, a chest.
class UndergroundHouse1Generator final : public StoneStoreysHouseGenerator {
public:
    // The lower storeys from the first storey's lowest open row down.
    static constexpr int SECOND_OFFSET = 11;
    static constexpr int THIRD_OFFSET = SECOND_OFFSET + 6;

    UndergroundHouse1Generator(World& world, int smallTotal, int mediumTotal, int bigTotal);
    ~UndergroundHouse1Generator() override;
    const char* name() const override { return "underground house 1"; }

protected:
    bool drawsMirror() const override { return false; }

private:
    std::unique_ptr<BlockItem> _leftChair, _rightChair, _rightBookcase, _rightArrowTrap;
};

}  // namespace tessaly
