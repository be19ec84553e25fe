#pragma once
#include "worlds/generators/GnomeHouseGenerator.h"

namespace tessaly {

// The laboratories: metal gnome houses entered from above by an iron ladder shaft, a room with
// a chest on a plate shelf that a techno door may split; a medium or big house adds a room
// under an opening over a saw trap, a big house a third room under a hatch with a second chest,
// and the last big house the book storey with the book of shadows instead.
class LabGenerator final : public GnomeHouseGenerator {
public:
    static constexpr int SECOND_OFFSET = 7;
    static constexpr int THIRD_OFFSET = 12;

    LabGenerator(World& world, int smallTotal, int mediumTotal, int bigTotal);
    const char* name() const override { return "laboratories"; }

    Storey first;
    Storey second;
    Storey third;
    Storey thirdBook;

protected:
    std::vector<const Storey*> storeysOfNextHouse() const override;
    bool drawsMirror() const override { return true; }
};

}  // namespace tessaly
