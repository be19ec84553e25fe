#pragma once
#include <memory>

#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

class BlockItem;

// The gnome village in the half of the world the lighthouse leaves: two timber houses with a
// chimney, furniture, pictures, a chest and the spawners of two warriors and a miner, and
// between them a house over a stone cellar holding the alchemist and his table, each on a wedge
// of dirt. The outer house opens towards the world's edge, the inner one towards its middle.
class FriendlyHousesGenerator final : public StructureGenerator {
public:
    static constexpr int HouseWidth = 12;
    static constexpr int FIRST_DELTA = 14;

    explicit FriendlyHousesGenerator(World& world);
    ~FriendlyHousesGenerator() override;
    void generate() override;
    void reset() override { DeltaHouse = FIRST_DELTA; }
    const char* name() const override { return "village"; }

    void addMobHouse1(int x, int y, bool mirrored);
    void addMobHouse2(int x, int y);

    // The list position of the next house.
    int DeltaHouse = FIRST_DELTA;

    LayoutLayer mobHouse12CleanerForFundament;
    // Dirt blocks and dirt walls both.
    LayoutLayer mobHouse12Fundament;
    LayoutLayer mobHouse1CleanerTemplate;
    LayoutLayer mobHouse1WallsTemplate;
    LayoutLayer mobHouse1BlocksTemplate;
    LayoutLayer mobHouse1TopBlocksTemplate;
    // The house opening the other way: its walls stamped mirrored, these as drawn.
    LayoutLayer mobHouse1LeftPerfomanceBlocksTemplate;
    LayoutLayer mobHouse1LeftPerfomanceTopBlocksTemplate;
    LayoutLayer mobHouse2CleanerTemplate;
    LayoutLayer mobHouse2WallsTemplate;
    LayoutLayer mobHouse2BlocksTemplate;
    LayoutLayer mobHouse2TopBlocksTemplate;

private:
    void bindHouse1(LayoutLayer& blocks, LayoutLayer& top);
    void addPicture(int x, int y, bool mirrored);
    // Clears the ground around a house from `cleanerTop` and lays its wedge of dirt.
    void addFundament(int x, int y, int cleanerTop);

    std::unique_ptr<BlockItem> _rightBookcase, _leftChair, _rightChair;
};

}  // namespace tessaly
