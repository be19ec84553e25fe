#pragma once
#include <memory>

#include "worlds/generators/GnomeHouseGenerator.h"

namespace tessaly {

// The spider-boss houses: a long corridor under a stone-brick roof strewn with skulls, witches'
// mushrooms and webs, a ladder down into a furnished hall, a side channel out of the corridor's
// open end, and one more spawn point of the big-spider boss; no chest. Medium and big houses add
// the stone storeys the underground houses share.
class ALabGenerator final : public StoneStoreysHouseGenerator {
public:
    // The lower storeys from the first storey's lowest open row down.
    static constexpr int SECOND_OFFSET = 10;
    static constexpr int THIRD_OFFSET = SECOND_OFFSET + 6;

    ALabGenerator(World& world, int smallTotal, int mediumTotal, int bigTotal);
    ~ALabGenerator() override;
    const char* name() const override { return "spider-boss houses"; }

protected:
    bool drawsMirror() const override { return true; }

private:
    std::unique_ptr<BlockItem> _leftChair;
};

}  // namespace tessaly
