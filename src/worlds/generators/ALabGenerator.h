#pragma once
#include <memory>

#include "worlds/generators/GnomeHouseGenerator.h"

namespace tessaly {

// The spider-boss houses: a long corridor under a stone-brick roof strewn with skulls, witches'
// mushrooms and webs, a ladder down into a furnished hall, a side channel out of the corridor's
// open end, and one more spawn point of the big-spider boss. No chest.
class ALabGenerator final : public GnomeHouseGenerator {
public:
    ALabGenerator(World& world, int smallTotal, int mediumTotal, int bigTotal);
    ~ALabGenerator() override;
    const char* name() const override { return "spider-boss houses"; }

    Storey first;

protected:
    // Only the first storey is drawn: the pass table builds one-storey houses alone.
    std::vector<const Storey*> storeysOfNextHouse() const override;
    bool drawsMirror() const override { return true; }

private:
    std::unique_ptr<BlockItem> _leftChair;
};

}  // namespace tessaly
