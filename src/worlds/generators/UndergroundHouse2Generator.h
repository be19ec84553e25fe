#pragma once
#include <memory>

#include "worlds/generators/GnomeHouseGenerator.h"

namespace tessaly {

// Inhabited metal gnome houses: a tower with a window of louvres, an upper hall with an iron
// table between two iron chairs and two gnome warriors, an iron door and a side channel out to
// the right, and a lower hall under a hatch that lies right over three spike traps, with a
// techno workbench and a chest, each there one time in two.
class UndergroundHouse2Generator final : public StoneStoreysHouseGenerator {
public:
    // The lower storeys from the first storey's lowest open row down.
    static constexpr int SECOND_OFFSET = 11;
    static constexpr int THIRD_OFFSET = SECOND_OFFSET + 6;

    UndergroundHouse2Generator(World& world, int smallTotal, int mediumTotal, int bigTotal);
    ~UndergroundHouse2Generator() override;
    const char* name() const override { return "underground house 2"; }

protected:
    bool drawsMirror() const override { return false; }

private:
    std::unique_ptr<BlockItem> _leftChair, _rightChair;
};

}  // namespace tessaly
